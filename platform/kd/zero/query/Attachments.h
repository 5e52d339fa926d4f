// What a constrainable's property is a property of: a class as such, or one query's view of it.
#pragma once

#include "kd/zero/query/Query.h"

namespace kd::zero::query {

template <class X>
struct FUNDIX_EXPORT MetaclassAttachment {
  static const meta::Class& getSearchClass() { return X::metaClass(); }
};

class FUNDIX_EXPORT InstanceAttachment {
 public:
  explicit InstanceAttachment(ModelElement::Constrainables& holder) noexcept : m_holder(&holder) {}

  ModelElement::Constrainables& getConstrainables() const noexcept { return *m_holder; }
  const meta::Class& getSearchClass() const noexcept { return m_holder->getSearchClass(); }

 private:
  ModelElement::Constrainables* m_holder;
};

}  // namespace kd::zero::query
