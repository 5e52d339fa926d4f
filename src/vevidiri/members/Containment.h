// One element that is owned: it dies with its owner. A child that is replaced stays alive.
#pragma once

#include "vevidiri/members/SingleElement.h"

namespace vevidiri::members {

class FUNDIX_EXPORT Containment final : public SingleElement {
 public:
  using SingleElement::SingleElement;

  template <class Handle>
  Handle createInto(Owner& owner, BuilderWrapper<Handle> child, const kd::zero::Uuid& uuid) const {
    return kd::zero::uncheckedCast<Handle>(createInto(owner, *child, uuid));
  }

  void setPending(Builder& builder, std::unique_ptr<ModelElement::Builder> child) const;
  /// Creates the child that the builder holds, if any.
  template <class Handle>
  Handle createPending(const Builder& builder) const {
    return kd::zero::uncheckedCast<Handle>(createPending(builder, builder.pending(*this)));
  }

  bool collectChild(std::any& pending,
                    std::unique_ptr<ModelElement::Builder>& child) const override;
  void createChildren(Owner& owner, ModelElement::Builder& builder,
                      std::any& pending) const override;
  void doDestroy(Owner& owner) const override;

 private:
  static ModelElement createPending(const ModelElement::Builder& builder, const std::any& pending);

  ModelElement createInto(Owner& owner, ModelElement::Builder& child,
                          const kd::zero::Uuid& uuid) const;
  void attach(Owner& owner, const ModelElement& child) const override;
  void detach(Owner& owner, const ModelElement& child) const override;
};

}  // namespace vevidiri::members
