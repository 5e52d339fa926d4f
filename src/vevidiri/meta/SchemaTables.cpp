// Generated from metamodel/schema.yaml by scripts/generate. Do not edit.
// The elements of vevidiri.internal.config.schema, and the two steps that build them.
#include "vevidiri/collections/Factories.h"
#include "vevidiri/framework/EnumSerializers.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/meta/generic/Build.h"
#include "vevidiri/model/schema/BaseDef.h"
#include "vevidiri/model/schema/CategoryDef.h"
#include "vevidiri/model/schema/ControllableDef.h"
#include "vevidiri/model/schema/ControllerDef.h"
#include "vevidiri/model/schema/ControllerRef.h"
#include "vevidiri/model/schema/EvalDef.h"
#include "vevidiri/model/schema/FollowsDef.h"
#include "vevidiri/model/schema/GlobalNodeRef.h"
#include "vevidiri/model/schema/InternalDef.h"
#include "vevidiri/model/schema/MethodRef.h"
#include "vevidiri/model/schema/ParamDef.h"
#include "vevidiri/model/schema/PerspectiveDef.h"
#include "vevidiri/model/schema/ProductionDef.h"
#include "vevidiri/model/schema/ProductionRef.h"
#include "vevidiri/model/schema/ProfileDef.h"
#include "vevidiri/model/schema/ReferableDef.h"
#include "vevidiri/model/schema/SchemaData.h"
#include "vevidiri/model/schema/SchemaObjectDef.h"
#include "vevidiri/model/schema/ServiceDef.h"
#include "vevidiri/model/schema/TagDef.h"
#include "vevidiri/model/schema/UnresolvedMessage.h"
#include "vevidiri/model/schema/UserFacingStringEscape.h"

using Meta = MetaPackageVevidiri_config_datamodel;

namespace {

using namespace kd::zero::meta;
using enum kd::zero::ValueFlags;
namespace model = vevidiri::internal::config::schema;

constexpr PropertyRow kBaseDefProperties[] = {
    {.slot = Meta::kBaseDef_UnresolvedMessages, .name = u"UnresolvedMessages",
     .uuid = "6cad7230-20dc-3e1d-b0ef-959ec03dc6d3", .type = Meta::kUnresolvedMessage,
     .multiplicity = Sequence, .index = 1, .containment = true, .ordered = true},
};

constexpr PropertyRow kCategoryDefProperties[] = {
    {.slot = Meta::kCategoryDef_InitialState, .name = u"InitialState",
     .uuid = "d017ad47-90d9-344b-a517-8e2e0a83436a", .type = Meta::kCategoryState,
     .multiplicity = Single, .index = 10, .ordered = true, .unique = true, .sameModel = true},
    {.slot = Meta::kCategoryDef_Contents, .name = u"Contents",
     .uuid = "2619b219-fd2e-3648-86ef-6b5b6e978df9", .type = Meta::kGlobalNodeRef,
     .multiplicity = Sequence, .index = 11, .ordered = true, .unique = true},
    {.slot = Meta::kCategoryDef_TransitiveContents, .name = u"TransitiveContents",
     .uuid = "3f27848c-7f4f-33dc-bc86-d33a642e8f2c", .type = Meta::kGlobalNodeRef,
     .multiplicity = Sequence, .index = 12, .ordered = true, .unique = true},
};

constexpr PropertyRow kControllableDefProperties[] = {
    {.slot = Meta::kControllableDef_Requires, .name = u"Requires",
     .uuid = "fb59235f-0639-36e6-a3ff-e49d8a2c652c", .type = Meta::kGlobalNodeRef,
     .multiplicity = Sequence, .index = 5, .ordered = true},
    {.slot = Meta::kControllableDef_Logic, .name = u"Logic",
     .uuid = "3ef19c5d-1d13-3ec8-afb5-5867b149d39a", .type = Meta::kEvalDef,
     .multiplicity = Sequence, .index = 6, .ordered = true},
    {.slot = Meta::kControllableDef_Controllers, .name = u"Controllers",
     .uuid = "bd2a62ab-40fd-3c03-9766-a7ea720c6369", .type = Meta::kControllerRef,
     .multiplicity = Sequence, .index = 7, .containment = true, .ordered = true},
    {.slot = Meta::kControllableDef_Follows, .name = u"Follows",
     .uuid = "ddf34c16-b84c-3896-8f9d-172f729003a8", .type = Meta::kFollowsDef,
     .multiplicity = Sequence, .index = 8, .containment = true, .ordered = true},
    {.slot = Meta::kControllableDef_InitDuringBuild, .name = u"InitDuringBuild",
     .uuid = "b38e1323-7247-39c7-ae95-d03774f034a6", .type = u"Boolean", .multiplicity = Single,
     .index = 9, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kControllerDefProperties[] = {
    {.slot = Meta::kControllerDef_Id, .name = u"Id", .uuid = "04344096-1d0f-351e-8fe0-370aa143dcda",
     .type = u"String", .multiplicity = Single, .ordered = true, .unique = true},
    {.slot = Meta::kControllerDef_Class, .name = u"Class",
     .uuid = "0462aab1-09d9-36f2-97ed-db4a2b102bfd", .type = u"String", .multiplicity = Single,
     .ordered = true, .unique = true},
};

constexpr PropertyRow kControllerRefProperties[] = {
    {.slot = Meta::kControllerRef_Id, .name = u"Id", .uuid = "51b35676-19bf-3367-b470-f0905dd17d06",
     .type = u"String", .multiplicity = Single, .index = 1, .ordered = true, .unique = true},
    {.slot = Meta::kControllerRef_Update, .name = u"Update",
     .uuid = "d9ccd43e-2798-3de2-b344-e7a98bad68cf", .type = Meta::kMethodRef,
     .multiplicity = Single, .index = 2, .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kControllerRef_Initialize, .name = u"Initialize",
     .uuid = "b3e5d71d-d46e-303d-b752-4ad782ef39ce", .type = Meta::kMethodRef,
     .multiplicity = Single, .index = 3, .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kControllerRef_Validate, .name = u"Validate",
     .uuid = "980bdbc7-1996-3e45-8cdb-aa5fc0bcfab0", .type = Meta::kMethodRef,
     .multiplicity = Single, .index = 4, .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kControllerRef_PostSet, .name = u"PostSet",
     .uuid = "026f53cb-c267-334d-a58f-aa2d2fde5484", .type = Meta::kMethodRef,
     .multiplicity = Single, .index = 5, .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kControllerRef_Import, .name = u"Import",
     .uuid = "2414459f-0fed-302c-81f1-9af55bf403dd", .type = Meta::kMethodRef,
     .multiplicity = Single, .index = 6, .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kControllerRef_Export, .name = u"Export",
     .uuid = "9931cdc0-32a2-3466-bbbe-8f23c14c877b", .type = Meta::kMethodRef,
     .multiplicity = Single, .index = 7, .containment = true, .ordered = true, .unique = true},
    {.slot = Meta::kControllerRef_ToCode, .name = u"ToCode",
     .uuid = "fcc7ca08-90a0-31a8-9aa6-a880f1213d0d", .type = Meta::kMethodRef,
     .multiplicity = Single, .index = 8, .containment = true, .ordered = true, .unique = true},
};

constexpr PropertyRow kEvalDefProperties[] = {
    {.slot = Meta::kEvalDef_Attribute, .name = u"Attribute",
     .uuid = "d3b92279-8f27-33b4-8fca-0aff3d5695fc", .type = u"String", .multiplicity = Single,
     .ordered = true, .unique = true},
    {.slot = Meta::kEvalDef_Code, .name = u"Code", .uuid = "f1135e51-1140-3558-bdaa-3aa9ff125466",
     .type = u"String", .multiplicity = Single, .ordered = true, .unique = true},
    {.slot = Meta::kEvalDef_Constant, .name = u"Constant",
     .uuid = "b900aa90-2c1d-3416-a4aa-21dde5f024c9", .type = u"Boolean", .multiplicity = Single,
     .ordered = true, .unique = true, .defaultValue = u"false"},
};

constexpr PropertyRow kFollowsDefProperties[] = {
    {.slot = Meta::kFollowsDef_Attribute, .name = u"Attribute",
     .uuid = "281829c8-7e86-3624-ac6b-b8b4747380b1", .type = u"String", .multiplicity = Single,
     .index = 1, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kFollowsDef_Expr, .name = u"Expr",
     .uuid = "210e2086-c8a1-3c72-bfc2-4cea7f0e67e1", .type = Meta::kExprValue,
     .multiplicity = Single, .index = 2, .containment = true, .ordered = true, .unique = true},
};

constexpr PropertyRow kGlobalNodeRefProperties[] = {
    {.slot = Meta::kGlobalNodeRef_Key, .name = u"Key",
     .uuid = "d95bcbcd-36f7-3423-b1be-56f455597e30", .type = u"String", .multiplicity = Single,
     .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kGlobalNodeRef_Ordinal, .name = u"Ordinal",
     .uuid = "4633ac8b-17d4-369d-9f97-eed84c1ebf02", .type = u"UnlimitedNatural",
     .multiplicity = Single, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kInternalDefProperties[] = {
    {.slot = Meta::kInternalDef_Id, .name = u"Id", .uuid = "7f663f71-a162-3968-b4ce-b127e30cf8d7",
     .type = u"String", .multiplicity = Single, .index = 2, .hidden = true, .ordered = true,
     .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kMethodRefProperties[] = {
    {.slot = Meta::kMethodRef_Method, .name = u"Method",
     .uuid = "97c17822-3dbd-3f2c-8e74-e30a5f9d3ca2", .type = u"String", .multiplicity = Single,
     .index = 1, .ordered = true, .unique = true},
    {.slot = Meta::kMethodRef_ConstantArgs, .name = u"ConstantArgs",
     .uuid = "3bd2d39a-e06a-3424-8e04-092b0cd14ad7", .type = u"QxArray", .multiplicity = Single,
     .index = 2, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kMethodRef_UseConstantArgs, .name = u"UseConstantArgs",
     .uuid = "d4387229-8078-3129-9d5f-0042d26098cf", .type = u"Boolean", .multiplicity = Single,
     .index = 3, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kMethodRef_Static, .name = u"Static",
     .uuid = "7027cb83-36e5-3b56-ad48-a8812ebc75d7", .type = u"Boolean", .multiplicity = Single,
     .index = 4, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kMethodRef_DynamicArgCount, .name = u"DynamicArgCount",
     .uuid = "e8119302-fefe-38b1-b861-720efefd1da1", .type = u"UnlimitedNatural",
     .multiplicity = Single, .index = 5, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kParamDefProperties[] = {
    {.slot = Meta::kParamDef_InitialState, .name = u"InitialState",
     .uuid = "a13a9572-ff4b-3eaf-8a42-381a2de22912", .type = Meta::kParamState,
     .multiplicity = Single, .index = 10, .ordered = true, .unique = true, .sameModel = true},
    {.slot = Meta::kParamDef_ProductionRefs, .name = u"ProductionRefs",
     .uuid = "dbe26afe-efcb-362e-af91-b815eb6fabce", .type = Meta::kProductionRef,
     .multiplicity = Map, .index = 11, .containment = true, .key = Meta::kProductionRef_TargetKey},
};

constexpr PropertyRow kPerspectiveDefProperties[] = {
    {.slot = Meta::kPerspectiveDef_InitialState, .name = u"InitialState",
     .uuid = "1b1dbb56-a400-31eb-ae37-200021116c52", .type = Meta::kPerspectiveState,
     .multiplicity = Single, .index = 3, .ordered = true, .unique = true, .sameModel = true},
    {.slot = Meta::kPerspectiveDef_MemberOrdinals, .name = u"MemberOrdinals",
     .uuid = "933986b3-ddd6-3e86-a2ef-23c44a4aaae9", .type = u"UnlimitedNatural",
     .multiplicity = Sequence, .index = 4, .ordered = true},
    {.slot = Meta::kPerspectiveDef_MainProfileId, .name = u"MainProfileId",
     .uuid = "32f49d18-cc5e-3188-99c3-8c672a6c001d", .type = u"String", .multiplicity = Single,
     .index = 5, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kProductionDefProperties[] = {
    {.slot = Meta::kProductionDef_ProducerClass, .name = u"ProducerClass",
     .uuid = "3282a346-93c4-36ef-917f-8131cbdcdf4f", .type = u"String", .multiplicity = Single,
     .index = 5, .ordered = true, .unique = true},
    {.slot = Meta::kProductionDef_Contributors, .name = u"Contributors",
     .uuid = "20b2e7f7-68d4-3330-b3d5-f7c0c47de093", .type = Meta::kGlobalNodeRef,
     .multiplicity = Sequence, .index = 6, .ordered = true},
    {.slot = Meta::kProductionDef_ConstructorArgs, .name = u"ConstructorArgs",
     .uuid = "34f0142e-627f-3363-b8c8-454d87114c31", .type = u"QxArray", .multiplicity = Single,
     .index = 7, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kProductionDef_InitialState, .name = u"InitialState",
     .uuid = "e01ba597-3b03-3450-a909-681c8c310b27", .type = Meta::kProductionState,
     .multiplicity = Single, .index = 8, .ordered = true, .unique = true, .sameModel = true},
};

constexpr PropertyRow kProductionRefProperties[] = {
    {.slot = Meta::kProductionRef_TargetKey, .name = u"TargetKey",
     .uuid = "65f4ab71-7c75-34d8-abd0-f04d23f0b817", .type = u"String", .multiplicity = Single,
     .index = 1, .ordered = true, .unique = true},
    {.slot = Meta::kProductionRef_ProductionConfig, .name = u"ProductionConfig",
     .uuid = "c67f438e-18a6-3b37-b57e-6c2bba6c741f", .type = u"QxArray", .multiplicity = Single,
     .index = 2, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kProfileDefProperties[] = {
    {.slot = Meta::kProfileDef_InitialState, .name = u"InitialState",
     .uuid = "1f15c966-83a9-37b4-8af0-8383a943b9e4", .type = Meta::kProfileState,
     .multiplicity = Single, .index = 3, .ordered = true, .unique = true, .sameModel = true},
    {.slot = Meta::kProfileDef_PerspectiveId, .name = u"PerspectiveId",
     .uuid = "f6e1ae92-71c5-31c1-a9d7-e0eaf5187210", .type = u"String", .multiplicity = Single,
     .index = 4, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kReferableDefProperties[] = {
    {.slot = Meta::kReferableDef_Key, .name = u"Key",
     .uuid = "ec3614a7-c880-3cd6-a3ba-1b837b8a9183", .type = u"String", .multiplicity = Single,
     .index = 2, .ordered = true, .unique = true},
    {.slot = Meta::kReferableDef_Ordinal, .name = u"Ordinal",
     .uuid = "914abf75-de6a-3c2c-926a-a2d667ab5bbf", .type = u"UnlimitedNatural",
     .multiplicity = Single, .index = 3, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kReferableDef_Successors, .name = u"Successors",
     .uuid = "1fe0511e-4db7-3dcf-83d4-3842fc5d95fc", .type = u"UnlimitedNatural",
     .multiplicity = Sequence, .index = 4, .ordered = true, .unique = true},
};

constexpr PropertyRow kSchemaDataProperties[] = {
    {.slot = Meta::kSchemaData_Version, .name = u"Version",
     .uuid = "5792231a-c195-3040-a454-96382fb43fe3", .type = u"UnlimitedNatural",
     .multiplicity = Single, .index = 2, .ordered = true, .unique = true, .defaultValue = u"1"},
    {.slot = Meta::kSchemaData_RuntimeState, .name = u"RuntimeState",
     .uuid = "0f19e6ec-4af4-3615-b25c-f1145e777891", .type = Meta::kConfigurationState,
     .multiplicity = Single, .index = 3, .ordered = true, .unique = true, .sameModel = true},
    {.slot = Meta::kSchemaData_ParamTypeManager, .name = u"ParamTypeManager",
     .uuid = "9a21d262-be3b-37d0-a40e-9928511debf4", .type = u"QxArray", .multiplicity = Single,
     .index = 4, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kSchemaData_DependencyGraph, .name = u"DependencyGraph",
     .uuid = "7109871f-9db4-3ffc-b4d8-c8280923b075", .type = u"QxArray", .multiplicity = Single,
     .index = 5, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kSchemaData_Params, .name = u"Params",
     .uuid = "1fd87e41-8c76-350b-a236-c204c74ab10f", .type = Meta::kParamDef, .multiplicity = Map,
     .index = 6, .containment = true, .key = Meta::kReferableDef_Key},
    {.slot = Meta::kSchemaData_Categories, .name = u"Categories",
     .uuid = "5b03a7d6-5399-3613-8aa1-9157b2d3b43e", .type = Meta::kCategoryDef,
     .multiplicity = Sequence, .index = 7, .containment = true, .ordered = true},
    {.slot = Meta::kSchemaData_Productions, .name = u"Productions",
     .uuid = "8a2b0808-9adc-3dbf-9364-e52717d02578", .type = Meta::kProductionDef,
     .multiplicity = Map, .index = 8, .containment = true, .key = Meta::kReferableDef_Key},
    {.slot = Meta::kSchemaData_Services, .name = u"Services",
     .uuid = "cec38f5c-1e5b-3249-9b56-0bee2fa214bb", .type = Meta::kServiceDef, .multiplicity = Map,
     .index = 9, .containment = true, .key = Meta::kReferableDef_Key},
    {.slot = Meta::kSchemaData_Profiles, .name = u"Profiles",
     .uuid = "24a5dca1-2b57-3ce4-9c46-fe24a629904c", .type = Meta::kProfileDef, .multiplicity = Map,
     .index = 10, .containment = true, .key = Meta::kInternalDef_Id},
    {.slot = Meta::kSchemaData_Tags, .name = u"Tags",
     .uuid = "6f360bbd-cd87-3983-8b25-ff447aa6626e", .type = Meta::kTagDef, .multiplicity = Map,
     .index = 11, .containment = true, .key = Meta::kInternalDef_Id},
    {.slot = Meta::kSchemaData_Perspectives, .name = u"Perspectives",
     .uuid = "db9dfc8d-632e-341b-a73d-bd1fb4bdfedf", .type = Meta::kPerspectiveDef,
     .multiplicity = Map, .index = 12, .containment = true, .key = Meta::kInternalDef_Id},
    {.slot = Meta::kSchemaData_NonPerspectiveOrdinals, .name = u"NonPerspectiveOrdinals",
     .uuid = "110e3c54-ee05-3fb6-8729-594c5e4a3227", .type = u"UnlimitedNatural",
     .multiplicity = Sequence, .index = 13, .ordered = true},
    {.slot = Meta::kSchemaData_Controllers, .name = u"Controllers",
     .uuid = "6d309a8c-ede1-3bad-8125-048050a9f8f5", .type = Meta::kControllerDef,
     .multiplicity = Map, .index = 14, .key = Meta::kControllerDef_Id},
    {.slot = Meta::kSchemaData_UpgradeHandler, .name = u"UpgradeHandler",
     .uuid = "d45aa824-7356-3f27-b98a-f3504c2650b8", .type = u"String", .multiplicity = Sequence,
     .index = 15, .ordered = true, .unique = true},
    {.slot = Meta::kSchemaData_CustomTypes, .name = u"CustomTypes",
     .uuid = "2940eaa3-24c2-329b-8c9d-2aa881c33871", .type = u"String", .multiplicity = Sequence,
     .index = 16, .ordered = true, .unique = true},
    {.slot = Meta::kSchemaData_NodeCount, .name = u"NodeCount",
     .uuid = "24407d77-f230-3b93-bafa-927a1071b6ea", .type = u"UnlimitedNatural",
     .multiplicity = Single, .index = 17, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kSchemaObjectDefProperties[] = {
    {.slot = Meta::kSchemaObjectDef_Metadata, .name = u"Metadata",
     .uuid = "47670d92-dbf3-3bd1-95f9-014120a07423", .type = Meta::kMetadata, .multiplicity = Map,
     .index = 1, .containment = true, .key = Meta::kMetadata_Property},
};

constexpr PropertyRow kTagDefProperties[] = {
    {.slot = Meta::kTagDef_InitialState, .name = u"InitialState",
     .uuid = "e64a59c6-27bc-34e6-aa40-06525858051b", .type = Meta::kTagState,
     .multiplicity = Single, .index = 3, .ordered = true, .unique = true, .sameModel = true},
};

constexpr PropertyRow kUnresolvedMessageProperties[] = {
    {.slot = Meta::kUnresolvedMessage_MessageKey, .name = u"MessageKey",
     .uuid = "f2e2c4d3-16c5-3e08-9a46-6eaa2ed3b7c9", .type = u"String", .multiplicity = Single,
     .index = 1, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kUnresolvedMessage_Path, .name = u"Path",
     .uuid = "e122749f-5e33-31ad-a49d-b3bc58b4af60", .type = u"QxArray", .multiplicity = Single,
     .index = 2, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr TypeRow kTypes[] = {
    {
        .slot = Meta::kBaseDef,
        .name = u"BaseDef",
        .uuid = "0956c020-262b-362e-9c4b-2356db65fc6a",
        .properties = kBaseDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::BaseDef>,
        .builderFactory = vevidiri::members::builderFactory<model::BaseDef>,
    },
    {
        .slot = Meta::kCategoryDef,
        .name = u"CategoryDef",
        .uuid = "df6ceb9a-96f7-3cac-b5b8-fca9a212a843",
        .superclass = Meta::kControllableDef,
        .properties = kCategoryDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::CategoryDef>,
        .builderFactory = vevidiri::members::builderFactory<model::CategoryDef>,
    },
    {
        .slot = Meta::kControllableDef,
        .name = u"ControllableDef",
        .uuid = "649bf511-5665-3b09-8102-e4d493194300",
        .superclass = Meta::kReferableDef,
        .abstract = true,
        .properties = kControllableDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ControllableDef>,
    },
    {
        .slot = Meta::kControllerDef,
        .name = u"ControllerDef",
        .uuid = "6fb02345-796f-379d-9e54-f8941fcc307b",
        .properties = kControllerDefProperties,
        .collectionFactory = kd::zero::valueCollectionFactory<model::ControllerDef>,
        .makeSerializer = makeSerializer<model::ControllerDefDatatypeSerializer>,
    },
    {
        .slot = Meta::kControllerRef,
        .name = u"ControllerRef",
        .uuid = "8ed4a8b2-1210-342d-b0f2-81ce96b01321",
        .properties = kControllerRefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ControllerRef>,
        .builderFactory = vevidiri::members::builderFactory<model::ControllerRef>,
    },
    {
        .slot = Meta::kEvalDef,
        .name = u"EvalDef",
        .uuid = "ac1160a7-4224-3251-9f99-f07cf69508b1",
        .properties = kEvalDefProperties,
        .collectionFactory = kd::zero::valueCollectionFactory<model::EvalDef>,
        .makeSerializer = makeSerializer<model::EvalDefDatatypeSerializer>,
    },
    {
        .slot = Meta::kFollowsDef,
        .name = u"FollowsDef",
        .uuid = "3cdf1375-601c-30a0-9f40-f0fbaef55449",
        .properties = kFollowsDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::FollowsDef>,
        .builderFactory = vevidiri::members::builderFactory<model::FollowsDef>,
    },
    {
        .slot = Meta::kGlobalNodeRef,
        .name = u"GlobalNodeRef",
        .uuid = "5b4754d2-fe36-373b-9547-658b4a0cc514",
        .properties = kGlobalNodeRefProperties,
        .collectionFactory = kd::zero::valueCollectionFactory<model::GlobalNodeRef>,
        .makeSerializer = makeSerializer<model::GlobalNodeRefDatatypeSerializer>,
    },
    {
        .slot = Meta::kInternalDef,
        .name = u"InternalDef",
        .uuid = "07efd1cc-b87e-341d-ace1-bca91235b3a9",
        .superclass = Meta::kBaseDef,
        .abstract = true,
        .hidden = true,
        .properties = kInternalDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::InternalDef>,
    },
    {
        .slot = Meta::kMethodRef,
        .name = u"MethodRef",
        .uuid = "1479a450-82bf-31b7-9bf5-ffe1b286066f",
        .properties = kMethodRefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::MethodRef>,
        .builderFactory = vevidiri::members::builderFactory<model::MethodRef>,
    },
    {
        .slot = Meta::kParamDef,
        .name = u"ParamDef",
        .uuid = "03e1bb1f-af61-37e6-b22e-27b3a3bffa65",
        .superclass = Meta::kControllableDef,
        .properties = kParamDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ParamDef>,
        .builderFactory = vevidiri::members::builderFactory<model::ParamDef>,
    },
    {
        .slot = Meta::kPerspectiveDef,
        .name = u"PerspectiveDef",
        .uuid = "273a9932-6d90-35d1-82ce-d1a462cec215",
        .superclass = Meta::kInternalDef,
        .properties = kPerspectiveDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::PerspectiveDef>,
        .builderFactory = vevidiri::members::builderFactory<model::PerspectiveDef>,
    },
    {
        .slot = Meta::kProductionDef,
        .name = u"ProductionDef",
        .uuid = "505c789d-a962-39ae-b17e-5a1b05234194",
        .superclass = Meta::kReferableDef,
        .properties = kProductionDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ProductionDef>,
        .builderFactory = vevidiri::members::builderFactory<model::ProductionDef>,
    },
    {
        .slot = Meta::kProductionRef,
        .name = u"ProductionRef",
        .uuid = "7a709556-43da-3f34-99dd-4addef1b0f51",
        .properties = kProductionRefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ProductionRef>,
        .builderFactory = vevidiri::members::builderFactory<model::ProductionRef>,
    },
    {
        .slot = Meta::kProfileDef,
        .name = u"ProfileDef",
        .uuid = "c5e33907-8164-39ec-aae9-48eb945f140f",
        .superclass = Meta::kInternalDef,
        .properties = kProfileDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ProfileDef>,
        .builderFactory = vevidiri::members::builderFactory<model::ProfileDef>,
    },
    {
        .slot = Meta::kReferableDef,
        .name = u"ReferableDef",
        .uuid = "6e8af032-49ca-39a5-b480-407c851ed7d7",
        .superclass = Meta::kBaseDef,
        .abstract = true,
        .properties = kReferableDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ReferableDef>,
    },
    {
        .slot = Meta::kSchemaData,
        .name = u"SchemaData",
        .uuid = "140c1dfe-179b-3310-a96e-b81430f27b63",
        .superclass = Meta::kSchemaObjectDef,
        .properties = kSchemaDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::SchemaData>,
        .builderFactory = vevidiri::members::builderFactory<model::SchemaData>,
    },
    {
        .slot = Meta::kSchemaObjectDef,
        .name = u"SchemaObjectDef",
        .uuid = "7384c5e5-b5bd-30e5-a1fa-c2dfff86e5b5",
        .abstract = true,
        .properties = kSchemaObjectDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::SchemaObjectDef>,
    },
    {
        .slot = Meta::kServiceDef,
        .name = u"ServiceDef",
        .uuid = "fed6d74a-bb31-31a7-8be7-4c8c987a54c3",
        .superclass = Meta::kReferableDef,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ServiceDef>,
        .builderFactory = vevidiri::members::builderFactory<model::ServiceDef>,
    },
    {
        .slot = Meta::kTagDef,
        .name = u"TagDef",
        .uuid = "ef762570-1467-3aef-b38a-05467eb865ec",
        .superclass = Meta::kInternalDef,
        .properties = kTagDefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::TagDef>,
        .builderFactory = vevidiri::members::builderFactory<model::TagDef>,
    },
    {
        .slot = Meta::kUnresolvedMessage,
        .name = u"UnresolvedMessage",
        .uuid = "53ac74dc-cf48-30fb-a220-127d33c028bc",
        .properties = kUnresolvedMessageProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::UnresolvedMessage>,
        .builderFactory = vevidiri::members::builderFactory<model::UnresolvedMessage>,
    },
};

constexpr LookupRow kLookups[] = {
    {.slot = Meta::kSchemaPackage_QxArray, .primitiveType = u"QxArray"},
};

constexpr LiteralRow kUserFacingStringEscapeLiterals[] = {
    {.slot = Meta::kUserFacingStringEscape_ESCAPE_NONE, .name = u"ESCAPE_NONE", .value = 0,
     .uuid = "555e4670-81e7-32c0-b5bf-218a9e932d89"},
    {.slot = Meta::kUserFacingStringEscape_ESCAPE_LITERALS, .name = u"ESCAPE_LITERALS", .value = 1,
     .uuid = "5c230a76-232a-3525-a774-64e47f72f4f9"},
    {.slot = Meta::kUserFacingStringEscape_ESCAPE_MESSAGES, .name = u"ESCAPE_MESSAGES", .value = 2,
     .uuid = "60990b66-3718-301c-8270-2cb335ce34b3"},
};

constexpr EnumRow kEnumerations[] = {
    {
        .slot = Meta::kUserFacingStringEscape,
        .name = u"UserFacingStringEscape",
        .uuid = "613c0b4a-cae5-3af1-a6eb-b89975482d41",
        .literals = kUserFacingStringEscapeLiterals,
        .collectionFactory = kd::zero::valueCollectionFactory<model::UserFacingStringEscape>,
        .registerSerializers = registerEnumSerializers<model::UserFacingStringEscape>,
    },
};

constexpr PackageRow kSchemaPackageRow = {
    .slot = Meta::kSchemaPackage,
    .parent = Meta::kConfigPackage,
    .name = u"schema",
    .dottedName = "vevidiri.internal.config.schema",
    .uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001/vevidiri.internal.config.schema",
    .types = kTypes,
    .lookups = kLookups,
    .enumerations = kEnumerations,
};

}  // namespace

void Meta::instantiate_vevidiri_internal_config_schema(Registry* registry) {
  instantiatePackage(kSchemaPackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri_internal_config_schema(Registry* registry, Serializers* serializers) {
  weavePackage(kSchemaPackageRow, m_slots, *registry, *serializers);
}
