// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/FieldwiseSerializer.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

/// One choice of an enumerated parameter.
class FUNDIX_EXPORT EnumOption : public kd::zero::FieldwiseValue<EnumOption> {
 public:
  /// The text that stands for the choice.
  const std::u16string& getValue() const noexcept { return m_value; }
  EnumOption& setValue(const std::u16string& value) { return assign(m_value, value); }

  /// What a user sees in its place.
  const zqboost::optional<std::u16string>& getDisplayValue() const noexcept {
    return m_displayValue;
  }
  EnumOption& setDisplayValue(const zqboost::optional<std::u16string>& value) {
    return assign(m_displayValue, value);
  }

  /// Whether a user may choose it.
  bool getEnabled() const noexcept { return m_enabled; }
  EnumOption& setEnabled(bool value) { return assign(m_enabled, value); }

  static const kd::zero::meta::DataType& metaType() { return Meta::at<Meta::kEnumOption>(); }
  static constexpr auto fields() {
    return std::tuple{
        kd::zero::Field(&EnumOption::m_value, Meta::at<Meta::kEnumOption_Value>),
        kd::zero::Field(&EnumOption::m_displayValue, Meta::at<Meta::kEnumOption_DisplayValue>),
        kd::zero::Field(&EnumOption::m_enabled, Meta::at<Meta::kEnumOption_Enabled>),
    };
  }

 private:
  std::u16string m_value;
  zqboost::optional<std::u16string> m_displayValue;
  bool m_enabled = true;
};

class EnumOptionDatatypeSerializer final
    : public kd::zero::meta::FieldwiseSerializer<EnumOption> {};

}  // namespace vevidiri::internal::config::data
