/*
 * Builds the array errors, each from the catalogue name, an identifier and the arguments for its
 * sentence, and raises errors for the host.
 */
#include "qx/Errors.h"

void qx::detail::do_legacy_qx_error(const fundix::core::except::IUserException& error) {
  error.rethrow();
}

namespace component_KORVA::catalog_array {
namespace {

constexpr std::string_view kCatalogue = "KORVA:array";

}  // namespace

// The order matters: `found` fills {0} and `expected` fills {1}, though the sentence mentions the
// expected class first.
key_WrongClass::key_WrongClass(std::string_view found, std::string_view expected)
    : BaseMsgID(kCatalogue, "WrongClass", {std::string(found), std::string(expected)}) {}

key_IndexOutOfRange::key_IndexOutOfRange(std::size_t index, std::size_t size)
    : BaseMsgID(kCatalogue, "IndexOutOfRange", {std::to_string(index), std::to_string(size)}) {}

key_WrongShape::key_WrongShape() : BaseMsgID(kCatalogue, "WrongShape") {}

key_InvalidField::key_InvalidField(std::string_view field)
    : BaseMsgID(kCatalogue, "InvalidField", {std::string(field)}) {}

}  // namespace component_KORVA::catalog_array
