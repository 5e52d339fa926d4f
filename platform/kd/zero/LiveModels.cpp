/*
 * Keeps one table, under one mutex, from serial numbers to models, and turns a number into text
 * and back. The table holds bare pointers, so a model must be removed before it is freed.
 */
#include "kd/zero/LiveModels.h"

#include <limits>
#include <mutex>
#include <unordered_map>

#include "fundix/Text.h"
#include "kd/zero/ModelImpl.h"

namespace kd::zero {
namespace {

struct Table {
  std::mutex mutex;
  std::uint64_t lastId = 0;
  std::unordered_map<std::uint64_t, Model::Impl*> models;
};

Table& table() {
  static auto* const instance = new Table;  // Never destroyed: a model may be a static too.
  return *instance;
}

}  // namespace

std::uint64_t LiveModels::add(Model::Impl& model) {
  const std::lock_guard lock(table().mutex);
  return table().models.emplace(++table().lastId, &model).first->first;
}

void LiveModels::remove(std::uint64_t id) noexcept {
  const std::lock_guard lock(table().mutex);
  table().models.erase(id);
}

std::u16string LiveModels::identityOf(std::uint64_t id) {
  return fz::i18n::utf8_to_ustring(std::to_string(id));
}

Model LiveModels::find(const std::u16string& identity) {
  // Up to 19 digits cannot overflow 64 bits, so the loop needs no test; a longer text is refused.
  if (identity.size() > std::numeric_limits<std::uint64_t>::digits10) return {};
  // An empty text leaves 0, which names no model because `add` counts up before it assigns.
  std::uint64_t id = 0;
  for (const char16_t digit : identity) {
    if (digit < u'0' || digit > u'9') return {};
    id = id * 10 + (digit - u'0');
  }

  const std::lock_guard lock(table().mutex);
  const auto found = table().models.find(id);
  // The handle is made under the lock, so `remove` cannot run between the search and its use.
  return found == table().models.end() ? Model() : found->second->handleUnlessDropped();
}

}  // namespace kd::zero
