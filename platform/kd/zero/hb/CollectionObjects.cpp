/*
 * Defines the host classes for collections and hands out the objects that belong to them.
 * announceCollection picks a class name by the collection's kind, and announceAs binds the
 * collection's address to an object of that class. A later method call enters through the wrapper
 * made in addQuery, which turns the handle back into the collection, checks the owner and runs the
 * body on an Access. Changes pass through addChange first, which puts a transaction around the
 * body. The owner's reference count ties the two ends together: announceAs raises it and
 * releaseBinding lowers it.
 */
#include "kd/zero/hb/CollectionObjects.h"

#include <stdexcept>

#include "hobj/factory/BindingRegistry.h"
#include "hobj/factory/ClassInfo.h"
#include "hobj/factory/Method.h"
#include "hobj/factory/Property.h"
#include "kd/zero/hb/CollectionAccess.h"
#include "kd/zero/hb/HostObjects.h"

namespace kd::zero::hb {
namespace {

using namespace hobj::factory;

constexpr std::string_view kSequenceClass = "kd.zero.Sequence";
constexpr std::string_view kMapClass = "kd.zero.Map";
constexpr std::string_view kMultimapClass = "kd.zero.Multimap";
constexpr std::string_view kPrimitiveSequenceClass = "kd.zero.PrimitiveSequence";
constexpr std::string_view kPrimitiveMapClass = "kd.zero.PrimitiveAssociativeCollection";

qxArray announceAs(AbstractOwnedCollection& collection, std::string_view className) {
  const ModelElement owner = impl::validateSelfPointer(ModelElement(collection.getOwner()));
  bool newBinding = false;
  // The address is bound as an AbstractOwnedCollection pointer. The wrapper in addQuery and
  // releaseBinding get it back as void* and must cast it to that same type before any other.
  qxArray object =
      basic::BindingRegistry::announce(&collection, hobj::internHostName(className), newBinding);
  // One reference for each binding, not for each call: announcing a collection again while it is
  // bound adds none, because releaseBinding gives back only one.
  if (newBinding) owner.addRef();
  return object;
}

std::size_t indexFrom(const qxArray& array) {
  // The count is checked first, so an empty array or one of several elements raises InvalidValue
  // instead of being read.
  const auto index = hostArrayNumel(array) == 1 ? array.exactly<std::uint64_t>() : std::nullopt;
  if (!index) reportException(kd0::messages::InvalidValue());
  return *index;
}

/// The host class of one kind of collection. `Access` is one of those in CollectionAccess.h.
template <class Access>
class CollectionClass final : public HandleClassInfo {
 public:
  using Define = void (CollectionClass::*)(hobj::HCSClass&) const;

  CollectionClass(std::string_view name, std::string_view superclass, Define define)
      : HandleClassInfo(name), m_superclass(superclass), m_define(define) {}

  void defineMembers(hobj::HCSClass& hostClass, const hobj::HCSClient*) override {
    // The derived class inherits the members of the set class, so defineSequence and defineMap add
    // only their own.
    hostClass.setSuperclass(hobj::internHostName(m_superclass));
    (this->*m_define)(hostClass);
  }

  void defineSet(hobj::HCSClass& to) const {
    addQuery(to, "size", 0, [](Access& self, Inputs) { return self.size(); });
    addQuery(to, "contains", 1, [](Access& self, Inputs in) { return self.contains(in[0]); });
    addQuery(to, "toArray", 0, [](Access& self, Inputs) { return self.toArray(); });
    addChange(to, "add", 1, [](Access& self, Inputs in) { self.add(in[0]); });
    addChange(to, "remove", 1, [](Access& self, Inputs in) {
      // The entries are converted once, before the first removal, so removing does not disturb the
      // loop.
      for (const auto& entry : self.entriesOf(in[0])) self.collection.genericRemove(entry);
    });
    addChange(to, "clear", 0, [](Access& self, Inputs) { self.clear(); });
  }

  void defineSequence(hobj::HCSClass& to) const {
    addQuery(to, "at", 1, [](Access& self, Inputs in) {
      return self.toHost(self.sequence().genericAt(indexFrom(in[0])));
    });
    addChange(to, "insert", 2, [](Access& self, Inputs in) {
      std::size_t index = indexFrom(in[1]);
      for (const auto& entry : self.entriesOf(in[0])) {
        const std::size_t before = self.size();
        self.sequence().genericInsert(entry, index);
        // Advances by the growth in size, not by one, so that an entry that adds nothing leaves no
        // gap. Inserting A, B and C at 2, where B does not change the size, puts A at 2 and then C
        // at 3.
        index += self.size() - before;
      }
    });
    addChange(to, "removeAt", 1,
              [](Access& self, Inputs in) { self.sequence().genericRemoveAt(indexFrom(in[0])); });
  }

  void defineMap(hobj::HCSClass& to) const {
    addQuery(to, "keys", 0, [](Access& self, Inputs) {
      return marshalerOf(self.map().getQualifierType())->fromValueVector(self.map().genericKeys());
    });
    addQuery(to, "getByKey", 1, [](Access& self, Inputs in) {
      // The key is read by the qualifier's type, which is separate from the type of the
      // collection's entries.
      const Value key = marshalerOf(self.map().getQualifierType())->fromQxArrayTyped(in[0]);
      return self.toHost(self.map().genericGet(key));
    });
  }

 private:
  template <class Body>
  void addQuery(hobj::HCSClass& to, const char* name, std::size_t inputCount, Body body,
                std::string_view outputType = hobj::kAnyType) const {
    hobj::HCSMethodSignature signature{.outputType = std::string(outputType),
                                       .inputTypes = {getFullName()}};
    // The first input is the object itself, so insert, with an inputCount of 2, declares three
    // inputs.
    signature.inputTypes.resize(1 + inputCount, std::string(hobj::kAnyType));
    // Body and class name are captured by value, because the host calls the target long after
    // addQuery has returned.
    const auto target = [body, className = to.getInternedName()](Inputs inputs) -> qxArray {
      auto* const collection = impl::validateSelfPointer(
          static_cast<AbstractOwnedCollection*>(omCastArrayElement(inputs[0], 0, className)));
      // Needed on each call: the binding keeps the owner in memory, but the element may have died
      // since it was announced.
      impl::validateSelfPointer(ModelElement(collection->getOwner()));
      // The downcast holds because each overload of announceCollection uses only class names
      // registered with the matching Access.
      Access self{static_cast<typename Access::Collection&>(*collection)};
      try {
        // The object is cut off here, so a body finds its first argument at in[0].
        return body(self, inputs.subspan(1));
      } catch (const std::out_of_range&) {
        reportException(kd0::messages::InvalidValue());
      }
    };
    to.addMethod(impl::MethodImpl::overFunction(name, {MethodAttributes::kTakesObject},
                                                std::move(signature), target));
  }

  template <class Body>
  void addChange(hobj::HCSClass& to, const char* name, std::size_t inputCount, Body body) const {
    const auto inOneTransaction = [body](Access& self, Inputs inputs) {
      // A proxy owner is refused before the operation opens.
      self.collection.getOwner()->checkNotProxy();
      AbstractOwnedCollection::Operation operation(self.collection);
      body(self, inputs);
      // Reached only if the body returns. An exception at a later entry skips the commit for the
      // earlier ones too.
      operation.commit();
      return qxArray();
    };
    addQuery(to, name, inputCount, inOneTransaction, "");
  }

  void releaseBinding(void* instance) const noexcept override {
    static_cast<AbstractOwnedCollection*>(instance)->getOwner()->removeRef();
  }

  // A view of the caller's text, which must outlive this object; addFamily is given constants.
  std::string_view m_superclass;
  Define m_define;
};

template <class Access>
void addFamily(hobj::HCSPackage& package, std::string_view set, std::string_view sequence,
               std::string_view map) {
  using Class = CollectionClass<Access>;
  package.addClass(std::make_unique<Class>(set, "", &Class::defineSet));
  package.addClass(std::make_unique<Class>(sequence, set, &Class::defineSequence));
  package.addClass(std::make_unique<Class>(map, set, &Class::defineMap));
}

}  // namespace

// The kinds are asked in turn, and what is no sequence, map or multimap is announced as a set.
qxArray announceCollection(ReferenceCollection& collection) {
  const GenericCollectionInterface* const generic = collection.getGenericInterface();
  if (generic->isSequenceInterface()) return announceAs(collection, kSequenceClass);
  if (generic->isMapInterface()) return announceAs(collection, kMapClass);
  return announceAs(collection, generic->isMultimapInterface() ? kMultimapClass : kSetClass);
}

qxArray announceCollection(AbstractPrimitiveCollection& collection) {
  switch (collection.getKind()) {
    case AbstractPrimitiveCollection::SEQUENCE:
      return announceAs(collection, kPrimitiveSequenceClass);
    case AbstractPrimitiveCollection::MAP: return announceAs(collection, kPrimitiveMapClass);
    default: return announceAs(collection, kPrimitiveSetClass);
  }
}

// Gives an array of the present contents, where announceCollection gives a live view.
qxArray announceContents(ReferenceCollection& collection) {
  return ElementAccess{collection}.toArray();
}

void addCollectionClasses(hobj::HCSPackage& package) {
  addFamily<ElementAccess>(package, kSetClass, kSequenceClass, kMapClass);
  addFamily<PrimitiveAccess>(package, kPrimitiveSetClass, kPrimitiveSequenceClass,
                             kPrimitiveMapClass);
  // A multimap's generic interface has no keys, so the host sees the members of a set.
  using Class = CollectionClass<ElementAccess>;
  package.addClass(std::make_unique<Class>(kMultimapClass, "", &Class::defineSet));
}

}  // namespace kd::zero::hb
