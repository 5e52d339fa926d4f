#include "kd/zero/hb/StandardMarshalers.h"

#include "hobj/factory/Property.h"
#include "kd/zero/hb/HostObjects.h"

namespace kd::zero::hb {
namespace {

/// Takes numbers of any class. What is no number that fits exactly raises `InvalidValue`.
template <qx::Number T>
class NumberMarshaler final : public ValueMarshaler {
 public:
  NumberMarshaler() : ValueMarshaler(ValueTraits<T>::type(), qx::nameOf(qx::classOf<T>())) {}

  qxArray fromValueVector(const std::vector<Value>& values) const override {
    std::vector<T> numbers;
    numbers.reserve(values.size());
    for (const Value& value : values) numbers.push_back(value.getValue<T>());
    return qxArray::numbers(numbers);
  }

  qxArray toQxArrayTyped(const Value& value) const override {
    if (value.getKind() == ValueFlags::None) return qxArray::numbers<T>({});
    return value.getValue<T>();
  }

  Value fromQxArrayTyped(const qxArray& array) const override {
    return qxIsEmpty(array) ? Value::none(getType()) : numberAt(array, 0);
  }

  std::vector<Value> toValueVector(const qxArray& array) const override {
    std::vector<Value> values;
    values.reserve(hostArrayNumel(array));
    for (std::size_t i = 0; i < hostArrayNumel(array); ++i) values.push_back(numberAt(array, i));
    return values;
  }

  bool isCorrectType(const qxArray* array) const override {
    return ValueMarshaler::isCorrectType(array) || (array && array->isNumeric());
  }

 private:
  Value numberAt(const qxArray& array, std::size_t index) const {
    const std::optional<T> number = array.exactly<T>(index);
    if (!number) reportException(kd0::messages::InvalidValue());
    return ValueTraits<T>::box(getType(), *number);
  }
};

/// The host has no unset text: both an unset value and an empty array are the empty text.
class TextMarshaler final : public ValueMarshaler {
 public:
  TextMarshaler() : ValueMarshaler(meta::StandardTypes::stringMeta(), hobj::kTextType) {}

  qxArray fromValueVector(const std::vector<Value>& values) const override {
    std::vector<std::u16string> texts;
    texts.reserve(values.size());
    for (const Value& value : values) texts.push_back(value.getValue<std::u16string>());
    return qxArray::strings(std::move(texts));
  }

  qxArray toQxArrayTyped(const Value& value) const override {
    if (value.getKind() == ValueFlags::None) return createEmptyHostValue(hostClass());
    return qxCreateString_UTF16(value.getValue<std::u16string>());
  }

  Value fromQxArrayTyped(const qxArray& array) const override {
    return Value::of(hobj::factory::extractString(array));
  }

  std::vector<Value> toValueVector(const qxArray& array) const override {
    if (qxIsEmpty(array)) return {};
    const auto texts = array.asTexts();
    if (!texts) refuse();
    std::vector<Value> values;
    values.reserve(texts->size());
    for (const std::u16string& text : *texts) values.push_back(Value::of(text));
    return values;
  }

  bool isCorrectType(const qxArray* array) const override {
    return array && (qxIsEmpty(*array) || array->isText());
  }
};

/// The host is given a copy. A box only borrows its array, which must outlive it, and which whoever
/// stores it copies. No array and the plain empty array stand for each other.
class ArrayMarshaler final : public ValueMarshaler {
 public:
  ArrayMarshaler() : ValueMarshaler(meta::StandardTypes::qxArrayMeta(), hobj::kAnyType) {}

  qxArray toQxArrayTyped(const Value& value) const override {
    const qxArray* array = value.getValue<zqboost::optional<qxArray*>>().value_or(nullptr);
    return array ? *array : qxArray();
  }

  Value fromQxArrayTyped(const qxArray& array) const override {
    return Value::of(array == qxArray() ? nullptr : const_cast<qxArray*>(&array));
  }

  Value fromQxArray(const qxArray& array) const override { return fromQxArrayTyped(array); }
  /// There are no lists of arrays, and the boxes would have nothing to borrow.
  std::vector<Value> toValueVector(const qxArray&) const override { refuse(); }
  bool isCorrectType(const qxArray* array) const override { return array != nullptr; }
};

}  // namespace

std::vector<std::shared_ptr<const ValueMarshaler>> makeStandardMarshalers() {
  return {std::make_shared<NumberMarshaler<bool>>(),
          std::make_shared<TextMarshaler>(),
          std::make_shared<NumberMarshaler<double>>(),
          std::make_shared<NumberMarshaler<std::int32_t>>(),
          std::make_shared<NumberMarshaler<std::int64_t>>(),
          std::make_shared<NumberMarshaler<std::uint64_t>>(),
          std::make_shared<NumberMarshaler<std::uint32_t>>(),
          std::make_shared<ArrayMarshaler>()};
}

}  // namespace kd::zero::hb
