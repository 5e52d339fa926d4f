// What a query engine and the classes' query support know of each other. The engine is not here.
#pragma once

#include "kd/zero/ModelElement.h"

namespace kd::zero {
namespace query {

class FUNDIX_EXPORT AbstractQuery {
 public:
  virtual ~AbstractQuery() = default;
};

enum class SearchClassMatchMode { EXACT_CLASS, INCLUDE_SUBCLASSES };

}  // namespace query

/// One query's view of one class. Each subclass adds a member per queryable property, and those
/// point back at it.
class FUNDIX_EXPORT ModelElement::Constrainables {
 public:
  Constrainables(query::AbstractQuery& owner, const meta::Class& searchClass,
                 query::SearchClassMatchMode mode) noexcept
      : m_query(owner), m_searchClass(searchClass), m_mode(mode) {}
  Constrainables(const Constrainables&) = delete;

  query::AbstractQuery& getQuery() const noexcept { return m_query; }
  const meta::Class& getSearchClass() const noexcept { return m_searchClass; }
  query::SearchClassMatchMode getMatchMode() const noexcept { return m_mode; }

 private:
  query::AbstractQuery& m_query;
  meta::Class m_searchClass;
  query::SearchClassMatchMode m_mode;
};

}  // namespace kd::zero
