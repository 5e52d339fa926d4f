/*
 * Gathers the values of an element before it exists and hands them over once it does. Each
 * property has one `std::any` cell whose contents are chosen by the member that fills it, and a
 * set bit that tells whether the cell counts. `setOrAdd` finds the member, lets it collect into
 * the cell and then marks the bit; `initialize` and `createChildren` later give the marked cells
 * to the members.
 */
#include "vevidiri/members/Builder.h"

#include "vevidiri/members/Element.h"

namespace vevidiri::members {
namespace {

// Gives the const lookups something to refer to when there is no cell or its bit is off.
constinit const std::any kNothing;

}  // namespace

// The extra place makes room for an index equal to `propertyCount`: with 4 properties, index 4
// still fits. `m_pending` is sized the same way.
Builder::Builder(const Level& level, kd::zero::Model model)
    : ModelElement::Builder(std::move(model), level.propertyCount + 1), m_level(&level) {}

const meta::Class& Builder::getMetaClass() const { return m_level->metaClass(); }

std::any& Builder::pending(const Member& member) {
  reserveSetBits();
  // The full size is taken on first use, so later calls move no cells and earlier references stay
  // valid.
  m_pending.resize(m_level->propertyCount + 1);
  return m_pending[member.index()];
}

const std::any& Builder::pending(const Member& member) const noexcept {
  return member.index() < m_pending.size() ? m_pending[member.index()] : kNothing;
}

const std::any& Builder::given(const Member& member) const noexcept {
  return isSet(member) ? pending(member) : kNothing;
}

unsigned long Builder::doSetOrAdd(const meta::Property& property, const Value& value) {
  const Member* const member = m_level->find(property);
  return member && member->collect(pending(*member), value) ? member->index() : kNotTaken;
}

unsigned long Builder::doSetOrAdd(const meta::Property& property,
                                  std::unique_ptr<ModelElement::Builder>& child) {
  const Member* const member = m_level->find(property);
  // The child is checked before any member may move from it, so one that does not fit is still
  // intact for the base class.
  const bool fits = member && child && child->getMetaClass()->conformsTo(property->getType());
  return fits && member->collectChild(pending(*member), child) ? member->index() : kNotTaken;
}

void Builder::setOrAdd(const meta::Property& property, const Value& value) {
  const unsigned long index = doSetOrAdd(property, value);
  if (index == kNotTaken) return ModelElement::Builder::setOrAdd(property, value);
  markSet(index);
}

void Builder::setOrAdd(const meta::Property& property,
                       std::unique_ptr<ModelElement::Builder>& child) {
  const unsigned long index = doSetOrAdd(property, child);
  if (index == kNotTaken) return ModelElement::Builder::setOrAdd(property, child);
  markSet(index);
}

void Builder::initialize(Owner& element) {
  // As a constructor would, each level from the root down takes its values and lists first, and
  // then sets its references through their setters, each in the order of the property indexes.
  m_level->forEachLevelRootFirst([&](const Level& level) {
    for (const bool references : {false, true}) {
      for (const Member* member : level.members) {
        if (isSet(*member) && member->property()->getType()->isClass() == references) {
          member->initialize(element, given(*member));
        }
      }
    }
  });
}

void Builder::createChildren(Owner& element) {
  // The cast is unchecked: this builder must only be used for elements derived from `Element`.
  static_cast<Element&>(element).cascadeCreation(*this);
}

}  // namespace vevidiri::members
