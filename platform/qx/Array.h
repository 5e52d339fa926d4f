// Every value of the host language is an array: of numbers, characters, strings, other arrays,
// structures, objects or enumeration literals.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "qx/ClassID.h"
#include "qx/Fwd.h"
#include "qx/Object.h"

/// A value that owns its elements; a single number needs no allocation. Indexes start at 0 and run
/// through all dimensions. Every access checks class and bounds, and raises an error of the
/// catalogue "KORVA:array".
struct FUNDIX_EXPORT qxArray_tag {
 public:
  using Field = std::pair<std::string, qxArray>;

  /// The empty array: 0 by 0, of class double.
  qxArray_tag() noexcept;
  template <qx::Number T>
  qxArray_tag(T number) : qxArray_tag(qx::classOf<T>(), &number, sizeof(T)) {}
  /// A row of characters; 0 by 0 for the empty text. 8-bit text is UTF-8.
  qxArray_tag(std::u16string text);
  qxArray_tag(const char16_t* text);
  qxArray_tag(const std::string& text);
  qxArray_tag(const char* text);

  qxArray_tag(const qxArray_tag& other);
  /// Leaves `other` empty.
  qxArray_tag(qxArray_tag&& other) noexcept;
  qxArray_tag& operator=(qxArray_tag other) noexcept;
  ~qxArray_tag();

  // These make rows, or 0 by 0 of no elements. A class name must outlive the array and its copies.
  template <qx::Number T>
  static qxArray numbers(const std::vector<T>& numbers);
  static qxArray strings(std::vector<std::u16string> texts);
  static qxArray cells(std::vector<qxArray> cells);
  static qxArray structure(std::vector<Field> fields);
  /// `values` holds the fields of the first structure, then those of the second, and so on.
  static qxArray structures(std::vector<std::string> fieldNames, std::vector<qxArray> values);
  static qxArray objects(std::string_view className, std::vector<qx::ObjectRef> objects);
  static qxArray enumeration(std::string_view className, qxArray int32s);

  qxClassID classID() const noexcept { return m_classID; }
  /// The name of the class of the objects or literals, else that of the built-in class.
  std::string_view className() const noexcept;
  /// Logical, double or one of the integer classes.
  bool isNumeric() const noexcept;
  /// Characters or strings, or a cell array, which is how the host writes a list of texts.
  bool isText() const noexcept;

  /// The number of elements: the product of the dimensions.
  std::size_t size() const noexcept { return m_size; }
  std::vector<std::size_t> dimensions() const;
  /// Lays the same elements out in two or more other dimensions.
  void reshape(std::vector<std::size_t> dimensions);

  /// An element of an array of exactly `T`'s class.
  template <qx::Number T>
  T at(std::size_t index = 0) const;
  /// An element of any numeric class as a `T`; nothing if that would change its value or if the
  /// array is not numeric. Every number but NaN is a `bool`: true unless it is zero.
  template <qx::Number T>
  std::optional<T> exactly(std::size_t index = 0) const;

  /// The text of characters, of one string, or of one cell that holds either. Else nothing.
  std::optional<std::u16string> asText() const;
  /// The texts of strings or of cells that each hold a text; characters are one text, or none when
  /// there are none. Else nothing.
  std::optional<std::vector<std::u16string>> asTexts() const;
  /// `asText`, for an array that must be one text.
  std::u16string text() const;

  const qxArray& cell(std::size_t index) const;
  const std::vector<std::string>& fieldNames() const;
  const qxArray& field(std::string_view name, std::size_t index = 0) const;
  const qx::ObjectRef& object(std::size_t index = 0) const;
  /// The `int32` array of the values of an enumeration array's literals.
  qxArray underlying() const;

  /// The same class, dimensions and elements. Numbers compare bit by bit, so NaN equals itself.
  bool operator==(const qxArray_tag& other) const;

 private:
  /// Numbers, packed. A string, because it keeps a few bytes without allocating.
  using Bytes = std::string;
  struct Structures {
    std::vector<std::string> fieldNames;
    std::vector<qxArray> values;
    bool operator==(const Structures&) const;
  };
  using Elements = std::variant<Bytes, std::u16string, std::vector<std::u16string>,
                                std::vector<qxArray>, Structures, std::vector<qx::ObjectRef>>;

  qxArray_tag(qxClassID classID, const void* number, std::size_t width);
  qxArray_tag(qxClassID classID, std::size_t size, Elements&& elements);

  void require(qxClassID classID) const;
  void require(qxClassID classID, std::size_t index) const;
  /// Wide enough for every value of every numeric class.
  long double widened(std::size_t index) const;

  Elements m_elements;
  std::size_t m_size = 0;
  /// Only after `reshape`.
  std::vector<std::size_t> m_dimensions;
  std::string_view m_className;
  qxClassID m_classID = qxClassID::Double;
};

template <qx::Number T>
qxArray qxArray_tag::numbers(const std::vector<T>& numbers) {
  Bytes bytes;
  bytes.reserve(numbers.size() * sizeof(T));
  for (const T number : numbers) bytes.append(reinterpret_cast<const char*>(&number), sizeof(T));
  return {qx::classOf<T>(), numbers.size(), std::move(bytes)};
}

template <qx::Number T>
T qxArray_tag::at(std::size_t index) const {
  if (m_classID != qx::classOf<T>() || index >= m_size) require(qx::classOf<T>(), index);
  T number;
  std::memcpy(&number, std::get<Bytes>(m_elements).data() + index * sizeof(T), sizeof(T));
  return number;
}

template <qx::Number T>
std::optional<T> qxArray_tag::exactly(std::size_t index) const {
  if (m_classID == qx::classOf<T>()) return at<T>(index);
  if (!isNumeric()) return std::nullopt;

  const long double number = widened(index);
  if constexpr (std::is_same_v<T, bool>) {
    if (number == 0) return false;
    if (number < 0 || number > 0) return true;
  } else if (number >= std::numeric_limits<T>::lowest() &&
             number <= std::numeric_limits<T>::max() && static_cast<T>(number) == number) {
    return static_cast<T>(number);
  }
  return std::nullopt;
}

inline qxArray qxCreateString(const std::string& utf8) { return utf8; }
inline qxArray qxCreateString_UTF16(std::u16string text) { return text; }
inline bool qxIsEmpty(const qxArray& array) noexcept { return array.size() == 0; }
/// Whether the array is of exactly that class; a subclass does not count.
inline bool qxIsClass(const qxArray& array, std::string_view className) noexcept {
  return array.className() == className;
}
