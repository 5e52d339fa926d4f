// Generated from metamodel/models.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/meta/generic/HandleTable.h"

/// The metamodel of vevidiri_utils_datamodel. Small types that the application's models share.
class FUNDIX_EXPORT MetaPackageVevidiri_utils_datamodel : public kd::zero::meta::HandleTable<15> {
  using Registry = kd::zero::meta::MetaRegistry;
  using Serializers = kd::zero::meta::PropertySerializerRegistry;

 public:
  /// The first call, from any thread, builds and registers the metamodel. If that raises an error,
  /// the next call tries again.
  static const MetaPackageVevidiri_utils_datamodel* getInstance();

  /// The handle in one of the slots below.
  template <auto number>
  static const kd::zero::meta::HandleIn<decltype(number)>& at() {
    return getInstance()->slot(number);
  }

  static constexpr kd::zero::meta::PackageSlot kRoot{0};

  static constexpr kd::zero::meta::PackageSlot kVevidiriPackage{1};

  static constexpr kd::zero::meta::PackageSlot kInternalPackage{2};

  static constexpr kd::zero::meta::PackageSlot kScriptPackage{3};
  static constexpr kd::zero::meta::ClassSlot kAnnotatedScript{4};
  static constexpr kd::zero::meta::PropertySlot kAnnotatedScript_Text{5};
  static constexpr kd::zero::meta::ClassSlot kTextDelta{6};
  static constexpr kd::zero::meta::PropertySlot kTextDelta_Text{7};

  static constexpr kd::zero::meta::PackageSlot kUtilPackage{8};
  static constexpr kd::zero::meta::DataTypeSlot kDocRef{9};
  static constexpr kd::zero::meta::PropertySlot kDocRef_Document{10};
  static constexpr kd::zero::meta::PropertySlot kDocRef_Topic{11};
  static constexpr kd::zero::meta::DataTypeSlot kFileType{12};
  static constexpr kd::zero::meta::PropertySlot kFileType_Extension{13};
  static constexpr kd::zero::meta::PropertySlot kFileType_Description{14};

 private:
  MetaPackageVevidiri_utils_datamodel();

  void initialize();

  void instantiate_vevidiri(Registry* registry);
  void instantiate_vevidiri_internal(Registry* registry);
  void instantiate_vevidiri_internal_script(Registry* registry);
  void instantiate_vevidiri_internal_util(Registry* registry);

  void weave_vevidiri(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal_script(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal_util(Registry* registry, Serializers* serializers);
};

namespace vevidiri::internal::script {
using Meta = MetaPackageVevidiri_utils_datamodel;
}

namespace vevidiri::internal::util {
using Meta = MetaPackageVevidiri_utils_datamodel;
}
