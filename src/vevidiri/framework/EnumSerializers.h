// The property serializers of an enumeration `E`, one for each text form.
#pragma once

#include <memory>

#include "kd/zero/meta/PropertySerializerRegistry.h"
#include "vevidiri/framework/EnumBoxing.h"
#include "vevidiri/framework/EnumTextForm.h"

namespace kd::zero::meta {

/// A value or a type other than `E`'s raises `CannotCastIncompatibleTypes`.
template <class E>
class DefaultPropertySerializer : public PropertySerializer {
 public:
  explicit DefaultPropertySerializer(const Enum& type) noexcept : m_enum(type) {}

  std::u16string serializeValue(const Value& value) const override {
    return serializeEnumValue(value.getValue<E>());
  }
  // The text is parsed before the type is checked, so unreadable text is reported ahead of a wrong
  // type.
  Value parseValue(const std::u16string& text, const Type& type) const override {
    return box(parseEnumValue(text), type);
  }
  /// No text stands for an absent value, not even the empty one.
  Value parseOptionalValue(const std::u16string& text, const Type& type) const override {
    return parseValue(text, type);
  }
  // The way to get an absent value, since parsing does not yield one.
  Value createEmptyOptionalValue(const Type& type) const override { return Value::none(type); }
  /// The number 0, whether or not a literal has it.
  Value createDefaultValue(const Type& type) const override { return box(E(), type); }

  // Keeps the order and any duplicates.
  Value combineAsUnmanagedSequenceValue(const Type& type,
                                        const std::vector<Value>& values) const override {
    return combineValues<std::vector<E>>(type, values);
  }
  // The set sorts by number and drops duplicates: the values 2, 0, 2 are boxed as 0, 2.
  Value combineAsUnmanagedSetValue(const Type& type,
                                   const std::vector<Value>& values) const override {
    return combineValues<std::set<E>>(type, values);
  }

  // These two are all that a text form has to supply. The functions above wrap them in boxing and
  // type checks.
  virtual std::u16string serializeEnumValue(const E& value) const = 0;
  virtual E parseEnumValue(const std::u16string& text) const = 0;

 protected:
  // Used for the text alone; boxes take the type that the caller passes.
  Enum m_enum;

 private:
  // The box takes `type` as given and is checked afterwards, so one under a foreign type raises
  // here and does not reach the caller.
  static Value box(E value, const Type& type) {
    Value boxed = ValueTraits<E>::box(type, value);
    boxed.checkCompatible<E>();
    return boxed;
  }
};

// `TextForm` needs a static `write` from enumeration and number to text, and a static `read` for
// the way back.
template <class E, class TextForm>
class EnumPropertySerializer final : public DefaultPropertySerializer<E> {
 public:
  using DefaultPropertySerializer<E>::DefaultPropertySerializer;

  std::u16string serializeEnumValue(const E& value) const override {
    // A box holds 64 bits but the text form takes 32, so the enumerators of `E` must fit into a
    // signed 32-bit number.
    return TextForm::write(this->m_enum, static_cast<std::int32_t>(value));
  }
  E parseEnumValue(const std::u16string& text) const override {
    return static_cast<E>(TextForm::read(this->m_enum, text));
  }
};

template <class E>
using EnumPropertySerializerAsName = EnumPropertySerializer<E, EnumNameForm>;
template <class E>
using EnumPropertySerializerAsValue = EnumPropertySerializer<E, EnumValueForm>;
template <class E>
using EnumPropertySerializerAsPublicId = EnumPropertySerializer<E, EnumPublicIdForm>;

// Hands the registry three separate serializers for one type, told apart by the last argument.
// `type` must be that of `E`: nothing here compares them, and a mismatch would look texts up in
// the wrong enumeration.
template <class E>
void registerEnumSerializers(PropertySerializerRegistry& registry, const Enum& type) {
  using std::make_unique;
  registry.registerPropertySerializer(type, make_unique<EnumPropertySerializerAsName<E>>(type), "");
  registry.registerPropertySerializer(type, make_unique<EnumPropertySerializerAsValue<E>>(type),
                                      "ID");
  registry.registerPropertySerializer(type, make_unique<EnumPropertySerializerAsPublicId<E>>(type),
                                      "PublicID");
}

}  // namespace kd::zero::meta
