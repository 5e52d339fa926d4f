// The single end of a two-way link. Whichever end is changed, the other follows.
#pragma once

#include "vevidiri/members/Reference.h"

namespace vevidiri::members {

class FUNDIX_EXPORT Link final : public Reference {
 public:
  using Reference::Reference;

  void inverseAdd(Owner& owner, const ModelElement& other) const override;
  void doDestroy(Owner& owner) const override;
  void disassociateIncoming(Owner& owner) const override;
  void convertReferencesToProxies(Owner& owner, bool convert,
                                  zqboost::optional<kd::zero::ProxyId>& id) const override;
  void collectLinked(const Owner& owner, std::vector<ModelElement>& linked) const override;

 private:
  void attach(Owner& owner, const ModelElement& target) const override;
  void detach(Owner& owner, const ModelElement& target) const override;
  /// Only a target whose own end agrees takes the proxy's place.
  void acceptResolved(Owner& owner, const ModelElement& target) const override;
};

}  // namespace vevidiri::members
