// Picks the arguments of an operation: mostly ones that fit, now and then bad ones.
#pragma once

#include <ostream>

#include "driver/Choices.h"
#include "driver/World.h"
#include "kd/zero/Builder.h"

namespace driver {

/// One property of one element.
struct Place {
  ModelElement owner;
  meta::Property property;
};

/// Thrown when the world has nothing that an operation could work on.
struct NotApplicable {};

/// What it picks is written to the trace, if there is one.
class Arguments : public Choices {
 public:
  using Filter = bool (*)(const meta::Property&);

  Arguments(std::span<const std::uint8_t> bytes, World& itsWorld, std::ostream* trace);

  World::Side& side();
  /// Any that the run knows of, the dead and the proxies too.
  ModelElement anyElement();
  Place place(Filter suits);
  /// Something to offer a property.
  ModelElement elementFor(const Place& place);
  /// Mostly something that the property holds.
  ModelElement entryOf(const Place& place);
  ModelElement proxyTo(const ModelElement& target, const Model& model);
  Value valueFor(const Place& place);
  /// Mostly one below `limit`.
  std::size_t index(std::size_t limit);
  std::u16string text();
  qxArray array();

  /// A class whose elements go with those that exist. Not applicable once there are enough.
  meta::Class newClass();
  meta::Class classFor(const meta::Property& property);
  /// One of a few, so that they collide and so that proxies find their targets again.
  Uuid uuid();
  meta::Property propertyOf(const meta::Class& type);
  std::unique_ptr<ModelElement::Builder> builder(const meta::Class& type, const Model& model,
                                                 int depth = 0);

  template <class T>
  T noted(T picked) {
    if (m_trace) *m_trace << ' ' << describe(picked) << std::flush;
    return picked;
  }

  World& world;

 private:
  Value valueOf(const meta::Type& type);

  static std::string describe(const ModelElement& element) { return nameOf(Entry(element)); }
  static std::string describe(const meta::NamedElement& element) { return nameOf(element); }
  static std::string describe(const Uuid& uuid) { return "#" + nameOf(uuid); }
  static std::string describe(std::size_t number) { return std::to_string(number); }
  static std::string describe(const char* word) { return word; }
  static std::string describe(const Value& value);

  std::ostream* m_trace;
  qxArray m_array;  // Boxed values point to it.
};

}  // namespace driver
