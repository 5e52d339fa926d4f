/*
 * Stores elements in a tree ordered by key, and answers reads by key from a hash index once a
 * large map has been searched often enough. Insertions and erasures by callers run inside an
 * Operation, where they call modifying, detach or attach the elements concerned and change the
 * tree. The basic functions, addEntry and dropEntry change the entries without attaching or
 * detaching. Changes to the tree go through beginWrite, which drops the index and opens a logged
 * write. Proxies are not in the tree but are left to the base class.
 */
#include "vevidiri/collections/ElementMapCore.h"

#include <iterator>

#include "vevidiri/collections/MapKeys.h"

namespace kd::zero {

using internal::LoggedWrite;

/// The entries by the hash of their keys, for a large map that is read far more than it is changed.
struct ElementMapCore::Index {
  // A smaller map is searched in the tree, and its searches are not counted.
  static constexpr std::size_t kSmallestMap = 64;
  /// One search of the tree costs about as much as indexing this many entries.
  static constexpr std::size_t kEntriesPerSearch = 4;
  static constexpr std::hash<std::u16string> kHash{};

  std::size_t searches = 0;  // Those since the last change.
  // Points into the tree, so it must not outlive a change to the entries.
  ProbeTable<const Entries::value_type*> table;
};

ElementMapCore::ElementMapCore(const Traits& traits, KeyFunction keyFunction) noexcept
    : TypedReferenceCollectionWithProxies(traits), m_keyFunction(keyFunction) {}

// Defined here because Index is an incomplete type in the header.
ElementMapCore::~ElementMapCore() = default;

// Gives an empty handle for an absent key, by either route.
ModelElement ElementMapCore::findStored(const std::u16string& key) const {
  if (prepareIndex()) {
    const auto* const found = m_index->table.find(
        Index::kHash(key), [&](const Entries::value_type* entry) { return entry->first == key; });
    return found ? (*found)->second : ModelElement();
  }
  const Position found = m_entries.find(key);
  return found == m_entries.end() ? ModelElement() : found->second;
}

std::vector<Value> ElementMapCore::getAllKeys() const { return internal::boxKeys(m_entries); }

std::vector<ModelElement> ElementMapCore::getAllValues() const {
  std::vector<ModelElement> values;
  values.reserve(size());
  for (const auto& entry : m_entries) values.push_back(entry.second);
  return values;
}

GenericMapInterface* ElementMapCore::getGenericInterface() const {
  return const_cast<ElementMapCore*>(this);
}

// The new collection shares the key function but starts without the entries.
std::unique_ptr<ReferenceCollection> ElementMapCore::createDetached() const {
  return std::make_unique<ElementMapCore>(detachedTraits(), m_keyFunction);
}

bool ElementMapCore::isSameSingleEntry(const ReferenceCollection& saved) const noexcept {
  const auto* const old = dynamic_cast<const ElementMapCore*>(&saved);
  if (!old) return false;
  // Entries are compared only when neither side has a proxy; then both key and element must be
  // equal.
  if (proxyCount() != 0 || old->proxyCount() != 0) return isSameSingleProxy(*old);
  return size() == 1 && m_entries == old->m_entries;
}

// Unlike genericClear, this neither detaches the elements nor drops the proxies.
void ElementMapCore::basicClear() {
  modifying();
  dropRange(m_entries.begin(), m_entries.end());
}

void ElementMapCore::basicCopyValues(const ReferenceCollection& other) {
  const auto& source = asSibling<ElementMapCore>(other);
  Operation operation(*this);
  modifying();
  // The copy is made in full before the current entries are replaced, so the write itself only has
  // to move it in.
  Entries copy = source.m_entries;
  copyProxies(source);
  beginWrite().assign(m_entries, std::move(copy));
  operation.commit();
}

bool ElementMapCore::basicContains(const ModelElement& element) const {
  return locate(element) != m_entries.end();
}

void ElementMapCore::genericAdd(const ModelElement& element) {
  if (admits(element)) insertElement(element, REPORT_COLLISION);
}

void ElementMapCore::genericRemove(const ModelElement& element) {
  if (!admits(element)) return;
  // A proxy has no entry here, so locate would not find it.
  if (element.isProxy()) return removeProxy(element);
  const Position found = locate(element);
  if (found != m_entries.end()) eraseRange(found, std::next(found));
}

void ElementMapCore::genericClear() {
  // The outer operation spans both steps, though eraseRange opens one of its own.
  Operation operation(*this);
  eraseRange(m_entries.begin(), m_entries.end());
  dropProxies();
  operation.commit();
}

bool ElementMapCore::genericContains(const ModelElement& element) const {
  return element && basicContains(element);
}

ModelElement ElementMapCore::genericGet(const Value& key) const {
  return findStored(key.getValue<std::u16string>());
}

// Falls back to the string type when there is no property or it names no qualifier.
meta::Type ElementMapCore::getQualifierType() const {
  const meta::Property& property = getCollectionProperty();
  if (property && property->getQualifiedBy()) return property->getQualifiedBy()->getType();
  return meta::internal::getStringType();
}

// Searches under the key the element has now, then compares the element, as another one may hold
// that key. Proxies and elements that do not conform give the end position. It searches the tree
// because callers need a position, which the index does not give.
ElementMapCore::Position ElementMapCore::locate(const ModelElement& element) const {
  if (!conforms(element) || element.isProxy()) return m_entries.end();
  const Position found = m_entries.find(keyOf(element));
  return found != m_entries.end() && found->second == element ? found : m_entries.end();
}

void ElementMapCore::insertElement(ModelElement element, CollisionResolution resolution) {
  if (divertInsertion(element)) return;
  const Place place = placeOf(element);
  // A copy, since store overwrites the handle in the entry. An entry whose handle tests false is
  // no rival, and its key can be taken.
  const ModelElement rival = place.hasEntry ? place.position->second : ModelElement();
  if (rival) {
    // Collisions are settled before the operation starts, so inserting an element again, or a
    // newcomer under KEEP_EXISTING, changes nothing. Under REPLACE_EXISTING the rival is detached
    // below.
    if (rival == element || resolution == KEEP_EXISTING) return;
    if (resolution == REPORT_COLLISION) reportException(kd0::messages::UniquenessConstraint());
  }

  Operation operation(*this);
  modifying();
  if (rival) detach(rival);
  store(place, element);
  attach(element);
  operation.commit();
}

void ElementMapCore::eraseRange(Position first, Position last) {
  const Position end = m_entries.end();
  // The range must run forwards: from the entry of "b" to that of "a" is refused, as is a start at
  // the end with a stop before it. Equal positions pass and erase nothing.
  if (last != end && (first == end || last->first < first->first)) internal::raiseBadPosition();
  Operation operation(*this);
  modifying();
  // Detaching reads the entries, so it has to be done before they are dropped.
  for (Position entry = first; entry != last; ++entry) detach(entry->second);
  dropRange(first, last);
  operation.commit();
}

// Tells whether the element was stored; a key held by a live element is left as it is.
bool ElementMapCore::addEntry(const ModelElement& element) {
  const Place place = placeOf(element);
  if (place.hasEntry && place.position->second) return false;
  store(place, element);
  return true;
}

void ElementMapCore::dropEntry(const ModelElement& element) {
  const Position found = locate(element);
  if (found != m_entries.end()) beginWrite().eraseNode(m_entries, found);
}

void ElementMapCore::dropRange(Position first, Position last) {
  if (first == last) return;
  // Emptying the whole map takes one logged write instead of one for each entry. Otherwise the
  // position moves on before its node is erased.
  if (first == m_entries.begin() && last == m_entries.end()) {
    return beginWrite().assign(m_entries, {});
  }
  while (first != last) beginWrite().eraseNode(m_entries, first++);
}

const std::u16string& ElementMapCore::keyOf(const ModelElement& element) const {
  return internal::applyKeyFunction(m_keyFunction, *element.get());
}

ElementMapCore::Place ElementMapCore::placeOf(const ModelElement& element) {
  const std::u16string& key = keyOf(element);
  // Finds the entry with the key or, failing that, the one to insert before. With entries a and c,
  // both b and c lead to c, but only c has an entry.
  const auto next = m_entries.lower_bound(key);
  return {.key = key, .position = next, .hasEntry = next != m_entries.end() && next->first == key};
}

void ElementMapCore::store(const Place& place, const ModelElement& element) {
  // Reuses the node, so its key and position stay.
  if (place.hasEntry) return beginWrite().assign(place.position->second, element);
  beginWrite().insertNode(m_entries, place.position, place.key, element);
}

LoggedWrite ElementMapCore::beginWrite() {
  // The index points at entries that the write may remove, and its count of searches starts again.
  m_index.reset();
  return LoggedWrite(*this);
}

bool ElementMapCore::prepareIndex() const {
  if (size() < Index::kSmallestMap) return false;
  if (!m_index) m_index = std::make_unique<Index>();
  if (m_index->table.size() != 0) return true;
  // With 1000 entries the 250th search since the last change builds the index, and with 64 the
  // 16th.
  if (++m_index->searches * Index::kEntriesPerSearch < size()) return false;

  // Logged, so that a rollback drops the index before it reaches the writes that came earlier.
  LoggedWrite write(*this);
  // The write above is opened directly, because beginWrite would drop the index about to be
  // filled.
  m_index->table.reserve(size());
  for (const auto& entry : m_entries) m_index->table.insert(Index::kHash(entry.first), &entry);
  write.record([this] { m_index.reset(); });
  return true;
}

}  // namespace kd::zero
