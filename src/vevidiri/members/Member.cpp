/*
 * Supplies the fallbacks for kinds of property that do not override them, and the step by which a
 * link leaves a proxy in another model.
 */
#include "vevidiri/members/Member.h"

namespace vevidiri::members {

void Member::setBoxed(Owner& owner, const Value& value, Resolve) const {
  // The qualified call bypasses the virtual override, so it cannot be dispatched back to this
  // member.
  owner.Owner::setPropertyValue(property(), value);
}

void Member::inverseAdd(Owner&, const ModelElement&) const {
  kd::zero::reportException(kd0::messages::InvalidValue());
}

void Member::inverseRemove(Owner&, const ModelElement&) const {
  kd::zero::reportException(kd0::messages::InvalidValue());
}

void Member::leaveProxyAt(const ModelElement& target, Owner& owner,
                          zqboost::optional<kd::zero::ProxyId>& id) const {
  if (!target || target.isProxy() || target->modelId() == owner.modelId()) return;
  // Made on first need and kept by the caller, so further links can reuse it.
  if (!id) id = owner._getPersistentProxyId();
  owner._convertToProxy(target.get(), property()->getOpposite(), *id);
}

}  // namespace vevidiri::members
