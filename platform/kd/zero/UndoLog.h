// The undo log of a model: a stack of small closures, each of which takes back one write.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "kd/zero/ElementImpl.h"

namespace kd::zero {

class FUNDIX_EXPORT UndoLog {
 public:
  UndoLog() = default;
  UndoLog(const UndoLog&) = delete;
  UndoLog& operator=(const UndoLog&) = delete;

  /// The number of records, which serves as a mark to roll back to.
  std::size_t size() const noexcept { return m_size; }

  /// Makes room for one record of any size.
  void reserve() {
    if (m_end - m_cursor < kLargestRecord) advanceChunk();
  }

  /// Logs that `restore(subject)` takes a write back. The record keeps `owner`, the element that
  /// `subject` is a part of, in memory. Room must have been reserved.
  template <class Subject, class Restore>
  void push(const ElementImpl& owner, Subject& subject, Restore&& restore) noexcept {
    using Closure = RecordOf<Subject, std::decay_t<Restore>>;
    static_assert(sizeof(Closure) <= kLargestRecord && alignof(Closure) == alignof(Record));
    m_last = new (m_cursor) Closure(m_last, owner, subject, std::forward<Restore>(restore));
    m_cursor += sizeof(Closure);
    ++m_size;
  }

  /// Runs and drops the records after `mark`, last first.
  void rollBackTo(std::size_t mark) noexcept;
  /// Drops every record, and all memory but the first chunk.
  void clear() noexcept;
  /// Disarms the records of a subject that is about to be deleted.
  void forget(const void* subject) noexcept;

 private:
  static constexpr std::ptrdiff_t kLargestRecord = 128;
  static constexpr std::ptrdiff_t kChunkSize = 4096;

  struct Record {
    Record(Record* before, const ElementImpl& element, void* part) noexcept
        : previous(before), owner(&element), subject(part) {
      owner->addRef();
    }
    virtual ~Record() = default;
    virtual void undo() noexcept = 0;

    Record* previous;
    const ElementImpl* owner;
    void* subject;
  };

  template <class Subject, class Restore>
  struct RecordOf final : Record {
    static_assert(std::is_nothrow_invocable_v<Restore&, Subject&>, "a rollback must not fail");

    RecordOf(Record* before, const ElementImpl& element, Subject& part, Restore closure) noexcept
        : Record(before, element, &part), restore(std::move(closure)) {}
    void undo() noexcept override { restore(*static_cast<Subject*>(subject)); }

    Restore restore;
  };

  void advanceChunk();
  void enterChunk(std::size_t count) noexcept;
  void pop() noexcept;

  Record* m_last = nullptr;
  std::byte* m_cursor = nullptr;
  std::byte* m_end = nullptr;
  std::size_t m_size = 0;
  std::size_t m_chunksInUse = 0;
  std::vector<std::unique_ptr<std::byte[]>> m_chunks;
};

/// Room for one undo record. Every write to a model follows one order: obtain an `Undo`, which may
/// throw; make the write, all or nothing; `record` how to take it back, which cannot throw. No
/// other write may come in between. Outside a transaction the record is simply dropped.
class [[nodiscard]] Undo {
 public:
  Undo() = default;
  Undo(UndoLog& log, const ElementImpl& owner) : m_log(&log), m_owner(&owner) { log.reserve(); }

  /// `restore(subject)` finds the subject just as the write left it, and must not allocate.
  template <class Subject, class Restore>
  void record(Subject& subject, Restore&& restore) noexcept {
    if (m_log) m_log->push(*m_owner, subject, std::forward<Restore>(restore));
  }

  /// The write and the record in one, for a field that is replaced as a whole.
  template <class T>
  void assign(T& field, std::type_identity_t<T> value) noexcept {
    record(field, [old = std::exchange(field, std::move(value))](T& changed) mutable noexcept {
      changed = std::move(old);
    });
  }

 private:
  UndoLog* m_log = nullptr;
  const ElementImpl* m_owner = nullptr;
};

}  // namespace kd::zero
