// Conversion between the model's UTF-16 texts and 8-bit texts.
#pragma once

#include <string>
#include <string_view>

#include "fundix/Export.h"

namespace fz::i18n {

/// Encodes as UTF-8. A lone surrogate is encoded like any other code point, so that every text
/// comes back unchanged from `utf8_to_ustring`.
FUNDIX_EXPORT std::string ustring_to_utf8(std::u16string_view text);

/// Decodes UTF-8. Each byte that begins no valid sequence becomes U+FFFD.
FUNDIX_EXPORT std::u16string utf8_to_ustring(std::string_view text);

}  // namespace fz::i18n
