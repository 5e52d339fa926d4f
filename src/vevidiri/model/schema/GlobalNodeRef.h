// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/FieldwiseSerializer.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

/// Names a definition by its key and its ordinal.
class FUNDIX_EXPORT GlobalNodeRef : public kd::zero::FieldwiseValue<GlobalNodeRef> {
 public:
  /// The definition's key.
  const std::u16string& getKey() const noexcept { return m_key; }
  GlobalNodeRef& setKey(const std::u16string& value) { return assign(m_key, value); }

  /// The definition's ordinal.
  std::uint32_t getOrdinal() const noexcept { return m_ordinal; }
  GlobalNodeRef& setOrdinal(std::uint32_t value) { return assign(m_ordinal, value); }

  static const kd::zero::meta::DataType& metaType() { return Meta::at<Meta::kGlobalNodeRef>(); }
  static constexpr auto fields() {
    return std::tuple{
        kd::zero::Field(&GlobalNodeRef::m_key, Meta::at<Meta::kGlobalNodeRef_Key>),
        kd::zero::Field(&GlobalNodeRef::m_ordinal, Meta::at<Meta::kGlobalNodeRef_Ordinal>),
    };
  }

 private:
  std::u16string m_key;
  std::uint32_t m_ordinal = 0U;
};

class GlobalNodeRefDatatypeSerializer final
    : public kd::zero::meta::FieldwiseSerializer<GlobalNodeRef> {};

}  // namespace vevidiri::internal::config::schema
