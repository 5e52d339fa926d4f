// A model owns elements and is the unit of transactions and of threading.
#pragma once

#include <cstddef>
#include <utility>

#include "kd/zero/Uuid.h"

namespace kd::zero {

class ModelElement;
class ModelObserver;
class Transaction;

/// Whether a search may load what is not in memory. This framework never loads.
enum class FindElementBehavior { MAY_LOAD = 0, IN_MEMORY_ONLY = 1 };

/// A counted handle. When the last one goes, the model's elements die; an open transaction on the
/// model, or on one that it is linked with, holds it until the transaction ends.
class FUNDIX_EXPORT Model {
 public:
  class Impl;
  class Freezer;
  class Thawer;
  class ResolutionGuard;

  static Model create();

  Model() = default;
  explicit Model(Impl* impl) noexcept : m_impl(impl) { addRef(); }
  Model(const Model& other) noexcept : Model(other.m_impl) {}
  Model(Model&& other) noexcept : m_impl(std::exchange(other.m_impl, nullptr)) {}
  Model& operator=(Model other) noexcept {
    std::swap(m_impl, other.m_impl);
    return *this;
  }
  ~Model() { removeRef(); }

  void addRef() const noexcept;
  void removeRef() const noexcept;

  explicit operator bool() const noexcept { return m_impl != nullptr; }
  bool operator==(const Model&) const = default;

  Impl* get() const noexcept { return m_impl; }
  /// Raises `InvalidValue` for an empty handle.
  Impl* operator->() const;

  [[nodiscard]] Transaction beginTransaction() const;
  /// The live element with this UUID, or an empty handle.
  ModelElement findElement(const Uuid& uuid) const;

 private:
  Impl* m_impl = nullptr;
};

/// Keeps a model frozen: any change raises `std::logic_error` unless a `Thawer` exists.
class FUNDIX_EXPORT Model::Freezer {
 public:
  explicit Freezer(Model model);
  Freezer(const Freezer&) = delete;
  ~Freezer();

  [[nodiscard]] Thawer thaw();
  bool isFrozen() const noexcept { return m_thaws == 0; }

 private:
  friend Thawer;

  Model m_model;
  std::size_t m_thaws = 0;
};

/// Thaws are counted: the model freezes again when the last one ends.
class FUNDIX_EXPORT Model::Thawer {
 public:
  explicit Thawer(Freezer& freezer) noexcept;
  Thawer(const Thawer&) = delete;
  ~Thawer();

 private:
  Freezer& m_freezer;
};

/// While one exists, the getters of the model's sets and maps leave proxies unresolved.
class FUNDIX_EXPORT Model::ResolutionGuard {
 public:
  explicit ResolutionGuard(Model model);
  ResolutionGuard(const ResolutionGuard&) = delete;
  ~ResolutionGuard();

 private:
  Model m_model;
};

}  // namespace kd::zero
