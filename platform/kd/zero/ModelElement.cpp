// An element's identity, its part in changes, and the end of the reflection chain.
#include "kd/zero/ModelElement.h"

#include "fundix/Text.h"
#include "kd/zero/Builder.h"
#include "kd/zero/ModelImpl.h"
#include "kd/zero/Storage.h"
#include "kd/zero/Value.h"
#include "kd/zero/meta/MetaRegistry.h"

namespace kd::zero {
namespace {

// Guards the constructor's initializers, where a null model would otherwise be dereferenced.
Model::Impl& required(const Model& model) {
  if (!model) reportException(kd0::messages::CannotCreateWithoutModel());
  return *model.get();
}

}  // namespace

const meta::Class& ModelElement::metaClass() {
  return meta::MetaRegistry::getInstance()->getRootClass();
}

void ModelElement::destroy() const {
  if (m_impl) m_impl->destroy();
}

bool ModelElement::isA(const meta::Class& type) const {
  return m_impl && m_impl->getMetaClass()->conformsTo(type);
}

void ModelElement::raiseEmpty() { reportException(kd0::messages::InvalidValue()); }

void ModelElement::Impl::raiseProxy() { reportException(kd0::messages::CannotModifyProxy()); }

// The model is checked on both paths: for a nil UUID before a random one is drawn, otherwise when
// m_model is set. The id is copied because retire() later clears m_model.
ModelElement::Impl::Impl(const Model& model, const Uuid& uuid)
    : ElementImpl(uuid.is_nil() ? required(model).randomUuid() : uuid),
      m_model(&required(model)),
      m_modelId(m_model->id()) {}

ModelElement::Impl::Impl(Builder& builder, const Uuid& uuid) : Impl(builder.getModel(), uuid) {}

ModelElement::Impl::~Impl() {
  link({}, {});
  // A retired element has no m_model and skips this. It serves a proxy released while its model
  // lives, which the model must not go on listing.
  if (m_model && isProxy()) m_model->forgetProxy(*this);
}

Model ModelElement::Impl::getModel() const { return Model(m_model); }

ElementId ModelElement::Impl::identifier() const {
  return {.uuid = fz::i18n::utf8_to_ustring(toString(getUuid())),
          .className = getMetaClass()->getQualifiedName()};
}

bool ModelElement::Impl::hasPropertyValue(const meta::Property&,
                                          const ReflectionPrivateTag&) const {
  return false;
}

Value ModelElement::Impl::getPropertyValue(const meta::Property& property,
                                           const ReflectionPrivateTag&) const {
  getMetaClass()->raiseNoSuchProperty(property);
}

void ModelElement::Impl::setPropertyValue(const meta::Property& property, const Value&,
                                          const ReflectionPrivateTag&) {
  // Writable properties are expected to be handled by overrides, so a property that gets here is
  // either unknown to the class or read-only, and the two raise different messages.
  if (!getMetaClass()->hasProperty(property)) getMetaClass()->raiseNoSuchProperty(property);
  reportException(kd0::messages::CannotSetReadOnlyProperty(property->getQualifiedName()));
}

Value ModelElement::Impl::invoke(const meta::Operation&, const std::vector<Value>&,
                                 const ReflectionPrivateTag&) {
  reportException(kd0::messages::InvalidValue());
}

meta::Property ModelElement::Impl::getPropertyByIndex(unsigned long) const { return {}; }

void ModelElement::Impl::notifyModifying(unsigned long index) {
  // Without an observer nothing is announced, and so no old value is saved either.
  if (m_model && m_model->observer() && isAlive() && !isProxy()) m_model->announce(*this, index);
}

Undo ModelElement::Impl::prepareUndo() const {
  // An element under construction needs no log of single writes, because the record made by
  // Model::Impl::add() undoes the element as a whole.
  if (!m_model || m_stage == Stage::Constructing || !m_model->journal().isOpen()) return {};
  return {m_model->journal().log(), *this};
}

void ModelElement::Impl::joinModelOf(const Impl& other) const {
  if (m_model && other.m_model) m_model->linkWith(*other.m_model);
}

std::unique_ptr<ModelElement::Impl::Changes> ModelElement::Impl::createChanges() const {
  return std::make_unique<Changes>(getUuid(), getModel(), getMetaClass(), 0);
}

std::unique_ptr<ModelElement::Impl::Storage> ModelElement::Impl::createStorage() const {
  return std::make_unique<Storage>(getUuid(), getModel(), getMetaClass(), 1);
}

void ModelElement::Impl::copyValue(Storage*, unsigned long) const {}

void ModelElement::Impl::copyStateFromStorage(Storage* storage) {
  // Without a saved container the present link stays as it is.
  if (storage->hasOldContainer()) {
    basicSetContainer(storage->getOldContainer().get(), storage->getOldContainmentFeature());
  }
}

ModelElement ModelElement::Impl::takeOver(Impl* constructed) noexcept {
  // The handle takes its own reference before the one from construction is released, so the count
  // cannot reach zero in between.
  ModelElement element(constructed);
  constructed->removeRef();
  return element;
}

// Adding comes before the stage changes, so writes made during construction stay unlogged. The
// local handle keeps the element in being if add() raises, for instance on a duplicate UUID;
// retire() then leaves any other handle to it testing false.
ModelElement ModelElement::Impl::enrol(Impl* constructed) {
  ModelElement element = takeOver(constructed);
  try {
    constructed->m_model->add(*constructed);
  } catch (...) {
    constructed->retire();
    throw;
  }
  constructed->m_stage = Stage::Enrolled;
  return element;
}

ModelElement ModelElement::Impl::enrolAsProxy(Impl* constructed, const ProxyId& id) {
  ModelElement proxy = takeOver(constructed);
  // The id is what makes isProxy() true, so it is set before the model receives the element. A
  // proxy does not go through add(), so its UUID is not checked for uniqueness and findElement()
  // does not return it.
  constructed->m_proxyId = std::make_unique<const ProxyId>(id);
  constructed->m_model->addProxy(*constructed);
  constructed->m_stage = Stage::Enrolled;
  return proxy;
}

void ModelElement::Impl::notifyCreated() {
  // Being alive also guarantees that m_model is set, since retire() clears both.
  checkAlive();
  m_model->announceCreated(*this);
  // The stage moves on only after the announcement. Until then, changes are announced without
  // saving old values; from didCreate() onwards they are saved.
  m_stage = Stage::Created;
  didCreate();
}

void ModelElement::Impl::invalidate() noexcept {
  if (const Callback callback = m_callback.load(std::memory_order_acquire)) callback(this, nullptr);
}

// The order matters. The element is dead and without a model before the callback runs, and with
// m_model cleared, prepareUndo() logs nothing for the writes that follow. Letting go of other
// elements can release references that lead back here, so the caller must hold one of its own.
void ModelElement::Impl::retire() noexcept {
  setAlive(false);
  m_model = nullptr;
  invalidate();
  basicDisassociateAll();
  link({}, {});
}

}  // namespace kd::zero
