// A single primitive value, value type or enumeration literal; or, with `zqboost::optional`, none.
#pragma once

#include <string>

#include "vevidiri/members/Builder.h"

namespace vevidiri::members {

// Lets `Attribute` treat plain and optional types alike: a plain value counts as present, while
// the specialization below asks the optional.
template <class T>
struct OptionalTraits {
  static bool isPresent(const T&) noexcept { return true; }
  static T unbox(const Value& value) { return value.getValue<T>(); }
};

template <class T>
struct OptionalTraits<zqboost::optional<T>> {
  static bool isPresent(const zqboost::optional<T>& value) noexcept { return value.has_value(); }
  static zqboost::optional<T> unbox(const Value& value) {
    // A value of kind `Single` is read as a bare `T` and wrapped on return; other kinds are read
    // as an optional.
    if (value.getKind() == kd::zero::ValueFlags::Single) return value.getValue<T>();
    return value.getValue<zqboost::optional<T>>();
  }
};

// Describes a property and holds no element's value: `m_locate` finds the value inside the owner
// passed to each call, so one object can serve many owners.
template <class T>
class FUNDIX_EXPORT Attribute : public Member {
 public:
  constexpr Attribute(PropertyAccessor property, unsigned index, Locator<T> locate) noexcept
      : Member(property, index), m_locate(locate) {}

  static constexpr bool kHasLifetimeHooks = false;

  /// By `==`, NaN is always a change, and -0.0 in place of 0.0 is none.
  void set(Owner& owner, const T& value) const {
    checkSettable(owner);
    T& stored = m_locate(owner);
    // Setting an equal value returns before a step begins, so it sends no notification and records
    // no undo.
    if (stored == value) return;
    kd::zero::Transaction transaction = owner.beginStep();
    // The notification goes out while the old value is still in place. The commit comes last, so
    // an exception on the way leaves the step uncommitted.
    owner.notifyModifying(index());
    owner.prepareUndo().assign(stored, value);
    transaction.commit();
  }

  // Leaves the property's set bit alone. Until the bit is on, `getPending` answers its default and
  // the builder's `initialize` passes the stored value over.
  void setPending(Builder& builder, const T& value) const { builder.pending(*this) = value; }
  T getPending(const Builder& builder, const T& byDefault) const {
    return builder.isSet(*this) ? contentsOf<T>(builder.given(*this)) : byDefault;
  }

  bool has(const Owner& owner) const override { return Traits::isPresent(m_locate(owner)); }
  Value getBoxed(const Owner& owner, Resolve) const override { return box(m_locate(owner)); }
  void setBoxed(Owner& owner, const Value& value, Resolve) const override {
    set(owner, Traits::unbox(value));
  }

  void save(const Owner& owner, std::any& saved) const override { saved = m_locate(owner); }
  // The old value comes back as an undoable assignment, like the one in `set`, but no notification
  // is sent from here.
  void restore(Owner& owner, const std::any& saved) const override {
    owner.prepareUndo().assign(m_locate(owner), contentsOf<T>(saved));
  }
  bool isUnchanged(const Owner& owner, const std::any& saved) const noexcept override {
    return m_locate(owner) == contentsOf<T>(saved);
  }
  Value boxSaved(const Owner&, std::any& saved) const override { return box(contentsOf<T>(saved)); }

  bool collect(std::any& pending, const Value& value) const override {
    // Unboxing now leaves a ready `T` in the cell, which is the type that `contentsOf<T>` expects
    // there later.
    pending = Traits::unbox(value);
    return true;
  }
  // Writes straight into the field, with no undo or notification, which suits an element still
  // being built.
  void initialize(Owner& owner, const std::any& pending) const override {
    m_locate(owner) = contentsOf<T>(pending);
  }

 protected:
  const T& stored(const Owner& owner) const { return m_locate(owner); }

 private:
  using Traits = OptionalTraits<T>;

  Value box(const T& value) const {
    // An unset optional may be boxed only where the lower bound is 0; with a lower bound of 1,
    // reading it raises `InvalidValue`. A plain `T` passes regardless of the bound.
    if (!Traits::isPresent(value) && property()->getLower() > 0) {
      kd::zero::reportException(kd0::messages::InvalidValue());
    }
    return kd::zero::ValueTraits<T>::box(property()->getType(), value);
  }

  Locator<T> m_locate;
};

extern template class Attribute<bool>;
extern template class Attribute<double>;
extern template class Attribute<std::int64_t>;
extern template class Attribute<std::uint32_t>;
extern template class Attribute<std::u16string>;

}  // namespace vevidiri::members
