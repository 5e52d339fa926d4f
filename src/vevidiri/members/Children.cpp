/*
 * Creates, fills and destroys a collection of owned elements. Builders of future children wait in
 * a vector in the parent builder's cell; once the parent exists, `createChildren` turns them into
 * elements in the order they were added.
 */
#include "vevidiri/members/Children.h"

#include "vevidiri/members/ChildBuilder.h"

namespace vevidiri::members {
namespace {

using Pending = std::vector<ChildBuilder>;

}  // namespace

ModelElement Children::createInto(Owner& owner, ModelElement::Builder& child,
                                  const kd::zero::Uuid& uuid) const {
  // The adding runs inside the step opened there, so if `genericAdd` raises, the commit is not
  // reached.
  return ChildBuilder::createInto(owner, child, uuid, [&](const ModelElement& element) {
    access(owner, stored(owner)).genericAdd(element);
  });
}

void Children::addPending(Builder& builder, std::unique_ptr<ModelElement::Builder> child) const {
  if (!child) kd::zero::reportException(kd0::messages::InvalidValue());
  ChildBuilder::checkFits(*child, property());
  collectChild(builder.pending(*this), child);
}

bool Children::collectChild(std::any& pending,
                            std::unique_ptr<ModelElement::Builder>& child) const {
  // Each call appends, so three calls yield three children. The caller's pointer is empty
  // afterwards.
  ChildBuilder& added = contentsOf<Pending>(pending).emplace_back();
  added.builder = std::move(child);
  return true;
}

void Children::createChildren(Owner& owner, ModelElement::Builder& builder,
                              std::any& pending) const {
  const Pending& children = contentsOf<Pending>(pending);
  reserve(owner, children.size());
  for (const ChildBuilder& child : children) {
    stored(owner).genericAdd(builder.createChild(*child.builder));
  }
}

void Children::doDestroy(Owner& owner) const {
  if (!has(owner)) return;
  for (const ModelElement& child : stored(owner).getAllValuesAndProxies()) {
    // A proxy is only released from its container, not destroyed; the entries themselves are
    // dropped together after the loop.
    if (child.isProxy()) {
      owner._basicSetUncontained(child.get());
    } else {
      child->destroyRecursively(false, false, false);
    }
  }
  Owner::_basicClear(&stored(owner));
}

}  // namespace vevidiri::members
