/*
 * Turns elements into plain records that can be compared after the elements have changed or died.
 * A State reads each property that is not derived through reflection, and each value becomes a
 * Slot, which holds either an Entry per element or one digest of the primitive values. A Snapshot
 * is searched by number or address, a State by property, and nameOf() and fail() turn the records
 * into the text of a Fault.
 */
#include "driver/Snapshot.h"

#include <algorithm>
#include <bit>

#include "kd/zero/AbstractPrimitiveCollection.h"
#include "kd/zero/GenericMapInterface.h"
#include "qx/Array.h"

namespace driver {
namespace {

using services::hashers::scramble;

std::size_t digestOf(const qxArray* array) {
  if (!array) return 0;
  // An empty array counts as 0 here, and so does one whose value is not exactly a double.
  const double first = array->size() ? array->exactly<double>().value_or(0) : 0;
  const std::size_t shape = std::hash<std::string_view>()(array->className()) + array->size();
  // The cast compiles only where std::size_t is as wide as a double, that is 8 bytes.
  return scramble(shape) ^ std::bit_cast<std::size_t>(first);
}

template <class Predicate>
const State* findState(const Snapshot& snapshot, Predicate matches) {
  const auto found = std::find_if(snapshot.states.begin(), snapshot.states.end(), matches);
  return found == snapshot.states.end() ? nullptr : &*found;
}

}  // namespace

std::size_t digestOf(const Value& value) {
  static const meta::Type kReal = ValueTraits<double>::type();
  static const meta::Type kArray = ValueTraits<qxArray*>::type();
  if (value.getKind() == ValueFlags::None) return 0;
  // Arrays are digested by class name, size and first value, not by the rest of their contents.
  if (value.getType() == kArray) return digestOf(value.getValue<qxArray*>());
  // Adding 0.0 turns -0.0 into 0.0: to the model, one in place of the other is no change.
  if (value.getType() == kReal) return ~std::bit_cast<std::size_t>(value.getValue<double>() + 0.0);
  return scramble(~value.hash() - 12345);
}

Entry::Entry(const ModelElement& element) : address(element.get()) {
  // Only a null handle stops here. A dead element still has an address, and its type and UUID are
  // kept so that nameOf() can print it.
  if (!address) return;
  type = element.getMetaClass();
  uuid = element.getUuid();
  model = element->modelId();
  proxy = element.isProxy();
  alive = static_cast<bool>(element);
}

Slot::Slot(const meta::Property& of, const Value& value) : property(of) {
  AbstractOwnedCollection* const collection = value.getCollection();
  if (holdsElements(of)) {
    for (const ModelElement& element : storedIn(value)) entries.emplace_back(element);
    // An empty map leaves before the casts below, which need a collection.
    if (entries.empty() || !of->getQualifiedBy()) return;
    auto* const map = static_cast<ReferenceCollection*>(collection)->getGenericInterface();
    auto entry = entries.begin();
    // Keys and entries are paired by position alone, so genericKeys() must run in the same order
    // as storedIn() and give no more items.
    for (const Value& key : static_cast<GenericMapInterface*>(map)->genericKeys()) {
      (entry++)->key = digestOf(key);
    }
  } else if (!collection) {
    digest = digestOf(value);
  } else if (!collection->empty()) {
    for (const Value& item :
         static_cast<AbstractPrimitiveCollection*>(collection)->getAllValues()) {
      // Each step scrambles the digest so far before mixing in the next item, so the order counts:
      // a, b and b, a give different digests, barring a collision. An empty collection stays at 0,
      // like an absent value.
      digest = scramble(digest + 1) ^ digestOf(item);
    }
  }
}

std::size_t Slot::count(const Entry& element) const {
  // Keys are ignored here, so an element filed under two keys of a map counts twice.
  return std::ranges::count(entries, element.address, &Entry::address);
}

bool Slot::holdsProxy() const { return std::ranges::any_of(entries, &Entry::proxy); }

State::State(unsigned itsNumber, const ModelElement& element) : number(itsNumber), self(element) {
  // The container and the feature stay blank too; only the number and `self` are filled in.
  if (!element) return;
  container = Entry(element.container());
  feature = element->containmentFeature();
  const std::vector<meta::Property>& properties = propertiesOf(self.type);
  slots.reserve(properties.size());
  for (const meta::Property& property : properties) {
    if (property->isDerived()) continue;
    // Resolving a proxy here would alter the very state that is being recorded.
    slots.emplace_back(property, element->getPropertyValue(property, Tag::NO_PROXY_RESOLVE));
  }
}

const Slot& State::operator[](const meta::Property& property) const {
  const auto found = std::ranges::find(slots, property, &Slot::property);
  // Derived properties have no slot, and a dead element has none at all, so asking for either
  // throws.
  if (found == slots.end()) fail(*this, "has no " + nameOf(property));
  return *found;
}

const State* Snapshot::find(unsigned number) const {
  return findState(*this, [&](const State& state) { return state.number == number; });
}

const State* Snapshot::find(const Entry& element) const {
  return findState(*this,
                   [&](const State& state) { return state.self.address == element.address; });
}

std::string nameOf(const Entry& element) {
  if (!element.address) return "null";
  return std::string(element.alive ? "" : "dead:") + (element.proxy ? "proxy:" : "") +
         nameOf(element.type) + "#" + nameOf(element.uuid) + "@" + std::to_string(element.model);
}

std::string nameOf(const Slot& slot) {
  // A primitive slot with digest 5 prints as "name [ 5 ]", an empty element slot as "name [ ]".
  std::string text = holdsElements(slot.property) ? "" : " " + std::to_string(slot.digest);
  for (const Entry& entry : slot.entries) text += " " + nameOf(entry);
  return nameOf(slot.property) + " [" + text + " ]";
}

void fail(const State& state, const std::string& complaint) {
  throw Fault(nameOf(state.self) + " " + complaint);
}

}  // namespace driver
