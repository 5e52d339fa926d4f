/*
 * Lets plain functions serve as host properties. `adaptProperty` wraps a read function and an
 * optional write function in a getter and a setter, which `PropertyImpl` owns and forwards to. The
 * getter also names the host type, which is looked up once, at construction.
 */
#include "hobj/factory/Property.h"

#include <utility>

#include "hobj/Errors.h"
#include "qx/Array.h"

namespace hobj::factory {

using namespace component_KORVA::catalog_class;

std::u16string extractString(const HCSValue& value) {
  // The empty array is tested first, so `text()` is asked only of a value that has content.
  return qxIsEmpty(value) ? std::u16string() : value.text();
}

namespace impl {
namespace {

class AdaptedClassGetter final : public Getter {
 public:
  // The name is copied into a string, so the caller's view need not outlive the call.
  AdaptedClassGetter(std::string_view hostType, ReadFunction read)
      : m_hostType(hostType), m_read(std::move(read)) {}

  HCSValue get(HCSInterface& object) const override { return m_read(object); }
  std::string_view getHostTypeName() const override { return m_hostType; }

 private:
  std::string m_hostType;
  ReadFunction m_read;
};

class AdaptedClassSetter final : public Setter {
 public:
  AdaptedClassSetter(std::string_view hostType, WriteFunction write)
      : m_hostType(hostType), m_write(std::move(write)) {}

  void set(HCSInterface& object, const HCSValue& value) const override { m_write(object, value); }
  std::string_view getHostTypeName() const override { return m_hostType; }

 private:
  std::string m_hostType;
  WriteFunction m_write;
};

}  // namespace

void refuseSelfPointer() { qxErrMsgId(key_InvalidHandle()); }

PropertyImplBase::PropertyImplBase(std::string name, std::uint32_t attributeWord)
    : m_name(std::move(name)), m_attributeWord(attributeWord) {}

// The type is read through `m_getter`, as the parameter has been moved from by then. `m_getter`
// must therefore stay declared before `m_type`, and a getter is required.
PropertyImpl::PropertyImpl(std::string name, std::uint32_t attributeWord,
                           std::unique_ptr<Getter> getter, std::unique_ptr<Setter> setter)
    : PropertyImplBase(std::move(name), attributeWord),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_type(HCSTypeRepository::getDataType(m_getter->getHostTypeName())) {}

HCSValue PropertyImpl::getHostValue(HCSInterface& object) const { return m_getter->get(object); }

void PropertyImpl::setHostValue(HCSInterface& object, const HCSValue& value) const {
  // Raising leaves the method, so a missing setter is not dereferenced below.
  if (!m_setter) qxErrMsgId(key_ReadOnlyProperty(getName()));
  m_setter->set(object, value);
}

std::unique_ptr<PropertyImpl> adaptProperty(std::string name, std::uint32_t attributeWord,
                                            std::string_view hostType, ReadFunction read,
                                            WriteFunction write) {
  // An empty `write` gives no setter at all, not a setter around an empty function. That is what
  // makes `hasSetter` answer false and a write raise the read-only error.
  return std::make_unique<PropertyImpl>(
      std::move(name), attributeWord,
      std::make_unique<AdaptedClassGetter>(hostType, std::move(read)),
      write ? std::make_unique<AdaptedClassSetter>(hostType, std::move(write)) : nullptr);
}

}  // namespace impl
}  // namespace hobj::factory
