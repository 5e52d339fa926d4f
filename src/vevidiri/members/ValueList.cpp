/*
 * Saves a collection as a detached copy behind a shared pointer, with nothing stored for an empty
 * one. restore() copies the contents back into the collection in place, or clears it if there is
 * no copy. Builders gather boxed values in a vector, which initialize() adds in one call.
 */
#include "vevidiri/members/ValueList.h"

namespace vevidiri::members {
namespace {

/// Null where the collection was empty.
using Saved = std::shared_ptr<ValueCollection::Collection>;

}  // namespace

void ValueCollection::append(std::any& pending, Value value) {
  contentsOf<std::vector<Value>>(pending).push_back(std::move(value));
}

void ValueCollection::clearPending(Builder& builder) const { builder.pending(*this).reset(); }

bool ValueCollection::has(const Owner& owner) const { return !m_locate(owner).empty(); }

Value ValueCollection::getBoxed(const Owner& owner, Resolve) const {
  return {kd::zero::ValueMeta(property()), m_locate(owner)};
}

ValueCollection::Collection* ValueCollection::collection(const Owner& owner) const {
  return &m_locate(owner);
}

void ValueCollection::save(const Owner& owner, std::any& saved) const {
  if (!has(owner)) return saved.reset();
  const Saved copy = m_locate(owner).createDetached();
  copy->copyContents(m_locate(owner));
  saved = copy;
}

void ValueCollection::restore(Owner& owner, const std::any& saved) const {
  const Saved& copy = contentsOf<Saved>(saved);
  copy ? m_locate(owner).copyContents(*copy) : m_locate(owner).clear();
}

// An empty old list is none that was saved: only a look at the old value makes one.
bool ValueCollection::isUnchanged(const Owner& owner, const std::any& saved) const noexcept {
  const Saved& copy = contentsOf<Saved>(saved);
  // Only empty before and empty now counts as unchanged: going from empty to one value and back
  // qualifies, while replacing a value and putting it back does not.
  return (!copy || copy->empty()) && !has(owner);
}

Value ValueCollection::boxSaved(const Owner& owner, std::any& saved) const {
  auto& copy = contentsOf<Saved>(saved);
  // The new copy stays in the record, so asking again finds it.
  if (!copy) copy = m_locate(owner).createDetached();
  return {kd::zero::ValueMeta(property()), *copy};
}

void ValueCollection::initialize(Owner& owner, const std::any& pending) const {
  m_locate(owner).genericAddAll(contentsOf<std::vector<Value>>(pending));
}

}  // namespace vevidiri::members
