// The builder of every generated class: one pending value for each property.
//
// A class's `Builder` is one line of inheritance: `members::Builder`; each level's `BuilderImpl`,
// whose `doSetX` store a value and leave the set bit alone; `ChainableBuilder`; each level's
// `BuilderBase`, whose `setX` switch the bit on too; and `ConcreteBuilder`.
#pragma once

#include <any>
#include <concepts>
#include <vector>

#include "vevidiri/members/Level.h"

namespace vevidiri::members {

class FUNDIX_EXPORT Builder : public ModelElement::Builder {
 public:
  /// What `doSetOrAdd` answers for something that no level takes.
  static constexpr unsigned long kNotTaken = ~0UL;

  Builder(const Level& level, kd::zero::Model model);

  const meta::Class& getMetaClass() const override;
  void setOrAdd(const meta::Property& property, const Value& value) override;
  void setOrAdd(const meta::Property& property,
                std::unique_ptr<ModelElement::Builder>& child) override;

  /// As `setOrAdd`, but leaves the set bit alone. Answers the property's index.
  unsigned long doSetOrAdd(const meta::Property& property, const Value& value);
  unsigned long doSetOrAdd(const meta::Property& property,
                           std::unique_ptr<ModelElement::Builder>& child);

  using ModelElement::Builder::isSet;
  bool isSet(const Member& member) const noexcept { return isSet(member.index()); }
  std::any& pending(const Member& member);
  const std::any& pending(const Member& member) const noexcept;
  /// An empty cell unless the property's set bit is on.
  const std::any& given(const Member& member) const noexcept;

 protected:
  void initialize(Owner& element) override;
  void createChildren(Owner& element) override;

 private:
  const Level* m_level;
  std::vector<std::any> m_pending;
};

template <class Self, class Levels>
class ChainableBuilder : public Levels {
 public:
  using Levels::Levels;

 protected:
  Self& mark(const Member& member) {
    this->markSet(member.index());
    return static_cast<Self&>(*this);
  }
};

template <class Handle>
class ConcreteBuilder : public Handle::Impl::template BuilderBase<typename Handle::Builder> {
 public:
  using Product = Handle;

  /// A nil UUID is replaced by a random one. Raises `CannotCreateWithoutModel` without a model.
  Handle create(const kd::zero::Uuid& uuid = {}) {
    return kd::zero::uncheckedCast<Handle>(ModelElement::Builder::create(uuid));
  }

  Owner* construct(const kd::zero::Uuid& uuid) override {
    return new typename Handle::Impl(*this, uuid);
  }
  std::unique_ptr<ModelElement::Builder> clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }

 protected:
  explicit ConcreteBuilder(const kd::zero::Model& model = {})
      : Handle::Impl::template BuilderBase<Self>(Handle::Impl::kLevel, model) {}

 private:
  using Self = typename Handle::Builder;
};

/// The builder factory that the metamodel registers for a concrete class.
template <class Handle>
std::unique_ptr<ModelElement::Builder> builderFactory(const kd::zero::Model& model) {
  return std::make_unique<typename Handle::Builder>(model);
}

/// A parameter that takes the builder of `Handle` or of any subclass. It refers to the builder,
/// and so must not outlive the call.
template <class Handle>
class BuilderWrapper {
 public:
  template <class Concrete>
  requires std::derived_from<typename std::remove_reference_t<Concrete>::Product, Handle>
  BuilderWrapper(Concrete&& builder)
  noexcept  // NOLINT(bugprone-forwarding-reference-overload)
      : m_builder(&builder) {}

  ModelElement::Builder& operator*() const noexcept { return *m_builder; }
  ModelElement::Builder* operator->() const noexcept { return m_builder; }

 private:
  ModelElement::Builder* m_builder;
};

}  // namespace vevidiri::members
