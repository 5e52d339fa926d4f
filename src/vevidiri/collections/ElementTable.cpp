#include "vevidiri/collections/ElementTable.h"

#include <utility>

namespace kd::zero::internal {

void ElementTable::append(LoggedWrite write, const ModelElement& element) {
  push(element);
  write.record([this] { pop(); });
}

void ElementTable::eraseAt(LoggedWrite write, std::size_t index) noexcept {
  swapWithLast(index);
  write.record([this, index, erased = pop()]() mutable {
    push(std::move(erased));
    swapWithLast(index);
  });
}

ElementTable ElementTable::copy() const {
  ElementTable table;
  table.m_entries.reserve(size());
  table.m_index.reserve(size());
  for (const ModelElement& entry : m_entries) table.push(entry);
  return table;
}

void ElementTable::push(ModelElement element) {
  m_index.reserve(size() + 1);
  m_entries.push_back(std::move(element));
  m_index.insert(hashOf(m_entries.back()), size());
}

ModelElement ElementTable::pop() noexcept {
  m_index.erase(hashOf(m_entries.back()), [&](Number number) { return number == size(); });
  ModelElement last = std::move(m_entries.back());
  m_entries.pop_back();
  return last;
}

void ElementTable::swapWithLast(std::size_t index) noexcept {
  std::swap(numberOf(index), numberOf(size() - 1));
  std::swap(m_entries[index], m_entries.back());
}

ElementTable::Number& ElementTable::numberOf(std::size_t index) noexcept {
  return *m_index.find(hashOf(m_entries[index]),
                       [&](Number number) { return number == index + 1; });
}

}  // namespace kd::zero::internal
