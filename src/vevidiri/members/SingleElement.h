// What the three kinds of property that hold one element have in common: a plain reference, a
// containment and one end of a two-way link differ only in their upkeep.
#pragma once

#include "vevidiri/members/Builder.h"

namespace vevidiri::members {

class FUNDIX_EXPORT SingleElement : public Member {
 public:
  constexpr SingleElement(PropertyAccessor property, unsigned index,
                          Locator<ModelElement> locate) noexcept
      : Member(property, index), m_locate(locate) {}

  /// Resolves a proxy if it can. A dead element is answered only if it is of the owner's model.
  ModelElement get(const Owner& owner) const;
  template <class Handle>
  Handle get(const Owner& owner) const {
    return kd::zero::uncheckedCast<Handle>(get(owner));
  }
  void set(Owner& owner, const ModelElement& target, Resolve resolve = Resolve::Yes) const;
  /// No refusal, no announcement, no upkeep.
  void basicSet(const Owner& owner, ModelElement target) const;

  bool has(const Owner& owner) const override;
  Value getBoxed(const Owner& owner, Resolve resolve) const override;
  void setBoxed(Owner& owner, const Value& value, Resolve resolve) const override;

  void save(const Owner& owner, std::any& saved) const override;
  void restore(Owner& owner, const std::any& saved) const override;
  bool isUnchanged(const Owner& owner, const std::any& saved) const noexcept override;
  Value boxSaved(const Owner& owner, std::any& saved) const override;

  void inverseAdd(Owner& owner, const ModelElement& other) const override;
  void inverseRemove(Owner& owner, const ModelElement& other) const override;
  bool inverseContains(const Owner& owner, const ModelElement& other) const override;
  void basicDisassociateAll(Owner& owner) const override;

 protected:
  /// The upkeep for an element that comes, and for one that goes.
  virtual void attach(Owner&, const ModelElement&) const {}
  virtual void detach(Owner&, const ModelElement&) const {}
  /// Puts the target of the stored proxy in its place, if the kind's upkeep allows it.
  virtual void acceptResolved(Owner& owner, const ModelElement& target) const;

  const ModelElement& stored(const Owner& owner) const { return m_locate(owner); }
  /// The target of the stored proxy, or an empty handle.
  ModelElement targetOfProxy(const Owner& owner) const;
  /// The change itself: announcement, upkeep and write.
  void replace(Owner& owner, const ModelElement& target) const;

 private:
  Locator<ModelElement> m_locate;
};

}  // namespace vevidiri::members
