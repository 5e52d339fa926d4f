/*
 * Lets a program use the class system by name: construct objects, read and write properties, call
 * methods and list what a class offers. Class names are resolved through `HCSClass`, which raises
 * an error for unknown ones. Property access needs exactly one object, while method calls pass the
 * array on whole. Both kinds of call meet in `invoke`.
 */
#include "hobj/Host.h"

#include "hobj/Errors.h"
#include "hobj/Objects.h"
#include "hobj/Package.h"

namespace hobj {
namespace {

using namespace component_KORVA::catalog_class;
using Kind = MemberSummary::Kind;

HCSClass& classNamed(std::string_view name) { return HCSClass::requireClass(internHostName(name)); }

// Tests for emptiness first, so that an empty array is reported as an invalid handle and not as a
// wrong number of objects.
HCSInterface& soleObject(const qxArray& array) {
  if (qxIsEmpty(array)) qxErrMsgId(key_InvalidHandle());
  if (array.classID() != qxClassID::Object || array.size() > 1) {
    qxErrMsgId(key_NotOneObject(array.className()));
  }
  return omGetArrayElement(array, 0);
}

struct Summarize {
  // A reference, so the visitor must not outlive the member it describes.
  const std::string& name;
  bool namedAfterClass;

  MemberSummary operator()(const HCSClass::Property& property) const {
    return {.name = name,
            .kind = Kind::Property,
            .type = std::string(property->getDataType()->name().text()),
            .attributeWord = property->getAttributeWord(),
            .writable = property->hasSetter(),
            .hidden = !property->isVisible()};
  }

  MemberSummary operator()(const HCSClass::Method& method) const {
    // Comes before the test for a constructor: a method without a body is listed as a plain method
    // even if it is named after its class, and has no signature to show.
    if (!method) return {.name = name, .kind = Kind::Method};
    return {.name = name,
            .kind = namedAfterClass ? Kind::Constructor : Kind::Method,
            .type = method->getMethodSignature().outputType,
            .inputTypes = method->getMethodSignature().inputTypes,
            .attributeWord = method->getAttributeWord(),
            .hidden = !method->isVisible()};
  }

  MemberSummary operator()(const HCSClass::Literal& literal) const {
    return {.name = name, .kind = Kind::Literal, .hidden = literal->isHidden()};
  }
};

}  // namespace

void Host::load(const std::string& path) { m_libraries.emplace_back(path); }

qxArray Host::construct(std::string_view className, const Inputs& inputs) const {
  return omConstructObjectWithClient(this, internHostName(className), inputs);
}

qxArray Host::literal(std::string_view enumeration, std::string_view name) const {
  return classNamed(enumeration).getLiteral(name);
}

qxArray Host::get(const qxArray& object, std::string_view property) const {
  HCSInterface& self = soleObject(object);
  return self.getClass().getProperty(property)->getHostValue(self);
}

void Host::set(const qxArray& object, std::string_view property, const qxArray& value) const {
  HCSInterface& self = soleObject(object);
  const HCSClass::Property info = self.getClass().getProperty(property);
  // If the type offers no conversion, the value goes to the setter as it is, and the setter has to
  // deal with it.
  const std::optional<qxArray> converted = info->getDataType()->convert(value);
  info->setHostValue(self, converted ? *converted : value);
}

// The class comes from the array, not from an element, so the array may hold any number of
// objects.
qxArray Host::call(const qxArray& object, std::string_view method, Inputs inputs) const {
  return invoke(classNamed(object.className()), method, &object, std::move(inputs));
}

// Passes no object, so an instance method called this way must find its object as the first of
// `inputs`.
qxArray Host::callStatic(std::string_view className, std::string_view method,
                         const Inputs& inputs) const {
  return invoke(classNamed(className), method, nullptr, inputs);
}

qxArray Host::invoke(HCSClass& hostClass, std::string_view method, const qxArray* object,
                     Inputs inputs) const {
  const HCSClass::Method info = hostClass.getMethod(method);
  // Must precede the next line, which dereferences `info`.
  if (!info) qxErrMsgId(key_MethodWithoutBody(method));
  // The object becomes the first input: calling with {a, b} passes {object, a, b}. For a static
  // method the object has only served to find the class.
  if (object && !info->isStatic()) inputs.insert(inputs.begin(), *object);
  return omInvokeMethod(this, *info, inputs);
}

qxArray Host::concatenate(const Inputs& arrays) { return omConcatenateObjects(arrays); }

qxArray Host::objectAt(const qxArray& array, std::size_t index) {
  // Asks the element for its class instead of using the array's class name, so the result is
  // labelled with the element's own class.
  const HCSClass& hostClass = omGetArrayElement(array, index).getClass();
  return qxArray::objects(hostClass.getInternedName().text(), {array.object(index)});
}

std::vector<std::string> Host::classes(std::string_view package) const {
  std::vector<std::string> names;
  // A package that is not found gives an empty list, not an error.
  if (HCSPackage* found = HCSPackage::getPackage(internHostName(package))) {
    for (HCSClass* each : found->getClasses()) names.emplace_back(each->getInternedName().text());
  }
  return names;
}

ClassSummary Host::describe(std::string_view className) const {
  HCSClass& hostClass = classNamed(className);
  const HCSClass* superclass = hostClass.getSuperclass();
  // Holding the description here keeps it alive while the summary is filled, even if the class
  // receives another.
  const auto info = hostClass.getInfo();
  ClassSummary summary{
      .superclass = std::string(superclass ? superclass->getInternedName().text() : ""),
      .abstract = info->isAbstract(),
      .hidden = info->isHidden(),
      .members = {}};
  // `getMembers` returns a copy, so the loop is unaffected if the class is described anew.
  for (const HCSClass::Member& member : hostClass.getMembers()) {
    // For "a.B" a method named "B" is the constructor. Only methods use this flag, so a property
    // "B" stays a property.
    const Summarize summarize{member.name, member.name == hostClass.getClassName()};
    summary.members.push_back(std::visit(summarize, member.info));
  }
  return summary;
}

}  // namespace hobj
