// The bases of class descriptions: for any class, for handle classes and for value classes.
#pragma once

#include <string>
#include <string_view>

#include "hobj/ClassInfo.h"

namespace hobj::factory {

class FUNDIX_EXPORT HobjFactoryClassInfo : public HCSClassInfo {
 public:
  explicit HobjFactoryClassInfo(std::string_view fullName);

  const char* getName() const override { return m_name.c_str(); }
  const char* getFullName() const override { return m_fullName.c_str(); }
  const char* getDetailedName() const override { return getFullName(); }
  bool isFactoryClass() const override { return true; }

 private:
  std::string m_name;
  std::string m_fullName;
};

/// A class whose objects stand for native objects, through the `BindingRegistry`.
class FUNDIX_EXPORT HandleClassInfo : public HobjFactoryClassInfo {
 public:
  using HobjFactoryClassInfo::HobjFactoryClassInfo;

  void* allocateInstance() const override { return nullptr; }
  void releaseInstance(void* instance) const noexcept override;
  bool isHandleClass() const override { return true; }

 private:
  /// Gives back the one reference that was taken when `instance` was bound.
  virtual void releaseBinding(void* instance) const noexcept = 0;
};

/// A class whose objects each own a `T`. `Base` derives from `HobjFactoryClassInfo`.
template <class T, class Base = HobjFactoryClassInfo>
class NonHandleClassInfo : public Base {
 public:
  using Base::Base;

  void* allocateInstance() const override { return new T(); }
  void releaseInstance(void* instance) const noexcept override { delete static_cast<T*>(instance); }
  bool isHandleClass() const override { return false; }
  void copyInstance(void* to, const void* from) const override {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
  }
  bool areInstancesEqual(const void* one, const void* other) const override {
    return *static_cast<const T*>(one) == *static_cast<const T*>(other);
  }
};

}  // namespace hobj::factory
