// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/FieldwiseSerializer.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::schema {

/// Names the host class of a controller.
class FUNDIX_EXPORT ControllerDef : public kd::zero::FieldwiseValue<ControllerDef> {
 public:
  /// The identifier by which nodes refer to the controller.
  const std::u16string& getId() const noexcept { return m_id; }
  ControllerDef& setId(const std::u16string& value) { return assign(m_id, value); }

  /// The name of the host class.
  const std::u16string& getClass() const noexcept { return m_class; }
  ControllerDef& setClass(const std::u16string& value) { return assign(m_class, value); }

  static const kd::zero::meta::DataType& metaType() { return Meta::at<Meta::kControllerDef>(); }
  static constexpr auto fields() {
    return std::tuple{
        kd::zero::Field(&ControllerDef::m_id, Meta::at<Meta::kControllerDef_Id>),
        kd::zero::Field(&ControllerDef::m_class, Meta::at<Meta::kControllerDef_Class>),
    };
  }

 private:
  std::u16string m_id;
  std::u16string m_class;
};

class ControllerDefDatatypeSerializer final
    : public kd::zero::meta::FieldwiseSerializer<ControllerDef> {};

}  // namespace vevidiri::internal::config::schema
