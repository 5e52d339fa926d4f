// Gathers the change set of one outermost transaction for the model's observer. Its notes are
// logged like any other write, so those of an abandoned inner transaction are taken back.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "kd/zero/ModelObserver.h"

namespace kd::zero {

class ChangeRecorder {
 public:
  /// Each saves the old state only the first time.
  void saveValue(ModelElement::Impl& element, unsigned long index);
  void saveContainer(ModelElement::Impl& element);
  void noteCreated(ModelElement::Impl& element);

  /// The modified and the created elements.
  ChangeSet takeNetChanges() noexcept;
  /// Moves to the front, and answers, those of `destroyed` that the observer knew before.
  static std::span<const ModelElement> frontNetDestroyed(
      const ChangeRecorder* recorder, std::vector<ModelElement>& destroyed) noexcept;

 private:
  template <class Save>
  void saveOnce(ModelElement::Impl& element, unsigned long bit, Save save);
  ModelElement::Impl::Storage& storageOf(ModelElement::Impl& element);

  ChangeSet m_changes;
  std::unordered_map<const ModelElement::Impl*, ModelElement::Impl::Storage*> m_storage;
  std::unordered_set<const ModelElement::Impl*> m_created;
};

}  // namespace kd::zero
