/*
 * Creates a model element, and the elements of its child builders, within one transaction. The
 * outermost `doCreate` sets up an `Orchestrator`, which opens the transaction, lends its model to
 * every builder that joins and remembers which element each has made. `createChild` adds further
 * builders to that same run. At the end, or on an exception, the builders are detached from the
 * orchestrator again.
 */
#include "kd/zero/Builder.h"

#include <boost/dynamic_bitset.hpp>

#include "kd/zero/meta/Elements.h"

namespace kd::zero {
namespace {

using Builder = ModelElement::Builder;

const Model& modelOf(const Builder& builder) {
  if (!builder.getModel()) reportException(kd0::messages::CannotCreateWithoutModel());
  return builder.getModel();
}

}  // namespace

Builder::Builder(Model model, unsigned long bitCount)
    : m_model(std::move(model)), m_bitCount(bitCount) {}

// The bit count is set here because the assignment does not copy it. Nor does the assignment copy
// the orchestrator, so a copy does not join a running creation.
Builder::Builder(const Builder& other) : m_bitCount(other.m_bitCount) { *this = other; }

Builder& Builder::operator=(const Builder& other) {
  if (this == &other) return *this;
  m_setBits =
      other.m_setBits ? std::make_unique<zqboost::dynamic_bitset<>>(*other.m_setBits) : nullptr;
  m_model = other.m_model;
  return *this;
}

Builder::Builder(Builder&&) noexcept = default;
Builder& Builder::operator=(Builder&&) noexcept = default;
ModelElement::Builder::~Builder() = default;

// Without a set, or with an index outside it, the answer is false; `test` is reached only with a
// valid index.
bool Builder::isSet(unsigned long index) const noexcept {
  return m_setBits && index < m_bitCount && m_setBits->test(index);
}

void Builder::reserveSetBits() {
  if (!m_setBits) m_setBits = std::make_unique<zqboost::dynamic_bitset<>>(m_bitCount);
}

// `index` must be below `m_bitCount`, the size with which the set is made on first use.
void Builder::markSet(unsigned long index) {
  reserveSetBits();
  m_setBits->set(index);
}

void Builder::setOrAdd(const meta::Property& property, const Value&) {
  if (!getMetaClass()->hasProperty(property)) getMetaClass()->raiseNoSuchProperty(property);
  if (!property->isMany()) reportException(kd0::messages::InvalidValue());
  reportException(kd0::messages::CannotSetReadOnlyProperty(property->getQualifiedName()));
}

void Builder::setOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child) {
  if (!getMetaClass()->hasProperty(property)) getMetaClass()->raiseNoSuchProperty(property);
  // A null child must be refused here, before the message below asks for its class.
  if (!child || !property->isComposite()) reportException(kd0::messages::InvalidValue());
  reportException(kd0::messages::CannotAddIncompatibleTypes(
      child->getMetaClass()->getQualifiedName(), property->getType()->getQualifiedName()));
}

ModelElement Builder::doCreate(bool nested, const Uuid& uuid) {
  if (m_orchestrator) {
    // A builder reached a second time in the same run answers the element it has already made. One
    // that is registered but not yet built finds an empty entry and goes on to build.
    ModelElement created = m_orchestrator->getCreatedElement(this);
    return created ? created : build(nested, uuid);
  }
  // If `build` throws, `commit` is skipped and the destructor still detaches the builders.
  Orchestrator orchestrator(this);
  ModelElement element = build(nested, uuid);
  orchestrator.commit();
  return element;
}

ModelElement Builder::createChild(Builder& child) const {
  if (m_orchestrator) {
    m_orchestrator->addBuilder(&child);
  } else {
    child.setModel(m_model);
  }
  return child.create();
}

ModelElement Builder::build(bool nested, const Uuid& uuid) {
  ModelElement element = Impl::enrol(construct(uuid));
  // Recorded before `initialize` and `createChildren`, so that a path leading back to this builder
  // finds the element instead of constructing another.
  m_orchestrator->m_created[this] = element;
  initialize(*element.get());
  // A nested build ends after `initialize`; otherwise the element is announced before its children
  // are made.
  if (!nested) {
    element->notifyCreated();
    createChildren(*element.get());
  }
  return element;
}

Builder::Orchestrator::Orchestrator(Builder* root)
    : m_model(modelOf(*root)), m_transaction(*m_model.get(), Transaction::Scope::Step) {
  addBuilder(root);
}

Builder::Orchestrator::~Orchestrator() { releaseBuilders(); }

void Builder::Orchestrator::addBuilder(Builder* builder) {
  // `try_emplace` keeps an existing entry, so adding a builder again does not lose its element.
  m_created.try_emplace(builder);
  builder->m_model = m_model;
  builder->m_orchestrator = this;
}

ModelElement Builder::Orchestrator::getCreatedElement(Builder* builder) const {
  const auto found = m_created.find(builder);
  return found == m_created.end() ? ModelElement() : found->second;
}

void Builder::Orchestrator::commit() {
  // This also empties `m_created`, so the destructor has nothing left to detach.
  releaseBuilders();
  m_transaction.commit();
}

void Builder::Orchestrator::releaseBuilders() noexcept {
  for (const auto& [builder, element] : m_created) builder->m_orchestrator = nullptr;
  m_created.clear();
}

}  // namespace kd::zero
