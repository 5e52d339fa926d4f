// What a keyed map does with a newcomer whose key is taken.
#pragma once

namespace kd::zero {

enum CollisionResolution {
  REPORT_COLLISION = 0,  ///< Raises `UniquenessConstraint`.
  KEEP_EXISTING = 1,
  REPLACE_EXISTING = 2,
};

}  // namespace kd::zero
