// The base of every collection that holds the value of a many-valued property.
#pragma once

#include <memory>
#include <optional>

#include "kd/zero/meta/Elements.h"

namespace kd::zero {

/// A collection without an owner is a detached copy: it announces nothing, logs nothing and does
/// no upkeep.
class FUNDIX_EXPORT AbstractOwnedCollection {
 public:
  class Operation;

  AbstractOwnedCollection(const AbstractOwnedCollection&) = delete;
  AbstractOwnedCollection& operator=(const AbstractOwnedCollection&) = delete;
  virtual ~AbstractOwnedCollection();

  virtual meta::Type getCollectionType() const = 0;
  virtual bool empty() const = 0;
  /// Throws `std::bad_cast`, with nothing changed, if `other` is of another class.
  virtual void copyContents(const AbstractOwnedCollection& other) = 0;

  ModelElement::Impl* getOwner() const noexcept { return m_owner; }
  const meta::Property& getCollectionProperty() const noexcept { return m_property; }

  /// For a collection that is not a member of its owner: keeps the owner in memory.
  void retainOwner() noexcept;

  /// Room to log one write. Its subject must be `*this`, so that a collection that is deleted
  /// while a transaction is open can withdraw its records.
  Undo prepareUndo() const { return m_owner ? m_owner->prepareUndo() : Undo(); }

 protected:
  /// Unless it is retained, the owner must outlive the collection.
  AbstractOwnedCollection(ModelElement::Impl* owner, meta::Property::Impl* property) noexcept
      : m_owner(owner), m_property(property) {}

  /// Announces the change that is about to be made.
  void modifying() {
    if (m_owner && m_property.get()) m_owner->notifyModifying(m_property->getIndex());
  }

 private:
  ModelElement::Impl* m_owner;
  meta::Property m_property;
  bool m_retainsOwner = false;
};

/// The transaction around one change of a collection. Raises `InvalidValue` if the owner is dead.
class AbstractOwnedCollection::Operation {
 public:
  explicit Operation(const AbstractOwnedCollection& collection) {
    if (const ModelElement::Impl* const owner = collection.m_owner) {
      owner->checkAlive();
      m_transaction.emplace(*owner->model(), Transaction::Scope::Step);
    }
  }

  void commit() {
    if (m_transaction) m_transaction->commit();
  }

 private:
  std::optional<Transaction> m_transaction;
};

}  // namespace kd::zero
