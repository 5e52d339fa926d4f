// One header per value type, with its serializer.
#include "render/Names.h"
#include "renderers/Renderers.h"

namespace modelgen {
namespace {

// Writes a header for each value type, with every property turned into a field row by fieldFields.
Fields fieldFields(const Property& field) {
  const std::string initial = cppDefault(field, *field.owner->package);
  // An initial value of {} is dropped, while 0 becomes " = 0", equals sign included, so the
  // template adds none.
  return propertyFields(field, *field.owner->package) +
         Fields{{"owner", field.owner->name},
                {"initializer", initial == "{}" ? "" : " = " + initial}};
}

}  // namespace

void renderValueTypes(const Description& description, Output& output) {
  for (const Type* type : description.typesOf(TypeKind::ValueType)) {
    // One operation is enough to make the type polymorphic.
    output.add(pathOf(*type) + ".h", "ValueType.h", *type,
               typeFields(*type) + Fields{{"fields", listOf(type->properties, fieldFields)},
                                          {"polymorphic", !type->operations.empty()}});
  }
}

}  // namespace modelgen
