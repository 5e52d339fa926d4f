/*
 * Turns handles into host arrays and host arrays back into handles. On the way out, an object is
 * announced under the host name of its class, and a new binding takes a reference. On the way in,
 * the extract functions answer a mismatch with an empty handle, while the require functions raise
 * an exception for it, and for a dead element too.
 */
#include "kd/zero/hb/HostObjects.h"

#include "fundix/Text.h"
#include "hobj/factory/BindingRegistry.h"
#include "hobj/factory/Property.h"

namespace kd::zero::hb {
namespace {

using hobj::HCSInternedBase;
using hobj::internHostName;
using hobj::factory::impl::validateSelfPointer;

// The registry reports through newBinding whether it had to make a binding, and only then is a
// reference added. Announcing the same object twice must not add a second one, since
// KD0WrapperInfo::releaseBinding gives back just one for an element's binding.
template <class Handle>
qxArray announce(const Handle& handle, HCSInternedBase className) {
  bool newBinding = false;
  qxArray object =
      hobj::factory::basic::BindingRegistry::announce(handle.get(), className, newBinding);
  if (newBinding) handle.addRef();
  return object;
}

// The static_cast cannot check anything, so className must name a class whose instances are of the
// Impl type of Handle.
template <class Handle>
Handle extract(const qxArray& array, HCSInternedBase className, std::size_t index = 0) {
  return Handle(static_cast<typename Handle::Impl*>(omCastArrayElement(array, index, className)));
}

// An object array is asked for the class of the one element, so that an error names the culprit;
// for other arrays the class of the array has to do.
std::string classNameAt(const qxArray& array, std::size_t index) {
  if (array.classID() != qxClassID::Object) return std::string(array.className());
  return std::string(omGetArrayElement(array, index).getClass().getInternedName().text());
}

}  // namespace

std::string memberNameOf(const meta::NamedElement& element) {
  return fz::i18n::ustring_to_utf8(element->getName());
}

HCSInternedBase hostNameOf(const meta::Type& type) {
  if (!type->getDottedName().empty()) return internHostName(type->getDottedName());
  return internHostName(fz::i18n::ustring_to_utf8(type->getQualifiedName()));
}

qxArray announceModel(const Model& model) { return announce(model, internHostName(kModelClass)); }

qxArray announceMetaClass(const meta::Class& type) {
  return announce(type, internHostName(kMetaClassClass));
}

qxArray announceElement(const ModelElement& element, const meta::Type& declaredType) {
  return announce(element,
                  hostNameOf(element.get() ? meta::Type(element.getMetaClass()) : declaredType));
}

qxArray announceElements(const std::vector<ModelElement>& elements,
                         const meta::Type& declaredType) {
  if (elements.empty()) return omCreateHOBJEmpty(hostNameOf(declaredType));
  std::vector<qxArray> objects;
  objects.reserve(elements.size());
  for (const ModelElement& each : elements) objects.push_back(announceElement(each, declaredType));
  return omConcatenateObjects(objects);
}

Model extractModel(const qxArray& array) {
  return extract<Model>(array, internHostName(kModelClass));
}

meta::Class extractMetaClass(const qxArray& array) {
  return extract<meta::Class>(array, internHostName(kMetaClassClass));
}

ModelElement extractElement(const qxArray& array, HCSInternedBase className, std::size_t index) {
  return extract<ModelElement>(array, className, index);
}

// Only index 0 is read, so of three elements the first is taken. The class is tested before the
// state: a wrong class raises the cast error, and validateSelfPointer sees only elements of the
// right class.
ModelElement requireElement(const qxArray& array, const meta::Type& type) {
  if (qxIsEmpty(array)) return {};
  ModelElement element = extractElement(array, hostNameOf(type));
  if (!element.get()) {
    reportException(kd0::messages::CannotCastIncompatibleTypes(classNameAt(array, 0)));
  }
  return validateSelfPointer(std::move(element));
}

// One bad entry refuses the whole array, as the exception leaves before anything is returned. An
// empty array gives an empty vector.
std::vector<ModelElement> requireElements(const qxArray& array, const meta::Type& type) {
  const HCSInternedBase className = hostNameOf(type);
  std::vector<ModelElement> elements;
  for (std::size_t i = 0; i < hostArrayNumel(array); ++i) {
    ModelElement element = extractElement(array, className, i);
    if (!element.get()) {
      reportException(kd0::messages::CannotAddIncompatibleTypes(classNameAt(array, i),
                                                                std::string(className.text())));
    }
    elements.push_back(validateSelfPointer(std::move(element)));
  }
  return elements;
}

}  // namespace kd::zero::hb
