/*
 * Ties each object to one native instance, which the class description allocates on construction
 * and takes back on destruction.
 */
#include "hobj/Interface.h"

namespace hobj {

HCSInterface::HCSInterface(HCSClass& hostClass) : m_class(hostClass), m_info(hostClass.getInfo()) {
  hostClass.resolveAncestors();
  m_native = m_info->allocateInstance();
}

HCSInterface::~HCSInterface() { m_info->releaseInstance(m_native); }

std::shared_ptr<qx::Object> HCSInterface::duplicate() const {
  if (m_info->isHandleClass()) return nullptr;
  auto copy = std::make_shared<HCSInterface>(m_class);
  copy->assign(m_native);
  return copy;
}

bool HCSInterface::isEqualTo(const qx::Object& other) const {
  const auto& that = static_cast<const HCSInterface&>(other);
  // The class test comes first, so m_info compares just instances of its own class.
  return &m_class == &that.m_class && m_info->areInstancesEqual(m_native, that.m_native);
}

}  // namespace hobj
