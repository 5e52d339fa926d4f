#include "kd/zero/LiveModels.h"

#include <charconv>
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
  const std::string digits = fz::i18n::ustring_to_utf8(identity);
  const char* const end = digits.data() + digits.size();
  std::uint64_t id = 0;
  if (std::from_chars(digits.data(), end, id).ptr != end) return {};

  const std::lock_guard lock(table().mutex);
  const auto found = table().models.find(id);
  return found == table().models.end() ? Model() : found->second->handleUnlessDropped();
}

}  // namespace kd::zero
