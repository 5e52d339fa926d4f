/*
 * Keeps a model's live elements in an index by UUID, where each entry owns a reference, and takes
 * them through creation, change and death. Entering and killing an element each leave an undo
 * record. Changes go to the observer first and then to a recorder of old values; settle() reports
 * the net result and retires what was destroyed. When the last handle goes, drop() either lets a
 * linked model's open transaction keep this one or retires everything and deletes the model.
 */
#include "kd/zero/ModelImpl.h"

#include <random>

#include "kd/zero/ChangeRecorder.h"
#include "kd/zero/LiveModels.h"

namespace kd::zero {
namespace {

std::size_t hashOf(const Uuid& uuid) noexcept { return services::hashers::KD0Hasher<Uuid>()(uuid); }

}  // namespace

struct Model::Impl::UuidSource {
  UuidSource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    engine.seed(seed);
  }

  std::mt19937_64 engine;
};

Model Model::Impl::create() { return Model(new Impl); }

Model::Impl::Impl() : m_id(LiveModels::add(*this)) {}

Model::Impl::~Impl() = default;

Model Model::Impl::handleUnlessDropped() noexcept {
  // A count of zero means that the model is already being dropped and must not be revived. A
  // failed exchange reloads the count, so the test for zero is made afresh each round.
  std::size_t count = m_refCount.load();
  while (count != 0 && !m_refCount.compare_exchange_weak(count, count + 1)) continue;
  Model model;
  // The pointer is set directly because the loop has already counted this reference; the
  // constructor from a pointer would count it twice.
  if (count != 0) model.m_impl = this;
  return model;
}

Uuid Model::Impl::randomUuid() {
  // Made on first use, so a model whose elements all bring their own UUIDs never seeds an engine.
  if (!m_uuids) m_uuids = std::make_unique<UuidSource>();
  const std::uint64_t bits[] = {m_uuids->engine(), m_uuids->engine()};
  Uuid uuid;
  std::memcpy(uuid.begin(), bits, sizeof bits);
  // Only the high four bits are replaced: 0xA7 becomes 0x47.
  uuid.data[6] = (uuid.data[6] & 0x0F) | 0x40;  // Version 4.
  // Only the top two bits are replaced: 0xE5 becomes 0xA5.
  uuid.data[8] = (uuid.data[8] & 0x3F) | 0x80;  // The standard variant.
  return uuid;
}

void Model::Impl::linkWith(Impl& other) {
  m_journal.join(other.m_journal);
  // Both sides are marked, as either may be dropped first and must then look for links into the
  // other.
  m_wasLinked = other.m_wasLinked = true;
}

ModelElement Model::Impl::findElement(const Uuid& uuid, FindElementBehavior) const {
  // Different UUIDs may share a hash, so the whole UUID is compared. The behaviour argument makes
  // no difference here.
  const auto found = m_elements.find(
      hashOf(uuid), [&](const ModelElement::Impl* element) { return element->getUuid() == uuid; });
  return ModelElement(found ? *found : nullptr);
}

void Model::Impl::index(ModelElement::Impl& element) noexcept {
  m_elements.insert(hashOf(element.getUuid()), &element);
  element.addRef();
}

void Model::Impl::unindex(ModelElement::Impl& element) noexcept {
  m_elements.erase(hashOf(element.getUuid()),
                   [&](const ModelElement::Impl* other) { return other == &element; });
  // This comes last because it may free the element.
  element.removeRef();
}

void Model::Impl::add(ModelElement::Impl& element) {
  // Room is made before anything changes, so that index(), which is noexcept, need not grow the
  // table.
  m_elements.reserve(m_elements.size() + 1);
  if (findElement(element.getUuid())) reportException(kd0::messages::UniquenessConstraint());
  // Built directly, because prepareUndo() gives an empty Undo while the element is still under
  // construction.
  Undo undo = m_journal.isOpen() ? Undo(m_journal.log(), element) : Undo();
  index(element);
  undo.record(element, [](ModelElement::Impl& created) noexcept {
    // Unindexing needs m_model, which retire() clears.
    created.m_model->unindex(created);
    created.retire();
  });
}

void Model::Impl::kill(ModelElement::Impl& element) {
  Undo undo = element.prepareUndo();
  // This handle keeps the element in being when unindex() drops the index's reference, and it lets
  // the death be undone until settle() runs.
  m_destroyed.push_back(element.This());
  element.setAlive(false);
  if (!element.isProxy()) unindex(element);
  undo.record(element, [](ModelElement::Impl& destroyed) noexcept {
    destroyed.setAlive(true);
    if (!destroyed.isProxy()) destroyed.m_model->index(destroyed);
    // Removes the right entry only if deaths are undone in the reverse of the order in which they
    // happened.
    destroyed.m_model->m_destroyed.pop_back();
  });
}

ChangeRecorder* Model::Impl::recorderFor(const ModelElement::Impl& element) {
  if (!m_observer || !m_journal.isOpen() || element.isProxy()) return nullptr;
  if (!m_recorder) m_recorder = std::make_unique<ChangeRecorder>();
  return m_recorder.get();
}

void Model::Impl::announce(ModelElement::Impl& element, unsigned long index) {
  {
    // The lock covers only the observer's call and is released before the old value is saved. This
    // runs ahead of the write, so the recorder still finds the old value.
    const Journal::LockWithAllies lock(m_journal);
    m_observer->modifying(element, index);
  }
  if (element.m_stage != ModelElement::Impl::Stage::Created) return;
  if (ChangeRecorder* const recorder = recorderFor(element)) recorder->saveValue(element, index);
}

void Model::Impl::announceCreated(ModelElement::Impl& element) {
  if (!m_observer) return;
  {
    const Journal::LockWithAllies lock(m_journal);
    m_observer->created(element.This());
  }
  if (ChangeRecorder* const recorder = recorderFor(element)) recorder->noteCreated(element);
}

void Model::Impl::recordContainer(ModelElement::Impl& element) {
  if (element.m_stage != ModelElement::Impl::Stage::Created) return;
  if (ChangeRecorder* const recorder = recorderFor(element)) recorder->saveContainer(element);
}

void Model::Impl::settle() noexcept {
  if (!m_observer && !m_recorder && m_destroyed.empty()) return;

  // The observer may change the model, so this round's state is taken out of it first.
  std::vector<ModelElement> destroyed = std::exchange(m_destroyed, {});
  const std::unique_ptr<ChangeRecorder> recorder = std::move(m_recorder);
  if (m_observer) {
    ChangeSet changes;
    if (recorder) changes = recorder->takeNetChanges();
    // The destroyed elements are not yet retired, so they still have their model and links while
    // the observer is told.
    changes.destroyed = ChangeRecorder::frontNetDestroyed(recorder.get(), destroyed);
    if (!changes.empty()) m_observer->committed(changes);
  }
  for (const ModelElement& element : destroyed) {
    // This must come before retire(), which clears m_model and so makes the destructor skip
    // forgetProxy().
    if (element.isProxy()) forgetProxy(*element.get());
    element->retire();
  }
}

void Model::Impl::drop() noexcept {
  addRef();  // Handles that are made from here on must not drop the model again.
  if (m_wasLinked) {
    try {
      // The linked transaction now holds the model, so the reference taken above is given back.
      // The model is dropped again once its count next reaches zero.
      if (joinLinkedTransaction()) return removeRef();
      leaveProxiesBehind();
    } catch (const std::exception&) {
      // The linked models keep dead handles in place of proxies.
    }
  }
  LiveModels::remove(m_id);

  // Retiring breaks the references between elements. The index keeps its own until the second
  // pass, so no element is freed while the first may still visit it.
  m_elements.forEach([](ModelElement::Impl* element) { element->retire(); });
  // Releasing one proxy may free another, whose destructor calls forgetProxy(), so each round
  // starts from begin() instead of keeping an iterator.
  while (!m_proxies.empty()) {
    const ModelElement proxy(m_proxies.extract(m_proxies.begin()).value());
    proxy->retire();
  }
  m_elements.forEach([](ModelElement::Impl* element) { element->removeRef(); });
  delete this;
}

// The undo records of a linked model's open transaction rely on its collections as they are. The
// model therefore stays, held by the alliance, until that transaction has ended.
bool Model::Impl::joinLinkedTransaction() {
  std::vector<ModelElement> linked;
  m_elements.forEach([&](const ModelElement::Impl* element) { element->collectLinked(linked); });
  for (const ModelElement& other : linked) {
    // Dead elements are passed over first, since they may have no model to ask.
    if (!other || !other->model()->m_journal.isOpen()) continue;
    linkWith(*other->model());
    return true;
  }
  return false;
}

void Model::Impl::leaveProxiesBehind() {
  // Cleared first, so that the conversions are not announced.
  m_observer = nullptr;
  m_journal.lock();
  m_elements.forEach([](ModelElement::Impl* element) {
    // Declared afresh for each element, so that no id carries over to the next.
    zqboost::optional<ProxyId> id;
    element->convertReferencesToProxies(true, id);
  });
}

}  // namespace kd::zero
