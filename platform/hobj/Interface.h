// One object of the host, which stands for a native object.
#pragma once

#include <memory>

#include "hobj/Class.h"
#include "qx/Object.h"

namespace hobj {

class FUNDIX_EXPORT HCSInterface final : public qx::Object {
 public:
  /// A value object holding the default value, or a handle object that is not bound yet.
  explicit HCSInterface(HCSClass& hostClass);
  ~HCSInterface() override;

  HCSClass& getClass() const noexcept { return m_class; }

  /// The native object, or null if this holds none of the named class.
  void* castToClass(HCSInternedBase dottedName) const noexcept {
    return m_class.isA(dottedName) ? m_native : nullptr;
  }

  /// Makes a handle object stand for `native`.
  void bind(void* native) noexcept { m_native = native; }
  /// Gives a value object a copy of `value`.
  void assign(const void* value) { m_info->copyInstance(m_native, value); }

  std::shared_ptr<qx::Object> duplicate() const override;
  bool isEqualTo(const qx::Object& other) const override;

 private:
  HCSClass& m_class;
  /// The description that answers for the native object, even after it has been replaced.
  std::shared_ptr<const HCSClassInfo> m_info;
  void* m_native = nullptr;
};

}  // namespace hobj
