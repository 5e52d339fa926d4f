/*
 * Keeps the rollback points of several models' logs in step. `form` merges two groups and gives
 * each side's open transactions savepoints in the other side's logs; from then on `begin`,
 * `rollBack` and `end` add, use and drop the savepoints of one transaction. A transaction's mark
 * in its own log stays in the transaction itself, so savepoints cover only the other logs.
 */
#include "kd/zero/Alliance.h"

#include <algorithm>

#include "kd/zero/ModelImpl.h"

namespace kd::zero {
namespace {

Journal& journalOf(const Model& model) noexcept { return model.get()->journal(); }

}  // namespace

// Whatever can throw happens on copies and on `united`. The journals are switched over last, by
// pointer assignments that cannot fail, so an exception leaves both old groups intact.
void Alliance::form(Journal& left, Journal& right) {
  const Alliance sides[] = {of(left), of(right)};
  const auto united = std::make_shared<Alliance>();
  for (const Alliance& side : sides) {
    std::ranges::copy(side.m_members, std::back_inserter(united->m_members));
    std::ranges::copy(side.m_savepoints, std::back_inserter(united->m_savepoints));
  }
  united->addSavepoints(sides[0], sides[1]);
  united->addSavepoints(sides[1], sides[0]);
  for (const Model& member : united->m_members) journalOf(member).m_alliance = united;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the members' pointers.
void Alliance::dissolve(std::shared_ptr<Alliance> alliance) noexcept {
  // All members are detached and their logs cleared before the first one settles, because an
  // observer run by `settle` may already start new transactions.
  for (const Model& member : alliance->m_members) {
    journalOf(member).m_alliance.reset();
    journalOf(member).m_log.clear();
  }
  for (const Model& member : alliance->m_members) {
    // An earlier member's observer may have begun a transaction here, which will settle instead.
    if (!journalOf(member).isOpen()) member.get()->settle();
  }
}

bool Alliance::isIdle() const noexcept {
  return std::ranges::none_of(
      m_members, [](const Model& member) { return journalOf(member).m_innermost != nullptr; });
}

void Alliance::begin(const Transaction& transaction, const Journal& home) {
  // Reserving first means that the loop cannot fail halfway. With three members, two savepoints
  // are added, since `home` is skipped.
  m_savepoints.reserve(m_savepoints.size() + m_members.size());
  for (const Model& member : m_members) {
    Journal& journal = journalOf(member);
    if (&journal != &home) m_savepoints.push_back({&transaction, &journal, journal.m_log.size()});
  }
}

void Alliance::rollBack(const Transaction& transaction) noexcept {
  for (const Savepoint& savepoint : m_savepoints) {
    if (savepoint.transaction == &transaction) savepoint.journal->m_log.rollBackTo(savepoint.mark);
  }
  // Transactions of different models need not end in order, so a later one may still be open.
  for (Savepoint& savepoint : m_savepoints) {
    // No mark may point past the end of its log: after a log is cut to 5 records, a mark of 9
    // becomes 5 and one of 3 stays.
    savepoint.mark = std::min(savepoint.mark, savepoint.journal->m_log.size());
  }
  // The open transactions' marks in their own logs need the same limit.
  for (const Model& member : m_members) {
    Journal& journal = journalOf(member);
    for (Transaction* open = journal.m_innermost; open; open = open->m_outer) {
      open->m_mark = std::min(open->m_mark, journal.m_log.size());
    }
  }
}

void Alliance::end(const Transaction& transaction) noexcept {
  std::erase_if(m_savepoints,
                [&](const Savepoint& savepoint) { return savepoint.transaction == &transaction; });
}

// Savepoints identify a transaction by its address, so they must follow when another object takes
// over its role.
void Alliance::relocate(const Transaction& from, const Transaction& to) noexcept {
  for (Savepoint& savepoint : m_savepoints) {
    if (savepoint.transaction == &from) savepoint.transaction = &to;
  }
}

// A journal without allies counts as a group of one, with no savepoints, which spares `form` a
// special case.
Alliance Alliance::of(Journal& journal) {
  if (journal.m_alliance) return *journal.m_alliance;
  Alliance alone;
  alone.m_members.emplace_back(&journal.m_model);
  return alone;
}

// Finds the earliest mark in this log of any open `Step`, or the log's end if there is none. With
// 12 records, steps at 7 and 4 and another scope at 2, the answer is 4.
std::size_t Alliance::startOfRunningStep(const Journal& journal) const noexcept {
  std::size_t mark = journal.m_log.size();
  const auto consider = [&](const Transaction& transaction, std::size_t itsMark) {
    if (transaction.m_scope == Transaction::Scope::Step) mark = std::min(mark, itsMark);
  };
  for (const Transaction* open = journal.m_innermost; open; open = open->m_outer) {
    consider(*open, open->m_mark);
  }
  // Steps opened on allied models count too, through the savepoints they hold in this log.
  for (const Savepoint& savepoint : m_savepoints) {
    if (savepoint.journal == &journal) consider(*savepoint.transaction, savepoint.mark);
  }
  return mark;
}

// Each open transaction of a host gets one savepoint per guest: two open transactions and three
// guests make six.
void Alliance::addSavepoints(const Alliance& hosts, const Alliance& guests) {
  for (const Model& guest : guests.m_members) {
    const std::size_t mark = guests.startOfRunningStep(journalOf(guest));
    for (const Model& host : hosts.m_members) {
      for (const Transaction* open = journalOf(host).m_innermost; open; open = open->m_outer) {
        m_savepoints.push_back({open, &journalOf(guest), mark});
      }
    }
  }
}

}  // namespace kd::zero
