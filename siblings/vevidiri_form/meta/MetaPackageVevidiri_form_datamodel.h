// Generated from metamodel/models.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/meta/generic/HandleTable.h"

/// The metamodel of vevidiri_form_datamodel. What the configuration model uses of the model behind
/// the application's forms.
class FUNDIX_EXPORT MetaPackageVevidiri_form_datamodel : public kd::zero::meta::HandleTable<142> {
  using Registry = kd::zero::meta::MetaRegistry;
  using Serializers = kd::zero::meta::PropertySerializerRegistry;

 public:
  /// The first call, from any thread, builds and registers the metamodel. If that raises an error,
  /// the next call tries again.
  static const MetaPackageVevidiri_form_datamodel* getInstance();

  /// The handle in one of the slots below.
  template <auto number>
  static const kd::zero::meta::HandleIn<decltype(number)>& at() {
    return getInstance()->slot(number);
  }

  static constexpr kd::zero::meta::PackageSlot kRoot{0};

  static constexpr kd::zero::meta::PackageSlot kDozedoroPackage{1};

  static constexpr kd::zero::meta::PackageSlot kInternalPackage{2};

  static constexpr kd::zero::meta::PackageSlot kFormPackage{3};

  static constexpr kd::zero::meta::PackageSlot kModelPackage{4};
  static constexpr kd::zero::meta::ClassSlot kAbstractFileSelector{5};
  static constexpr kd::zero::meta::ClassSlot kDecoratedMessage{29};
  static constexpr kd::zero::meta::PropertySlot kDecoratedMessage_Summary{30};
  static constexpr kd::zero::meta::PropertySlot kDecoratedMessage_Details{31};
  static constexpr kd::zero::meta::PropertySlot kDecoratedMessage_Sticky{32};
  static constexpr kd::zero::meta::ClassSlot kTransportableValue{137};
  static constexpr kd::zero::meta::PropertySlot kTransportableValue_StringValue{138};
  static constexpr kd::zero::meta::PropertySlot kTransportableValue_IntValue{139};
  static constexpr kd::zero::meta::PropertySlot kTransportableValue_DoubleValue{140};
  static constexpr kd::zero::meta::PropertySlot kTransportableValue_BooleanValue{141};

 private:
  MetaPackageVevidiri_form_datamodel();

  void initialize();

  void instantiate_dozedoro(Registry* registry);
  void instantiate_dozedoro_internal(Registry* registry);
  void instantiate_dozedoro_internal_form(Registry* registry);
  void instantiate_dozedoro_internal_form_model(Registry* registry);

  void weave_dozedoro(Registry* registry, Serializers* serializers);
  void weave_dozedoro_internal(Registry* registry, Serializers* serializers);
  void weave_dozedoro_internal_form(Registry* registry, Serializers* serializers);
  void weave_dozedoro_internal_form_model(Registry* registry, Serializers* serializers);
};

namespace dozedoro::internal::form::model {
using Meta = MetaPackageVevidiri_form_datamodel;
}
