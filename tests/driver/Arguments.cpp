/*
 * Turns the bytes of a run into arguments for operations on model elements. A caller usually picks
 * a place, an element with one of its properties, and then an element, entry or value to go with
 * it. Candidates come from the world's roster and the catalogue of classes, and likelier ones are
 * listed several times so that a plain even pick favours them. Now and then a rule is dropped on
 * purpose to get a bad argument. Where nothing suits, NotApplicable is thrown, and what is picked
 * goes to the trace through noted.
 */
#include "driver/Arguments.h"

#include <cmath>
#include <limits>

#include "fundix/Exception.h"
#include "fundix/Text.h"
#include "kd/zero/Proxy.h"
#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/meta/MetaRegistry.h"
#include "kd/zero/meta/PropertySerializerRegistry.h"

namespace driver {
namespace {

/// Few elements meet each other often, and are quickly checked.
constexpr std::size_t kEnoughElements = 10;
constexpr std::size_t kBadOneIn = 16;

meta::Class runtimeClass(const std::u16string& name) {
  return meta::MetaRegistry::getInstance()
      ->getType(u"vevidiri.internal.config.runtime." + name)
      .as<meta::Class>();
}

}  // namespace

Arguments::Arguments(std::span<const std::uint8_t> bytes, World& itsWorld, std::ostream* trace)
    : Choices(bytes), world(itsWorld), m_trace(trace) {}

// A string without a payload is not quoted but falls through to the type name and digest. The
// digest is cut to its last three digits to keep the trace short: 123456 gives 456.
std::string Arguments::describe(const Value& value) {
  if (value.getType() == ValueTraits<std::u16string>::type() && value.payload<std::u16string>()) {
    return "'" + fz::i18n::ustring_to_utf8(value.getValue<std::u16string>()) + "'";
  }
  return nameOf(value.getType()) + ":" + std::to_string(digestOf(value) % 1000);
}

World::Side& Arguments::side() {
  // The bool serves as the index: false picks side 0 and true, one time in three, picks side 1.
  World::Side& picked = world.sides[oneIn(3)];
  noted("model");
  noted(picked.model->id());
  return picked;
}

ModelElement Arguments::anyElement() {
  if (world.roster.members().empty()) throw NotApplicable();
  return noted(among(world.roster.members()).element);
}

Place Arguments::place(Filter suits) {
  // Drawn once for the whole search, so that either all owners are admitted, proxies too, or only
  // fitting ones.
  const bool anyOwner = oneIn(kBadOneIn);
  std::vector<std::pair<const ModelElement*, meta::Property>> places;
  for (const auto& [number, element] : world.roster.members()) {
    if (!anyOwner && (!element || element.isProxy())) continue;
    for (const meta::Property& property : propertiesOf(element.getMetaClass())) {
      // The pointers lead into the roster, which must not change before the pick is copied into
      // the result. Two-way properties count three times.
      if (suits(property))
        places.insert(places.end(), isTwoWay(property) ? 3 : 1, {&element, property});
    }
  }
  if (places.empty()) throw NotApplicable();
  auto picked = among(places);
  // Most properties are empty, and little can go wrong with those.
  for (int retry = 0; retry < 2 && holdsElements(picked.second); ++retry) {
    if (picked.second->isDerived() || !storedIn(*picked.first, picked.second).empty()) break;
    picked = among(places);
  }
  return {noted(*picked.first), noted(picked.second)};
}

ModelElement Arguments::elementFor(const Place& place) {
  const bool anyClass = oneIn(kBadOneIn);
  std::vector<ModelElement> candidates;
  for (const auto& [number, element] : world.roster.members()) {
    if (!anyClass && !element.getMetaClass()->conformsTo(place.property->getType())) continue;
    candidates.insert(candidates.end(), element ? 3 : 1, element);
  }
  // The null candidate is an argument worth trying, and it also keeps the list from being empty.
  candidates.emplace_back();
  const ModelElement picked = among(candidates);
  // One in six of the elements is replaced by a proxy; a null has no target for one.
  if (!picked.get() || !oneIn(6)) return noted(picked);
  // The proxy mostly belongs to the owner's model. A builder's place has no owner, so then a side
  // is picked instead.
  const bool atHome = place.owner && !oneIn(3);
  return noted(proxyTo(picked, atHome ? place.owner.getModel() : side().model));
}

ModelElement Arguments::entryOf(const Place& place) {
  // Reading a view would resolve proxies.
  if (place.property->isDerived() || oneIn(4)) return elementFor(place);
  const std::vector<ModelElement> entries = storedIn(place.owner, place.property);
  return entries.empty() ? elementFor(place) : noted(among(entries));
}

ModelElement Arguments::proxyTo(const ModelElement& target, const Model& model) {
  // The inequality of the two bools flips the normal answer one time in sixteen. Normally the id
  // names the model only if the target lives in another one; flipped, a local target is named with
  // its model and a foreign one without.
  const bool withModel = (target->modelId() != model->id()) != oneIn(kBadOneIn);
  return createProxy(model, target.getMetaClass(), target->getPersistentProxyId(withModel));
}

Value Arguments::valueFor(const Place& place) {
  const meta::Type& type = place.property->getType();
  if (oneIn(kBadOneIn)) {
    const Value misfits[] = {Value(), Value::none(type), Value::of(0.5), Value::of(u"misfit")};
    return noted(among(misfits));
  }
  // elementFor notes its own pick, so only the other branch calls noted.
  return type->isClass() ? Value::withElement(type, elementFor(place)) : noted(valueOf(type));
}

Value Arguments::valueOf(const meta::Type& type) {
  // The numbers run from -1 to 4, so some may lie outside the enum.
  if (type->isEnum()) return Value::ofEnum(type, static_cast<long>(below(6)) - 1);
  if (type->isDataType()) {
    const auto& serializer =
        *meta::PropertySerializerRegistry::getInstance()->getDatatypeSerializer(type);
    const meta::Property field = among(type.as<meta::DataType>()->getOwnProperties());
    // One random field is set on top of the default value, by recursion into the field's type. A
    // field with many values is left at its default.
    const Value value = serializer.createDefaultValue();
    if (field->isMany()) return value;
    return serializer.setPropertyValue(value, field, valueOf(field->getType()));
  }
  if (type == ValueTraits<std::u16string>::type()) return Value::of(text());
  if (type == ValueTraits<qxArray*>::type()) {
    // The boxed value points to this member, so the next array drawn here changes what an earlier
    // value refers to.
    m_array = array();
    return Value::of(oneIn(4) ? nullptr : &m_array);
  }
  constexpr double kReals[] = {0.0, -0.0, 1.5, NAN, -INFINITY};
  constexpr long kIntegers[] = {0, 1, 2, -1, std::numeric_limits<long>::min()};
  const std::size_t which = below(std::size(kReals));
  const long integer = kIntegers[which];
  // One index feeds every type, and the first value of the wanted type is returned. Index 3, for
  // example, offers NaN, true, -1 and, as unsigned, the largest number.
  for (const Value& value :
       {Value::of(kReals[which]), Value::of(which % 2 == 1), Value::of(integer),
        Value::of(static_cast<int>(integer)), Value::of(static_cast<unsigned>(integer)),
        Value::of(static_cast<unsigned long>(integer))}) {
    if (value.getType() == type) return value;
  }
  throw Fault("The driver has no value of type " + nameOf(type));
}

std::size_t Arguments::index(std::size_t limit) {
  // For a limit of 5 the bad indices are 5, 6 and the largest size_t.
  const std::size_t outside[] = {limit, limit + 1, ~std::size_t(0)};
  return noted(oneIn(kBadOneIn) ? among(outside) : below(limit));
}

std::u16string Arguments::text() {
  // These include a lone surrogate and a text with a null inside, whose length is given because it
  // would otherwise end at that null.
  constexpr std::u16string_view kTexts[] = {
      u"", u"a", u"b", u"\xD800", {u"a\0b", 3}, u"a text that is too long to be stored in place"};
  return std::u16string(among(kTexts));
}

qxArray Arguments::array() {
  switch (below(8)) {
    case 0: return {};
    case 1: return static_cast<double>(below(4)) - 1;
    case 2: return qxArray::numbers<double>({NAN, 0.5});
    case 3: return true;
    case 4: return text();
    case 5: return qxArray::cells({text(), std::uint8_t(3)});
    case 6: return qxArray::structure({{"Key", text()}});
    default:
      // Checked here because anyElement would throw NotApplicable, while an empty array is a
      // usable value.
      if (world.roster.members().empty()) return {};
      return hb::announceElement(anyElement(), ModelElement::metaClass());
  }
}

meta::Class Arguments::newClass() {
  const std::size_t live = world.roster.countLive();
  if (live >= kEnoughElements) throw NotApplicable();
  if (live == 0 || oneIn(kBadOneIn)) {
    // Only these have two-way links, where most can go wrong.
    constexpr const char16_t* kLinked[] = {u"CategoryState", u"TagState", u"ConfigurationState"};
    return noted(oneIn(2) ? runtimeClass(among(kLinked)) : among(concreteClasses()));
  }
  // New elements grow out of existing ones: a property of a random member decides, and the new
  // class fits that property if it holds elements. Otherwise the member's own class is used again.
  const meta::Class type = among(world.roster.members()).element.getMetaClass();
  const meta::Property property = propertyOf(type);
  return property && holdsElements(property) ? classFor(property) : noted(type);
}

meta::Class Arguments::classFor(const meta::Property& property) {
  const std::vector<meta::Class>& fitting = concreteClasses(property->getType());
  return noted(among(fitting.empty() || oneIn(kBadOneIn) ? concreteClasses() : fitting));
}

Uuid Arguments::uuid() {
  Uuid uuid{};
  uuid.data[1] = static_cast<std::uint8_t>(1 + below(40));
  return noted(uuid);
}

meta::Property Arguments::propertyOf(const meta::Class& type) {
  std::vector<meta::Property> candidates;
  for (const meta::Property& property : propertiesOf(type)) {
    // With one two-way property, one other that holds elements and five plain ones, the two-way
    // one is picked 12 times in 20.
    const int weight = isTwoWay(property) ? 12 : holdsElements(property) ? 3 : 1;
    candidates.insert(candidates.end(), weight, property);
  }
  return candidates.empty() ? meta::Property() : among(candidates);
}

std::unique_ptr<ModelElement::Builder> Arguments::builder(const meta::Class& type,
                                                          const Model& model, int depth) {
  auto made = type->instantiateBuilder(model);
  noted("{");
  // Up to three properties are set at depths 0 and 1 and none below that, which ends the
  // recursion.
  for (std::size_t count = below(depth < 2 ? 4 : 1); count > 0; --count) {
    const meta::Property property = noted(propertyOf(type));
    if (!property) break;
    try {
      if (property->isComposite() && holdsElements(property)) {
        auto child = builder(classFor(property), {}, depth + 1);
        made->setOrAdd(property, child);
      } else {
        made->setOrAdd(property, valueFor({{}, property}));
      }
    } catch (const fundix::core::except::IMsgIDException&) {
      noted("(refused)");
    }
  }
  noted("}");
  return oneIn(4) ? made->clone() : std::move(made);
}

}  // namespace driver
