// Handles to the elements of the metamodel. Their implementations are in meta/Elements.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "kd/zero/Model.h"

namespace kd::zero {

/// The multiplicity of a property, and the kind of a boxed value.
enum class ValueFlags : std::uint32_t {
  None = 0,      ///< As a kind: no value.
  Optional = 0,  ///< As a multiplicity: at most one value.
  Single = 1,
  Sequence = 2,
  SortedSet = 3,  ///< As a kind only: a `std::set`.
  Set = 4,
  Map = 6,
};

namespace meta {
namespace internal {

[[noreturn]] FUNDIX_EXPORT void raiseEmptyHandle();

}  // namespace internal

/// Meta elements are never freed, so a handle is a plain pointer that any thread may copy. It
/// tests false once its element has been destroyed, and stays readable.
template <class Implementation>
class Handle {
 public:
  using Impl = Implementation;

  /// A new element in `model`. A nil UUID is replaced by a random one.
  static Handle create(const Model& model, const Uuid& uuid) {
    return Handle(Impl::template make<Impl>(model, uuid));
  }

  constexpr Handle() = default;
  constexpr explicit Handle(Impl* impl) noexcept : m_impl(impl) {}
  template <class Derived>
  requires std::convertible_to<Derived*, Impl*> Handle(const Handle<Derived>& other)
  noexcept : m_impl(other.get()) {}

  void addRef() const noexcept {}
  void removeRef() const noexcept {}

  explicit operator bool() const noexcept { return m_impl && m_impl->isAlive(); }
  Impl* get() const noexcept { return m_impl; }
  /// Raises `InvalidValue` for an empty handle, which is what a lookup answers when it fails.
  Impl* operator->() const {
    if (!m_impl) internal::raiseEmptyHandle();
    return m_impl;
  }

  /// The same element as a `Target` handle, which is empty if the element is of another kind.
  template <class Target>
  Target as() const noexcept {
    return Target(dynamic_cast<typename Target::Impl*>(m_impl));
  }

  template <class Other>
  bool operator==(const Handle<Other>& other) const noexcept {
    return m_impl == other.get();
  }

 private:
  Impl* m_impl = nullptr;
};

using NamedElement = Handle<class NamedElementImpl>;
using Package = Handle<class PackageImpl>;
using Type = Handle<class TypeImpl>;
using PrimitiveType = Handle<class PrimitiveTypeImpl>;
using Enum = Handle<class EnumImpl>;
using EnumLiteral = Handle<class EnumLiteralImpl>;
using StructuredType = Handle<class StructuredTypeImpl>;
using DataType = Handle<class DataTypeImpl>;
using Class = Handle<class ClassImpl>;
using TypedElement = Handle<class TypedElementImpl>;
using Property = Handle<class PropertyImpl>;
using Operation = Handle<class OperationImpl>;

}  // namespace meta
}  // namespace kd::zero

template <class Implementation>
struct std::hash<kd::zero::meta::Handle<Implementation>> {
  std::size_t operator()(const kd::zero::meta::Handle<Implementation>& handle) const noexcept {
    return std::hash<const void*>()(handle.get());
  }
};
