// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data::hb {

/// The host class "vevidiri.internal.config.data.DataObject".
struct DataObjectWrapper final : kd::zero::hb::HandleWrapper {
  DataObjectWrapper() : HandleWrapper(Meta::at<Meta::kDataObject>(), {
      {kAttribute, Meta::at<Meta::kDataObject_Enabled>()},
      {kAttribute, Meta::at<Meta::kDataObject_Visible>()},
  }) {}
};

}  // namespace vevidiri::internal::config::data::hb
