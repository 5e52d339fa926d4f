/*
 * Carries out the generic operations of an element by handing them to the members that its class's
 * level lists. Calls about one property look its member up, while calls about the whole element,
 * such as restoring or destroying, walk the members. Each call passes the element along, since the
 * members work on its state. For saved state, `createStorage` makes a record, `copyValue` fills
 * one cell of it at a time, and `copyStateFromStorage` writes the changed cells back.
 */
#include "vevidiri/members/Element.h"

#include "kd/zero/Proxy.h"

namespace vevidiri::members {
namespace {

using kd::zero::reportException;
using kd::zero::Transaction;

// Only public access asks the members to resolve; every other tag gets `Resolve::No`.
Resolve resolveFrom(Owner::ReflectionPrivateTag tag) noexcept {
  return tag == Owner::ReflectionPrivateTag::PUBLIC_ACCESS ? Resolve::Yes : Resolve::No;
}

}  // namespace

const kd::zero::Uuid& nilUuid() noexcept {
  static constexpr kd::zero::Uuid kNil{};
  return kNil;
}

Transaction Element::beginCreation(const kd::zero::Model& model) {
  // This check has to come before `*model.get()`, which needs a model to refer to.
  if (!model) reportException(kd0::messages::CannotCreateWithoutModel());
  return {*model.get(), Transaction::Scope::Step};
}

const meta::Class& Element::getMetaClass() const { return level().metaClass(); }

// Callers use the result without a test, so `raiseNoSuchProperty` must not return: `member` is
// dereferenced right after it. The queries `hasPropertyValue`, `inverseContains` and
// `inverseContainsProxyTo` answer false for an unknown property instead.
const Member& Element::memberOf(const meta::Property& property) const {
  const Member* const member = level().find(property);
  if (!member) getMetaClass()->raiseNoSuchProperty(property);
  return *member;
}

bool Element::hasPropertyValue(const meta::Property& property, const ReflectionPrivateTag&) const {
  const Member* const member = level().find(property);
  return member && member->has(*this);
}

Value Element::getPropertyValue(const meta::Property& property,
                                const ReflectionPrivateTag& tag) const {
  return memberOf(property).getBoxed(*this, resolveFrom(tag));
}

void Element::setPropertyValue(const meta::Property& property, const Value& value,
                               const ReflectionPrivateTag& tag) {
  memberOf(property).setBoxed(*this, value, resolveFrom(tag));
}

// An index without a member gives an empty property, not an exception.
meta::Property Element::getPropertyByIndex(unsigned long index) const {
  const Member* const member = level().find(index);
  return member ? member->property() : meta::Property();
}

std::unique_ptr<Owner::Changes> Element::createChanges() const {
  return std::make_unique<Changes>(getUuid(), getModel(), getMetaClass(), level().propertyCount);
}

std::unique_ptr<Owner::Storage> Element::createStorage() const {
  return std::make_unique<Storage>(*this, level());
}

Storage& Element::ownRecord(Owner::Storage* storage) const {
  auto* const record = dynamic_cast<Storage*>(storage);
  // The cast gives null for a null record or one of another kind. The class must be the very same,
  // not merely a related one, because the cells are laid out by the level of that class.
  if (!record || record->getMetaClass() != getMetaClass()) {
    reportException(kd0::messages::InvalidValue());
  }
  return *record;
}

void Element::copyValue(Owner::Storage* storage, unsigned long index) const {
  Storage& record = ownRecord(storage);
  // An index that no member has is skipped without an error.
  if (const Member* const member = level().find(index)) member->save(*this, record.saved(*member));
}

void Element::copyStateFromStorage(Owner::Storage* storage) {
  Storage& record = ownRecord(storage);
  // One step spans the members and the base class's part, so an exception in either leaves the
  // whole restoration uncommitted.
  Transaction transaction = beginStep();
  level().forEachOwnFirst([&](const Member& member) {
    if (record.isChanged(member)) member.restore(*this, record.saved(member));
  });
  Impl::copyStateFromStorage(storage);
  transaction.commit();
}

void Element::cascadeCreation(BuilderImpl& builder) {
  level().forEachOwnFirst([&](const Member& member) {
    // A child builder that was stored without its set bit creates nothing here.
    if (builder.isSet(member)) member.createChildren(*this, builder, builder.pending(member));
  });
}

void Element::inverseAdd(const ModelElement& other, const meta::Property& property) {
  memberOf(property).inverseAdd(*this, other);
}

void Element::inverseRemove(const ModelElement& other, const meta::Property& property) {
  memberOf(property).inverseRemove(*this, other);
}

bool Element::inverseContains(const ModelElement& other, const meta::Property& property) const {
  const Member* const member = level().find(property);
  return member && member->inverseContains(*this, other);
}

bool Element::inverseContainsProxyTo(const ModelElement& other,
                                     const meta::Property& property) const {
  const Member* const member = level().find(property);
  return member && member->inverseContainsProxyTo(*this, other);
}

void Element::convertToProxy(const meta::Property& property, const kd::zero::ProxyId& id,
                             const ModelElement& target) {
  // The proxy is made in this element's model but with the target's class, so that it can stand in
  // for the target.
  memberOf(property).convertToProxy(*this, target,
                                    kd::zero::createProxy(getModel(), target.getMetaClass(), id));
}

// The same `id` goes by reference to one member after another, so what one writes there the next
// one sees.
void Element::convertReferencesToProxies(bool convert, zqboost::optional<kd::zero::ProxyId>& id) {
  level().forEachHookedOwnFirst(
      [&](const Member& member) { member.convertReferencesToProxies(*this, convert, id); });
}

void Element::collectLinked(std::vector<ModelElement>& linked) const {
  level().forEachHookedOwnFirst([&](const Member& member) { member.collectLinked(*this, linked); });
}

// Here `Children` and `Containment` destroy what they own.
void Element::doDestroy(bool, bool) {
  level().forEachHookedOwnFirst([&](const Member& member) { member.doDestroy(*this); });
}

void Element::disassociateIncoming() {
  level().forEachHookedOwnFirst([&](const Member& member) { member.disassociateIncoming(*this); });
}

void Element::basicDisassociateAll() {
  level().forEachHookedOwnFirst([&](const Member& member) { member.basicDisassociateAll(*this); });
}

void Element::invalidate() noexcept {
  // The callback is loaded once, so the test and the calls use the same function even if another
  // thread replaces it meanwhile. It receives the collections before the base class invalidates
  // the element. An exception that left it would end the program, as this method is `noexcept`.
  if (const Callback callback = m_callback.load(std::memory_order_acquire)) {
    level().forEachOwnFirst([&](const Member& member) {
      if (auto* const collection = member.collection(*this)) callback(this, collection);
    });
  }
  Impl::invalidate();
}

}  // namespace vevidiri::members
