// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/bindings/generic/HandleWrapper.h"
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

namespace dozedoro::internal::form::model::hb {

/// The host class "dozedoro.internal.form.model.AbstractFileSelector".
struct AbstractFileSelectorWrapper final : kd::zero::hb::HandleWrapper {
  AbstractFileSelectorWrapper() : HandleWrapper(Meta::at<Meta::kAbstractFileSelector>(), {}) {}
};

}  // namespace dozedoro::internal::form::model::hb
