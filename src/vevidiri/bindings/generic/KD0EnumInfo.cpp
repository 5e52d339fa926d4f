/*
 * Presents a model enumeration to the host as a class based on int32. defineMembers adds the
 * constructor, the literals and three hidden readers, with names and numbers taken from the
 * model's metadata. addConversions is a separate, later step, because it looks up the finished
 * host class by name. EnumValueMarshaler needs such a conversion when it is given text.
 */
#include "vevidiri/bindings/generic/KD0EnumInfo.h"

#include "hobj/factory/Method.h"
#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/hb/Literals.h"

namespace kd::zero::hb {
namespace {

using namespace hobj;
using factory::Inputs;
using factory::MethodAttributes;

constexpr std::string_view kSuperclass = "int32";

/// Hands its input to the superclass's constructor. The number need not be a literal's.
class Ctor final : public HCSMethodInfo {
 public:
  // Keeps a reference to the host class, so the class must outlive this method object.
  explicit Ctor(const HCSClass& hostClass)
      : m_class(hostClass),
        m_signature{.outputType = std::string(hostClass.getInternedName().text()),
                    .inputTypes = {std::string(kAnyType)}} {}

  const char* getName() const override { return m_class.getClassName().data(); }
  const HCSMethodSignature& getMethodSignature() const override { return m_signature; }
  void invoke(const HCSClient* client, int&, HCSValue* outputs, int,
              const HCSValue* inputs) const override {
    // Works from the inside out: the first input becomes an int32 array, which is then given the
    // enumeration's class. Converting the input is thus left to the constructor of int32.
    outputs[0] = omCreateBuiltinBasedArrayFromUnderlyingArray(
        m_class.getInternedName(),
        omConstructObjectWithClient(client, internHostName(kSuperclass), {inputs, 1}));
  }
  bool isFirstArgDispatch() const override { return false; }

 private:
  const HCSClass& m_class;
  HCSMethodSignature m_signature;
};

class KD0EnumValueInfo final : public HCSEnumInfo {
 public:
  // The host array for the literal is built once here; getLiteralValue then returns a reference to
  // it, valid as long as this object lives.
  KD0EnumValueInfo(const HCSClass& hostClass, const meta::EnumLiteral& literal)
      : m_name(memberNameOf(literal)),
        m_value(toHostLiterals(hostClass.getInternedName(), {literal->getValue()})) {}

  const char* getName() const override { return m_name.c_str(); }
  const HCSValue& getLiteralValue() override { return m_value; }

 private:
  std::string m_name;
  HCSValue m_value;
};

/// Adds a hidden method over the first literal of its input. Any other input reads as 0.
void addReader(HCSClass& hostClass, const char* name, std::string_view outputType,
               std::function<qxArray(std::int32_t value)> read) {
  // A local copy of the name, so that the lambda below needs no reference to the host class.
  const HCSInternedBase className = hostClass.getInternedName();
  hostClass.addMethod(factory::impl::MethodImpl::overFunction(
      name, {MethodAttributes::kHidden | MethodAttributes::kTakesObject},
      {.outputType = std::string(outputType), .inputTypes = {std::string(className.text())}},
      [className, read = std::move(read)](Inputs inputs) {
        const auto values = fromHostLiterals(className, inputs[0]);
        return read(values && !values->empty() ? values->front() : 0);
      }));
}

}  // namespace

KD0EnumInfo::KD0EnumInfo(const meta::Enum& enumeration)
    : HobjFactoryClassInfo(hostNameOf(enumeration).text()), m_enumeration(enumeration) {}

void KD0EnumInfo::defineMembers(HCSClass& hostClass, const HCSClient*) {
  hostClass.setSuperclass(internHostName(kSuperclass));
  hostClass.addMethod(std::make_unique<Ctor>(hostClass));
  for (const meta::EnumLiteral& literal : m_enumeration->getLiterals()) {
    hostClass.addEnumValue(std::make_unique<KD0EnumValueInfo>(hostClass, literal));
  }

  addReader(hostClass, "getValue", "int32 scalar", [](std::int32_t value) { return value; });
  // Empty input arrives as 0, so it gives the name of the literal with value 0 if the enumeration
  // has one, and otherwise empty text, as for any unknown number.
  addReader(hostClass, "getLiteral", kTextType, [type = m_enumeration](std::int32_t value) {
    const meta::EnumLiteral literal = type->getLiteralByValue(value);
    return qxCreateString_UTF16(literal ? literal->getName() : u"");
  });
  addReader(hostClass, "getPublicIdentifier", kTextType,
            [type = m_enumeration](std::int32_t value) {
              const meta::EnumLiteral literal = type->getLiteralByValue(value);
              return qxCreateString_UTF16(literal ? literal->getPublicId() : u"");
            });
}

void KD0EnumInfo::addConversions() const {
  const HCSClass& hostClass = HCSClass::requireClass(internHostName(getFullName()));
  // For a class N the targets are N itself, N with kPropertySuffix and N with kScalarSuffix. Each
  // gets its own converter over the same host class; EnumValueMarshaler looks up the one for the
  // plain name.
  for (const std::string_view suffix : {std::string_view(), kPropertySuffix, kScalarSuffix}) {
    HCSTypeRepository::addConversion(
        internHostName(kAnyType), internHostName(std::string(getFullName()).append(suffix)),
        std::make_unique<FromAnyAsStringTypeConverter>(hostClass, m_enumeration));
  }
}

}  // namespace kd::zero::hb
