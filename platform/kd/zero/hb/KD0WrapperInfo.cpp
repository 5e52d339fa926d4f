/*
 * Describes the host class of a meta class: its name, its flags and the "destroy" method, and how
 * a binding gives up its element. The name comes from hostNameOf, which also names announced
 * elements, so that the two match.
 */
#include "kd/zero/hb/KD0WrapperInfo.h"

#include "hobj/factory/Method.h"
#include "hobj/factory/Property.h"
#include "kd/zero/hb/HostObjects.h"

namespace kd::zero::hb {

using namespace hobj::factory;

KD0WrapperInfo::KD0WrapperInfo(const meta::Class& type)
    : HandleClassInfo(hostNameOf(type).text()), m_type(type) {}

void KD0WrapperInfo::defineMembers(hobj::HCSClass& hostClass, const hobj::HCSClient*) {
  // The class name is captured by value, since the host calls this later, when the hostClass
  // parameter is out of scope.
  const auto destroy = [className = hostClass.getInternedName()](Inputs inputs) {
    impl::validateSelfPointer(extractElement(inputs[0], className)).destroy();
    return qxArray();
  };
  hostClass.addMethod(impl::MethodImpl::overFunction("destroy", {MethodAttributes::kTakesObject},
                                                     {.inputTypes = {getFullName()}}, destroy));
}

bool KD0WrapperInfo::isHidden() const { return m_type->isHobjHidden(); }

bool KD0WrapperInfo::isAbstract() const { return m_type->isAbstract(); }

// Gives back the reference that announce added for a new binding. This does not call destroy on
// the element.
void KD0WrapperInfo::releaseBinding(void* instance) const noexcept {
  static_cast<ModelElement::Impl*>(instance)->removeRef();
}

}  // namespace kd::zero::hb
