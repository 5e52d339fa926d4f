/*
 * Collects the classes of three metamodels into lookup tables and offers small reflective helpers.
 * The tables are built together on first use and are only read afterwards. Both lookups use at(),
 * so a type that was not collected throws std::out_of_range.
 */
#include "driver/Catalogue.h"

#include <unordered_map>

#include "support/Metamodel.h"
#include "vevidiri/entry/EntryPoints.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

namespace driver {
namespace {

struct Catalogue {
  Catalogue() {
    KrInitialize_vevidiri_config_datamodel();
    add<MetaPackageVevidiri_config_datamodel>();
    add<MetaPackageVevidiri_form_datamodel>();
    add<MetaPackageVevidiri_utils_datamodel>();
  }

  template <class Metamodel>
  void add() {
    const meta::NamedElement root = Metamodel::getInstance()->slot(0);
    for (const meta::Class& type : support::classesIn(root.as<meta::Package>())) {
      properties[type] = type->getAllProperties();
      // Gives an abstract class without concrete subclasses an empty list, so that at() does not
      // throw for it. A list already filled by a subclass is left as it is.
      concrete.try_emplace(type);
      if (type->isAbstract()) continue;
      concrete[ModelElement::metaClass()].push_back(type);
      // A concrete C below an abstract B is listed under C and B. The walk stops before
      // ModelElement, whose list has just received C; going on would list it twice.
      for (meta::Class level = type; level && level != ModelElement::metaClass();
           level = level->getSuperclass()) {
        concrete[level].push_back(type);
      }
    }
  }

  std::unordered_map<meta::Type, std::vector<meta::Class>> concrete;
  std::unordered_map<meta::Class, std::vector<meta::Property>> properties;
};

const Catalogue& catalogue() {
  static const Catalogue instance;
  return instance;
}

}  // namespace

const std::vector<meta::Class>& concreteClasses(const meta::Type& type) {
  return catalogue().concrete.at(type);
}

const std::vector<meta::Property>& propertiesOf(const meta::Class& type) {
  return catalogue().properties.at(type);
}

std::string nameOf(const meta::NamedElement& element) {
  return element.get() ? fz::i18n::ustring_to_utf8(element->getName()) : "nothing";
}

std::string nameOf(const Uuid& uuid) { return toString(uuid).substr(0, 4); }

std::vector<ModelElement> storedIn(const Value& value) {
  // A value has either a collection or a single element; a null element gives an empty list, not a
  // list with a null.
  if (const auto* const collection = static_cast<ReferenceCollection*>(value.getCollection())) {
    return collection->getAllValuesAndProxies();
  }
  if (!value.element().get()) return {};
  return {value.element()};
}

}  // namespace driver
