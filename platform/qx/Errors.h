// The host's error path, and the errors of its arrays.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fundix/Exception.h"

namespace qx::detail {

/// The host's entry for errors of native code. This host raises them as they are.
FUNDIX_EXPORT void do_legacy_qx_error(const fundix::core::except::IUserException& error);

}  // namespace qx::detail

/// Raises `key` as an error of the host: a `fundix::core::except::Exception<Key>`.
template <class Key>
[[noreturn]] void qxErrMsgId(const Key& key) {
  const fundix::core::except::Exception<Key> error(key);
  qx::detail::do_legacy_qx_error(error);
  error.rethrow();
}

namespace component_KORVA::catalog_array {

struct FUNDIX_EXPORT key_WrongClass : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "Expected {1}, but the array is of class {0}.";
  key_WrongClass(std::string_view found, std::string_view expected);
};

struct FUNDIX_EXPORT key_IndexOutOfRange : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "There is no index {0} among {1} elements.";
  key_IndexOutOfRange(std::size_t index, std::size_t size);
};

struct FUNDIX_EXPORT key_WrongShape : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "The dimensions do not fit the array's elements.";
  key_WrongShape();
};

struct FUNDIX_EXPORT key_InvalidField : fundix::msg::BaseMsgID {
  static constexpr std::string_view kSentence = "The field '{0}' is missing or given twice.";
  explicit key_InvalidField(std::string_view field);
};

}  // namespace component_KORVA::catalog_array
