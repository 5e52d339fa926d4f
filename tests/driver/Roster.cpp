/*
 * Keeps a numbered list of element handles for the whole run. adopt() appends an element and, by
 * recursion, what it contains, prune() shortens the list, and snapshot() copies it into plain
 * State records, while checkIndex() holds it against a model's own lookup. Numbers only grow, so
 * one that prune() drops is not given out again.
 */
#include "driver/Roster.h"

#include <algorithm>

#include "kd/zero/ModelImpl.h"

namespace driver {
namespace {

constexpr int kSparesKept = 4;

}  // namespace

std::size_t Roster::countLive() const {
  return std::ranges::count_if(
      m_members, [](const Member& member) { return member.element && !member.element.isProxy(); });
}

void Roster::adopt(const ModelElement& element) {
  // An element already listed ends the call before its children are visited, so a child added to
  // it later must be adopted by itself.
  if (!element || std::ranges::count(m_members, element, &Member::element) != 0) return;
  m_members.push_back({++m_lastNumber, element});
  for (const meta::Property& property : propertiesOf(element.getMetaClass())) {
    if (!property->isComposite() || !holdsElements(property)) continue;
    for (const ModelElement& child : storedIn(element, property)) adopt(child);
  }
}

void Roster::prune() {
  const auto isSpare = [](const Member& member) {
    return member.element.isProxy() || !member.element->model();
  };
  // With 7 spares this is 3, and the first three in the list go, which are the oldest. With 2 it
  // is negative and nothing goes.
  auto surplus = std::ranges::count_if(m_members, isSpare) - kSparesKept;
  std::erase_if(m_members, [&](const Member& member) { return isSpare(member) && surplus-- > 0; });
}

std::shared_ptr<const Snapshot> Roster::snapshot() const {
  const auto snapshot = std::make_shared<Snapshot>();
  snapshot->states.reserve(m_members.size());
  for (const auto& [number, element] : m_members) snapshot->states.emplace_back(number, element);
  return snapshot;
}

void Roster::checkIndex(const Model& model) const {
  std::size_t live = 0;
  for (const auto& [number, element] : m_members) {
    const bool belongs = element && !element.isProxy() && element->modelId() == model->id();
    // This fails both ways: for a live element that is not found, and for a dead or foreign one
    // that still is.
    if ((model.findElement(element.getUuid()) == element) != belongs) {
      throw Fault("The index is wrong about " + nameOf(Entry(element)));
    }
    live += belongs;
  }
  if (model->size() != live) throw Fault("A model holds an element that no call gave out.");
}

}  // namespace driver
