// A member is the constant that describes one property of a class and knows how to treat it. The
// value itself is a plain field of the element. Each kind of property is one subclass.
#pragma once

#include <any>
#include <initializer_list>
#include <memory>
#include <vector>

#include "kd/zero/Builder.h"
#include "kd/zero/Value.h"

namespace vevidiri::members {

using kd::zero::ModelElement;
using kd::zero::Value;
namespace meta = kd::zero::meta;

/// The element whose property is being handled.
using Owner = ModelElement::Impl;

/// Whether an access may replace proxies by their targets.
enum class Resolve : bool { No, Yes };

/// How a member finds its field in an element.
template <class State>
using Locator = State& (*)(const Owner&);

/// `field<&Impl::m_value>` converts to a `Locator` of the field's type or of any of its bases.
template <auto pointer>
struct Field;

template <class Class, class Type, Type Class::*pointer>
struct Field<pointer> {
  template <class State>
  constexpr operator Locator<State>() const noexcept {
    // Reading may resolve a proxy in place, and no element is ever a constant object.
    return [](const Owner& owner) -> State& {
      return static_cast<Class&>(const_cast<Owner&>(owner)).*pointer;
    };
  }
};

template <auto pointer>
inline constexpr Field<pointer> field;

/// The defaults suit a property that holds no elements and cannot be assigned.
class FUNDIX_EXPORT Member {
 public:
  using PropertyAccessor = const meta::Property& (*)();

  /// Whether the kind may override a lifetime hook. A kind that overrides none says false, and the
  /// element's walks over those hooks then pass its members by.
  static constexpr bool kHasLifetimeHooks = true;

  const meta::Property& property() const { return m_property(); }
  /// 0 for a derived property.
  unsigned index() const noexcept { return m_index; }

  // Reflection

  virtual bool has(const Owner& owner) const = 0;
  virtual Value getBoxed(const Owner& owner, Resolve resolve) const = 0;
  virtual void setBoxed(Owner& owner, const Value& value, Resolve resolve) const;
  /// Null for a single value.
  virtual kd::zero::AbstractOwnedCollection* collection(const Owner&) const { return nullptr; }

  // Change records. What `saved` holds is the kind's own business; it starts empty.

  virtual void save(const Owner&, std::any& /*saved*/) const {}
  virtual void restore(Owner&, const std::any& /*saved*/) const {}
  virtual bool isUnchanged(const Owner&, const std::any& /*saved*/) const noexcept { return true; }
  virtual Value boxSaved(const Owner&, std::any& /*saved*/) const { return {}; }

  // Builders. The same goes for `pending`.

  /// Each answers whether the property takes such a thing.
  virtual bool collect(std::any& /*pending*/, const Value&) const { return false; }
  virtual bool collectChild(std::any& /*pending*/, std::unique_ptr<ModelElement::Builder>&) const {
    return false;
  }
  virtual void initialize(Owner&, const std::any& /*pending*/) const {}
  virtual void createChildren(Owner&, ModelElement::Builder&, std::any& /*pending*/) const {}

  // The element's hooks of the same names, for this property alone. The lifetime hooks are those
  // from `doDestroy` to `collectLinked`.

  virtual void inverseAdd(Owner&, const ModelElement&) const;
  virtual void inverseRemove(Owner&, const ModelElement&) const;
  virtual bool inverseContains(const Owner&, const ModelElement&) const { return false; }
  virtual bool inverseContainsProxyTo(const Owner&, const ModelElement&) const { return false; }
  virtual void doDestroy(Owner&) const {}
  virtual void disassociateIncoming(Owner&) const {}
  virtual void basicDisassociateAll(Owner&) const {}
  virtual void convertReferencesToProxies(Owner&, bool /*convert*/,
                                          zqboost::optional<kd::zero::ProxyId>&) const {}
  virtual void convertToProxy(Owner&, const ModelElement& /*target*/,
                              const ModelElement& /*proxy*/) const {}
  virtual void collectLinked(const Owner&, std::vector<ModelElement>&) const {}

 protected:
  constexpr Member(PropertyAccessor property, unsigned index) noexcept
      : m_property(property), m_index(index) {}
  ~Member() = default;

  /// The refusals that open every setter.
  static void checkSettable(const Owner& owner) {
    owner.checkNotProxy();
    owner.checkAlive();
  }

  /// If `target` is in another model, leaves a proxy to the owner at its end of this link.
  void leaveProxyAt(const ModelElement& target, Owner& owner,
                    zqboost::optional<kd::zero::ProxyId>& id) const;

 private:
  PropertyAccessor m_property;
  unsigned m_index;
};

/// The `T` in `cell`, which is made first if the cell is empty.
template <class T>
T& contentsOf(std::any& cell) {
  return cell.has_value() ? *std::any_cast<T>(&cell) : cell.emplace<T>();
}

/// The `T` in `cell`, or its zero value if the cell is empty.
template <class T>
const T& contentsOf(const std::any& cell) noexcept {
  static const T kZero{};
  const T* const contents = std::any_cast<T>(&cell);
  return contents ? *contents : kZero;
}

}  // namespace vevidiri::members
