// Many primitive values or value types, in a list or in a map by one of their fields.
#pragma once

#include <functional>

#include "vevidiri/collections/PrimitiveMap.h"
#include "vevidiri/collections/PrimitiveSequence.h"
#include "vevidiri/members/Builder.h"

namespace vevidiri::members {

/// All that does not depend on the type of the values. A builder collects them boxed.
class FUNDIX_EXPORT ValueCollection : public Member {
 public:
  using Collection = kd::zero::AbstractPrimitiveCollection;

  constexpr ValueCollection(PropertyAccessor property, unsigned index,
                            Locator<Collection> locate) noexcept
      : Member(property, index), m_locate(locate) {}

  static constexpr bool kHasLifetimeHooks = false;

  void clearPending(Builder& builder) const;

  bool has(const Owner& owner) const override;
  Value getBoxed(const Owner& owner, Resolve resolve) const override;
  Collection* collection(const Owner& owner) const override;

  void save(const Owner& owner, std::any& saved) const override;
  void restore(Owner& owner, const std::any& saved) const override;
  /// A list that held anything counts as changed, even if it is equal again.
  bool isUnchanged(const Owner& owner, const std::any& saved) const noexcept override;
  Value boxSaved(const Owner& owner, std::any& saved) const override;

  void initialize(Owner& owner, const std::any& pending) const override;

 protected:
  static void append(std::any& pending, Value value);

 private:
  Locator<Collection> m_locate;
};

template <class T>
class ValueList final : public ValueCollection {
 public:
  using ValueCollection::ValueCollection;

  kd::zero::PrimitiveSequence<T> makeSequence(Owner* owner) const {
    return {ModelElement::CollectionPrivateTag(), owner, property().get()};
  }
  template <auto getKey>
  kd::zero::PrimitiveMap<std::u16string, T> makeMap(Owner* owner) const {
    return {ModelElement::CollectionPrivateTag(),
            [](const T& value) -> std::u16string { return std::invoke(getKey, value); }, owner,
            property().get()};
  }

  void addPending(Builder& builder, std::initializer_list<T> values) const {
    for (const T& value : values) append(builder.pending(*this), Value::of(value));
  }

  /// Reads the value now, so that one that cannot be read is refused here and not at creation.
  bool collect(std::any& pending, const Value& value) const override {
    append(pending, Value::of(value.getValue<T>()));
    return true;
  }
};

}  // namespace vevidiri::members
