// A text under which a keyed map files the element. Changing it moves the element's entry.
#pragma once

#include "vevidiri/members/Attribute.h"

namespace vevidiri::members {

class FUNDIX_EXPORT Key final : public Attribute<std::u16string> {
 public:
  /// Calls the element's typed setter, which a subclass may override.
  using Setter = void (*)(Owner&, const std::u16string&);

  template <class Impl, void (Impl::*setter)(const std::u16string&)>
  static void via(Owner& owner, const std::u16string& key) {
    (static_cast<Impl&>(owner).*setter)(key);
  }

  constexpr Key(PropertyAccessor property, unsigned index, Locator<std::u16string> locate,
                Setter setter) noexcept
      : Attribute(property, index, locate), m_setter(setter) {}

  /// The setter of a class that declares its own key. Raises `UniquenessConstraint` if another
  /// live element of the same map has the new key.
  void rekey(Owner& owner, const std::u16string& key) const;
  /// The same for a class that inherits its key. An equal key is accepted even by a proxy.
  void rekeyInherited(Owner& owner, const std::u16string& key) const;

  void setBoxed(Owner& owner, const Value& value, Resolve resolve) const override;

 private:
  Setter m_setter;
};

}  // namespace vevidiri::members
