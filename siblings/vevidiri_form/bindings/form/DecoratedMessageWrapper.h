// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

namespace dozedoro::internal::form::model::hb {

/// The host class "dozedoro.internal.form.model.DecoratedMessage".
struct DecoratedMessageWrapper final : kd::zero::hb::HandleWrapper {
  DecoratedMessageWrapper() : HandleWrapper(Meta::at<Meta::kDecoratedMessage>(), {
      {kAttribute, Meta::at<Meta::kDecoratedMessage_Summary>()},
      {kAttribute, Meta::at<Meta::kDecoratedMessage_Details>()},
      {kAttribute, Meta::at<Meta::kDecoratedMessage_Sticky>()},
  }) {}
};

}  // namespace dozedoro::internal::form::model::hb
