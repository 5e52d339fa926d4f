// The elements that the rows work on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Row.h"
#include "fundix/Text.h"
#include "kd/zero/ModelImpl.h"
#include "vevidiri/config_datamodel.h"

namespace bench {

using kd::zero::Model;
using kd::zero::Transaction;
using vevidiri::internal::config::data::IntegerParamData;
using vevidiri::internal::config::runtime::CategoryState;
using vevidiri::internal::config::runtime::ConfigurationState;
using vevidiri::internal::config::runtime::ParamState;
using vevidiri::internal::config::runtime::TagState;

/// Whether a row's operations share one open transaction, or each is a transaction of its own.
enum class Mode { Together, Alone };

/// Times `work`. The commit that follows it is not timed.
template <Mode mode = Mode::Together, class Work>
void timeIn(const Model& model, Row& row, Work work) {
  std::optional<Transaction> transaction;
  if (mode == Mode::Together) transaction.emplace(model.beginTransaction());
  row.time(work);
  if (transaction) transaction->commit();
}

/// What `make` answers for 0, 1, and so on.
template <class Make>
auto makeMany(std::size_t count, Make make) {
  std::vector<decltype(make(count))> made;
  made.reserve(count);
  for (std::size_t i = 0; i < count; ++i) made.push_back(make(i));
  return made;
}

template <class Handle>
std::vector<Handle> createMany(const Model& model, std::size_t count) {
  return makeMany(count, [&](std::size_t) { return Handle::create(model); });
}

/// 0 + 1 + ... + (count - 1).
inline std::int64_t sumBelow(std::size_t count) { return std::int64_t(count * (count - 1) / 2); }

inline IntegerParamData createInteger(const Model& model, std::size_t value) {
  static const zqboost::optional<std::u16string> kName(u"Jobs");
  static const zqboost::optional<std::u16string> kDescription(u"Parallel build jobs");

  IntegerParamData element = IntegerParamData::create(model);
  element.setName(kName);
  element.setDescription(kDescription);
  element.setValue(static_cast<std::int64_t>(value));
  return element;
}

/// With the values 0, 1, and so on.
inline std::vector<IntegerParamData> createIntegers(const Model& model, std::size_t count) {
  return makeMany(count, [&](std::size_t i) { return createInteger(model, i); });
}

/// "Param0", "Param1", and so on.
inline std::vector<std::u16string> makeKeys(std::size_t count) {
  const auto key = [](std::size_t i) {
    return u"Param" + fz::i18n::utf8_to_ustring(std::to_string(i));
  };
  return makeMany(count, key);
}

/// With the keys of `makeKeys`, and in no container.
inline std::vector<ParamState> createParams(const Model& model, std::size_t count) {
  const std::vector<std::u16string> keys = makeKeys(count);
  return makeMany(count, [&](std::size_t i) {
    ParamState param = ParamState::create(model);
    param.setKey(keys[i]);
    return param;
  });
}

}  // namespace bench
