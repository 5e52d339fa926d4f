// Models that roll back together, because a change in an open transaction reached across them.
//
// Each write is logged in the journal of its own model, so the logs are independent and may be
// rolled back in any order. What they must agree on is where to stop: a transaction therefore has
// a savepoint in every allied log, none of which falls inside an operation. The alliance lasts,
// and holds its models, until the last transaction on any of them has ended.
#pragma once

#include <memory>
#include <vector>

#include "kd/zero/Journal.h"

namespace kd::zero {

class Alliance {
 public:
  /// Unites two journals and their present allies. All or nothing.
  static void form(Journal& left, Journal& right);
  /// Makes what is logged final.
  static void dissolve(std::shared_ptr<Alliance> alliance) noexcept;

  const std::vector<Model>& members() const noexcept { return m_members; }
  bool isIdle() const noexcept;

  void begin(const Transaction& transaction, const Journal& home);
  /// Rolls back the logs other than the transaction's own.
  void rollBack(const Transaction& transaction) noexcept;
  void end(const Transaction& transaction) noexcept;
  void relocate(const Transaction& from, const Transaction& to) noexcept;

 private:
  struct Savepoint {
    const Transaction* transaction;
    Journal* journal;
    std::size_t mark;
  };

  static Alliance of(Journal& journal);
  std::size_t startOfRunningStep(const Journal& journal) const noexcept;
  void addSavepoints(const Alliance& hosts, const Alliance& guests);

  std::vector<Model> m_members;
  std::vector<Savepoint> m_savepoints;
};

}  // namespace kd::zero
