// Generated from metamodel/models.yaml by scripts/generate. Do not edit.
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

#include "vevidiri/meta/generic/Build.h"
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

using Meta = MetaPackageVevidiri_config_datamodel;

namespace {

using namespace kd::zero::meta;

constexpr std::u16string_view kImports[] = {
    u"urn:vevidiri:/kd0/vevidiri_utils_datamodel/W16a",
    u"urn:vevidiri:/kd0/vevidiri_form_datamodel/W16a",
};

constexpr RootRow kRootRow = {
    .uuid = "64b8f0ef-1e08-30f5-8933-00ea2afd1b89",
    .uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001",
    .imports = kImports,
};

constexpr PackageRow kVevidiriPackageRow = {
    .slot = Meta::kVevidiriPackage,
    .parent = Meta::kRoot,
    .name = u"vevidiri",
    .dottedName = "vevidiri",
    .uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001/vevidiri",
};

constexpr PackageRow kInternalPackageRow = {
    .slot = Meta::kInternalPackage,
    .parent = Meta::kVevidiriPackage,
    .name = u"internal",
    .dottedName = "vevidiri.internal",
    .uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001/vevidiri.internal",
};

constexpr PackageRow kConfigPackageRow = {
    .slot = Meta::kConfigPackage,
    .parent = Meta::kInternalPackage,
    .name = u"config",
    .dottedName = "vevidiri.internal.config",
    .uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001/vevidiri.internal.config",
};

}  // namespace

const Meta* Meta::getInstance() {
  static const Meta instance;
  return &instance;
}

Meta::MetaPackageVevidiri_config_datamodel() { initialize(); }

void Meta::initialize() {
  MetaPackageVevidiri_utils_datamodel::getInstance();
  MetaPackageVevidiri_form_datamodel::getInstance();

  Build build(*this, m_slots, kRootRow);
  instantiate_vevidiri(build.registry());
  instantiate_vevidiri_internal(build.registry());
  instantiate_vevidiri_internal_config(build.registry());
  instantiate_vevidiri_internal_config_data(build.registry());
  instantiate_vevidiri_internal_config_expr(build.registry());
  instantiate_vevidiri_internal_config_runtime(build.registry());
  instantiate_vevidiri_internal_config_schema(build.registry());
  instantiate_vevidiri_internal_ext(build.registry());
  weave_vevidiri(build.registry(), build.serializers());
  weave_vevidiri_internal(build.registry(), build.serializers());
  weave_vevidiri_internal_config(build.registry(), build.serializers());
  weave_vevidiri_internal_config_data(build.registry(), build.serializers());
  weave_vevidiri_internal_config_expr(build.registry(), build.serializers());
  weave_vevidiri_internal_config_runtime(build.registry(), build.serializers());
  weave_vevidiri_internal_config_schema(build.registry(), build.serializers());
  weave_vevidiri_internal_ext(build.registry(), build.serializers());
  build.finish();
}

void Meta::instantiate_vevidiri(Registry* registry) {
  instantiatePackage(kVevidiriPackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri(Registry* registry, Serializers* serializers) {
  weavePackage(kVevidiriPackageRow, m_slots, *registry, *serializers);
}

void Meta::instantiate_vevidiri_internal(Registry* registry) {
  instantiatePackage(kInternalPackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri_internal(Registry* registry, Serializers* serializers) {
  weavePackage(kInternalPackageRow, m_slots, *registry, *serializers);
}

void Meta::instantiate_vevidiri_internal_config(Registry* registry) {
  instantiatePackage(kConfigPackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri_internal_config(Registry* registry, Serializers* serializers) {
  weavePackage(kConfigPackageRow, m_slots, *registry, *serializers);
}
