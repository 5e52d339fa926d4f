// Property descriptions whose answers come from one attribute word, and the getters and setters
// behind them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "hobj/PropInfo.h"

namespace hobj::factory {

/// The one text that `value` is; the empty text for the empty array. Else "WrongClass".
FUNDIX_EXPORT std::u16string extractString(const HCSValue& value);

namespace impl {

inline constexpr std::uint32_t kValueFieldAttribute = 64;
inline constexpr std::uint32_t kHiddenAttribute = 2048;

/// Raises "InvalidHandle".
[[noreturn]] FUNDIX_EXPORT void refuseSelfPointer();

/// `self`, a pointer or a handle, if it tests true. Else "InvalidHandle".
template <class Self>
Self validateSelfPointer(Self self) {
  if (!self) refuseSelfPointer();
  return self;
}

class FUNDIX_EXPORT Getter {
 public:
  virtual HCSValue get(HCSInterface& object) const = 0;
  virtual std::string_view getHostTypeName() const = 0;
  virtual ~Getter() = default;
};

class FUNDIX_EXPORT Setter {
 public:
  virtual void set(HCSInterface& object, const HCSValue& value) const = 0;
  virtual std::string_view getHostTypeName() const = 0;
  virtual ~Setter() = default;
};

class FUNDIX_EXPORT PropertyImplBase : public HCSPropInfo {
 public:
  PropertyImplBase(std::string name, std::uint32_t attributeWord);

  const char* getName() const override { return m_name.c_str(); }
  const char* getDescription() const override { return ""; }
  std::uint32_t getAttributeWord() const override { return m_attributeWord; }

 private:
  std::string m_name;
  std::uint32_t m_attributeWord;
};

class FUNDIX_EXPORT PropertyImpl final : public PropertyImplBase {
 public:
  /// Without a setter, writing raises "ReadOnlyProperty".
  PropertyImpl(std::string name, std::uint32_t attributeWord, std::unique_ptr<Getter> getter,
               std::unique_ptr<Setter> setter);

  HCSDataTypePtr getDataType() const override { return m_type; }
  HCSValue getHostValue(HCSInterface& object) const override;
  void setHostValue(HCSInterface& object, const HCSValue& value) const override;
  bool hasSetter() const override { return m_setter != nullptr; }

 private:
  std::unique_ptr<Getter> m_getter;
  std::unique_ptr<Setter> m_setter;
  HCSDataTypePtr m_type;
};

using ReadFunction = std::function<HCSValue(HCSInterface& object)>;
using WriteFunction = std::function<void(HCSInterface& object, const HCSValue& value)>;

/// A `PropertyImpl` whose getter and setter adapt two functions. `write` may be empty.
FUNDIX_EXPORT std::unique_ptr<PropertyImpl> adaptProperty(std::string name,
                                                          std::uint32_t attributeWord,
                                                          std::string_view hostType,
                                                          ReadFunction read,
                                                          WriteFunction write = {});

}  // namespace impl
}  // namespace hobj::factory
