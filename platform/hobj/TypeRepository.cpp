/*
 * Holds the process-wide tables of data types and of converters between named types, both reached
 * under the SystemLock. A data type is made on the first request for its name, and its constructor
 * picks one conversion function from that name: scalar number, text, or else enumeration literals.
 * An empty result from a conversion leaves the value as it is.
 */
#include "hobj/TypeRepository.h"

#include <map>
#include <string>
#include <utility>

#include "hobj/Class.h"
#include "hobj/Errors.h"
#include "hobj/SystemLock.h"
#include "qx/Array.h"

namespace hobj {
namespace {

using Convert = std::optional<HCSValue> (*)(HCSInternedBase type, const HCSValue& value);

struct Repository {
  // The keys view interned texts, which are not freed, and map nodes do not move, so the pointers
  // from getDataType stay valid.
  std::map<std::string_view, HCSDataType> types;
  std::map<std::pair<std::string_view, std::string_view>, std::shared_ptr<const HCSTypeConverter>>
      conversions;
};

Repository& repository() {
  static Repository& instance = *new Repository;
  return instance;
}

template <qx::Number T>
std::optional<HCSValue> toScalar(HCSInternedBase type, const HCSValue& value) {
  if (value.size() == 1) {
    if (value.classID() == qx::classOf<T>()) return std::nullopt;
    if (const std::optional<T> number = value.exactly<T>()) return *number;
  }
  // Reached for a number that T cannot take and for every size but 1, so an empty array raises
  // too.
  qxErrMsgId(component_KORVA::catalog_class::key_ValueDoesNotFit(value.className(), type.text()));
}

std::optional<HCSValue> toLiterals(HCSInternedBase type, const HCSValue& value) {
  // Finding the class initialises its package, which is when an enumeration adds its conversions.
  if (!value.isText() || !HCSClass::getClass(type)) return std::nullopt;
  const auto converter = HCSTypeRepository::getConversion(
      internHostName(kAnyType), internHostName(std::string(type.text()).append(kPropertySuffix)));
  if (!converter) return std::nullopt;
  // Runs without the lock; the shared pointer keeps the converter alive should addConversion
  // replace it meanwhile.
  return converter->convert(value);
}

std::optional<HCSValue> unchanged(HCSInternedBase, const HCSValue&) { return std::nullopt; }

template <qx::Number T, qx::Number... Others>
Convert conversionTo(std::string_view type) {
  if (type == std::string(qx::nameOf(qx::classOf<T>())).append(kScalarSuffix)) return toScalar<T>;
  // Tries the next number type until one matches or the list runs out.
  if constexpr (sizeof...(Others) > 0) return conversionTo<Others...>(type);
  // An unknown name is no error here: toLiterals looks for its class at each conversion, so the
  // class may be added later.
  return type == kTextType ? unchanged : toLiterals;
}

}  // namespace

HCSDataType::HCSDataType(HCSInternedBase name)
    : m_name(name),
      m_convert(
          conversionTo<bool, double, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t>(
              name.text())) {}

std::optional<HCSValue> HCSDataType::convert(const HCSValue& value) const {
  return m_convert(m_name, value);
}

HCSDataTypePtr HCSTypeRepository::getDataType(std::string_view name) {
  const HCSInternedBase interned = internHostName(name);
  const SystemLock lock;
  // Constructs the type just when the name is new, so equal names share one pointer.
  return &repository().types.try_emplace(interned.text(), interned).first->second;
}

std::shared_ptr<const HCSTypeConverter> HCSTypeRepository::getConversion(HCSInternedBase from,
                                                                         HCSInternedBase to) {
  const SystemLock lock;
  const auto found = repository().conversions.find({from.text(), to.text()});
  return found == repository().conversions.end() ? nullptr : found->second;
}

void HCSTypeRepository::addConversion(HCSInternedBase from, HCSInternedBase to,
                                      std::unique_ptr<HCSTypeConverter> converter) {
  const SystemLock lock;
  // Adding the same pair again replaces its converter.
  repository().conversions[{from.text(), to.text()}] = std::move(converter);
}

}  // namespace hobj
