// Generated from metamodel/models.yaml by scripts/generate. Do not edit.
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

#include "vevidiri/meta/generic/Build.h"

using Meta = MetaPackageVevidiri_utils_datamodel;

namespace {

using namespace kd::zero::meta;

constexpr RootRow kRootRow = {
    .uuid = "1cc1b0f7-a5a6-339b-9a27-1088397bea4f",
    .uri = u"urn:vevidiri:/kd0/vevidiri_utils_datamodel/W16a",
};

constexpr PackageRow kVevidiriPackageRow = {
    .slot = Meta::kVevidiriPackage,
    .parent = Meta::kRoot,
    .name = u"vevidiri",
    .dottedName = "vevidiri",
    .uri = u"urn:vevidiri:/kd0/vevidiri_utils_datamodel/W16a/vevidiri",
};

constexpr PackageRow kInternalPackageRow = {
    .slot = Meta::kInternalPackage,
    .parent = Meta::kVevidiriPackage,
    .name = u"internal",
    .dottedName = "vevidiri.internal",
    .uri = u"urn:vevidiri:/kd0/vevidiri_utils_datamodel/W16a/vevidiri.internal",
};

}  // namespace

const Meta* Meta::getInstance() {
  static const Meta instance;
  return &instance;
}

Meta::MetaPackageVevidiri_utils_datamodel() { initialize(); }

void Meta::initialize() {
  Build build(*this, m_slots, kRootRow);
  instantiate_vevidiri(build.registry());
  instantiate_vevidiri_internal(build.registry());
  instantiate_vevidiri_internal_script(build.registry());
  instantiate_vevidiri_internal_util(build.registry());
  weave_vevidiri(build.registry(), build.serializers());
  weave_vevidiri_internal(build.registry(), build.serializers());
  weave_vevidiri_internal_script(build.registry(), build.serializers());
  weave_vevidiri_internal_util(build.registry(), build.serializers());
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
