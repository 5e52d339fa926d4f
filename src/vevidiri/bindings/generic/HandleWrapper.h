// The host class of a model class. A generated wrapper only lists its members.
#pragma once

#include <initializer_list>
#include <vector>

#include "kd/zero/hb/KD0WrapperInfo.h"

namespace kd::zero::hb {

/// Defines the superclass, the constructor unless the class is abstract, one member for each row,
/// and "StaticMetaClass".
class FUNDIX_EXPORT HandleWrapper : public KD0WrapperInfo {
 public:
  void defineMembers(hobj::HCSClass& hostClass, const hobj::HCSClient* client) final;

 protected:
  enum Member {
    kAttribute,   ///< A property: one number, text, literal or value object, or none.
    kPrimitive,   ///< A property: a host array, or a list of values.
    kElement,     ///< A property: one element, or none.
    kList,        ///< A property: an array of elements.
    kCollection,  ///< A read-only property: a collection object.
    kCreateInto,  ///< The method that creates an element in a containment.
  };

  struct Row {
    Member member;
    meta::Property property;
  };

  HandleWrapper(const meta::Class& type, std::initializer_list<Row> rows);

 private:
  static void define(hobj::HCSClass& hostClass, const Row& row);

  std::vector<Row> m_rows;
};

}  // namespace kd::zero::hb
