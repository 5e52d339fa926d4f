// The host names classes, packages and types by interned texts, which compare by address.
#pragma once

#include <string>
#include <string_view>

#include "fundix/Export.h"

namespace hobj {

/// A name that lasts as long as the process. The null name reads as the empty text.
class HCSInternedBase {
 public:
  HCSInternedBase() = default;
  explicit HCSInternedBase(const std::string* interned) noexcept : m_text(interned) {}

  std::string_view text() const noexcept { return m_text ? *m_text : std::string_view(); }
  explicit operator bool() const noexcept { return m_text != nullptr; }
  bool operator==(const HCSInternedBase&) const = default;

 private:
  const std::string* m_text = nullptr;
};

namespace internal {

FUNDIX_EXPORT HCSInternedBase makeInterned(std::string_view text);

}  // namespace internal

/// The interned `text`; the null name for the empty text.
inline HCSInternedBase internHostName(std::string_view text) {
  return text.empty() ? HCSInternedBase() : internal::makeInterned(text);
}

}  // namespace hobj
