/*
 * A thin handle on the journal, which does the work. A null `m_journal` marks a transaction that
 * has ended or been moved from.
 */
#include "kd/zero/Transaction.h"

#include <stdexcept>

#include "kd/zero/ModelImpl.h"

namespace kd::zero {

Transaction::Transaction(Model::Impl& model, Scope scope)
    : m_journal(&model.journal()), m_scope(scope) {
  // If this raises, the destructor does not run, so nothing is abandoned.
  m_journal->begin(*this);
}

Transaction::Transaction(Transaction&& other) noexcept
    : m_journal(std::exchange(other.m_journal, nullptr)),
      m_outer(other.m_outer),
      m_mark(other.m_mark),
      m_scope(other.m_scope) {
  // The journal was given the old address in `begin`.
  if (m_journal) m_journal->relocate(other, *this);
}

void Transaction::commit() {
  if (!m_journal) throw std::logic_error("The transaction has already ended.");
  m_journal->commit(*this);
}

void Transaction::abandon() noexcept {
  if (m_journal) m_journal->abandon(*this);
}

}  // namespace kd::zero
