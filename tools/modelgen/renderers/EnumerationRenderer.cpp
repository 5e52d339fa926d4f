// One header per enumeration.
#include "render/Names.h"
#include "renderers/Renderers.h"

namespace modelgen {

void renderEnumerations(const Description& description, Output& output) {
  for (const Type* type : description.typesOf(TypeKind::Enumeration)) {
    // `pathOf` lacks the extension, so it is added here. The file is made even for an enumeration
    // without literals.
    output.add(pathOf(*type) + ".h", "Enumeration.h", *type,
               typeFields(*type) + Fields{{"literals", listOf(type->literals, literalFields)}});
  }
}

}  // namespace modelgen
