// The three ways to write the value of an enumeration as text.
#pragma once

#include <cstdint>
#include <string>

#include "kd/zero/meta/Handles.h"

// Each `read` raises `zqboost::bad_lexical_cast` unless the whole text stands for a literal.
namespace kd::zero::meta {

/// The literal's name, or the empty text for a value without a literal.
struct FUNDIX_EXPORT EnumNameForm {
  static std::u16string write(const Enum& type, std::int32_t value);
  static std::int32_t read(const Enum& type, const std::u16string& text);
};

/// The value in decimal.
struct FUNDIX_EXPORT EnumValueForm {
  static std::u16string write(const Enum& type, std::int32_t value);
  static std::int32_t read(const Enum& type, const std::u16string& text);
};

/// The literal's public identifier, or the empty text for a value without a literal.
struct FUNDIX_EXPORT EnumPublicIdForm {
  static std::u16string write(const Enum& type, std::int32_t value);
  static std::int32_t read(const Enum& type, const std::u16string& text);
};

}  // namespace kd::zero::meta
