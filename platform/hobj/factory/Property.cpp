#include "hobj/factory/Property.h"

#include <utility>

#include "hobj/Errors.h"
#include "qx/Array.h"

namespace hobj::factory {

using namespace component_KORVA::catalog_class;

std::u16string extractString(const HCSValue& value) {
  return qxIsEmpty(value) ? std::u16string() : value.text();
}

namespace impl {

void refuseSelfPointer() { qxErrMsgId(key_InvalidHandle()); }

PropertyImplBase::PropertyImplBase(std::string name, std::uint32_t attributeWord)
    : m_name(std::move(name)), m_attributeWord(attributeWord) {}

PropertyImpl::PropertyImpl(std::string name, std::uint32_t attributeWord,
                           std::unique_ptr<Getter> getter, std::unique_ptr<Setter> setter)
    : PropertyImplBase(std::move(name), attributeWord),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_type(HCSTypeRepository::getDataType(m_getter->getHostTypeName())) {}

HCSValue PropertyImpl::getHostValue(HCSInterface& object) const { return m_getter->get(object); }

void PropertyImpl::setHostValue(HCSInterface& object, const HCSValue& value) const {
  if (!m_setter) qxErrMsgId(key_ReadOnlyProperty(getName()));
  m_setter->set(object, value);
}

}  // namespace impl
}  // namespace hobj::factory
