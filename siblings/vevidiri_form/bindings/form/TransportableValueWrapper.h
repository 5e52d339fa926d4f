// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

namespace dozedoro::internal::form::model::hb {

/// The host class "dozedoro.internal.form.model.TransportableValue".
struct TransportableValueWrapper final : kd::zero::hb::HandleWrapper {
  TransportableValueWrapper() : HandleWrapper(Meta::at<Meta::kTransportableValue>(), {
      {kAttribute, Meta::at<Meta::kTransportableValue_StringValue>()},
      {kAttribute, Meta::at<Meta::kTransportableValue_IntValue>()},
      {kAttribute, Meta::at<Meta::kTransportableValue_DoubleValue>()},
      {kAttribute, Meta::at<Meta::kTransportableValue_BooleanValue>()},
  }) {}
};

}  // namespace dozedoro::internal::form::model::hb
