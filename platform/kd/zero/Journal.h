// The open transactions of one model, and the undo log that they roll back.
#pragma once

#include <memory>

#include "kd/zero/Transaction.h"
#include "kd/zero/UndoLog.h"

namespace kd::zero {

class Alliance;

class FUNDIX_EXPORT Journal {
 public:
  class LockWithAllies;

  explicit Journal(Model::Impl& model) noexcept : m_model(model) {}

  /// Whether writes must be logged: a transaction is open here or on a model that was joined.
  bool isOpen() const noexcept { return m_innermost || m_alliance; }
  UndoLog& log() noexcept { return m_log; }

  /// A locked journal refuses to begin a transaction and to join another. Locks are counted.
  void lock() noexcept { ++m_locks; }
  void unlock() noexcept { --m_locks; }
  bool isLocked() const noexcept { return m_locks != 0; }

  /// To be called before one change writes to both models, so that they roll back together.
  void join(Journal& other);

 private:
  friend Alliance;
  friend Transaction;

  void checkUnlocked() const;
  void begin(Transaction& transaction);
  void commit(Transaction& transaction);
  void abandon(Transaction& transaction) noexcept;
  void end(Transaction& transaction) noexcept;
  void relocate(const Transaction& from, Transaction& to) noexcept;

  Model::Impl& m_model;
  Transaction* m_innermost = nullptr;
  std::shared_ptr<Alliance> m_alliance;
  std::size_t m_locks = 0;
  UndoLog m_log;
};

/// Locks every model that the running change may have left half written.
class Journal::LockWithAllies {
 public:
  explicit LockWithAllies(Journal& journal) noexcept;
  LockWithAllies(const LockWithAllies&) = delete;
  ~LockWithAllies();

 private:
  void apply(void (Journal::*action)() noexcept) noexcept;

  Journal& m_journal;
};

}  // namespace kd::zero
