// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/FieldwiseSerializer.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

/// One named entry of a composite parameter's value.
class FUNDIX_EXPORT CompositeEntry
    : public kd::zero::FieldwiseValue<CompositeEntry>, public kd::zero::PolymorphicValue {
 public:
  /// The entry's name.
  const std::u16string& getField() const noexcept { return m_field; }
  CompositeEntry& setField(const std::u16string& value) { return assign(m_field, value); }

  /// The entry's value as code.
  const zqboost::optional<std::u16string>& getCode() const noexcept { return m_code; }
  CompositeEntry& setCode(const zqboost::optional<std::u16string>& value) {
    return assign(m_code, value);
  }

  /// The entry's value in serialized form.
  const zqboost::optional<std::u16string>& getBytes() const noexcept { return m_bytes; }
  CompositeEntry& setBytes(const zqboost::optional<std::u16string>& value) {
    return assign(m_bytes, value);
  }

  static const kd::zero::meta::DataType& metaType() { return Meta::at<Meta::kCompositeEntry>(); }
  static constexpr auto fields() {
    return std::tuple{
        kd::zero::Field(&CompositeEntry::m_field, Meta::at<Meta::kCompositeEntry_Field>),
        kd::zero::Field(&CompositeEntry::m_code, Meta::at<Meta::kCompositeEntry_Code>),
        kd::zero::Field(&CompositeEntry::m_bytes, Meta::at<Meta::kCompositeEntry_Bytes>),
    };
  }

 private:
  std::u16string m_field;
  zqboost::optional<std::u16string> m_code;
  zqboost::optional<std::u16string> m_bytes;
};

class CompositeEntryDatatypeSerializer final
    : public kd::zero::meta::FieldwiseSerializer<CompositeEntry> {};

}  // namespace vevidiri::internal::config::data
