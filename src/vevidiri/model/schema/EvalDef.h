// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/FieldwiseSerializer.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

/// Code that computes one attribute of a node.
class FUNDIX_EXPORT EvalDef : public kd::zero::FieldwiseValue<EvalDef> {
 public:
  /// The attribute's name.
  const std::u16string& getAttribute() const noexcept { return m_attribute; }
  EvalDef& setAttribute(const std::u16string& value) { return assign(m_attribute, value); }

  /// The host code to evaluate.
  const std::u16string& getCode() const noexcept { return m_code; }
  EvalDef& setCode(const std::u16string& value) { return assign(m_code, value); }

  /// Whether the result never changes.
  bool getConstant() const noexcept { return m_constant; }
  EvalDef& setConstant(bool value) { return assign(m_constant, value); }

  static const kd::zero::meta::DataType& metaType() { return Meta::at<Meta::kEvalDef>(); }
  static constexpr auto fields() {
    return std::tuple{
        kd::zero::Field(&EvalDef::m_attribute, Meta::at<Meta::kEvalDef_Attribute>),
        kd::zero::Field(&EvalDef::m_code, Meta::at<Meta::kEvalDef_Code>),
        kd::zero::Field(&EvalDef::m_constant, Meta::at<Meta::kEvalDef_Constant>),
    };
  }

 private:
  std::u16string m_attribute;
  std::u16string m_code;
  bool m_constant = false;
};

class EvalDefDatatypeSerializer final : public kd::zero::meta::FieldwiseSerializer<EvalDef> {};

}  // namespace vevidiri::internal::config::schema
