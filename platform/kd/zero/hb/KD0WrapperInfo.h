// The description of a host class whose objects stand for model elements.
#pragma once

#include "hobj/factory/ClassInfo.h"
#include "kd/zero/meta/Handles.h"

namespace kd::zero::hb {

/// As it is, it describes "kd.zero.ModelElement", from which every such class inherits "destroy".
class FUNDIX_EXPORT KD0WrapperInfo : public hobj::factory::HandleClassInfo {
 public:
  explicit KD0WrapperInfo(const meta::Class& type);

  void defineMembers(hobj::HCSClass& hostClass, const hobj::HCSClient* client) override;
  bool isHidden() const override;
  bool isAbstract() const override;

 protected:
  const meta::Class& metaClass() const noexcept { return m_type; }

 private:
  void releaseBinding(void* instance) const noexcept final;

  meta::Class m_type;
};

}  // namespace kd::zero::hb
