/*
 * Manages one owned element, from pending builder to destruction. `attach` and `detach` set and
 * clear the child's container, and both ways of creating a child, directly or from a pending
 * builder, end in `set`.
 */
#include "vevidiri/members/Containment.h"

#include "vevidiri/members/ChildBuilder.h"

namespace vevidiri::members {

void Containment::attach(Owner& owner, const ModelElement& child) const {
  owner._setContainedByThis(child.get(), property());
}

void Containment::detach(Owner& owner, const ModelElement& child) const {
  owner._basicSetUncontained(child.get());
}

ModelElement Containment::createInto(Owner& owner, ModelElement::Builder& child,
                                     const kd::zero::Uuid& uuid) const {
  return ChildBuilder::createInto(owner, child, uuid,
                                  [&](const ModelElement& element) { set(owner, element); });
}

void Containment::setPending(Builder& builder, std::unique_ptr<ModelElement::Builder> child) const {
  // Null is allowed here, unlike in `Children::addPending`: the cell then holds no builder, and
  // `createPending` answers an empty handle.
  if (child) ChildBuilder::checkFits(*child, property());
  collectChild(builder.pending(*this), child);
}

bool Containment::collectChild(std::any& pending,
                               std::unique_ptr<ModelElement::Builder>& child) const {
  auto& held = contentsOf<ChildBuilder>(pending);
  // A builder held from an earlier call is destroyed by this assignment, so the last one given
  // wins.
  held.builder = std::move(child);
  return true;
}

ModelElement Containment::createPending(const ModelElement::Builder& builder,
                                        const std::any& pending) {
  const auto& child = contentsOf<ChildBuilder>(pending).builder;
  return child ? builder.createChild(*child) : ModelElement();
}

void Containment::createChildren(Owner& owner, ModelElement::Builder& builder,
                                 std::any& pending) const {
  set(owner, createPending(builder, pending));
}

void Containment::doDestroy(Owner& owner) const {
  if (!has(owner)) return;
  // The notification comes first, while the field still holds the child; the field is emptied only
  // after the child is destroyed.
  owner.notifyModifying(index());
  stored(owner)->destroyRecursively(false, false, false);
  basicSet(owner, {});
}

}  // namespace vevidiri::members
