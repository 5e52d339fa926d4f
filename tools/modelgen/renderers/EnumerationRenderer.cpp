// One header per enumeration.
#include "render/Names.h"
#include "renderers/Renderers.h"

namespace modelgen {
namespace {

Fields literalFields(const Literal& literal) {
  return elementFields(literal) + Fields{{"value", std::to_string(literal.value)}};
}

}  // namespace

void renderEnumerations(const Description& description, Output& output) {
  for (const Type* type : description.typesOf(TypeKind::Enumeration)) {
    output.add(pathOf(*type) + ".h", "Enumeration.h", *type,
               typeFields(*type) + Fields{{"literals", listOf(type->literals, literalFields)}});
  }
}

}  // namespace modelgen
