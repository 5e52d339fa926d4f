// The base of every generated implementation. Reflection, change tracking and the reference hooks
// are each one walk over the members of the class, which a subclass supplies as its `Level`.
#pragma once

#include "vevidiri/members/Builder.h"
#include "vevidiri/members/Level.h"
#include "vevidiri/members/Storage.h"

namespace vevidiri::members {

class FUNDIX_EXPORT Element : public ModelElement::Impl {
 public:
  using Storage = members::Storage;
  using BuilderImpl = members::Builder;
  template <class Self, class Levels>
  using BuilderBase = members::ChainableBuilder<Self, Levels>;

  /// What a handle's `create` does.
  template <class Handle>
  static Handle create(const kd::zero::Model& model, const kd::zero::Uuid& uuid) {
    kd::zero::Transaction transaction = beginCreation(model);
    const ModelElement element = enrol(new typename Handle::Impl(model, uuid));
    static_cast<Element*>(element.get())->redefineDefaults();
    element->notifyCreated();
    transaction.commit();
    return kd::zero::uncheckedCast<Handle>(element);
  }

  virtual const Level& level() const noexcept = 0;

  const meta::Class& getMetaClass() const override;

  bool hasPropertyValue(
      const meta::Property& property,
      const ReflectionPrivateTag& tag = ReflectionPrivateTag::PUBLIC_ACCESS) const override;
  Value getPropertyValue(
      const meta::Property& property,
      const ReflectionPrivateTag& tag = ReflectionPrivateTag::PUBLIC_ACCESS) const override;
  void setPropertyValue(
      const meta::Property& property, const Value& value,
      const ReflectionPrivateTag& tag = ReflectionPrivateTag::PUBLIC_ACCESS) override;
  meta::Property getPropertyByIndex(unsigned long index) const override;

  std::unique_ptr<Changes> createChanges() const override;
  std::unique_ptr<Owner::Storage> createStorage() const override;
  /// Both raise `InvalidValue` for a record that was made for another class.
  void copyValue(Owner::Storage* storage, unsigned long index) const override;
  void copyStateFromStorage(Owner::Storage* storage) override;

  /// Creates the children that `builder` holds: those of the own class first.
  void cascadeCreation(BuilderImpl& builder);

  void inverseAdd(const ModelElement& other, const meta::Property& property) override;
  void inverseRemove(const ModelElement& other, const meta::Property& property) override;
  bool inverseContains(const ModelElement& other, const meta::Property& property) const override;
  bool inverseContainsProxyTo(const ModelElement& other,
                              const meta::Property& property) const override;
  void convertToProxy(const meta::Property& property, const kd::zero::ProxyId& id,
                      const ModelElement& target) override;
  void convertReferencesToProxies(bool convert, zqboost::optional<kd::zero::ProxyId>& id) override;
  void collectLinked(std::vector<ModelElement>& linked) const override;

  void doDestroy(bool first, bool second) override;
  void disassociateIncoming() override;
  void basicDisassociateAll() override;
  void invalidate() noexcept override;

 protected:
  Element(const kd::zero::Model& model, const kd::zero::Uuid& uuid) : Impl(model, uuid) {}
  /// The builder gives its values afterwards, once the element is whole.
  Element(BuilderImpl& builder, const kd::zero::Uuid& uuid) : Impl(builder, uuid) {}

  /// Sets the inherited properties for which the class has defaults of its own. No constructor may
  /// do that: an observer could keep a handle to the element, and then refuse the change.
  virtual void redefineDefaults() {}

 private:
  static kd::zero::Transaction beginCreation(const kd::zero::Model& model);

  const Member& memberOf(const meta::Property& property) const;
  Storage& ownRecord(Owner::Storage* storage) const;
};

/// What every class's `Uuid()` answers.
FUNDIX_EXPORT const kd::zero::Uuid& nilUuid() noexcept;

}  // namespace vevidiri::members
