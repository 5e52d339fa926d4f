// Method descriptions whose answers come from one attribute word.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "hobj/MethodInfo.h"
#include "qx/Array.h"

namespace hobj::factory {

using Inputs = std::span<const HCSValue>;

struct MethodAttributes {
  enum Bit : std::uint32_t {
    kUnlocked = 1,
    kHidden = 2,
    kSealed = 4,
    kStatic = 8,
    kAbstract = 16,
    kDestructible = 32,
    kOverridesAllSignatures = 512,
    /// The first input is the object that the method is called on.
    kTakesObject = 4096,
  };

  std::uint32_t word = 0;

  bool has(Bit bit) const noexcept { return (word & bit) != 0; }
  bool isLocked() const noexcept { return !has(kUnlocked); }
  bool doesMethodOverrideAllSignatures() const noexcept { return has(kOverridesAllSignatures); }
};

class FUNDIX_EXPORT HobjMethod : public HCSMethodInfo {
 public:
  HobjMethod(std::string name, MethodAttributes attributes, HCSMethodSignature signature);

  const char* getName() const override { return m_name.c_str(); }
  const char* getDescription() const override { return ""; }
  int getMemberAccess() const override { return accessLevel(m_attributes.word, 6); }
  const HCSMethodSignature& getMethodSignature() const override { return m_signature; }
  bool isStatic() const override { return m_attributes.has(MethodAttributes::kStatic); }
  bool isAbstract() const override { return m_attributes.has(MethodAttributes::kAbstract); }
  bool isSealed() const override { return m_attributes.has(MethodAttributes::kSealed); }
  bool isVisible() const override { return !m_attributes.has(MethodAttributes::kHidden); }
  bool isDestructible() const override { return m_attributes.has(MethodAttributes::kDestructible); }
  bool isLocked() const override { return m_attributes.isLocked(); }
  bool doesMethodOverrideAllSignatures() const override {
    return m_attributes.doesMethodOverrideAllSignatures();
  }
  std::uint32_t getAttributeWord() const override { return m_attributes.word; }

 private:
  std::string m_name;
  HCSMethodSignature m_signature;
  MethodAttributes m_attributes;
};

namespace impl {

/// A method that hands its inputs to a function, and the function's result to the host.
class FUNDIX_EXPORT MethodImpl final : public HobjMethod {
 public:
  /// The result is dropped if the signature has no output type.
  using Target = std::function<HCSValue(Inputs inputs)>;

  /// Static, unless `attributes` say that it takes its object.
  static std::unique_ptr<MethodImpl> overFunction(std::string name, MethodAttributes attributes,
                                                  HCSMethodSignature signature, Target target);
  /// Neither made static nor marked as taking its object: all operands are plain inputs.
  static std::unique_ptr<MethodImpl> overMemberFunction(std::string name,
                                                        MethodAttributes attributes,
                                                        HCSMethodSignature signature,
                                                        Target target);

  MethodImpl(std::string name, MethodAttributes attributes, HCSMethodSignature signature,
             Target target);

  void invoke(const HCSClient* client, int& outputCount, HCSValue* outputs, int inputCount,
              const HCSValue* inputs) const override;

 private:
  Target m_target;
};

/// The constructor of a value class. It ignores its inputs: the object under construction holds
/// the default value already, from `allocateInstance`.
class FUNDIX_EXPORT HobjConstructor final : public HobjMethod {
 public:
  explicit HobjConstructor(const HCSClass& hostClass);

  void invoke(const HCSClient* client, int& outputCount, HCSValue* outputs, int inputCount,
              const HCSValue* inputs) const override;
};

}  // namespace impl
}  // namespace hobj::factory
