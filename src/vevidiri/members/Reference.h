// One element that is not owned and knows nothing of the reference.
#pragma once

#include "vevidiri/members/SingleElement.h"

namespace vevidiri::members {

// A change through set() runs the empty attach() and detach() inherited from SingleElement, so the
// write is announced but no upkeep follows. The overrides cover the other moments: filling the
// owner from a pending target, taking the reference apart, and swapping between target and proxy.
class FUNDIX_EXPORT Reference : public SingleElement {
 public:
  using SingleElement::SingleElement;

  void setPending(Builder& builder, const ModelElement& target) const;

  bool collect(std::any& pending, const Value& value) const override;
  void initialize(Owner& owner, const std::any& pending) const override;

  bool inverseContainsProxyTo(const Owner& owner, const ModelElement& other) const override;
  void disassociateIncoming(Owner& owner) const override;
  void convertReferencesToProxies(Owner& owner, bool convert,
                                  zqboost::optional<kd::zero::ProxyId>& id) const override;
  void convertToProxy(Owner& owner, const ModelElement& target,
                      const ModelElement& proxy) const override;
};

}  // namespace vevidiri::members
