// A property of a model class, reached from a host object through reflection.
#pragma once

#include <cstdint>

#include "hobj/factory/Property.h"
#include "kd/zero/AbstractOwnedCollection.h"
#include "kd/zero/Value.h"
#include "kd/zero/hb/HostObjects.h"
#include "vevidiri/members/ElementCollection.h"

namespace kd::zero::hb {

class ReflectedProperty {
 public:
  explicit ReflectedProperty(const meta::Property& property)
      : m_property(property), m_owningClass(hostNameOf(property->getOwningType())) {}

  const meta::Property& meta() const noexcept { return m_property; }
  const meta::Type& type() const noexcept { return m_property->getType(); }
  hobj::HCSInternedBase owningClass() const noexcept { return m_owningClass; }
  std::uint32_t attributeWord() const noexcept {
    return m_property->isHobjHidden() ? hobj::factory::impl::kHiddenAttribute : 0;
  }

  /// Raises "InvalidHandle" unless `object` is a live element that has the property.
  ModelElement selfOf(const hobj::HCSInterface& object) const {
    return hobj::factory::impl::validateSelfPointer(castSelf(object, m_owningClass));
  }

  Value read(const ModelElement& self) const { return self->getPropertyValue(m_property); }
  void write(const ModelElement& self, const Value& value) const {
    self->setPropertyValue(m_property, value);
  }

  /// `Collection` is the base of the collections of elements or of values, as the property's type
  /// requires. It lasts as long as `self`. No proxy is resolved.
  template <class Collection>
  Collection& collectionOf(const ModelElement& self) const {
    using Tag = ModelElement::Impl::ReflectionPrivateTag;
    const Value view = self->getPropertyValue(m_property, Tag::NO_PROXY_RESOLVE);
    if (!view.getCollection()) view.raiseIncompatible();
    return static_cast<Collection&>(*view.getCollection());
  }

  /// The collection of elements, as the typed getter hands it out.
  ReferenceCollection& elementsOf(const ModelElement& self) const {
    auto& elements = collectionOf<ReferenceCollection>(self);
    if (!m_property->isDerived()) vevidiri::members::ElementCollection::prepareForAccess(elements);
    return elements;
  }

 private:
  meta::Property m_property;
  hobj::HCSInternedBase m_owningClass;
};

}  // namespace kd::zero::hb
