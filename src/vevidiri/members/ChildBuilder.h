// The builder of a child, as its parent's builder holds it. Copying it copies the whole subtree.
#pragma once

#include <memory>

#include "vevidiri/members/Member.h"

namespace vevidiri::members {

class ChildBuilder {
 public:
  ChildBuilder() = default;
  ChildBuilder(const ChildBuilder& other)
      : builder(other.builder ? other.builder->clone() : nullptr) {}
  ChildBuilder(ChildBuilder&&) = default;

  /// Raises `CannotAddIncompatibleTypes` unless the builder's elements fit the property.
  static void checkFits(const ModelElement::Builder& child, const meta::Property& property) {
    if (child.getMetaClass()->conformsTo(property->getType())) return;
    kd::zero::reportException(kd0::messages::CannotAddIncompatibleTypes(
        child.getMetaClass()->getQualifiedName(), property->getType()->getQualifiedName()));
  }

  /// Creates an element in the owner's model and gives it to `place`, all or nothing.
  template <class Place>
  static ModelElement createInto(Owner& owner, ModelElement::Builder& child,
                                 const kd::zero::Uuid& uuid, Place place) {
    owner.checkNotProxy();
    kd::zero::Transaction transaction = owner.beginStep();
    child.setModel(owner.getModel());
    ModelElement element = child.create(uuid);
    place(element);
    transaction.commit();
    return element;
  }

  std::unique_ptr<ModelElement::Builder> builder;
};

}  // namespace vevidiri::members
