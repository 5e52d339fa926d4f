// A transaction is a savepoint: unless it is committed, it restores exactly what it found.
#pragma once

#include <cstddef>

#include <boost/optional/optional_fwd.hpp>

#include "kd/zero/Model.h"

namespace kd::zero {

class Journal;
class Value;

/// Transactions nest. Abandoning one also undoes the inner ones, committed or still open.
///
/// When a change reaches an element of another model (the far end of a two-way link, the target
/// of a proxy), that model joins: from then on it rolls back with the transactions that are open.
class FUNDIX_EXPORT Transaction {
 public:
  enum class Scope : bool {
    Caller,  ///< Begun by the model's user.
    Step,    ///< Brackets one operation of the library, whose writes stand or fall together.
  };

  /// Raises `std::logic_error` while the model is frozen or is announcing a change.
  Transaction(Model::Impl& model, Scope scope);
  Transaction(Transaction&& other) noexcept;
  ~Transaction() {
    if (m_journal) abandon();
  }

  /// Raises `std::logic_error` if the transaction has ended or an inner one is still open.
  void commit();
  /// The same. A result is for an undo history, which this framework does not keep.
  void commit(const zqboost::optional<Value>& /*result*/) { commit(); }
  /// Rolls back now rather than at the end of the scope. Does nothing once ended.
  void abandon() noexcept;

 private:
  friend class Alliance;
  friend Journal;

  Journal* m_journal;  // Null once ended.
  Transaction* m_outer = nullptr;
  std::size_t m_mark = 0;
  Scope m_scope;
};

}  // namespace kd::zero
