/*
 * Implements the one value type behind all host arrays. A variant holds the elements, and the
 * class ID tells which alternative is in use and how packed number bytes are to be read. The two
 * must agree, so readers check the class before they take an alternative out. An enumeration is an
 * int32 array under another class ID and a class name. Indexes are linear, so `reshape` changes
 * the dimensions and leaves the elements alone.
 */
#include "qx/Array.h"

#include <algorithm>

#include "fundix/Text.h"
#include "qx/Errors.h"

using namespace component_KORVA::catalog_array;

// The largest uint64, 2^64 - 1, needs 64 binary digits. With the 53 of a double, 2^53 + 1 would
// round to 2^53, and `exactly` would accept a changed number.
static_assert(std::numeric_limits<long double>::digits >= 64, "widened() must hold every int64");

qxArray_tag::qxArray_tag() noexcept = default;

// `width` counts the bytes of one number, 8 for a double, while `m_size` counts elements and is
// therefore 1.
qxArray_tag::qxArray_tag(qxClassID classID, const void* number, std::size_t width)
    : m_elements(std::in_place_type<Bytes>, static_cast<const char*>(number), width),
      m_size(1),
      m_classID(classID) {}

// Nothing checks `size` against the elements here; the factories must pass a matching count.
qxArray_tag::qxArray_tag(qxClassID classID, std::size_t size, Elements&& elements)
    : m_elements(std::move(elements)), m_size(size), m_classID(classID) {}

// The size is read from `m_elements` because `text` has been moved from by then. This relies on
// `m_elements` being declared before `m_size`.
qxArray_tag::qxArray_tag(std::u16string text)
    : m_elements(std::move(text)),
      m_size(std::get<std::u16string>(m_elements).size()),
      m_classID(qxClassID::Char) {}

// A null pointer counts as the empty text; building a string from it would be undefined.
qxArray_tag::qxArray_tag(const char16_t* text) : qxArray_tag(std::u16string(text ? text : u"")) {}
qxArray_tag::qxArray_tag(const std::string& text) : qxArray_tag(fz::i18n::utf8_to_ustring(text)) {}
qxArray_tag::qxArray_tag(const char* text) : qxArray_tag(std::string(text ? text : "")) {}

qxArray_tag::qxArray_tag(const qxArray_tag&) = default;

// Moving a variant keeps its alternative, and moving a size leaves the old number behind. The
// exchanges therefore reset `other` to no bytes, size 0 and class double, which agree with each
// other.
qxArray_tag::qxArray_tag(qxArray_tag&& other) noexcept
    : m_elements(std::exchange(other.m_elements, {})),
      m_size(std::exchange(other.m_size, 0)),
      m_dimensions(std::move(other.m_dimensions)),
      m_className(std::exchange(other.m_className, {})),
      m_classID(std::exchange(other.m_classID, qxClassID::Double)) {}

// The argument is already a separate value, copied or moved by the caller, so self-assignment
// works and a failed copy leaves this array untouched.
qxArray_tag& qxArray_tag::operator=(qxArray_tag other) noexcept {
  m_elements = std::move(other.m_elements);
  m_size = other.m_size;
  m_dimensions = std::move(other.m_dimensions);
  m_className = other.m_className;
  m_classID = other.m_classID;
  return *this;
}

qxArray_tag::~qxArray_tag() = default;

qxArray qxArray_tag::strings(std::vector<std::u16string> texts) {
  const std::size_t size = texts.size();
  return {qxClassID::String, size, std::move(texts)};
}

qxArray qxArray_tag::cells(std::vector<qxArray> cells) {
  const std::size_t size = cells.size();
  return {qxClassID::Cell, size, std::move(cells)};
}

qxArray qxArray_tag::structure(std::vector<Field> fields) {
  // One structure without fields still has size 1, which `structures` could not work out from an
  // empty list of values.
  if (fields.empty()) return {qxClassID::Structure, 1, Structures{}};
  std::vector<std::string> names;
  std::vector<qxArray> values;
  for (Field& field : fields) {
    names.push_back(std::move(field.first));
    values.push_back(std::move(field.second));
  }
  return structures(std::move(names), std::move(values));
}

qxArray qxArray_tag::structures(std::vector<std::string> fieldNames, std::vector<qxArray> values) {
  for (auto name = fieldNames.begin(); name != fieldNames.end(); ++name) {
    // Searches only the names before this one, so any hit is a duplicate: in a, b, a the third
    // name finds the first.
    if (std::find(fieldNames.begin(), name, *name) != name) qxErrMsgId(key_InvalidField(*name));
  }
  const std::size_t size = fieldNames.empty() ? 0 : values.size() / fieldNames.size();
  // The division rounds down, so this catches a remainder: 5 values for 2 names give size 2, and 2
  // * 2 is not 5. Without names, any value at all is an error.
  if (size * fieldNames.size() != values.size()) qxErrMsgId(key_WrongShape());
  return {qxClassID::Structure, size, Structures{std::move(fieldNames), std::move(values)}};
}

qxArray qxArray_tag::objects(std::string_view className, std::vector<qx::ObjectRef> objects) {
  const std::size_t size = objects.size();
  qxArray array{qxClassID::Object, size, std::move(objects)};
  array.m_className = className;
  return array;
}

// Only the label changes; elements and dimensions stay as they were, and `underlying` turns it
// back.
qxArray qxArray_tag::enumeration(std::string_view className, qxArray int32s) {
  int32s.require(qxClassID::Int32);
  int32s.m_classID = qxClassID::Enumeration;
  int32s.m_className = className;
  return int32s;
}

std::string_view qxArray_tag::className() const noexcept {
  return m_className.empty() ? qx::nameOf(m_classID) : m_className;
}

bool qxArray_tag::isNumeric() const noexcept {
  // Enumerations are stored as bytes too, so the alternative alone does not decide.
  return std::holds_alternative<Bytes>(m_elements) && m_classID != qxClassID::Enumeration;
}

bool qxArray_tag::isText() const noexcept {
  return m_classID == qxClassID::Char || m_classID == qxClassID::String ||
         m_classID == qxClassID::Cell;
}

std::vector<std::size_t> qxArray_tag::dimensions() const {
  if (!m_dimensions.empty()) return m_dimensions;
  // Without `reshape` the array is a row: 5 elements give 1 by 5, and none give 0 by 0.
  return {std::min<std::size_t>(m_size, 1), m_size};
}

void qxArray_tag::reshape(std::vector<std::size_t> dimensions) {
  std::size_t size = 1;
  for (const std::size_t extent : dimensions) {
    // A wrapped product could match `m_size` by chance. The members are set only after all checks,
    // so a failure leaves the old dimensions.
    if (__builtin_mul_overflow(size, extent, &size)) qxErrMsgId(key_WrongShape());
  }
  if (dimensions.size() < 2 || size != m_size) qxErrMsgId(key_WrongShape());
  m_dimensions = std::move(dimensions);
}

std::optional<std::u16string> qxArray_tag::asText() const {
  // Comes before the size check because `m_size` counts characters here, and empty text is still a
  // text.
  if (m_classID == qxClassID::Char) return std::get<std::u16string>(m_elements);
  if (m_size != 1) return std::nullopt;
  if (m_classID == qxClassID::String) return std::get<std::vector<std::u16string>>(m_elements)[0];
  // Unwraps a single level: a cell directly inside this cell gives nothing, so the recursion ends
  // after one step.
  if (m_classID == qxClassID::Cell && cell(0).m_classID != qxClassID::Cell) return cell(0).asText();
  return std::nullopt;
}

std::optional<std::vector<std::u16string>> qxArray_tag::asTexts() const {
  if (!isText()) return std::nullopt;
  if (m_classID == qxClassID::String) return std::get<std::vector<std::u16string>>(m_elements);

  std::vector<std::u16string> texts;
  if (m_classID == qxClassID::Char) {
    if (m_size > 0) texts.push_back(text());
    return texts;
  }
  for (const qxArray& cell : std::get<std::vector<qxArray>>(m_elements)) {
    std::optional<std::u16string> text = cell.asText();
    // One element without a text makes the whole answer nothing; no partial list is returned.
    if (!text) return std::nullopt;
    texts.push_back(std::move(*text));
  }
  return texts;
}

std::u16string qxArray_tag::text() const {
  std::optional<std::u16string> text = asText();
  if (!text) qxErrMsgId(key_WrongClass(className(), "one text"));
  return std::move(*text);
}

const qxArray& qxArray_tag::cell(std::size_t index) const {
  // Checks class and index first, so that the `std::get` below finds its alternative and the index
  // is in range.
  require(qxClassID::Cell, index);
  return std::get<std::vector<qxArray>>(m_elements)[index];
}

const std::vector<std::string>& qxArray_tag::fieldNames() const {
  require(qxClassID::Structure);
  return std::get<Structures>(m_elements).fieldNames;
}

const qxArray& qxArray_tag::field(std::string_view name, std::size_t index) const {
  require(qxClassID::Structure, index);
  const auto& [names, values] = std::get<Structures>(m_elements);
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) qxErrMsgId(key_InvalidField(name));
  // The values lie structure by structure: with the fields a, b, c, field b of index 2 is at 2 * 3
  // + 1 = 7.
  return values[index * names.size() + static_cast<std::size_t>(found - names.begin())];
}

const qx::ObjectRef& qxArray_tag::object(std::size_t index) const {
  require(qxClassID::Object, index);
  return std::get<std::vector<qx::ObjectRef>>(m_elements)[index];
}

qxArray qxArray_tag::underlying() const {
  require(qxClassID::Enumeration);
  qxArray int32s = *this;
  int32s.m_classID = qxClassID::Int32;
  int32s.m_className = {};
  return int32s;
}

bool qxArray_tag::Structures::operator==(const Structures& other) const {
  return fieldNames == other.fieldNames && values == other.values;
}

bool qxArray_tag::operator==(const qxArray_tag& other) const {
  // Compares `dimensions()` and not `m_dimensions`, so a row of 3 equals one explicitly reshaped
  // to 1 by 3. The class name keeps enumerations of different classes apart even if their numbers
  // agree.
  return m_classID == other.m_classID && m_className == other.m_className &&
         dimensions() == other.dimensions() && m_elements == other.m_elements;
}

void qxArray_tag::require(qxClassID classID) const {
  if (m_classID != classID) qxErrMsgId(key_WrongClass(className(), qx::nameOf(classID)));
}

void qxArray_tag::require(qxClassID classID, std::size_t index) const {
  // The class goes first, so an array of the wrong class reports that and not its index.
  require(classID);
  if (index >= m_size) qxErrMsgId(key_IndexOutOfRange(index, m_size));
}

long double qxArray_tag::widened(std::size_t index) const {
  switch (m_classID) {
    case qxClassID::Logical: return at<bool>(index) ? 1 : 0;
    case qxClassID::Int8: return at<std::int8_t>(index);
    case qxClassID::UInt8: return at<std::uint8_t>(index);
    case qxClassID::Int16: return at<std::int16_t>(index);
    case qxClassID::UInt16: return at<std::uint16_t>(index);
    case qxClassID::Int32: return at<std::int32_t>(index);
    case qxClassID::UInt32: return at<std::uint32_t>(index);
    case qxClassID::Int64: return at<std::int64_t>(index);
    case qxClassID::UInt64: return at<std::uint64_t>(index);
    // Meant for double. Any class without numbers also ends up here, and `at` raises the error for
    // it.
    default: return at<double>(index);
  }
}
