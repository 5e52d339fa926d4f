/*
 * Keeps one copy of each distinct text in a mutex-guarded set, so equal texts give equal
 * addresses.
 */
#include "hobj/Interned.h"

#include <mutex>
#include <unordered_set>

namespace hobj {
namespace {

struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

struct Pool {
  std::mutex mutex;
  std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
};

}  // namespace

HCSInternedBase internal::makeInterned(std::string_view text) {
  static Pool& pool = *new Pool;
  const std::scoped_lock lock(pool.mutex);
  auto found = pool.texts.find(text);
  if (found == pool.texts.end()) found = pool.texts.emplace(text).first;
  // Rehashing an unordered_set leaves its elements in place, so this address stays good.
  return HCSInternedBase(&*found);
}

}  // namespace hobj
