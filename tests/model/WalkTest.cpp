// What holds for every property of every concrete class, found by walking the metamodel.
#include <map>

#include "kd/zero/meta/PropertySerializerRegistry.h"
#include "model/Fixture.h"
#include "model/TypedApi.h"
#include "qx/Array.h"

namespace model_test {
namespace {

/// The typed API with its types erased.
class Typed {
 public:
  // Holds one property's typed accessors behind a common signature. `single` fills `get` and
  // `set`, `many` fills `collection` and `has`, and the other two stay empty; calling an empty one
  // throws `std::bad_function_call`, so tests branch on `isMany()` first.
  struct Access {
    std::function<Value(const ModelElement&)> get;
    std::function<void(const ModelElement&, const Value&)> set;
    std::function<const AbstractOwnedCollection*(const ModelElement&)> collection;
    std::function<bool(const ModelElement&)> has;
  };

  // An abstract class leaves no entry, so `create` must lack it; the first test compares exactly
  // that with `isAbstract()`.
  template <class X>
  void abstract() {}
  template <class X>
  void concrete() {
    // Both containers are filled together, because `Walk::create` looks up a creator for whatever
    // class stands in this list.
    classes.push_back(X::metaClass());
    create[X::metaClass()] = [](const Model& model) -> ModelElement { return X::create(model); };
  }

  // `remove_cvref_t` leaves the const of a pointee in place, so a `const qxArray*` parameter would
  // not match the `qxArray*` that a Value is read as. `Boxed` maps pointers to that one type;
  // other parameters are boxed as their bare type.
  template <class X, class Result, class Parameter>
  void single(std::u16string_view name, Result (X::*get)() const, void (X::*set)(Parameter) const) {
    using T = std::remove_cvref_t<Parameter>;
    using Boxed = std::conditional_t<std::is_pointer_v<T>, qxArray*, T>;
    // The member pointers are captured by copy because the lambdas outlive this call. The cast
    // applies to the getter's result, not to the getter, and also drops the const of a returned
    // pointer.
    access[X::metaClass()->getProperty(name)] = {
        .get = [=](const ModelElement& e) { return Value::of((Boxed)(e.as<X>().*get)()); },
        .set = [=](const ModelElement& e,
                   const Value& value) { (e.as<X>().*set)(value.getValue<Boxed>()); },
        .collection = {},
        .has = {}};
  }

  template <class X, class Result>
  void many(std::u16string_view name, Result (X::*get)() const, bool (X::*has)() const) {
    // The address of the result is kept, so the getter has to return its collection by reference.
    access[X::metaClass()->getProperty(name)] = {
        .get = {},
        .set = {},
        .collection = [=](const ModelElement& e) { return &(e.as<X>().*get)(); },
        .has = [=](const ModelElement& e) { return (e.as<X>().*has)(); }};
  }

  // The order of registration is the order of the walk, and it also decides which class
  // `concreteFor` picks.
  std::vector<meta::Class> classes;
  std::unordered_map<meta::Class, ModelElement (*)(const Model&)> create;
  // Keyed by the property alone. The lambdas cast to the class that registered them, so one entry
  // has to serve each class for which the walk reports that property.
  std::unordered_map<meta::Property, Access> access;
};

class Walk : public ModelTest {
 protected:
  Walk() { visitTypedApi(typed); }

  // Runs `check` once for each pair of a concrete class and one of its properties, so an inherited
  // property is tried on each heir. A `return` or a failed ASSERT inside `check` ends that pair
  // only, and the walk goes on.
  template <class Check>
  void forEachProperty(Check check) {
    for (const meta::Class& type : typed.classes) {
      for (const meta::Property& property : type->getAllProperties()) {
        // Without the trace a failure would not tell which of the many pairs it belongs to.
        SCOPED_TRACE(support::nameOf(type) + " " + support::nameOf(property));
        check(type, property);
      }
    }
  }

  // `at` throws `std::out_of_range` for a class without a creator, so an abstract type has to pass
  // through `concreteFor` first.
  ModelElement create(const meta::Class& type) { return typed.create.at(type)(model); }

  // Takes the first registered class that conforms. There has to be one, since the search result
  // is dereferenced as it is.
  meta::Class concreteFor(const meta::Type& type) const {
    return *std::ranges::find_if(typed.classes,
                                 [&](auto found) { return found->conformsTo(type); });
  }

  /// A value of the property's type that is no class's default.
  Value sample(const meta::Property& property, const Value& present = {}) {
    const meta::Type type = property->getType();
    // Each call creates a new element, so two samples of a reference are never the same object.
    if (type->isClass()) return Value::of(create(concreteFor(type)));
    // Avoids the present literal: if that is 2 the sample is 1, otherwise it is 2.
    if (type->isEnum()) return Value::ofEnum(type, present == Value::ofEnum(type, 2) ? 1 : 2);
    if (type->isDataType()) {
      const auto* serializer =
          meta::PropertySerializerRegistry::getInstance()->getDatatypeSerializer(
              type.as<meta::DataType>());
      // Starts from the serializer's default and replaces the first own property by a text. This
      // needs a data type with at least one own property, and the first one has to accept text.
      return serializer->setPropertyValue(serializer->createDefaultValue(),
                                          type.as<meta::DataType>()->getOwnProperties().front(),
                                          Value::of(u"field"));
    }
    // One candidate per primitive type, of which the first with the right type wins; the suffixes
    // matter, as `-7` and `-7L` stand for different types. Only the Boolean looks at `present`:
    // true gives false, while false or an empty value gives true.
    for (const Value& value :
         {Value::of(present != Value::of(true)), Value::of(u"some text"), Value::of(2.5),
          Value::of(-7), Value::of(-7L), Value::of(7UL), Value::of(7U), Value::of(&array)}) {
      if (value.getType() == type) return value;
    }
    // Reached for a type without a candidate above, so a new primitive type in the metamodel needs
    // an entry in that list.
    return {};
  }

  // A Value carries an array as a pointer, so arrays are compared by content here. Two null
  // pointers are equal, and a null never equals an array.
  static bool same(const Value& left, const Value& right) {
    if (left.getType() != meta::StandardTypes::qxArrayMeta()) return left == right;
    const qxArray *a = left.getValue<qxArray*>(), *b = right.getValue<qxArray*>();
    return a && b ? *a == *b : a == b;
  }

  /// The values of a property, be they one or many.
  static std::vector<Value> valuesOf(const ModelElement& element, const meta::Property& property) {
    return valuesIn(element->getPropertyValue(property), property);
  }
  // Separate from `valuesOf` so that an old value taken from a change record can be read in the
  // same way. A single property yields one entry even when it is unset, whereas an empty
  // collection yields none.
  static std::vector<Value> valuesIn(const Value& value, const meta::Property& property) {
    if (!property->isMany()) return {value};
    if (!property->getType()->isClass()) {
      return static_cast<AbstractPrimitiveCollection*>(value.getCollection())->getAllValues();
    }
    std::vector<Value> values;
    for (const ModelElement& item :
         stored(*static_cast<ReferenceCollection*>(value.getCollection()))) {
      values.push_back(Value::of(item));
    }
    return values;
  }

  // Sets a single property but adds to a collection, so giving twice leaves two values in a list.
  static void give(const ModelElement& element, const meta::Property& property,
                   const Value& value) {
    if (!property->isMany()) return element->setPropertyValue(property, value);
    AbstractOwnedCollection* const collection = element->getPropertyValue(property).getCollection();
    // Collections of primitives take the Value itself, those of references the element inside it,
    // hence the test for the kind.
    if (auto* const values = dynamic_cast<AbstractPrimitiveCollection*>(collection)) {
      return values->genericAdd(value);
    }
    static_cast<ReferenceCollection*>(collection)->genericAdd(value.getValue<ModelElement>());
  }

  // Demands exactly one value, so for a collection it also shows that nothing was there before and
  // nothing was added twice.
  static bool holds(const ModelElement& element, const meta::Property& property,
                    const Value& value) {
    const std::vector<Value> values = valuesOf(element, property);
    return values.size() == 1 && same(values.front(), value);
  }

  Typed typed;
  // Samples point to this array, so it has to live as long as the test.
  qxArray array = 1.5;
};

TEST_F(Walk, CoversEveryConcreteClassAndEveryIndex) {
  std::size_t own = 0;
  for (const meta::Class& type : support::classesIn(
           MetaPackageVevidiri_config_datamodel::getInstance()->slot(0).as<meta::Package>())) {
    ++own;
    // Works in both directions: a concrete class must be registered and an abstract one must not
    // be.
    EXPECT_EQ(typed.create.contains(type), !type->isAbstract()) << support::nameOf(type);
    EXPECT_EQ(type->getBuilderFactory() != nullptr, !type->isAbstract());
    EXPECT_NE(type->getCollectionFactory(), nullptr);
  }
  // The fixed count keeps the loop from passing on an empty package, and makes an added class show
  // up here.
  EXPECT_EQ(own, 67U);
  forEachProperty([&](meta::Class type, meta::Property property) {
    // A derived property is not found by its index; the lookup answers with an empty property
    // instead.
    EXPECT_EQ(create(type)->getPropertyByIndex(property->getIndex()),
              property->isDerived() ? meta::Property() : property);
  });
}

TEST_F(Walk, CreationBuilderAndMetamodelAgreeOnDefaults) {
  forEachProperty([&](meta::Class type, meta::Property property) {
    const ModelElement created = create(type);
    const ModelElement built = type->instantiateBuilder(model)->create();
    EXPECT_EQ(built.getMetaClass(), type);
    // Redefined defaults have a table of their own.
    if (property->getOwningType() == ExprValue::metaClass()) return;
    EXPECT_EQ(valuesOf(created, property), valuesOf(built, property));

    // Only a single value that is neither a reference nor an array counts as present right after
    // creation. Optional values, references, arrays and collections start unset.
    const bool isPlain = property->getMultiplicity() == ValueFlags::Single &&
                         !property->getType()->isClass() &&
                         property->getType() != meta::StandardTypes::qxArrayMeta();
    EXPECT_EQ(created->hasPropertyValue(property), isPlain);
    const std::u16string text = property->getDefaultValue().value_or(u"");
    if (text.empty()) return;

    const Value value = created->getPropertyValue(property);
    const std::string digits = fz::i18n::ustring_to_utf8(text);
    // The text of the default is read according to the type of the actual value: an enumeration by
    // literal name, a Boolean by its word, anything else as a number.
    if (const auto enumeration = value.getType().as<meta::Enum>()) {
      EXPECT_EQ(value.getValue<long>(), enumeration->getLiteralByName(text)->getValue());
    } else if (value.getType() == meta::StandardTypes::booleanMeta()) {
      EXPECT_EQ(value.getValue<bool>(), text == u"true");
    } else {
      // `stod` throws on text that does not start with a number, so a default that reaches this
      // branch has to be numeric.
      const double number = std::stod(digits);
      // The text does not tell which numeric type the property has, so any boxed form will do: "1"
      // may be 1.0, or 1 as long, unsigned long or unsigned.
      EXPECT_THAT(value, testing::AnyOf(Value::of(number), Value::of(std::stol(digits)),
                                        Value::of(std::stoul(digits)),
                                        Value::of(static_cast<unsigned>(std::stoul(digits)))));
    }
  });
}

TEST_F(Walk, TypedAccessAndReflectionAgree) {
  forEachProperty([&](meta::Class type, meta::Property property) {
    // `at` throws if the typed API lacks the property, so this line also checks that the API is
    // complete.
    const Typed::Access& access = typed.access.at(property);
    // The value goes into `first` by reflection and is read by the typed getter; `second` takes
    // the opposite way, so each path is checked against the other.
    const ModelElement first = create(type), second = create(type);
    const Value value = sample(property, first->getPropertyValue(property));
    give(first, property, value);
    EXPECT_TRUE(holds(first, property, value));
    EXPECT_TRUE(first->hasPropertyValue(property));
    if (property->isMany()) {
      // Compares addresses: both ways must lead to the same collection object, not to equal
      // copies.
      EXPECT_EQ(access.collection(first), first->getPropertyValue(property).getCollection());
      EXPECT_TRUE(access.has(first));
      EXPECT_FALSE(access.has(second));
    } else {
      EXPECT_TRUE(same(access.get(first), value));
      access.set(second, value);
      EXPECT_TRUE(holds(second, property, value));
    }
  });
}

TEST_F(Walk, ABuilderGivesEveryPropertyItsValue) {
  forEachProperty([&](meta::Class type, meta::Property property) {
    const auto builder = type->instantiateBuilder(model);
    if (property->isDerived()) {
      EXPECT_ERROR(builder->setOrAdd(property, sample(property)), "CannotSetReadOnlyProperty");
    } else if (property->isComposite()) {
      // A composite property takes a builder, not a finished element. The child's builder is made
      // without a model of its own and is handed over, which leaves `child` null.
      auto child = concreteFor(property->getType())->instantiateBuilder({});
      builder->setOrAdd(property, child);
      EXPECT_EQ(child, nullptr);
      const ModelElement built = builder->create();
      const std::vector<Value> children = valuesOf(built, property);
      ASSERT_EQ(children.size(), 1U);
      EXPECT_EQ(children[0].getValue<ModelElement>().container(), built);
      EXPECT_EQ(children[0].getValue<ModelElement>()->containmentFeature(), property);
    } else {
      const Value value = sample(property, create(type)->getPropertyValue(property));
      builder->setOrAdd(property, value);
      // Builds from a clone, so the value must have survived the copying of the builder too.
      EXPECT_TRUE(holds(builder->clone()->create(), property, value));
    }
  });
}

TEST_F(Walk, AWrongTypeIsRefusedWithNothingChanged) {
  observe();
  forEachProperty([&](meta::Class type, meta::Property property) {
    const ModelElement element = create(type);
    // Picks an element that cannot fit: an `UnresolvedMessage`, or a `Branch` where the property
    // would accept the former.
    const Value wrong = Value::of(UnresolvedMessage::metaClass()->conformsTo(property->getType())
                                      ? create(Branch::metaClass())
                                      : create(UnresolvedMessage::metaClass()));
    const auto builder = type->instantiateBuilder(model);
    // The elements created above may have been announced as well, so the list is emptied right
    // before the attempt.
    recorder.announced.clear();
    EXPECT_THAT(support::errorIdOf([&] { give(element, property, wrong); }),
                testing::EndsWith("IncompatibleTypes"));
    EXPECT_THAT(recorder.announced, IsEmpty());
    if (property->isMany()) {
      // A collection cannot be assigned as a whole, and this is refused before the type matters.
      EXPECT_ERROR(element->setPropertyValue(property, wrong), "CannotSetReadOnlyProperty");
    }
    if (property->getOwningType() == ExprValue::metaClass()) return;
    EXPECT_NE(support::errorIdOf([&] { builder->setOrAdd(property, wrong); }), "");
    EXPECT_FALSE(builder->isSet(property->getIndex()));
  });
}

TEST_F(Walk, AnAbandonedChangeIsUndoneAndACommittedOneIsReported) {
  observe();
  forEachProperty([&](meta::Class type, meta::Property property) {
    if (property->isDerived()) return;
    const ModelElement element = create(type);
    const std::vector<Value> before = valuesOf(element, property);
    const Value value = sample(property, element->getPropertyValue(property));
    // Reset only after the element and the sample exist, since creating them may commit too.
    recorder.commits = 0;
    {
      // Leaving this block without a commit undoes the change.
      const Transaction transaction = model.beginTransaction();
      give(element, property, value);
    }
    EXPECT_EQ(valuesOf(element, property), before);
    EXPECT_EQ(recorder.commits, 0);
    if (property->isComposite()) {
      EXPECT_FALSE(value.getValue<ModelElement>().container());
    }

    // Set after the abandoned attempt, so it sees only the change given below. It refers to locals
    // of this pair and is therefore cleared before they go.
    recorder.onCommit = [&](const ChangeSet& changes) {
      const auto change =
          std::ranges::find(changes.modified, element, &ChangeSet::Modified::element);
      ASSERT_NE(change, changes.modified.end());
      EXPECT_TRUE(change->old->isChanged(property->getIndex()));
      const Value old = change->old->getOldValue(property);
      EXPECT_TRUE(property->isMany() ? old.getCollection()->empty() : old == before.front());
    };
    give(element, property, value);
    recorder.onCommit = {};
    // Outside a transaction a single change commits by itself, exactly once.
    EXPECT_EQ(recorder.commits, 1);
  });
}

TEST_F(Walk, AChangeRecordRestoresWhatItSaved) {
  forEachProperty([&](meta::Class type, meta::Property property) {
    if (property->isDerived()) return;
    const ModelElement element = create(type);
    const std::vector<Value> before = valuesOf(element, property);
    const Value value = sample(property, element->getPropertyValue(property));
    // Saves one property in a new record and marks it as changed; the mark is what `anyChanged`
    // looks for below.
    const auto save = [&] {
      auto record = element->createStorage();
      element->copyValue(record.get(), property->getIndex());
      record->setChanged(property->getIndex(), true);
      return record;
    };
    const auto fresh = save();
    give(element, property, value);
    const auto filled = save();
    // A look at an old value leaves the record as it was.
    EXPECT_EQ(valuesIn(fresh->getOldValue(property), property), before);

    element->copyStateFromStorage(fresh.get());
    EXPECT_EQ(valuesOf(element, property), before);
    // Has to follow the restore: only now does the element agree with the record, so that the mark
    // is dropped.
    fresh->revertUnchanged(element.get());
    EXPECT_FALSE(fresh->anyChanged());
    element->copyStateFromStorage(filled.get());
    EXPECT_TRUE(holds(element, property, value));
  });
}

TEST_F(Walk, ProxiesAndDeadElementsRefuseEverySetter) {
  forEachProperty([&](meta::Class type, meta::Property property) {
    if (property->isDerived()) return;
    const ModelElement element = create(type);
    const Value value = sample(property, element->getPropertyValue(property));
    // The proxy's id comes from the living element, so this precedes `destroy`.
    const ModelElement proxy = createProxy(model, type, element->getPersistentProxyId(false));
    if (!property->isMany()) {
      EXPECT_ERROR(give(proxy, property, value), "CannotModifyProxy");
    } else if (property->getType()->isClass()) {
      // Asking the proxy for the collection already fails, before anything could be added.
      EXPECT_ERROR(typed.access.at(property).collection(proxy), "CannotModifyProxy");
    }
    element.destroy();
    EXPECT_ERROR(give(element, property, value), "InvalidValue");
  });
}

TEST_F(Walk, DestroyingAnOwnerTakesItsChildrenAndSparesTheRest) {
  forEachProperty([&](meta::Class type, meta::Property property) {
    if (!property->getType()->isClass()) return;
    const ModelElement element = create(type);
    const Value value = sample(property);
    give(element, property, value);
    {
      const Transaction transaction = model.beginTransaction();
      element.destroy();
      // The handle turns empty if its element is gone: a child goes with its owner, while an
      // element that is merely referenced stays.
      EXPECT_EQ(!value.getValue<ModelElement>(), property->isComposite());
      EXPECT_FALSE(element->hasPropertyValue(property));
    }
    // The abandoned transaction revives the elements, and the old handles work again.
    EXPECT_TRUE(element && value.getValue<ModelElement>());
    EXPECT_TRUE(holds(element, property, value));
  });
}

TEST_F(Walk, EveryKeyedMapFollowsTheKeysOfItsElements) {
  // A set, because an inherited map is met once for each class that has it.
  std::unordered_set<meta::Property> maps;
  forEachProperty([&](meta::Class type, meta::Property property) {
    const meta::Property key = property->getQualifiedBy();
    if (!key || !property->isComposite()) return;
    maps.insert(property);
    const ModelElement owner = create(type);
    const auto& map =
        *static_cast<ElementMapCore*>(owner->getPropertyValue(property).getCollection());
    // The key is set before the child is added, so the map files it under that name from the
    // start.
    const auto add = [&](const char16_t* name) {
      const ModelElement child = sample(property).getValue<ModelElement>();
      typed.access.at(key).set(child, Value::of(name));
      give(owner, property, Value::of(child));
      return child;
    };
    const ModelElement a = add(u"a"), b = add(u"b");

    // Outside a transaction, taking a sibling's key is refused and the old key stays.
    EXPECT_ERROR(give(a, key, Value::of(u"b")), "UniquenessConstraint");
    EXPECT_TRUE(holds(a, key, Value::of(u"a")));
    {
      const Transaction transaction = model.beginTransaction();
      // The order matters: "a" has to be freed before `b` can take it.
      give(a, key, Value::of(u"c"));
      typed.access.at(key).set(b, Value::of(u"a"));
      EXPECT_EQ(map.findStored(u"c"), a);
      EXPECT_EQ(map.findStored(u"a"), b);
      // Iteration follows the keys, not the insertion: `b` now stands under "a" and `a` under "c".
      EXPECT_THAT(stored(map), ElementsAre(b, a));
      EXPECT_EQ(a.container(), owner);
    }
    // Undoing the change has to restore the index and the order along with the keys.
    EXPECT_EQ(map.findStored(u"a"), a);
    EXPECT_THAT(stored(map), ElementsAre(a, b));
  });
  EXPECT_EQ(maps.size(), 18U);
}

}  // namespace
}  // namespace model_test
