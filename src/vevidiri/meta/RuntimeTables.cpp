// Generated from metamodel/runtime.yaml by scripts/generate. Do not edit.
// The elements of vevidiri.internal.config.runtime, and the two steps that build them.
#include "vevidiri/collections/Factories.h"
#include "vevidiri/framework/EnumSerializers.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/meta/generic/Build.h"
#include "vevidiri/model/runtime/CategoryState.h"
#include "vevidiri/model/runtime/ConfigurationState.h"
#include "vevidiri/model/runtime/ControllableState.h"
#include "vevidiri/model/runtime/GenericUserVisibleState.h"
#include "vevidiri/model/runtime/GlobalState.h"
#include "vevidiri/model/runtime/MetaMessage.h"
#include "vevidiri/model/runtime/Metadata.h"
#include "vevidiri/model/runtime/ParamState.h"
#include "vevidiri/model/runtime/PerspectiveState.h"
#include "vevidiri/model/runtime/ProductionState.h"
#include "vevidiri/model/runtime/ProfileState.h"
#include "vevidiri/model/runtime/TagState.h"
#include "vevidiri/model/runtime/TagType.h"

using Meta = MetaPackageVevidiri_config_datamodel;

namespace {

using namespace kd::zero::meta;
using enum kd::zero::ValueFlags;
namespace model = vevidiri::internal::config::runtime;

constexpr PropertyRow kCategoryStateProperties[] = {
    {.slot = Meta::kCategoryState_Contents, .name = u"Contents",
     .uuid = "f8197cb5-26fe-3b1a-b796-a383c48d3bee", .type = Meta::kControllableState,
     .multiplicity = Sequence, .index = 10, .ordered = true, .unique = true,
     .opposite = Meta::kControllableState_Category},
    {.slot = Meta::kCategoryState_SubCategories, .name = u"SubCategories",
     .uuid = "66c563f7-fc5e-38b5-954f-2ab56ca04306", .type = Meta::kCategoryState,
     .multiplicity = Sequence, .derived = true},
    {.slot = Meta::kCategoryState_Params, .name = u"Params",
     .uuid = "df4b25d6-0b44-3b1c-aa2d-7bfbddb7fec3", .type = Meta::kParamState,
     .multiplicity = Sequence, .derived = true},
    {.slot = Meta::kCategoryState_Data, .name = u"Data",
     .uuid = "f51cec63-f071-3c71-9a2d-d7b02641f40f", .type = Meta::kUserVisibleData,
     .multiplicity = Single, .index = 11, .containment = true, .ordered = true, .unique = true},
};

constexpr PropertyRow kConfigurationStateProperties[] = {
    {.slot = Meta::kConfigurationState_Params, .name = u"Params",
     .uuid = "3b361fe6-6f58-3ba6-89ed-580478f0bc29", .type = Meta::kParamState, .multiplicity = Map,
     .index = 1, .containment = true, .key = Meta::kGlobalState_Key},
    {.slot = Meta::kConfigurationState_Profiles, .name = u"Profiles",
     .uuid = "b6e357c4-a7c5-3146-a3af-685bf7dc8fb2", .type = Meta::kProfileState,
     .multiplicity = Map, .index = 2, .containment = true,
     .key = Meta::kGenericUserVisibleState_Id},
    {.slot = Meta::kConfigurationState_Categories, .name = u"Categories",
     .uuid = "38d3764c-eb71-3129-8e02-d74523fd1e30", .type = Meta::kCategoryState,
     .multiplicity = Sequence, .index = 3, .containment = true, .ordered = true},
    {.slot = Meta::kConfigurationState_Tags, .name = u"Tags",
     .uuid = "950ca9ce-96a5-3f94-9c0c-8d1e0d46df6a", .type = Meta::kTagState, .multiplicity = Map,
     .index = 4, .containment = true, .key = Meta::kGenericUserVisibleState_Id},
    {.slot = Meta::kConfigurationState_Perspectives, .name = u"Perspectives",
     .uuid = "282c2f11-9235-3242-94e2-7cccda1a9caf", .type = Meta::kPerspectiveState,
     .multiplicity = Map, .index = 5, .containment = true,
     .key = Meta::kGenericUserVisibleState_Id},
    {.slot = Meta::kConfigurationState_Productions, .name = u"Productions",
     .uuid = "8420ac0a-6192-3ccf-9fc9-9ea68f5cc31b", .type = Meta::kProductionState,
     .multiplicity = Map, .index = 6, .containment = true, .key = Meta::kGlobalState_Key},
    {.slot = Meta::kConfigurationState_GlobalMessages, .name = u"GlobalMessages",
     .uuid = "3bc2ba8e-edd9-3172-ab30-0f3f8e61c570", .type = Meta::kMetaMessage,
     .multiplicity = Sequence, .index = 7, .containment = true, .ordered = true},
    {.slot = Meta::kConfigurationState_ConfigStore, .name = u"ConfigStore",
     .uuid = "68f1b270-f00f-3de3-8be8-40a19c801376", .type = Meta::kConfigStore,
     .multiplicity = Single, .index = 8, .ordered = true, .unique = true},
    {.slot = Meta::kConfigurationState_Preinitialized, .name = u"Preinitialized",
     .uuid = "4ae66b98-ea4a-314b-aa49-a048040b25d4", .type = u"Boolean", .multiplicity = Single,
     .index = 9, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kControllableStateProperties[] = {
    {.slot = Meta::kControllableState_Category, .name = u"Category",
     .uuid = "99f18015-c7b7-3760-a4cb-a7d8527a7785", .type = Meta::kCategoryState,
     .multiplicity = Single, .index = 3, .ordered = true, .unique = true, .transient = true,
     .opposite = Meta::kCategoryState_Contents},
    {.slot = Meta::kControllableState_Messages, .name = u"Messages",
     .uuid = "f1d226dc-e35a-31bf-a1ab-2f2ba6a3e3eb", .type = Meta::kMetaMessage,
     .multiplicity = Sequence, .index = 4, .containment = true, .ordered = true},
    {.slot = Meta::kControllableState_Metadata, .name = u"Metadata",
     .uuid = "0a96a3ef-a06a-33a8-8ef4-eb2816506682", .type = Meta::kMetadata, .multiplicity = Map,
     .index = 5, .containment = true, .key = Meta::kMetadata_Property},
    {.slot = Meta::kControllableState_Tags, .name = u"Tags",
     .uuid = "288a3716-322f-3452-af5c-0f8ea1c11978", .type = Meta::kTagState,
     .multiplicity = Sequence, .index = 6, .ordered = true, .unique = true,
     .opposite = Meta::kTagState_Tagged},
    {.slot = Meta::kControllableState_InPerspective, .name = u"InPerspective",
     .uuid = "5c99f55f-42e0-34ea-beee-be12fd35d654", .type = u"Boolean", .multiplicity = Single,
     .index = 7, .ordered = true, .unique = true, .defaultValue = u"true"},
    {.slot = Meta::kControllableState_EffectiveVisible, .name = u"EffectiveVisible",
     .uuid = "bb519892-b282-30d6-9fe8-39879e16e44c", .type = u"Boolean", .multiplicity = Single,
     .index = 8, .ordered = true, .unique = true, .defaultValue = u"true"},
    {.slot = Meta::kControllableState_Dirty, .name = u"Dirty",
     .uuid = "b46a8b0a-173b-3091-8f7c-f7921a2468cd", .type = u"Boolean", .multiplicity = Single,
     .index = 9, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kGenericUserVisibleStateProperties[] = {
    {.slot = Meta::kGenericUserVisibleState_Id, .name = u"Id",
     .uuid = "44adc380-fd78-32bc-ae4f-c92106eebb60", .type = u"String", .multiplicity = Single,
     .index = 6, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kGenericUserVisibleState_Metadata, .name = u"Metadata",
     .uuid = "46d432a2-f3f4-3b52-8079-8046a9c814a7", .type = Meta::kMetadata, .multiplicity = Map,
     .index = 7, .containment = true, .key = Meta::kMetadata_Property},
};

constexpr PropertyRow kGlobalStateProperties[] = {
    {.slot = Meta::kGlobalState_Key, .name = u"Key", .uuid = "0be2b758-ef6b-33f5-b0f5-946b053bd694",
     .type = u"String", .multiplicity = Single, .index = 1, .ordered = true, .unique = true,
     .defaultValue = nullptr},
    {.slot = Meta::kGlobalState_Initialized, .name = u"Initialized",
     .uuid = "5a74f3c2-5f72-3f84-b4de-123bd6fd7567", .type = u"Boolean", .multiplicity = Single,
     .index = 2, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kMetadataProperties[] = {
    {.slot = Meta::kMetadata_Property, .name = u"Property",
     .uuid = "8ba41865-47ec-34da-a791-08c6c568df14", .type = u"String", .multiplicity = Single,
     .index = 5, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kMetadata_Value, .name = u"Value",
     .uuid = "148d4c97-8533-3915-9920-4999bf699d10", .type = u"QxArray", .multiplicity = Single,
     .index = 6, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kParamStateProperties[] = {
    {.slot = Meta::kParamState_UserModified, .name = u"UserModified",
     .uuid = "0fd77c58-6b88-345e-a62a-f975c8eccab3", .type = u"Boolean", .multiplicity = Single,
     .index = 10, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kParamState_Internal, .name = u"Internal",
     .uuid = "82861c58-ae05-3f7f-a8a8-3a38f90c24b6", .type = u"Boolean", .multiplicity = Single,
     .index = 11, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kParamState_Transient, .name = u"Transient",
     .uuid = "6a54f735-2bc0-3a2c-8094-df71e1355b0b", .type = u"Boolean", .multiplicity = Single,
     .index = 12, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kParamState_Awake, .name = u"Awake",
     .uuid = "0324d4b0-a7ce-3a1d-90dd-bfa4b2db0886", .type = u"Boolean", .multiplicity = Single,
     .index = 13, .ordered = true, .unique = true, .defaultValue = u"true"},
    {.slot = Meta::kParamState_TypeName, .name = u"TypeName",
     .uuid = "23a9107d-645c-3b84-83b7-b02bba8e9fc3", .type = u"String", .multiplicity = Single,
     .index = 14, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kParamState_Data, .name = u"Data",
     .uuid = "c101e04d-8729-38e0-9804-2a7278850d84", .type = Meta::kParamData,
     .multiplicity = Single, .index = 15, .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kParamState_Default, .name = u"Default",
     .uuid = "5138c5f1-c428-36cf-961b-908a8f6c7da5", .type = Meta::kParamData,
     .multiplicity = Single, .index = 16, .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kParamState_HasCachedExportedValue, .name = u"HasCachedExportedValue",
     .uuid = "28224432-cc66-333d-9612-1d679d8f10d9", .type = u"Boolean", .multiplicity = Single,
     .index = 17, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kParamState_CachedExportedValue, .name = u"CachedExportedValue",
     .uuid = "f5197ee6-d469-3454-b665-394df035d307", .type = u"QxArray", .multiplicity = Single,
     .index = 18, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kParamState_HasCachedCode, .name = u"HasCachedCode",
     .uuid = "5281226b-48ea-3806-85cd-2058cca7fc81", .type = u"Boolean", .multiplicity = Single,
     .index = 19, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kParamState_CachedCode, .name = u"CachedCode",
     .uuid = "f6501b3e-819c-3c49-8c4c-75eb72c45368", .type = u"String", .multiplicity = Single,
     .index = 20, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kPerspectiveStateProperties[] = {
    {.slot = Meta::kPerspectiveState_Members, .name = u"Members",
     .uuid = "874c8a0f-b1ae-3d12-ad1f-dc409282303c", .type = Meta::kControllableState,
     .multiplicity = Set, .index = 8, .unique = true},
    {.slot = Meta::kPerspectiveState_MemberParams, .name = u"MemberParams",
     .uuid = "38d1545f-ef21-31f6-aa21-b6f5fe9d357e", .type = Meta::kParamState, .multiplicity = Set,
     .derived = true, .unique = true},
    {.slot = Meta::kPerspectiveState_IsActive, .name = u"IsActive",
     .uuid = "017071d4-c9a3-39b6-8290-016c678453e6", .type = u"Boolean", .multiplicity = Single,
     .index = 9, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kPerspectiveState_IsDefault, .name = u"IsDefault",
     .uuid = "955f6db6-4f6e-38bb-99fc-beb39fd2ee6a", .type = u"Boolean", .multiplicity = Single,
     .index = 10, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kProductionStateProperties[] = {
    {.slot = Meta::kProductionState_Production, .name = u"Production",
     .uuid = "ba7dd811-ae72-3646-ab69-acdb068e7af9", .type = u"QxArray", .multiplicity = Single,
     .index = 3, .ordered = true, .unique = true, .transient = true, .defaultValue = nullptr},
    {.slot = Meta::kProductionState_ProductionClass, .name = u"ProductionClass",
     .uuid = "384cb14f-9967-3a0c-85bd-b27224811299", .type = u"String", .multiplicity = Single,
     .index = 4, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kProductionState_Script, .name = u"Script",
     .uuid = "43a1a16b-1822-3dc1-8a9b-c4a42da1a06b",
     .type = u"vevidiri.internal.script.AnnotatedScript", .multiplicity = Single, .index = 5,
     .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kProductionState_ScriptDelta, .name = u"ScriptDelta",
     .uuid = "01f73aa9-1a59-39f4-953b-773487e4dd14", .type = u"vevidiri.internal.script.TextDelta",
     .multiplicity = Single, .index = 6, .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kProductionState_Metadata, .name = u"Metadata",
     .uuid = "e046fff4-9220-30bb-b2cc-7fdda9e901c4", .type = Meta::kMetadata, .multiplicity = Map,
     .index = 7, .containment = true, .key = Meta::kMetadata_Property},
};

constexpr PropertyRow kProfileStateProperties[] = {
    {.slot = Meta::kProfileState_Profile, .name = u"Profile",
     .uuid = "f1aa233d-472a-3d1c-8fe6-622253a182e9", .type = Meta::kConfigProfile,
     .multiplicity = Single, .index = 8, .ordered = true, .unique = true},
    {.slot = Meta::kProfileState_IsActive, .name = u"IsActive",
     .uuid = "e1ade065-2f56-39c1-b1d5-f87d9d4592e8", .type = u"Boolean", .multiplicity = Single,
     .index = 9, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kProfileState_IsDefault, .name = u"IsDefault",
     .uuid = "78721037-706e-3b23-8ac9-ce3ba067c836", .type = u"Boolean", .multiplicity = Single,
     .index = 10, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kTagStateProperties[] = {
    {.slot = Meta::kTagState_Type, .name = u"Type", .uuid = "5ccc2691-c92c-38d2-8ef8-d7ba71b1235b",
     .type = Meta::kTagType, .multiplicity = Single, .index = 8, .ordered = true, .unique = true,
     .defaultValue = u"GENERIC"},
    {.slot = Meta::kTagState_Tagged, .name = u"Tagged",
     .uuid = "057d1359-b3b9-31db-a368-2becb84cd47e", .type = Meta::kControllableState,
     .multiplicity = Set, .index = 9, .unique = true, .opposite = Meta::kControllableState_Tags},
    {.slot = Meta::kTagState_TaggedParams, .name = u"TaggedParams",
     .uuid = "5badbc1d-8a38-322a-8e28-145b213f6f38", .type = Meta::kParamState, .multiplicity = Set,
     .derived = true, .unique = true},
};

constexpr TypeRow kTypes[] = {
    {
        .slot = Meta::kCategoryState,
        .name = u"CategoryState",
        .uuid = "c333d251-1966-355c-9fa5-fc5345bbe9d3",
        .superclass = Meta::kControllableState,
        .properties = kCategoryStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::CategoryState>,
        .builderFactory = vevidiri::members::builderFactory<model::CategoryState>,
    },
    {
        .slot = Meta::kConfigurationState,
        .name = u"ConfigurationState",
        .uuid = "b02bbd8c-4a29-3ec4-a9be-6be89b9594ec",
        .properties = kConfigurationStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ConfigurationState>,
        .builderFactory = vevidiri::members::builderFactory<model::ConfigurationState>,
    },
    {
        .slot = Meta::kControllableState,
        .name = u"ControllableState",
        .uuid = "bf52c1d4-ddc4-3d5a-8198-c638af014565",
        .superclass = Meta::kGlobalState,
        .abstract = true,
        .properties = kControllableStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ControllableState>,
    },
    {
        .slot = Meta::kGenericUserVisibleState,
        .name = u"GenericUserVisibleState",
        .uuid = "ab6cdded-da1f-3ebf-bf36-6acff7f2b163",
        .superclass = Meta::kUserVisibleData,
        .abstract = true,
        .properties = kGenericUserVisibleStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::GenericUserVisibleState>,
    },
    {
        .slot = Meta::kGlobalState,
        .name = u"GlobalState",
        .uuid = "9d1ede9a-c580-32dd-874a-946a011f72dd",
        .abstract = true,
        .properties = kGlobalStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::GlobalState>,
    },
    {
        .slot = Meta::kMetaMessage,
        .name = u"MetaMessage",
        .uuid = "77bb26ff-b4d3-3e69-afef-74baf7987012",
        .superclass = u"dozedoro.internal.form.model.DecoratedMessage",
        .collectionFactory = kd::zero::elementCollectionFactory<model::MetaMessage>,
        .builderFactory = vevidiri::members::builderFactory<model::MetaMessage>,
    },
    {
        .slot = Meta::kMetadata,
        .name = u"Metadata",
        .uuid = "4bbb56a1-b84e-3bce-a731-01a8df2fab4b",
        .superclass = u"dozedoro.internal.form.model.TransportableValue",
        .properties = kMetadataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::Metadata>,
        .builderFactory = vevidiri::members::builderFactory<model::Metadata>,
    },
    {
        .slot = Meta::kParamState,
        .name = u"ParamState",
        .uuid = "549b5f71-1283-3512-8435-e6471c1cd5d7",
        .superclass = Meta::kControllableState,
        .properties = kParamStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ParamState>,
        .builderFactory = vevidiri::members::builderFactory<model::ParamState>,
    },
    {
        .slot = Meta::kPerspectiveState,
        .name = u"PerspectiveState",
        .uuid = "0c54fdda-b3ea-33ad-b378-37a4373fd85a",
        .superclass = Meta::kGenericUserVisibleState,
        .properties = kPerspectiveStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::PerspectiveState>,
        .builderFactory = vevidiri::members::builderFactory<model::PerspectiveState>,
    },
    {
        .slot = Meta::kProductionState,
        .name = u"ProductionState",
        .uuid = "21bd4fc3-ea2e-3dfd-afad-841269c54373",
        .superclass = Meta::kGlobalState,
        .properties = kProductionStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ProductionState>,
        .builderFactory = vevidiri::members::builderFactory<model::ProductionState>,
    },
    {
        .slot = Meta::kProfileState,
        .name = u"ProfileState",
        .uuid = "7bbc52d4-8f2f-3ba6-9a62-31e59b0706e6",
        .superclass = Meta::kGenericUserVisibleState,
        .properties = kProfileStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ProfileState>,
        .builderFactory = vevidiri::members::builderFactory<model::ProfileState>,
    },
    {
        .slot = Meta::kTagState,
        .name = u"TagState",
        .uuid = "8b5f5c53-e340-3bf3-bd3e-8e4f4e51d9db",
        .superclass = Meta::kGenericUserVisibleState,
        .properties = kTagStateProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::TagState>,
        .builderFactory = vevidiri::members::builderFactory<model::TagState>,
    },
};

constexpr LookupRow kLookups[] = {
    {.slot = Meta::kRuntimePackage_QxArray, .primitiveType = u"QxArray"},
};

constexpr LiteralRow kTagTypeLiterals[] = {
    {.slot = Meta::kTagType_GENERIC, .name = u"GENERIC", .value = 0,
     .uuid = "4ef69914-3d40-3c15-96b8-dce9f781f5f1"},
    {.slot = Meta::kTagType_PRODUCT, .name = u"PRODUCT", .value = 1,
     .uuid = "91c8ad65-939d-3bfa-8feb-d09d339c5656"},
    {.slot = Meta::kTagType_OWNER, .name = u"OWNER", .value = 2,
     .uuid = "f17c848a-f7b8-3c41-a11e-adf9ded2d773"},
    {.slot = Meta::kTagType_SUPPORT_PACKAGE, .name = u"SUPPORT_PACKAGE", .value = 3,
     .uuid = "c8d8d38c-ae1d-3fe1-8215-6ceea788680f"},
    {.slot = Meta::kTagType_ROLE, .name = u"ROLE", .value = 4,
     .uuid = "aae561bd-c0e3-3e07-8f89-38ce2f3d543c"},
};

constexpr EnumRow kEnumerations[] = {
    {
        .slot = Meta::kTagType,
        .name = u"TagType",
        .uuid = "668497ea-590f-3873-bf0f-fe02153f904b",
        .literals = kTagTypeLiterals,
        .collectionFactory = kd::zero::valueCollectionFactory<model::TagType>,
        .registerSerializers = registerEnumSerializers<model::TagType>,
    },
};

constexpr PackageRow kRuntimePackageRow = {
    .slot = Meta::kRuntimePackage,
    .parent = Meta::kConfigPackage,
    .name = u"runtime",
    .dottedName = "vevidiri.internal.config.runtime",
    .uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001/vevidiri.internal.config.runtime",
    .types = kTypes,
    .lookups = kLookups,
    .enumerations = kEnumerations,
};

}  // namespace

void Meta::instantiate_vevidiri_internal_config_runtime(Registry* registry) {
  instantiatePackage(kRuntimePackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri_internal_config_runtime(Registry* registry, Serializers* serializers) {
  weavePackage(kRuntimePackageRow, m_slots, *registry, *serializers);
}
