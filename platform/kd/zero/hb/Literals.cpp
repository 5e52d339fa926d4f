/*
 * Converts between enumeration values, held as 32-bit integers, and host literals. The converter
 * first tries its input as literals of its own class and then as text, and both ways end in
 * toHostLiterals.
 */
#include "kd/zero/hb/Literals.h"

#include "hobj/Objects.h"
#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/meta/Elements.h"

namespace kd::zero::hb {

qxArray toHostLiterals(hobj::HCSInternedBase className, const std::vector<std::int32_t>& values) {
  return omCreateBuiltinBasedArrayFromUnderlyingArray(className, qxArray::numbers(values));
}

std::optional<std::vector<std::int32_t>> fromHostLiterals(hobj::HCSInternedBase className,
                                                          const qxArray& array) {
  std::vector<std::int32_t> values;
  // An empty array gives a present but empty vector, while a foreign class gives no vector at all.
  // Callers must keep the two apart.
  if (qxIsEmpty(array)) return values;
  if (array.classID() != qxClassID::Enumeration || !qxIsClass(array, className.text())) return {};
  const qxArray int32s = array.underlying();
  for (std::size_t i = 0; i < hostArrayNumel(int32s); ++i)
    values.push_back(int32s.at<std::int32_t>(i));
  return values;
}

hobj::HCSValue FromAnyAsStringTypeConverter::convert(const hobj::HCSValue& value) const {
  if (const auto own = fromHostLiterals(m_className, value)) {
    return toHostLiterals(m_className, *own);
  }
  const auto texts = value.asTexts();
  if (!texts) reportException(kd0::messages::InvalidValue());

  std::vector<std::int32_t> values;
  for (const std::u16string& text : *texts) {
    // The name is tried first, so it wins if a text is also the public identifier of another
    // literal. A single unknown text refuses the whole input.
    meta::EnumLiteral literal = m_enumeration->getLiteralByName(text);
    if (!literal) literal = m_enumeration->getLiteralByPublicId(text);
    if (!literal) reportException(kd0::messages::InvalidValue());
    values.push_back(literal->getValue());
  }
  return toHostLiterals(m_className, values);
}

}  // namespace kd::zero::hb
