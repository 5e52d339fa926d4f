// Generated from metamodel/models.yaml by scripts/generate. Do not edit.
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"

#include "vevidiri/meta/generic/Build.h"

using Meta = MetaPackageVevidiri_form_datamodel;

namespace {

using namespace kd::zero::meta;

constexpr RootRow kRootRow = {
    .uuid = "4795b630-8262-3c27-a1e6-ae0e1533b7e1",
    .uri = u"urn:vevidiri:/kd0/vevidiri_form_datamodel/W16a",
};

constexpr PackageRow kDozedoroPackageRow = {
    .slot = Meta::kDozedoroPackage,
    .parent = Meta::kRoot,
    .name = u"dozedoro",
    .dottedName = "dozedoro",
    .uri = u"urn:vevidiri:/kd0/vevidiri_form_datamodel/W16a/dozedoro",
};

constexpr PackageRow kInternalPackageRow = {
    .slot = Meta::kInternalPackage,
    .parent = Meta::kDozedoroPackage,
    .name = u"internal",
    .dottedName = "dozedoro.internal",
    .uri = u"urn:vevidiri:/kd0/vevidiri_form_datamodel/W16a/dozedoro.internal",
};

constexpr PackageRow kFormPackageRow = {
    .slot = Meta::kFormPackage,
    .parent = Meta::kInternalPackage,
    .name = u"form",
    .dottedName = "dozedoro.internal.form",
    .uri = u"urn:vevidiri:/kd0/vevidiri_form_datamodel/W16a/dozedoro.internal.form",
};

}  // namespace

const Meta* Meta::getInstance() {
  static const Meta instance;
  return &instance;
}

Meta::MetaPackageVevidiri_form_datamodel() { initialize(); }

void Meta::initialize() {
  Build build(*this, m_slots, kRootRow);
  instantiate_dozedoro(build.registry());
  instantiate_dozedoro_internal(build.registry());
  instantiate_dozedoro_internal_form(build.registry());
  instantiate_dozedoro_internal_form_model(build.registry());
  weave_dozedoro(build.registry(), build.serializers());
  weave_dozedoro_internal(build.registry(), build.serializers());
  weave_dozedoro_internal_form(build.registry(), build.serializers());
  weave_dozedoro_internal_form_model(build.registry(), build.serializers());
  build.finish();
}

void Meta::instantiate_dozedoro(Registry* registry) {
  instantiatePackage(kDozedoroPackageRow, *this, m_slots, *registry);
}

void Meta::weave_dozedoro(Registry* registry, Serializers* serializers) {
  weavePackage(kDozedoroPackageRow, m_slots, *registry, *serializers);
}

void Meta::instantiate_dozedoro_internal(Registry* registry) {
  instantiatePackage(kInternalPackageRow, *this, m_slots, *registry);
}

void Meta::weave_dozedoro_internal(Registry* registry, Serializers* serializers) {
  weavePackage(kInternalPackageRow, m_slots, *registry, *serializers);
}

void Meta::instantiate_dozedoro_internal_form(Registry* registry) {
  instantiatePackage(kFormPackageRow, *this, m_slots, *registry);
}

void Meta::weave_dozedoro_internal_form(Registry* registry, Serializers* serializers) {
  weavePackage(kFormPackageRow, m_slots, *registry, *serializers);
}
