// Many elements that are not owned: one-way, or one end of a two-way link.
#pragma once

#include "vevidiri/members/ElementCollection.h"

namespace vevidiri::members {

class FUNDIX_EXPORT References final : public ElementCollection {
 public:
  using ElementCollection::ElementCollection;

  void addPending(Builder& builder, const ModelElement& target) const;

  bool collect(std::any& pending, const Value& value) const override;
  void initialize(Owner& owner, const std::any& pending) const override;

  bool inverseContainsProxyTo(const Owner& owner, const ModelElement& other) const override;
  void doDestroy(Owner& owner) const override;
  void disassociateIncoming(Owner& owner) const override;
  void convertReferencesToProxies(Owner& owner, bool convert,
                                  zqboost::optional<kd::zero::ProxyId>& id) const override;
  void convertToProxy(Owner& owner, const ModelElement& target,
                      const ModelElement& proxy) const override;
  void collectLinked(const Owner& owner, std::vector<ModelElement>& linked) const override;

 private:
  bool isTwoWay() const { return property()->getOpposite().get() != nullptr; }
  /// The entries, after the proxies of a sequence have had their chance to resolve.
  std::vector<ModelElement> farEnds(const Owner& owner) const;
  /// Whether the running destruction takes every entry of a sequence along with the owner, so
  /// that no far end needs upkeep. Always false for a set or a map.
  bool allDieSilentlyWith(const Owner& owner) const;
};

}  // namespace vevidiri::members
