// What an observer learns of a changed element: which properties changed, and their old values.
#pragma once

#include <vector>

#include "kd/zero/ModelElement.h"

namespace kd::zero {

/// Which of an element's properties have changed, by property index.
class FUNDIX_EXPORT ModelElement::Impl::Changes {
 public:
  Changes(const Uuid& uuid, Model model, const meta::Class& type, unsigned long propertyCount);
  virtual ~Changes();

  const Uuid& getUuid() const noexcept { return m_uuid; }
  const Model& getModel() const noexcept { return m_model; }
  const meta::Class& getMetaClass() const noexcept { return m_class; }
  unsigned long getPropertyCount() const noexcept { return m_changed.size() - 1; }

  bool isChanged(unsigned long index) const noexcept {
    return index < m_changed.size() && m_changed[index];
  }
  /// An index that the class does not have is ignored.
  void setChanged(unsigned long index, bool changed) noexcept {
    if (index < m_changed.size()) m_changed[index] = changed;
  }
  bool anyChanged() const noexcept;

 private:
  Uuid m_uuid;
  Model m_model;
  meta::Class m_class;
  std::vector<bool> m_changed;
};

/// The changes with the old values. Bit 0, which no property has, stands for the container.
class FUNDIX_EXPORT ModelElement::Impl::Storage : public Changes {
 public:
  static constexpr unsigned long kContainerBit = 0;

  /// `bitCount` is one more than the number of properties.
  Storage(const Uuid& uuid, Model model, const meta::Class& type, unsigned long bitCount);

  virtual void setOldContainer(const ModelElement& container, const meta::Property& feature);
  bool hasOldContainer() const noexcept { return isChanged(kContainerBit); }
  const ModelElement& getOldContainer() const noexcept { return m_oldContainer; }
  const meta::Property& getOldContainmentFeature() const noexcept { return m_oldFeature; }

  /// Clears the bits of the properties that are back at their old value in `element`.
  virtual void revertUnchanged(ModelElement::Impl* element) noexcept;
  /// An empty value for a property that has not changed. A view lasts as long as this record.
  virtual Value getOldValue(
      const meta::Property& property,
      const ReflectionPrivateTag& tag = ReflectionPrivateTag::PUBLIC_ACCESS) const;

 private:
  ModelElement m_oldContainer;
  meta::Property m_oldFeature;
};

}  // namespace kd::zero
