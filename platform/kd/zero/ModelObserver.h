// Watching a model: every announcement as it is made, and the net result of each transaction.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "kd/zero/Storage.h"

namespace kd::zero {

/// What an outermost transaction changed in one model. An element that it both created and
/// destroyed is not mentioned.
struct ChangeSet {
  struct Modified {
    ModelElement element;
    std::unique_ptr<ModelElement::Impl::Storage> old;
  };

  bool empty() const noexcept { return modified.empty() && created.empty() && destroyed.empty(); }

  std::vector<Modified> modified;  ///< In the order of their first change.
  std::vector<ModelElement> created;
  std::span<const ModelElement> destroyed;
};

/// Attached with `Model::Impl::setObserver`.
///
/// During `modifying` and `created` a change is half made: the model may be read but not changed,
/// proxies stay unresolved, and no transaction may be ended. An exception refuses the change.
class FUNDIX_EXPORT ModelObserver {
 public:
  virtual ~ModelObserver() = default;

  /// The element still holds the old value. It may be under construction, so do not keep it.
  virtual void modifying(const ModelElement::Impl& /*element*/, unsigned long /*index*/) {}
  virtual void created(const ModelElement& /*element*/) {}
  /// The changes are final, and the model may be changed again. Not called for an empty set.
  virtual void committed(const ChangeSet& /*changes*/) noexcept {}
};

}  // namespace kd::zero
