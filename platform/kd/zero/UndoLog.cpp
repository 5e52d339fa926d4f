/*
 * Runs and drops undo records in reverse order of writing, and manages the chunks that hold them.
 */
#include "kd/zero/UndoLog.h"

namespace kd::zero {

void UndoLog::rollBackTo(std::size_t mark) noexcept {
  while (m_size > mark) {
    // A record disarmed by `forget` is skipped here but still popped, so marks stay valid.
    if (m_last->subject) m_last->undo();
    pop();
  }
}

void UndoLog::clear() noexcept {
  while (m_size > 0) pop();
  if (m_chunks.size() > 1) {
    m_chunks.resize(1);
    enterChunk(1);
  }
}

void UndoLog::forget(const void* subject) noexcept {
  for (Record* record = m_last; record; record = record->previous) {
    if (record->subject == subject) record->subject = nullptr;
  }
}

void UndoLog::advanceChunk() {
  // Chunks left by `pop` stay allocated and are reused first.
  if (m_chunksInUse == m_chunks.size()) {
    m_chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunkSize));
  }
  enterChunk(m_chunksInUse + 1);
}

void UndoLog::enterChunk(std::size_t count) noexcept {
  m_chunksInUse = count;
  m_cursor = m_chunks[count - 1].get();
  m_end = m_cursor + kChunkSize;
}

void UndoLog::pop() noexcept {
  Record* const record = std::exchange(m_last, m_last->previous);
  // A cursor at the start of its chunk means that the last record lies in the chunk before.
  if (m_cursor == m_end - kChunkSize) enterChunk(m_chunksInUse - 1);
  m_cursor = reinterpret_cast<std::byte*>(record);
  --m_size;

  // Read out first, because the record is destroyed before its reference is released.
  const ElementImpl* const owner = record->owner;
  record->~Record();
  owner->removeRef();
}

}  // namespace kd::zero
