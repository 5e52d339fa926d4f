/*
 * Answers from the located collection itself, and leaves saving, restoring and filling to whatever
 * Member does by default.
 */
#include "vevidiri/members/View.h"

namespace vevidiri::members {

bool View::has(const Owner& owner) const { return !m_locate(owner).empty(); }

Value View::getBoxed(const Owner& owner, Resolve) const {
  return {kd::zero::ValueMeta(property()), m_locate(owner)};
}

View::Collection* View::collection(const Owner& owner) const { return &m_locate(owner); }

}  // namespace vevidiri::members
