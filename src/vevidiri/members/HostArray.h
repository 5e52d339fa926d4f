// An array of the host language. The element owns a copy, never looks inside, and compares arrays
// by address.
#pragma once

#include "hobj/PropertyArray.h"
#include "vevidiri/members/Builder.h"

namespace vevidiri::members {

class FUNDIX_EXPORT HostArray final : public Member {
 public:
  constexpr HostArray(PropertyAccessor property, unsigned index,
                      Locator<hobj::PropertyArray> locate) noexcept
      : Member(property, index), m_locate(locate) {}

  void set(Owner& owner, const qxArray* array) const;
  void setPending(Builder& builder, const qxArray* array) const;
  const qxArray* getPending(const Builder& builder) const;

  bool has(const Owner& owner) const override;
  Value getBoxed(const Owner& owner, Resolve resolve) const override;
  void setBoxed(Owner& owner, const Value& value, Resolve resolve) const override;

  void save(const Owner& owner, std::any& saved) const override;
  void restore(Owner& owner, const std::any& saved) const override;
  bool isUnchanged(const Owner& owner, const std::any& saved) const noexcept override;
  Value boxSaved(const Owner& owner, std::any& saved) const override;

  bool collect(std::any& pending, const Value& value) const override;
  void initialize(Owner& owner, const std::any& pending) const override;

  /// An array can hold host objects, even that of its owner, so a dead owner lets go of it.
  void basicDisassociateAll(Owner& owner) const override;

 private:
  void write(Owner& owner, const qxArray* array) const;

  Locator<hobj::PropertyArray> m_locate;
};

}  // namespace vevidiri::members
