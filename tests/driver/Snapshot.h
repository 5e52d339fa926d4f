// What the models store at one moment, read through reflection alone. A snapshot holds no handles,
// so it keeps nothing in memory that the library has let go of.
#pragma once

#include <stdexcept>

#include "driver/Catalogue.h"

namespace driver {

/// A broken promise of the library.
struct Fault : std::runtime_error {
  using runtime_error::runtime_error;
};

/// An element as something else refers to it.
struct Entry {
  Entry() = default;
  explicit Entry(const ModelElement& element);

  bool isReal() const { return alive && !proxy; }
  bool operator==(const Entry& other) const { return address == other.address && key == other.key; }

  const void* address = nullptr;
  meta::Class type;
  Uuid uuid{};
  std::uint64_t model = 0;
  std::size_t key = 0;  ///< The digest of the key under which a map files it.
  bool proxy = false;
  bool alive = false;
};

/// The contents of one property: its elements, or else a digest of its values in their order.
struct Slot {
  Slot(const meta::Property& of, const Value& value);

  std::size_t count(const Entry& element) const;
  bool holdsProxy() const;
  bool operator==(const Slot&) const = default;

  meta::Property property;
  std::size_t digest = 0;
  std::vector<Entry> entries;
};

struct State {
  State(unsigned itsNumber, const ModelElement& element);

  const Slot& operator[](const meta::Property& property) const;

  unsigned number;  ///< Unlike an address, never used again.
  Entry self;
  Entry container;
  meta::Property feature;
  std::vector<Slot> slots;  ///< None for a dead element.
};

struct Snapshot {
  const State* find(unsigned number) const;
  const State* find(const Entry& element) const;

  std::vector<State> states;
};

/// 0 for an absent value.
std::size_t digestOf(const Value& value);
std::string nameOf(const Entry& element);
std::string nameOf(const Slot& slot);
[[noreturn]] void fail(const State& state, const std::string& complaint);

}  // namespace driver
