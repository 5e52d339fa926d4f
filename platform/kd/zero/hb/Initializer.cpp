/*
 * Builds a tree of element builders from nested host structures. builderOf chooses the class and
 * hands each field to setField, which either boxes plain values and references or passes a
 * containment to addChildren, which calls builderOf again for each child. The depth travels
 * through this cycle as an argument, and the model is taken from the parent builder, so that a
 * whole tree belongs to one model. Bad input raises an exception, which discards the builders made
 * so far.
 */
#include "kd/zero/hb/Initializer.h"

#include <algorithm>

#include "fundix/Text.h"
#include "kd/zero/hb/AttributeAdapter.h"
#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/meta/MetaRegistry.h"

namespace kd::zero::hb::detail {
namespace {

using Builder = ModelElement::Builder;

// The field of this name is used up by classToBuild and skipped by builderOf, so a structure
// cannot set a property that is called the same.
constexpr std::string_view kMetaClassField = "MetaClass";
/// Reading an initialiser, and creating from it, both use the call stack for its depth.
constexpr int kMaxDepth = 1000;

std::unique_ptr<Builder> builderOf(const qxArray& structures, std::size_t index, const Model& model,
                                   const meta::Class& type, int depth);

// Without the field, the declared class is used as it is. Otherwise text is looked up in the
// registry, and a value that is not text is taken as a meta class object. An unknown name and an
// object of another class both end as an empty type, which the check below refuses together with
// classes that do not conform.
meta::Class classToBuild(const qxArray& structures, std::size_t index,
                         const meta::Class& declared) {
  const std::vector<std::string>& names = structures.fieldNames();
  if (std::find(names.begin(), names.end(), kMetaClassField) == names.end()) return declared;

  const qxArray& given = structures.field(kMetaClassField, index);
  const std::optional<std::u16string> name = given.asText();
  const meta::Class type = name
                               ? meta::MetaRegistry::getInstance()->getType(*name).as<meta::Class>()
                               : extractMetaClass(given);
  if (!type || !type->conformsTo(declared)) reportException(kd0::messages::InvalidValue());
  return type;
}

// Walks cells and structure arrays alike. An empty value runs no iteration and so adds no child,
// whatever its class.
void addChildren(Builder& builder, const meta::Property& containment, const qxArray& value,
                 int depth) {
  // Every turn of the recursion passes here, so this one check bounds both kinds of nesting. A
  // child structure directly in a field of the root has depth 1, and wrapped in one cell it has
  // depth 2; depth 1000 still passes and 1001 raises.
  if (depth > kMaxDepth) reportException(kd0::messages::InvalidValue());
  // The check is repeated at each cell level: for a single containment, a cell that holds a cell
  // of two structures passes outside and is refused inside.
  if (!containment->isMany() && hostArrayNumel(value) > 1)
    reportException(kd0::messages::InvalidValue());
  for (std::size_t i = 0; i < hostArrayNumel(value); ++i) {
    if (value.classID() == qxClassID::Cell) {
      addChildren(builder, containment, value.cell(i), depth + 1);
    } else if (value.classID() == qxClassID::Structure) {
      auto child =
          builderOf(value, i, builder.getModel(), containment->getType().as<meta::Class>(), depth);
      builder.setOrAdd(containment, child);
    } else {
      reportException(kd0::messages::CannotCastIncompatibleTypes(std::string(value.className())));
    }
  }
}

// Returns what setField hands to the builder one by one. A single reference always yields exactly
// one value, which holds an empty handle if the array is empty, whereas a property of many values
// yields none for an empty array. Containments of classes do not come here.
std::vector<Value> boxedValues(const meta::Property& property, const qxArray& value) {
  const meta::Type& type = property->getType();
  if (type->isClass() && property->isMany()) {
    std::vector<Value> boxed;
    for (const ModelElement& each : requireElements(value, type)) {
      boxed.push_back(Value::withElement(type, each));
    }
    return boxed;
  }
  if (type->isClass()) return {Value::withElement(type, requireElement(value, type))};
  if (property->isMany()) return marshalerOf(type)->toValueVector(value);

  const AttributeAdapter adapter(property);
  // The converter answers nothing if it has no converted value to offer, and then the array goes
  // to the adapter unchanged.
  const std::optional<qxArray> converted = adapter.hostType()->convert(value);
  return {adapter.fromHost(converted ? *converted : value)};
}

void setField(Builder& builder, const std::string& field, const qxArray& value, int depth) {
  const std::u16string name = fz::i18n::utf8_to_ustring(field);
  const meta::Property property = builder.getMetaClass()->getProperty(name);
  if (!property) {
    reportException(
        kd0::messages::NoSuchProperty(name, builder.getMetaClass()->getQualifiedName()));
  }
  // Only a composite property of a class type takes structures. Other properties, references to
  // existing elements among them, take ordinary values.
  if (property->isComposite() && property->getType()->isClass()) {
    return addChildren(builder, property, value, depth + 1);
  }
  for (const Value& each : boxedValues(property, value)) builder.setOrAdd(property, each);
}

std::unique_ptr<Builder> builderOf(const qxArray& structures, std::size_t index, const Model& model,
                                   const meta::Class& type, int depth) {
  auto builder = classToBuild(structures, index, type)->instantiateBuilder(model);
  for (const std::string& field : structures.fieldNames()) {
    if (field != kMetaClassField) setField(*builder, field, structures.field(field, index), depth);
  }
  return builder;
}

}  // namespace

std::unique_ptr<Builder> createBuilderFromStruct(const qxArray& structures, std::size_t index,
                                                 const Model& model, const meta::Class& type) {
  return builderOf(structures, index, model, type, 0);
}

// The index is compared with the number of structures before any field is read, so an empty array
// gives null at index 0. createBuilderFromStruct makes no such check and needs a valid index.
std::unique_ptr<Builder> createBuilderFromStructFirst(const qxArray& structures, std::size_t index,
                                                      const Model& model, const meta::Class& type) {
  if (index >= hostArrayNumel(structures)) return nullptr;
  return createBuilderFromStruct(structures, index, model, type);
}

std::optional<Uuid> extractUuid(const qxArray& array) {
  const std::optional<std::u16string> text = array.asText();
  return text ? parseUuid(fz::i18n::ustring_to_utf8(*text)) : std::nullopt;
}

}  // namespace kd::zero::hb::detail
