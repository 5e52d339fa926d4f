// Many elements that are owned, in a sequence or in a map by their key. They die with their owner.
#pragma once

#include "vevidiri/members/ElementCollection.h"

namespace vevidiri::members {

class FUNDIX_EXPORT Children final : public ElementCollection {
 public:
  using ElementCollection::ElementCollection;

  /// A key that is taken raises `UniquenessConstraint`, and no element is left behind.
  template <class Handle>
  Handle createInto(Owner& owner, BuilderWrapper<Handle> child, const kd::zero::Uuid& uuid) const {
    return kd::zero::uncheckedCast<Handle>(createInto(owner, *child, uuid));
  }

  void addPending(Builder& builder, std::unique_ptr<ModelElement::Builder> child) const;

  bool collectChild(std::any& pending,
                    std::unique_ptr<ModelElement::Builder>& child) const override;
  void createChildren(Owner& owner, ModelElement::Builder& builder,
                      std::any& pending) const override;
  void doDestroy(Owner& owner) const override;

 private:
  ModelElement createInto(Owner& owner, ModelElement::Builder& child,
                          const kd::zero::Uuid& uuid) const;
};

}  // namespace vevidiri::members
