// The box in which reflection, builders and the generic interfaces pass a value of any type.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "kd/zero/meta/Elements.h"
#include "kd/zero/meta/StandardTypes.h"

struct qxArray_tag;

namespace kd::zero {

/// What a boxed value is, apart from its payload.
struct ValueMeta {
  ValueMeta() = default;
  ValueMeta(const meta::Type& valueType, ValueFlags valueKind) : type(valueType), kind(valueKind) {}
  /// That of a view of the property's collection.
  explicit ValueMeta(const meta::Property& viewed)
      : type(viewed->getType()), property(viewed), kind(viewed->getMultiplicity()) {}

  /// Marks a sequence or set whose payload is a standard container rather than a collection.
  void setUnmanaged() noexcept { managed = false; }

  meta::Type type;
  meta::Type secondType;
  meta::Property property;
  ValueFlags kind = ValueFlags::None;
  bool reflective = false;  ///< The payload is a `ReflectiveDataType`.
  bool managed = true;
};

/// How values of type `T` are boxed. A specialisation has:
///   static meta::Type type();
///   static bool accepts(const ValueMeta&);
///   static T read(const Value&);  // Of a value that was accepted.
///   static Value box(const meta::Type&, const T&);
template <class T>
struct ValueTraits;

/// The hash of a payload. Specialised where the standard hash will not do.
template <class Payload>
struct PayloadHash : services::hashers::KD0Hasher<Payload> {};

/// Holds nothing, a payload of its own, an element, or a live view of a collection.
class FUNDIX_EXPORT Value {
 public:
  using Extractor = std::vector<Value> (*)(const Value&);

  Value() = default;
  /// A value without payload, which reads as its type's zero value.
  explicit Value(const ValueMeta& meta) noexcept : m_meta(meta) {}
  /// A view. It keeps the collection's owner in memory.
  Value(const ValueMeta& meta, AbstractOwnedCollection& collection) noexcept;
  Value(const Value& other);
  Value(Value&& other) noexcept
      : m_meta(other.m_meta),
        m_functions(std::exchange(other.m_functions, nullptr)),
        m_cell(std::exchange(other.m_cell, {})),
        m_element(std::move(other.m_element)) {}
  Value& operator=(Value other) noexcept;
  ~Value() {
    if (m_functions && !m_functions->isInline) m_functions->deleter(m_cell.pointer);
  }

  /// An empty value of a type.
  static Value none(const meta::Type& type) noexcept { return Value({type, ValueFlags::None}); }
  /// Boxes `value` as the metamodel type that stands for `T`.
  template <class T>
  static Value of(const T& value) {
    return ValueTraits<T>::box(ValueTraits<T>::type(), value);
  }
  static Value of(const char16_t* text);
  /// A value of the enumeration `type`, whether or not a literal has this number. Any other type
  /// raises `CannotCastIncompatibleTypes`.
  static Value ofEnum(const meta::Type& type, std::int64_t number) {
    if (!internal::isEnumType(type)) none(type).raiseIncompatible();
    return withPayload({type, ValueFlags::Single}, static_cast<unsigned long>(number));
  }
  /// Boxes `value` as the property's type, which must be the one for `T`.
  template <class T>
  static Value createPrimitiveValue(const meta::Property& property, const T& value) {
    Value boxed = ValueTraits<T>::box(property->getType(), value);
    boxed.checkCompatible<T>();
    return boxed;
  }
  /// Typed by the element's own class, or by the property's type if it is empty or dead.
  template <ElementHandle T>
  static Value createElementValue(const meta::Property& property, const T& element) {
    return element ? of(element) : createPrimitiveValue(property, element);
  }

  /// Raises `CannotCastIncompatibleTypes` unless the value can be read as a `T`.
  template <class T>
  void checkCompatible() const {
    if (!ValueTraits<T>::accepts(m_meta)) raiseIncompatible();
  }
  template <class T>
  T getValue() const {
    checkCompatible<T>();
    return ValueTraits<T>::read(*this);
  }
  /// The element of a value whose class conforms to `type`, which is only known at run time.
  const ModelElement& getElement(const meta::Type& type) const;
  /// The collection that the value is a view of, or null.
  AbstractOwnedCollection* getCollection() const noexcept {
    return m_functions ? nullptr : static_cast<AbstractOwnedCollection*>(m_cell.pointer);
  }
  /// The single values of a sequence or set that was boxed with an extractor; else none.
  std::vector<Value> extract() const;

  const ValueMeta& getMeta() const noexcept { return m_meta; }
  const meta::Type& getType() const noexcept { return m_meta.type; }
  ValueFlags getKind() const noexcept { return m_meta.kind; }
  void setUnmanaged() noexcept { m_meta.setUnmanaged(); }

  bool operator==(const Value& other) const;
  std::size_t hash() const;

  // For specialisations of `ValueTraits`, which answer for `meta` and payload agreeing.

  template <class Payload, Extractor extractor = nullptr>
  static Value withPayload(const ValueMeta& meta, Payload payload) {
    Value value(meta);
    if constexpr (kIsInline<Payload>) {
      new (value.m_cell.bytes) Payload(payload);
    } else {
      value.m_cell.pointer = new Payload(std::move(payload));
    }
    value.m_functions = &kFunctions<Payload, extractor>;
    return value;
  }
  /// Null without a payload.
  template <class Payload>
  const Payload* payload() const noexcept {
    return std::launder(static_cast<const Payload*>(address()));
  }
  static Value withElement(const meta::Type& declaredType, const ModelElement& element);
  const ModelElement& element() const noexcept { return m_element; }
  [[noreturn]] void raiseIncompatible() const;

  template <class T>
  static void* genericCloner(void* payload) {
    return payload ? new T(*static_cast<const T*>(payload)) : nullptr;
  }
  template <class T>
  static void genericDeleter(void* payload) {
    delete static_cast<T*>(payload);
  }
  template <class T>
  static bool genericComparator(void* left, void* right) {
    if (!left || !right) return left == right;
    return *static_cast<const T*>(left) == *static_cast<const T*>(right);
  }
  template <class T>
  static unsigned long genericHasher(void* payload) {
    return PayloadHash<T>()(*static_cast<const T*>(payload));
  }
  /// The extractor for a standard container of boxable values.
  template <class Container>
  static std::vector<Value> typeMapperBasedExtractor(const Value& value) {
    using Traits = ValueTraits<typename Container::value_type>;
    std::vector<Value> items;
    if (const auto* const container = value.payload<Container>()) {
      items.reserve(container->size());
      for (const auto& item : *container) items.push_back(Traits::box(value.getType(), item));
    }
    return items;
  }

 private:
  struct Functions {
    bool isInline;
    void (*deleter)(void*);
    void* (*cloner)(void*);
    bool (*comparator)(void*, void*);
    unsigned long (*hasher)(void*);
    Extractor extractor;
  };

  union Cell {
    void* pointer = nullptr;
    std::byte bytes[sizeof(void*)];
  };

  template <class T>
  static constexpr bool kIsInline = std::is_scalar_v<T> && sizeof(T) <= sizeof(Cell);

  template <class T, Extractor extractor>
  static constexpr Functions kFunctions = {kIsInline<T>,      &genericDeleter<T>,
                                           &genericCloner<T>, &genericComparator<T>,
                                           &genericHasher<T>, extractor};

  void* address() const noexcept {
    if (!m_functions) return nullptr;
    return m_functions->isInline ? const_cast<std::byte*>(m_cell.bytes) : m_cell.pointer;
  }

  ValueMeta m_meta;
  const Functions* m_functions = nullptr;  // Null without a payload of its own.
  Cell m_cell;
  ModelElement m_element;  // The boxed element, or the owner of the viewed collection.
};

}  // namespace kd::zero

template <>
struct std::hash<kd::zero::Value> {
  std::size_t operator()(const kd::zero::Value& value) const { return value.hash(); }
};

#include "kd/zero/ValueTraits.h"  // IWYU pragma: export
