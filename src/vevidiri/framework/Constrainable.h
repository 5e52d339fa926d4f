// The typed names by which a query refers to properties. `T` and `E` may be incomplete.
#pragma once

#include "kd/zero/query/Attachments.h"

namespace kd::zero::query {

template <class T, class A, bool optional>
class FUNDIX_EXPORT AbstractConstrainable {
 public:
  using Attachment = A;

  AbstractConstrainable(const A& attachment, const meta::Property& property) noexcept
      : m_attachment(attachment), m_property(property) {}
  virtual ~AbstractConstrainable() = default;

  const A& getAttachment() const noexcept { return m_attachment; }
  const meta::Property& getProperty() const noexcept { return m_property; }

 private:
  [[no_unique_address]] A m_attachment;
  meta::Property m_property;
};

/// For an attribute whose values are `T`s.
template <class T, class A, bool optional = false, class = void>
class FUNDIX_EXPORT ConstrainableWithAttachment : public AbstractConstrainable<T, A, optional> {
 public:
  using AbstractConstrainable<T, A, optional>::AbstractConstrainable;
};

/// For a reference or containment of any multiplicity whose elements are `E`s.
template <class E, class A>
class FUNDIX_EXPORT ConstrainableRelationWithAttachment
    : public AbstractConstrainable<E, A, false> {
 public:
  using AbstractConstrainable<E, A, false>::AbstractConstrainable;
};

/// The types of class `X`'s static query handles.
template <class X, class T, bool optional = false>
using AttributeOf = ConstrainableWithAttachment<T, MetaclassAttachment<X>, optional>;
template <class X, class E>
using RelationOf = ConstrainableRelationWithAttachment<E, MetaclassAttachment<X>>;

/// The types of the members of a class's `Constrainables`.
template <class T, bool optional = false>
using InstanceAttribute = ConstrainableWithAttachment<T, InstanceAttachment, optional>;
template <class E>
using InstanceRelation = ConstrainableRelationWithAttachment<E, InstanceAttachment>;

/// The one `Constrainable` of this library for the property that `property()` returns.
template <class Constrainable, auto property>
const Constrainable& staticConstrainable() {
  static const Constrainable constrainable({}, property());
  return constrainable;
}

}  // namespace kd::zero::query
