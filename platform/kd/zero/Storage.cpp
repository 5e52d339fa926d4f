/*
 * Records which parts of an element changed, as one bit per property index plus bit 0 for the
 * container. The old container is the only old value kept here; the virtual methods let a derived
 * record add more.
 */
#include "kd/zero/Storage.h"

#include <algorithm>

#include "kd/zero/Value.h"

namespace kd::zero {

// The extra bit makes room for index 0: three properties give four bits, 0 to 3.
ModelElement::Impl::Changes::Changes(const Uuid& uuid, Model model, const meta::Class& type,
                                     unsigned long propertyCount)
    : m_uuid(uuid), m_model(std::move(model)), m_class(type), m_changed(propertyCount + 1) {}

ModelElement::Impl::Changes::~Changes() = default;

bool ModelElement::Impl::Changes::anyChanged() const noexcept {
  return std::find(m_changed.begin(), m_changed.end(), true) != m_changed.end();
}

// Takes off the bit that `Changes` adds again: 4 becomes three properties. The maximum keeps a
// count of 0 from wrapping round.
ModelElement::Impl::Storage::Storage(const Uuid& uuid, Model model, const meta::Class& type,
                                     unsigned long bitCount)
    : Changes(uuid, std::move(model), type, std::max(bitCount, 1UL) - 1) {}

void ModelElement::Impl::Storage::setOldContainer(const ModelElement& container,
                                                  const meta::Property& feature) {
  m_oldContainer = container;
  m_oldFeature = feature;
  setChanged(kContainerBit, true);
}

void ModelElement::Impl::Storage::revertUnchanged(ModelElement::Impl* element) noexcept {
  // Both must match, since a move to another feature of the same container is still a change.
  if (element->container() == m_oldContainer && element->containmentFeature() == m_oldFeature) {
    setChanged(kContainerBit, false);
  }
}

Value ModelElement::Impl::Storage::getOldValue(const meta::Property& property,
                                               const ReflectionPrivateTag&) const {
  if (!getMetaClass()->hasProperty(property)) getMetaClass()->raiseNoSuchProperty(property);
  return Value::none(property->getType());
}

}  // namespace kd::zero
