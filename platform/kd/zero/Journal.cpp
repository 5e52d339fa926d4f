/*
 * Runs the nested transactions of one model as a chain from `m_innermost` outwards, each with a
 * mark into the shared undo log. `commit` and `abandon` both finish in `end`, which unchains the
 * transaction and, after the outermost, clears the log or consults the alliance of joined models.
 */
#include "kd/zero/Journal.h"

#include <stdexcept>

#include "kd/zero/Alliance.h"
#include "kd/zero/ModelImpl.h"

namespace kd::zero {

void Journal::join(Journal& other) {
  // Models that already roll back together need nothing more, so their locks are not tested.
  if (m_alliance && m_alliance == other.m_alliance) return;
  checkUnlocked();
  other.checkUnlocked();
  if (isOpen() || other.isOpen()) Alliance::form(*this, other);
}

void Journal::checkUnlocked() const {
  if (isLocked()) {
    throw std::logic_error("A model cannot be changed while it is frozen or announces a change.");
  }
}

void Journal::begin(Transaction& transaction) {
  checkUnlocked();
  if (m_alliance) m_alliance->begin(transaction, *this);
  transaction.m_mark = m_log.size();
  transaction.m_outer = std::exchange(m_innermost, &transaction);
  // The outermost transaction keeps the model alive until `end` releases it.
  if (!transaction.m_outer) m_model.addRef();
}

void Journal::commit(Transaction& transaction) {
  if (&transaction != m_innermost) throw std::logic_error("An inner transaction is still open.");
  end(transaction);
}

void Journal::abandon(Transaction& transaction) noexcept {
  while (m_innermost != &transaction) abandon(*m_innermost);
  // Inner transactions are already undone here, so the log shrinks from its end back to this mark.
  m_log.rollBackTo(transaction.m_mark);
  if (m_alliance) m_alliance->rollBack(transaction);
  end(transaction);
}

void Journal::end(Transaction& transaction) noexcept {
  transaction.m_journal = nullptr;
  m_innermost = transaction.m_outer;
  if (m_alliance) m_alliance->end(transaction);
  if (m_innermost) return;

  if (!m_alliance) {
    m_log.clear();
    m_model.settle();
  } else if (m_alliance->isIdle()) {
    // Until the alliance is idle the log is kept, since a joined model may still roll back.
    Alliance::dissolve(m_alliance);
  }
  // This may free the model, so it has to come last.
  m_model.removeRef();
}

void Journal::relocate(const Transaction& from, Transaction& to) noexcept {
  // Walking the links rather than the transactions treats the head like any other place. `from`
  // must be in the chain, or the walk has no end to stop at.
  Transaction** link = &m_innermost;
  while (*link != &from) link = &(*link)->m_outer;
  *link = &to;
  if (m_alliance) m_alliance->relocate(from, to);
}

Journal::LockWithAllies::LockWithAllies(Journal& journal) noexcept : m_journal(journal) {
  apply(&Journal::lock);
}

Journal::LockWithAllies::~LockWithAllies() { apply(&Journal::unlock); }

void Journal::LockWithAllies::apply(void (Journal::*action)() noexcept) noexcept {
  if (!m_journal.m_alliance) return (m_journal.*action)();
  // A locked journal refuses `join`, so no model enters the alliance between lock and unlock.
  for (const Model& member : m_journal.m_alliance->members()) (member.get()->journal().*action)();
}

}  // namespace kd::zero
