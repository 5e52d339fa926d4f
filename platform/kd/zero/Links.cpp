// The upkeep between two elements: containment, and the two ends of a link.
#include "kd/zero/ModelImpl.h"
#include "kd/zero/ReferenceCollection.h"
#include "kd/zero/meta/Elements.h"

namespace kd::zero {

// Keeps the child counts in step with the container, which the shortcut in `isWithin` depends on.
// It serves both the change and its undo; a move between two features of one container takes one
// off the count and adds it back.
void ModelElement::Impl::link(ModelElement container, meta::Property feature) noexcept {
  if (Impl* const old = m_container.get()) --old->m_childCount;
  if (Impl* const next = container.get()) ++next->m_childCount;
  m_container = std::move(container);
  m_containmentFeature = feature;
}

void ModelElement::Impl::basicSetContainer(Impl* container, const meta::Property& feature,
                                           unsigned long) {
  if (!isAlive() || (container == m_container.get() && feature == m_containmentFeature)) return;
  // Both containers are reached, not just the child, because `link` writes their child counts too.
  if (Impl* const old = m_container.get()) old->reach(*this);
  if (container) container->reach(*this);
  // The old container has to be recorded while it is still in place, so this comes before `link`.
  if (m_model->observer()) m_model->recordContainer(*this);

  // The undo owns a handle to the old container, so that element still exists when a rollback
  // links the child back to it.
  prepareUndo().record(
      *this, [old = m_container, oldFeature = m_containmentFeature](Impl& child) mutable noexcept {
        child.link(std::move(old), oldFeature);
      });
  link(ModelElement(container), feature);
}

// An element counts as within itself, so it cannot become its own container. An ancestor with a
// child count of zero can hold nothing else, which makes the walk needless.
bool ModelElement::Impl::isWithin(const Impl& ancestor) const noexcept {
  // The shortcut keeps a deep tree that is built from the top down linear.
  if (ancestor.m_childCount == 0) return this == &ancestor;
  for (const Impl* element = this; element; element = element->m_container.get()) {
    if (element == &ancestor) return true;
  }
  return false;
}

void ModelElement::Impl::leaveContainer() {
  const ModelElement container = m_container;
  const meta::Property feature = m_containmentFeature;
  // The property may hold this element more than once, so it is removed until none is left. The
  // container and feature are copied first because a removal may change the fields.
  while (container && container->inverseContains(This(), feature)) {
    _inverseRemoveThis(container.get(), feature);
  }
}

void ModelElement::Impl::_setContainedByThis(Impl* child, const meta::Property& feature) {
  if (!child || !child->isAlive()) return;
  if (child->m_container.get() == this && child->m_containmentFeature == feature) return;
  // Tested before any write, so a refused change leaves both elements as they were. If a contains
  // b, then putting a into b walks from b up to a and raises the error.
  if (isWithin(*child)) reportException(kd0::messages::InvalidValue());
  reach(*child);
  // The child leaves its old container first, so that container's property no longer holds it when
  // the new one is set.
  child->leaveContainer();
  child->basicSetContainer(this, feature);
}

void ModelElement::Impl::_basicSetUncontained(Impl* child) {
  // A child that has already moved to another container must not lose it, hence the test.
  if (child && child->m_container.get() == this) child->basicSetContainer(nullptr, {});
}

bool ModelElement::Impl::mayHoldModelOf(const Impl& target,
                                        const meta::Property& property) const noexcept {
  // An element of the same model, a proxy, or the lack of a property raises no question of models.
  // Beyond that, a composite property always refuses an element of another model, and a plain
  // reference does so if it is declared to.
  if (target.m_modelId == m_modelId || target.isProxy() || !property.get()) return true;
  return !property->isComposite() && !property->refusesCrossModel();
}

void ModelElement::Impl::checkCompatibleModel(const Impl* target,
                                              const meta::Property& property) const {
  if (target && !mayHoldModelOf(*target, property)) {
    reportException(kd0::messages::CannotCreateCrossModelAssociation());
  }
}

// The base version for a property that no override handles: a change raises the error, while the
// queries below answer false, so a mere test does not throw.
void ModelElement::Impl::inverseAdd(const ModelElement&, const meta::Property& property) {
  getMetaClass()->raiseNoSuchProperty(property);
}

void ModelElement::Impl::inverseRemove(const ModelElement&, const meta::Property& property) {
  getMetaClass()->raiseNoSuchProperty(property);
}

bool ModelElement::Impl::inverseContains(const ModelElement&, const meta::Property&) const {
  return false;
}

bool ModelElement::Impl::inverseContainsProxyTo(const ModelElement&, const meta::Property&) const {
  return false;
}

void ModelElement::Impl::_inverseAddThis(Impl* target, const meta::Property& property,
                                         bool unconditionally) {
  if (!target || !target->isAlive()) return;
  reach(*target);
  // Unless told otherwise, the target is asked first, so an end that already holds this element,
  // or a proxy to it, is not added twice.
  if (unconditionally || !_inverseContainsThis(target, property)) {
    target->inverseAdd(This(), property);
  }
}

void ModelElement::Impl::_inverseRemoveThis(Impl* target, const meta::Property& property) {
  if (!target || !target->isAlive()) return;
  reach(*target);
  // Presence is not tested here; `leaveContainer` asks before each call.
  target->inverseRemove(This(), property);
}

bool ModelElement::Impl::_inverseContainsThis(Impl* target, const meta::Property& property) const {
  if (!target || !target->isAlive()) return false;
  const ModelElement self = This();
  // A proxy to this element counts as the link too. `leaveContainer` asks `inverseContains` alone,
  // so a proxy does not keep its loop running.
  return target->inverseContains(self, property) || target->inverseContainsProxyTo(self, property);
}

void ModelElement::Impl::collectLinked(std::vector<ModelElement>&) const {}

void ModelElement::Impl::_basicAdd(ReferenceCollection* collection, const ModelElement& element) {
  collection->basicAdd(element);
}

void ModelElement::Impl::_basicRemove(ReferenceCollection* collection,
                                      const ModelElement& element) {
  collection->basicRemove(element);
}

void ModelElement::Impl::_basicClear(ReferenceCollection* collection) { collection->basicClear(); }

void ModelElement::Impl::_basicCopyValues(ReferenceCollection* target,
                                          const ReferenceCollection* source) {
  // A null source is replaced by a collection that the target makes for this one call, so
  // `basicCopyValues` is not handed a null.
  target->basicCopyValues(source ? *source : *target->createDetached());
}

bool ModelElement::Impl::_basicContainsProxyTo(ReferenceCollection* collection,
                                               const ModelElement& element) {
  return collection->basicContainsProxyTo(element);
}

}  // namespace kd::zero
