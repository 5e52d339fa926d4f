// What the properties that hold many elements have in common, be they sequences, sets or maps.
#pragma once

#include <functional>

#include "vevidiri/collections/ElementMap.h"
#include "vevidiri/collections/ElementSequence.h"
#include "vevidiri/collections/UnorderedElementSet.h"
#include "vevidiri/members/Builder.h"

namespace vevidiri::members {

class FUNDIX_EXPORT ElementCollection : public Member {
 public:
  using Collection = kd::zero::ReferenceCollection;

  constexpr ElementCollection(PropertyAccessor property, unsigned index,
                              Locator<Collection> locate) noexcept
      : Member(property, index), m_locate(locate) {}

  template <class Handle>
  kd::zero::ElementSequence<Handle> makeSequence(Owner* owner) const {
    const meta::Property& own = property();
    return {owner, own->isUnique(), own.get(), own->getOpposite().get()};
  }
  template <class Handle>
  kd::zero::UnorderedElementSet<Handle> makeSet(Owner* owner) const {
    const meta::Property& own = property();
    return {owner, own.get(), own->getOpposite().get()};
  }
  template <class Handle, auto getKey>
  kd::zero::ElementMap<std::u16string, Handle> makeMap(Owner* owner) const {
    const auto keyOf = [](const Owner& element) -> const std::u16string& {
      return std::invoke(getKey, static_cast<const typename Handle::Impl&>(element));
    };
    const meta::Property& own = property();
    return {ModelElement::CollectionPrivateTag(), keyOf, owner, own.get(),
            own->getOpposite().get()};
  }

  /// What a typed getter does first: refuses a proxy owner, even for reading, and resolves the
  /// proxies of a set or a map unless a `ResolutionGuard` exists.
  static void prepareForAccess(Collection& collection);
  template <class Typed>
  Typed& access(const Owner& owner, Typed& collection) const {
    prepareForAccess(m_locate(owner));
    return collection;
  }

  void clearPending(Builder& builder) const;

  bool has(const Owner& owner) const override;
  Value getBoxed(const Owner& owner, Resolve resolve) const override;
  Collection* collection(const Owner& owner) const override;

  void save(const Owner& owner, std::any& saved) const override;
  void restore(Owner& owner, const std::any& saved) const override;
  /// Two or more entries count as changed, even if they are the same again.
  bool isUnchanged(const Owner& owner, const std::any& saved) const noexcept override;
  Value boxSaved(const Owner& owner, std::any& saved) const override;

  void inverseAdd(Owner& owner, const ModelElement& other) const override;
  void inverseRemove(Owner& owner, const ModelElement& other) const override;
  bool inverseContains(const Owner& owner, const ModelElement& other) const override;
  void basicDisassociateAll(Owner& owner) const override;

 protected:
  Collection& stored(const Owner& owner) const { return m_locate(owner); }
  /// Makes room in a sequence for the entries of a builder.
  void reserve(const Owner& owner, std::size_t count) const;

 private:
  Locator<Collection> m_locate;
};

}  // namespace vevidiri::members
