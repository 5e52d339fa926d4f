// Generated from metamodel/ext.yaml by scripts/generate. Do not edit.
// The elements of vevidiri.internal.ext, and the two steps that build them.
#include "vevidiri/collections/Factories.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/meta/generic/Build.h"
#include "vevidiri/model/ext/ConfigEntry.h"
#include "vevidiri/model/ext/ConfigProfile.h"
#include "vevidiri/model/ext/ConfigStore.h"

using Meta = MetaPackageVevidiri_config_datamodel;

namespace {

using namespace kd::zero::meta;
using enum kd::zero::ValueFlags;
namespace model = vevidiri::internal::ext;

constexpr PropertyRow kConfigEntryProperties[] = {
    {.slot = Meta::kConfigEntry_Key, .name = u"Key", .uuid = "ad3bec90-d1a9-3c56-9024-8780c315a65a",
     .type = u"String", .multiplicity = Single, .index = 1, .hidden = true, .ordered = true,
     .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kConfigEntry_Data, .name = u"Data",
     .uuid = "1cc459a0-9201-397f-b772-0b13e085aa65", .type = Meta::kParamData,
     .multiplicity = Single, .index = 2, .containment = true, .hidden = true, .ordered = true,
     .unique = true},
};

constexpr PropertyRow kConfigProfileProperties[] = {
    {.slot = Meta::kConfigProfile_Id, .name = u"Id", .uuid = "561deb9d-8064-34e0-b141-d43ebb484d00",
     .type = u"String", .multiplicity = Single, .index = 1, .hidden = true, .ordered = true,
     .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kConfigProfile_Name, .name = u"Name",
     .uuid = "cb1b7408-4148-33ae-aa07-b4f863f0329a", .type = u"String", .multiplicity = Single,
     .index = 2, .hidden = true, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kConfigProfile_Description, .name = u"Description",
     .uuid = "b71857d1-ff4e-34da-9358-d176499094cd", .type = u"String", .multiplicity = Single,
     .index = 3, .hidden = true, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kConfigProfile_PerspectiveId, .name = u"PerspectiveId",
     .uuid = "d2399e4b-c20a-32b2-82ca-613a3e70674e", .type = u"String", .multiplicity = Single,
     .index = 4, .hidden = true, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kConfigProfile_Values, .name = u"Values",
     .uuid = "754bfc88-7314-31a9-8e76-66ccd0dfe4f3", .type = Meta::kConfigEntry,
     .multiplicity = Map, .index = 5, .containment = true, .hidden = true,
     .key = Meta::kConfigEntry_Key},
};

constexpr PropertyRow kConfigStoreProperties[] = {
    {.slot = Meta::kConfigStore_Profiles, .name = u"Profiles",
     .uuid = "c10cf20b-f14c-3042-8ebf-8a825ad421dc", .type = Meta::kConfigProfile,
     .multiplicity = Map, .index = 1, .containment = true, .hidden = true,
     .key = Meta::kConfigProfile_Id},
    {.slot = Meta::kConfigStore_ActiveProfile, .name = u"ActiveProfile",
     .uuid = "0752000a-5667-3a3a-9a78-7db0aad3081f", .type = Meta::kConfigProfile,
     .multiplicity = Single, .index = 2, .hidden = true, .ordered = true, .unique = true},
    {.slot = Meta::kConfigStore_Version, .name = u"Version",
     .uuid = "8c4eca3e-9b7a-3e66-8cf9-6ad9216a00cd", .type = u"UInteger64", .multiplicity = Single,
     .index = 3, .hidden = true, .ordered = true, .unique = true, .defaultValue = u"0"},
};

constexpr TypeRow kTypes[] = {
    {
        .slot = Meta::kConfigEntry,
        .name = u"ConfigEntry",
        .uuid = "6f670607-063d-31d5-9608-651afab15bc3",
        .hidden = true,
        .properties = kConfigEntryProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ConfigEntry>,
        .builderFactory = vevidiri::members::builderFactory<model::ConfigEntry>,
    },
    {
        .slot = Meta::kConfigProfile,
        .name = u"ConfigProfile",
        .uuid = "0e62d985-2452-3611-870a-7b9e6e812c0d",
        .hidden = true,
        .properties = kConfigProfileProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ConfigProfile>,
        .builderFactory = vevidiri::members::builderFactory<model::ConfigProfile>,
    },
    {
        .slot = Meta::kConfigStore,
        .name = u"ConfigStore",
        .uuid = "a924ee87-5278-37e3-8bc3-c6c3517bcb18",
        .hidden = true,
        .properties = kConfigStoreProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ConfigStore>,
        .builderFactory = vevidiri::members::builderFactory<model::ConfigStore>,
    },
};

constexpr LookupRow kLookups[] = {
    {.slot = Meta::kExtPackage_UInteger64, .primitiveType = u"UInteger64"},
};

constexpr PackageRow kExtPackageRow = {
    .slot = Meta::kExtPackage,
    .parent = Meta::kInternalPackage,
    .name = u"ext",
    .dottedName = "vevidiri.internal.ext",
    .uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001/vevidiri.internal.ext",
    .types = kTypes,
    .lookups = kLookups,
};

}  // namespace

void Meta::instantiate_vevidiri_internal_ext(Registry* registry) {
  instantiatePackage(kExtPackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri_internal_ext(Registry* registry, Serializers* serializers) {
  weavePackage(kExtPackageRow, m_slots, *registry, *serializers);
}
