/*
 * Notes, for one transaction, the old state of modified elements and the elements created, then
 * reduces both to the net difference. The first write to a feature goes through `saveOnce`, which
 * copies the old value into the element's storage and sets a changed bit; later writes find the
 * bit and save nothing. At the end `takeNetChanges` drops what came to nothing.
 */
#include "kd/zero/ChangeRecorder.h"

namespace kd::zero {

using Storage = ModelElement::Impl::Storage;

Storage& ChangeRecorder::storageOf(ModelElement::Impl& element) {
  // The map holds a bare pointer into the change, which stays good when the vector grows because
  // the storage lies behind `old`. If an allocation throws, the entry stays null and the next call
  // fills it.
  Storage*& storage = m_storage[&element];
  if (!storage) {
    m_changes.modified.push_back({element.This(), element.createStorage()});
    storage = m_changes.modified.back().old.get();
  }
  return *storage;
}

template <class Save>
void ChangeRecorder::saveOnce(ModelElement::Impl& element, unsigned long bit, Save save) {
  Storage& storage = storageOf(element);
  if (storage.isChanged(bit)) return;
  save(storage);
  Undo undo = element.prepareUndo();
  // The bit is set last, so if the copy or the preparation of the undo throws, the value still
  // counts as unsaved.
  storage.setChanged(bit, true);
  undo.record(storage, [bit](Storage& saved) noexcept { saved.setChanged(bit, false); });
}

void ChangeRecorder::saveValue(ModelElement::Impl& element, unsigned long index) {
  if (index == Storage::kContainerBit) return;
  saveOnce(element, index, [&](Storage& storage) { element.copyValue(&storage, index); });
}

void ChangeRecorder::saveContainer(ModelElement::Impl& element) {
  saveOnce(element, Storage::kContainerBit, [&](Storage& storage) {
    storage.setOldContainer(element.container(), element.containmentFeature());
  });
}

// A creation that is undone needs no record: its element is dead by the end, and left out then.
void ChangeRecorder::noteCreated(ModelElement::Impl& element) {
  m_changes.created.push_back(element.This());
  m_created.insert(&element);
}

ChangeSet ChangeRecorder::takeNetChanges() noexcept {
  std::erase_if(m_changes.modified, [&](const ChangeSet::Modified& change) {
    // A dead element that was also created here was never known to the observer.
    if (!change.element && m_created.contains(change.element.get())) return true;
    change.old->revertUnchanged(change.element.get());
    return !change.old->anyChanged();
  });
  std::erase_if(m_changes.created, [](const ModelElement& element) { return !element; });
  return std::move(m_changes);
}

std::span<const ModelElement> ChangeRecorder::frontNetDestroyed(
    const ChangeRecorder* recorder, std::vector<ModelElement>& destroyed) noexcept {
  std::size_t known = 0;
  for (ModelElement& element : destroyed) {
    if (element.isProxy() || (recorder && recorder->m_created.contains(element.get()))) continue;
    // With a and b known and n created here, {a, n, b} becomes {a, b, n}, and the answer spans the
    // first two.
    std::swap(destroyed[known++], element);
  }
  return {destroyed.data(), known};
}

}  // namespace kd::zero
