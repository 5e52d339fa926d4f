/*
 * Creates placeholders for absent elements and turns them back into live ones. Resolution has two
 * layers: the model finds the live target by UUID, and `resolveFor` then refuses one that the
 * owner's property could not hold. Both report failure with an empty handle, and
 * `peekResolveProxy` falls back to the proxy itself.
 */
#include "kd/zero/Proxy.h"

#include "fundix/Text.h"
#include "kd/zero/Builder.h"
#include "kd/zero/LiveModels.h"
#include "kd/zero/ModelImpl.h"
#include "kd/zero/meta/Elements.h"

namespace kd::zero {

ModelElement createProxy(const Model& model, const meta::Class& type, const ProxyId& id) {
  const std::optional<Uuid> uuid = parseUuid(fz::i18n::ustring_to_utf8(id.uuid));
  // The order matters: `type` and `uuid` are tested before they are dereferenced. A nil UUID
  // parses, but is refused as well.
  if (!type || !uuid || uuid->is_nil() || id.className != type->getQualifiedName()) {
    reportException(kd0::messages::InvalidValue());
  }
  return ModelElement::Impl::enrolAsProxy(type->instantiateBuilder(model)->construct(*uuid), id);
}

zqboost::optional<const ProxyId&> ModelElement::Impl::getProxyId() const noexcept {
  if (!m_proxyId) return {};
  return *m_proxyId;
}

ProxyId ModelElement::Impl::getPersistentProxyId(bool withModel) const {
  // A proxy answers with the id it was made from, whatever `withModel` says.
  if (m_proxyId) return *m_proxyId;
  ProxyId id{identifier(), {}};
  if (withModel) id.model = LiveModels::identityOf(m_modelId);
  return id;
}

ModelElement ModelElement::Impl::resolveFor(const meta::Property& property,
                                            const ModelElement& proxy) const {
  if (!isAlive() || isProxy()) return {};
  ModelElement target = m_model->resolveProxy(this, proxy);
  // Without a property there is no rule to check, so the model's answer stands.
  if (!target || !property.get()) return target;

  if (!target->getMetaClass()->conformsTo(property->getType())) return {};
  if (!mayHoldModelOf(*target.get(), property)) return {};
  if (property->isComposite()) {
    // A composite property accepts a target that it already contains. Otherwise the target must
    // have no container, and this element must not lie within it, or containment would form a
    // loop.
    const bool ours = target->basicContainer() == this && target->containmentFeature() == property;
    if (!ours && (target->basicContainer() || isWithin(*target.get()))) return {};
  }
  return target;
}

void ModelElement::Impl::convertToProxy(const meta::Property&, const ProxyId&,
                                        const ModelElement&) {}

void ModelElement::Impl::_convertToProxy(Impl* target, const meta::Property& property,
                                         const ProxyId& id) {
  if (!target || !target->isAlive()) return;
  if (m_model && m_model->journal().isOpen()) reach(*target);
  target->convertToProxy(property, id, This());
}

void ModelElement::Impl::convertReferencesToProxies(bool, zqboost::optional<ProxyId>&) {}

ModelElement Model::Impl::resolveProxy(const ModelElement::Impl* owner, const ModelElement& proxy) {
  // An empty handle or a live element comes back as it is, so a caller may pass whatever it has
  // stored.
  if (!proxy || !proxy.isProxy()) return proxy;
  // A read by an observer must not disturb the change that is being announced.
  if (m_journal.isLocked()) return {};

  const zqboost::optional<std::u16string>& identity = proxy->getProxyId()->model;
  // An id without a model identity refers to the proxy's own model.
  const Model home = identity ? LiveModels::find(*identity) : proxy.getModel();
  if (!home || home->m_journal.isLocked()) return {};
  ModelElement target = home.findElement(proxy.getUuid());
  if (!target.isA(proxy.getMetaClass())) return {};

  // If the target's creation is undone, so must be its taking the place of the proxy.
  if (owner) owner->reach(*target.get());
  return target;
}

ModelElement Model::Impl::peekResolveProxy(const ModelElement::Impl* owner,
                                           const ModelElement& proxy) {
  ModelElement target = resolveProxy(owner, proxy);
  return target ? target : proxy;
}

}  // namespace kd::zero
