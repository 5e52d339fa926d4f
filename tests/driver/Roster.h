// The elements that a run knows of: all that live or may be revived, a few dead ones, a few
// proxies.
#pragma once

#include <memory>

#include "driver/Snapshot.h"

namespace driver {

class Roster {
 public:
  struct Member {
    unsigned number;
    ModelElement element;
  };

  const std::vector<Member>& members() const { return m_members; }
  std::size_t countLive() const;

  /// Takes in a new element with all that it contains.
  void adopt(const ModelElement& element);
  /// Lets go of older proxies and corpses, so that the library's handles to them are the last.
  void prune();

  std::shared_ptr<const Snapshot> snapshot() const;
  /// The model finds its live elements by UUID, and has no others.
  void checkIndex(const Model& model) const;

 private:
  std::vector<Member> m_members;
  unsigned m_lastNumber = 0;
};

}  // namespace driver
