/*
 * Takes a copy of the array on each way in, whether from a setter, a builder or a change record.
 * `write` is the one place that replaces the field, and it does so through the undo state. `set`
 * surrounds it with checks, a transaction and a notification, while `initialize`, `restore` and
 * `basicDisassociateAll` call it directly. In the cells of builders and records, an empty cell
 * reads as a null array.
 */
#include "vevidiri/members/HostArray.h"

namespace vevidiri::members {
namespace {

/// The array of a builder or a change record. It never changes, so copies of a builder share it.
using Kept = std::shared_ptr<qxArray>;

Kept keepCopyOf(const qxArray* array) {
  return array ? Kept(omCopyArrayForPropertyContainment(array)) : Kept();
}

qxArray* keptIn(const std::any& cell) noexcept { return contentsOf<Kept>(cell).get(); }

}  // namespace

void HostArray::write(Owner& owner, const qxArray* array) const {
  hobj::PropertyArray copy = omCopyArrayForPropertyContainment(array);
  owner.prepareUndo().assign(m_locate(owner), std::move(copy));
}

void HostArray::set(Owner& owner, const qxArray* array) const {
  checkSettable(owner);
  // Handing back the stored array, or null to an empty field, ends here. Another array with equal
  // contents has another address and counts as a change.
  if (array == m_locate(owner).get()) return;
  kd::zero::Transaction transaction = owner.beginStep();
  // Comes before `write`, while the field still holds the old array.
  owner.notifyModifying(index());
  write(owner, array);
  transaction.commit();
}

void HostArray::setPending(Builder& builder, const qxArray* array) const {
  builder.pending(*this) = keepCopyOf(array);
}

const qxArray* HostArray::getPending(const Builder& builder) const {
  return keptIn(builder.given(*this));
}

bool HostArray::has(const Owner& owner) const { return m_locate(owner) != nullptr; }

Value HostArray::getBoxed(const Owner& owner, Resolve) const {
  return Value::of(m_locate(owner).get());
}

void HostArray::setBoxed(Owner& owner, const Value& value, Resolve) const {
  set(owner, value.getValue<qxArray*>());
}

void HostArray::save(const Owner& owner, std::any& saved) const {
  saved = keepCopyOf(m_locate(owner).get());
}

void HostArray::restore(Owner& owner, const std::any& saved) const { write(owner, keptIn(saved)); }

bool HostArray::isUnchanged(const Owner& owner, const std::any& saved) const noexcept {
  return keptIn(saved) == m_locate(owner).get();
}

Value HostArray::boxSaved(const Owner&, std::any& saved) const { return Value::of(keptIn(saved)); }

bool HostArray::collect(std::any& pending, const Value& value) const {
  pending = keepCopyOf(value.getValue<qxArray*>());
  return true;
}

void HostArray::initialize(Owner& owner, const std::any& pending) const {
  write(owner, keptIn(pending));
}

void HostArray::basicDisassociateAll(Owner& owner) const {
  // A live owner keeps its array, and a field that is already null is not written again.
  if (has(owner) && !owner.isAlive()) write(owner, nullptr);
}

}  // namespace vevidiri::members
