// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
// The elements of vevidiri.internal.config.data, and the two steps that build them.
#include "vevidiri/collections/Factories.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/meta/generic/Build.h"
#include "vevidiri/model/data/BooleanParamData.h"
#include "vevidiri/model/data/CompositeEntry.h"
#include "vevidiri/model/data/CompositeParamData.h"
#include "vevidiri/model/data/DataObject.h"
#include "vevidiri/model/data/DoubleArrayParamData.h"
#include "vevidiri/model/data/DoubleParamData.h"
#include "vevidiri/model/data/EnumArrayParamData.h"
#include "vevidiri/model/data/EnumBasedParamData.h"
#include "vevidiri/model/data/EnumOption.h"
#include "vevidiri/model/data/EnumParamData.h"
#include "vevidiri/model/data/FileArrayParamData.h"
#include "vevidiri/model/data/FileBasedParamData.h"
#include "vevidiri/model/data/FileParamData.h"
#include "vevidiri/model/data/IntegerArrayParamData.h"
#include "vevidiri/model/data/IntegerParamData.h"
#include "vevidiri/model/data/NumericParamData.h"
#include "vevidiri/model/data/ParamData.h"
#include "vevidiri/model/data/StringArrayParamData.h"
#include "vevidiri/model/data/StringBasedParamData.h"
#include "vevidiri/model/data/StringParamData.h"
#include "vevidiri/model/data/UserVisibleData.h"

using Meta = MetaPackageVevidiri_config_datamodel;

namespace {

using namespace kd::zero::meta;
using enum kd::zero::ValueFlags;
namespace model = vevidiri::internal::config::data;

constexpr PropertyRow kBooleanParamDataProperties[] = {
    {.slot = Meta::kBooleanParamData_Value, .name = u"Value",
     .uuid = "12340b3e-bb43-3d16-87d9-c4470d5a38a0", .type = u"Boolean", .multiplicity = Single,
     .index = 7, .ordered = true, .unique = true, .defaultValue = u"false"},
    {.slot = Meta::kBooleanParamData_AllowedValues, .name = u"AllowedValues",
     .uuid = "c9a657c2-ddde-380e-9c06-576968967ba0", .type = u"Boolean", .multiplicity = Sequence,
     .index = 8, .ordered = true, .unique = true},
};

constexpr PropertyRow kCompositeEntryProperties[] = {
    {.slot = Meta::kCompositeEntry_Field, .name = u"Field",
     .uuid = "633c70d0-bd51-3b0b-a2d9-ea846bd66978", .type = u"String", .multiplicity = Single,
     .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kCompositeEntry_Code, .name = u"Code",
     .uuid = "df2746eb-6aea-31cd-ba8e-0d8ba8e9242d", .type = u"String", .multiplicity = Optional,
     .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kCompositeEntry_Bytes, .name = u"Bytes",
     .uuid = "4668a42d-fffa-30cf-9e3a-20577121008a", .type = u"String", .multiplicity = Optional,
     .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr OperationRow kCompositeEntryOperations[] = {
    {.slot = Meta::kCompositeEntry_getValue, .name = u"getValue",
     .uuid = "d307e720-05e0-3791-aec3-4b12264802ae", .type = u"QxArray"},
};

constexpr PropertyRow kCompositeParamDataProperties[] = {
    {.slot = Meta::kCompositeParamData_Value, .name = u"Value",
     .uuid = "9c0c63e3-8d08-3e92-b585-fdb1ebed3959", .type = Meta::kCompositeEntry,
     .multiplicity = Sequence, .index = 7, .ordered = true},
    {.slot = Meta::kCompositeParamData_RequiredFields, .name = u"RequiredFields",
     .uuid = "a8e461ae-f51e-3678-bdaa-895d2e07a444", .type = u"String", .multiplicity = Sequence,
     .index = 8, .ordered = true, .unique = true},
    {.slot = Meta::kCompositeParamData_AllowedFields, .name = u"AllowedFields",
     .uuid = "688b2db4-a70c-3307-80f2-bbbc87dfa7dd", .type = u"String", .multiplicity = Sequence,
     .index = 9, .ordered = true, .unique = true},
};

constexpr PropertyRow kDataObjectProperties[] = {
    {.slot = Meta::kDataObject_Enabled, .name = u"Enabled",
     .uuid = "16252685-035e-3b4d-afb5-938746e2535f", .type = u"Boolean", .multiplicity = Single,
     .index = 1, .ordered = true, .unique = true, .defaultValue = u"true"},
    {.slot = Meta::kDataObject_Visible, .name = u"Visible",
     .uuid = "b791ef35-2acc-3ac5-8045-cd89691a2b14", .type = u"Boolean", .multiplicity = Single,
     .index = 2, .ordered = true, .unique = true, .defaultValue = u"true"},
};

constexpr PropertyRow kDoubleArrayParamDataProperties[] = {
    {.slot = Meta::kDoubleArrayParamData_Value, .name = u"Value",
     .uuid = "442f6275-6dc6-30d6-9049-df748000c643", .type = u"Real", .multiplicity = Sequence,
     .index = 12, .ordered = true},
    {.slot = Meta::kDoubleArrayParamData_AllowedValues, .name = u"AllowedValues",
     .uuid = "8d4dc4d9-e2c6-30e7-8101-5061966b2436", .type = u"Real", .multiplicity = Sequence,
     .index = 13, .ordered = true, .unique = true},
    {.slot = Meta::kDoubleArrayParamData_MaxLength, .name = u"MaxLength",
     .uuid = "f7cb638f-1cc8-3b88-8cc9-f214e79ea5de", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 14, .ordered = true, .unique = true,
     .defaultValue = nullptr},
    {.slot = Meta::kDoubleArrayParamData_MinLength, .name = u"MinLength",
     .uuid = "464e3eab-fdd3-3475-a86b-162f0a2e50a8", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 15, .ordered = true, .unique = true,
     .defaultValue = nullptr},
};

constexpr PropertyRow kDoubleParamDataProperties[] = {
    {.slot = Meta::kDoubleParamData_Value, .name = u"Value",
     .uuid = "5d805d32-7c49-3008-a50f-066edb24ab49", .type = u"Real", .multiplicity = Single,
     .index = 12, .ordered = true, .unique = true, .defaultValue = u"0"},
    {.slot = Meta::kDoubleParamData_AllowedValues, .name = u"AllowedValues",
     .uuid = "e317cd72-2340-3a5d-a091-b2f25a9946c9", .type = u"Real", .multiplicity = Sequence,
     .index = 13, .ordered = true, .unique = true},
};

constexpr PropertyRow kEnumArrayParamDataProperties[] = {
    {.slot = Meta::kEnumArrayParamData_Value, .name = u"Value",
     .uuid = "f4d4ec3d-bdf0-3a7f-9f92-8d1da1010199", .type = u"String", .multiplicity = Sequence,
     .index = 8, .ordered = true},
    {.slot = Meta::kEnumArrayParamData_MaxLength, .name = u"MaxLength",
     .uuid = "e3e7818b-0f4a-33ff-bef6-52af68f8d9d3", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 9, .ordered = true, .unique = true,
     .defaultValue = nullptr},
    {.slot = Meta::kEnumArrayParamData_MinLength, .name = u"MinLength",
     .uuid = "486f8380-f737-3b80-ae5e-af8bb275ec14", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 10, .ordered = true, .unique = true,
     .defaultValue = nullptr},
};

constexpr PropertyRow kEnumBasedParamDataProperties[] = {
    {.slot = Meta::kEnumBasedParamData_AllowedValues, .name = u"AllowedValues",
     .uuid = "48c7bfa7-b0af-39fd-bd1d-f62a4074559e", .type = Meta::kEnumOption,
     .multiplicity = Sequence, .index = 7, .ordered = true},
};

constexpr PropertyRow kEnumOptionProperties[] = {
    {.slot = Meta::kEnumOption_Value, .name = u"Value",
     .uuid = "774c800e-c727-311a-9590-e0ccc33c2044", .type = u"String", .multiplicity = Single,
     .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kEnumOption_DisplayValue, .name = u"DisplayValue",
     .uuid = "be2f343c-d8d2-3bd4-bf02-0e65e9672809", .type = u"String", .multiplicity = Optional,
     .ordered = true, .unique = true},
    {.slot = Meta::kEnumOption_Enabled, .name = u"Enabled",
     .uuid = "99d14ab1-3570-33d6-86a1-1a73c99f71af", .type = u"Boolean", .multiplicity = Single,
     .ordered = true, .unique = true, .defaultValue = u"true"},
};

constexpr PropertyRow kEnumParamDataProperties[] = {
    {.slot = Meta::kEnumParamData_Value, .name = u"Value",
     .uuid = "5250b295-99aa-3b26-9a38-3d2d2124445d", .type = u"String", .multiplicity = Single,
     .index = 8, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kFileArrayParamDataProperties[] = {
    {.slot = Meta::kFileArrayParamData_Value, .name = u"Value",
     .uuid = "34c7defb-c679-3970-b4b8-9a7a5a1e23f8", .type = u"String", .multiplicity = Sequence,
     .index = 11, .ordered = true},
    {.slot = Meta::kFileArrayParamData_MaxLength, .name = u"MaxLength",
     .uuid = "b4835ff8-9ea3-3e6c-9e17-4d81a897e8a8", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 12, .ordered = true, .unique = true,
     .defaultValue = nullptr},
    {.slot = Meta::kFileArrayParamData_MinLength, .name = u"MinLength",
     .uuid = "b811dd7b-1d25-3547-b2b8-10401307e5cb", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 13, .ordered = true, .unique = true,
     .defaultValue = nullptr},
};

constexpr PropertyRow kFileBasedParamDataProperties[] = {
    {.slot = Meta::kFileBasedParamData_AllowedFileTypes, .name = u"AllowedFileTypes",
     .uuid = "20e21a79-bb9a-3a49-8e19-598899a2bbeb", .type = u"vevidiri.internal.util.FileType",
     .multiplicity = Sequence, .index = 7, .ordered = true, .unique = true},
    {.slot = Meta::kFileBasedParamData_AllowFolders, .name = u"AllowFolders",
     .uuid = "11fbaf8d-1cc5-30f6-b6a4-9a4f84a6c68d", .type = u"Boolean", .multiplicity = Single,
     .index = 8, .ordered = true, .unique = true, .defaultValue = u"false"},
    {.slot = Meta::kFileBasedParamData_AllowMultiSelect, .name = u"AllowMultiSelect",
     .uuid = "363c567b-e231-3d29-9169-1027a6de8f35", .type = u"Boolean", .multiplicity = Single,
     .index = 9, .ordered = true, .unique = true, .defaultValue = u"false"},
    {.slot = Meta::kFileBasedParamData_InitialDir, .name = u"InitialDir",
     .uuid = "c9579cfa-72a6-33bd-957f-ef980fda9df3", .type = u"String", .multiplicity = Single,
     .index = 10, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kFileParamDataProperties[] = {
    {.slot = Meta::kFileParamData_Value, .name = u"Value",
     .uuid = "b4915b88-fc27-3fe8-9d6f-8a7b7d0563b2", .type = u"String", .multiplicity = Single,
     .index = 11, .ordered = true, .unique = true, .defaultValue = u""},
};

constexpr PropertyRow kIntegerArrayParamDataProperties[] = {
    {.slot = Meta::kIntegerArrayParamData_Value, .name = u"Value",
     .uuid = "2af3a181-222e-3ec0-a77f-93712e9b6147", .type = u"Integer64", .multiplicity = Sequence,
     .index = 12, .ordered = true},
    {.slot = Meta::kIntegerArrayParamData_AllowedValues, .name = u"AllowedValues",
     .uuid = "613a66b5-f7e4-3620-9c48-c5c75048c697", .type = u"Integer64", .multiplicity = Sequence,
     .index = 13, .ordered = true, .unique = true},
    {.slot = Meta::kIntegerArrayParamData_MaxLength, .name = u"MaxLength",
     .uuid = "b3d2af7a-2cbc-3f67-b33a-5f2990f49144", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 14, .ordered = true, .unique = true,
     .defaultValue = nullptr},
    {.slot = Meta::kIntegerArrayParamData_MinLength, .name = u"MinLength",
     .uuid = "2875b330-9bd2-3e07-82b8-08c9ba41188b", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 15, .ordered = true, .unique = true,
     .defaultValue = nullptr},
};

constexpr PropertyRow kIntegerParamDataProperties[] = {
    {.slot = Meta::kIntegerParamData_Value, .name = u"Value",
     .uuid = "01bf81c5-c65f-34c7-a6a5-e6715efa1901", .type = u"Integer64", .multiplicity = Single,
     .index = 12, .ordered = true, .unique = true, .defaultValue = u"0"},
    {.slot = Meta::kIntegerParamData_AllowedValues, .name = u"AllowedValues",
     .uuid = "3bdf9948-e624-3e6d-9bcf-39e1974388df", .type = u"Integer64", .multiplicity = Sequence,
     .index = 13, .ordered = true, .unique = true},
};

constexpr PropertyRow kNumericParamDataProperties[] = {
    {.slot = Meta::kNumericParamData_Min, .name = u"Min",
     .uuid = "711b20f7-b632-31e4-9cb9-b9e4190b813a", .type = u"Real", .multiplicity = Single,
     .index = 7, .ordered = true, .unique = true, .defaultValue = u"-2.147483648E9"},
    {.slot = Meta::kNumericParamData_Max, .name = u"Max",
     .uuid = "9ab3a5be-b624-33b8-b657-b91f0695a906", .type = u"Real", .multiplicity = Single,
     .index = 8, .ordered = true, .unique = true, .defaultValue = u"2.147483647E9"},
    {.slot = Meta::kNumericParamData_StepSize, .name = u"StepSize",
     .uuid = "3a609f1c-e6be-3e4d-97a2-ff88d5bd3638", .type = u"Real", .multiplicity = Single,
     .index = 9, .ordered = true, .unique = true, .defaultValue = u"1.0"},
    {.slot = Meta::kNumericParamData_IncludeMin, .name = u"IncludeMin",
     .uuid = "23c59175-b6c9-38f7-a51f-e00b11c93ac4", .type = u"Boolean", .multiplicity = Single,
     .index = 10, .ordered = true, .unique = true, .defaultValue = u"true"},
    {.slot = Meta::kNumericParamData_IncludeMax, .name = u"IncludeMax",
     .uuid = "f02add77-31ef-3145-a571-3ded61c8e966", .type = u"Boolean", .multiplicity = Single,
     .index = 11, .ordered = true, .unique = true, .defaultValue = u"true"},
};

constexpr PropertyRow kParamDataProperties[] = {
    {.slot = Meta::kParamData_Refreshable, .name = u"Refreshable",
     .uuid = "ae21bb37-5a59-3334-a039-dc388945b7e3", .type = u"Boolean", .multiplicity = Single,
     .index = 6, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kStringArrayParamDataProperties[] = {
    {.slot = Meta::kStringArrayParamData_Value, .name = u"Value",
     .uuid = "32ef387c-0b89-32a8-a3e8-c8e09a3c5ea1", .type = u"String", .multiplicity = Sequence,
     .index = 10, .ordered = true},
    {.slot = Meta::kStringArrayParamData_MaxLength, .name = u"MaxLength",
     .uuid = "29591935-bce6-3004-8373-598000fc80fd", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 11, .ordered = true, .unique = true,
     .defaultValue = nullptr},
    {.slot = Meta::kStringArrayParamData_MinLength, .name = u"MinLength",
     .uuid = "258974b0-08b9-30e9-b302-151e0282eea1", .type = u"UnlimitedNatural",
     .multiplicity = Optional, .index = 12, .ordered = true, .unique = true,
     .defaultValue = nullptr},
};

constexpr PropertyRow kStringBasedParamDataProperties[] = {
    {.slot = Meta::kStringBasedParamData_AllowedValues, .name = u"AllowedValues",
     .uuid = "8cf5c987-ac3e-3f07-9343-1705bf2aea20", .type = u"String", .multiplicity = Sequence,
     .index = 7, .ordered = true, .unique = true},
    {.slot = Meta::kStringBasedParamData_Regex, .name = u"Regex",
     .uuid = "ab05eac0-6ec3-308b-99d7-0c135f9c06b9", .type = u"String", .multiplicity = Single,
     .index = 8, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kStringBasedParamData_RegexDescription, .name = u"RegexDescription",
     .uuid = "ecf71833-4f0f-3169-be48-db6aaf9ee9c0", .type = u"String", .multiplicity = Single,
     .index = 9, .ordered = true, .unique = true},
};

constexpr PropertyRow kStringParamDataProperties[] = {
    {.slot = Meta::kStringParamData_Value, .name = u"Value",
     .uuid = "a08fdbbe-a37a-3918-81fc-2a33e61651cf", .type = u"String", .multiplicity = Single,
     .index = 10, .ordered = true, .unique = true, .defaultValue = u""},
};

constexpr PropertyRow kUserVisibleDataProperties[] = {
    {.slot = Meta::kUserVisibleData_Name, .name = u"Name",
     .uuid = "f649bf64-3511-3200-b074-eae520b58fff", .type = u"String", .multiplicity = Optional,
     .index = 3, .ordered = true, .unique = true},
    {.slot = Meta::kUserVisibleData_Description, .name = u"Description",
     .uuid = "680aee7c-3b84-3b9b-a8ad-a69cf986f5c0", .type = u"String", .multiplicity = Optional,
     .index = 4, .ordered = true, .unique = true},
    {.slot = Meta::kUserVisibleData_Help, .name = u"Help",
     .uuid = "c3adc118-99dd-3606-bce0-25a74986630a", .type = u"vevidiri.internal.util.DocRef",
     .multiplicity = Optional, .index = 5, .ordered = true, .unique = true},
};

constexpr TypeRow kTypes[] = {
    {
        .slot = Meta::kBooleanParamData,
        .name = u"BooleanParamData",
        .uuid = "8a581109-9c3b-365c-b9c1-a9bbf67f2106",
        .superclass = Meta::kParamData,
        .properties = kBooleanParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::BooleanParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::BooleanParamData>,
    },
    {
        .slot = Meta::kCompositeEntry,
        .name = u"CompositeEntry",
        .uuid = "765b6201-de7f-30a0-8058-9eb5a8bda067",
        .properties = kCompositeEntryProperties,
        .operations = kCompositeEntryOperations,
        .collectionFactory = kd::zero::valueCollectionFactory<model::CompositeEntry>,
        .makeSerializer = makeSerializer<model::CompositeEntryDatatypeSerializer>,
    },
    {
        .slot = Meta::kCompositeParamData,
        .name = u"CompositeParamData",
        .uuid = "79e95cd2-624e-3352-a50a-1bb56984ed25",
        .superclass = Meta::kParamData,
        .properties = kCompositeParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::CompositeParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::CompositeParamData>,
    },
    {
        .slot = Meta::kDataObject,
        .name = u"DataObject",
        .uuid = "5d5d2a2a-3f78-3e43-8000-38d44af3e7e9",
        .properties = kDataObjectProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::DataObject>,
        .builderFactory = vevidiri::members::builderFactory<model::DataObject>,
    },
    {
        .slot = Meta::kDoubleArrayParamData,
        .name = u"DoubleArrayParamData",
        .uuid = "ebe17cee-23b0-3c2a-94c3-477b75e2d718",
        .superclass = Meta::kNumericParamData,
        .properties = kDoubleArrayParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::DoubleArrayParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::DoubleArrayParamData>,
    },
    {
        .slot = Meta::kDoubleParamData,
        .name = u"DoubleParamData",
        .uuid = "2d2e110f-e072-3b2e-9b27-74ce0fd7c824",
        .superclass = Meta::kNumericParamData,
        .properties = kDoubleParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::DoubleParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::DoubleParamData>,
    },
    {
        .slot = Meta::kEnumArrayParamData,
        .name = u"EnumArrayParamData",
        .uuid = "1a7a3f8c-e5f6-3b98-ad24-71115e9fd154",
        .superclass = Meta::kEnumBasedParamData,
        .properties = kEnumArrayParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::EnumArrayParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::EnumArrayParamData>,
    },
    {
        .slot = Meta::kEnumBasedParamData,
        .name = u"EnumBasedParamData",
        .uuid = "201c6e4b-0d7f-3fed-96d9-f22ebf0e414d",
        .superclass = Meta::kParamData,
        .abstract = true,
        .properties = kEnumBasedParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::EnumBasedParamData>,
    },
    {
        .slot = Meta::kEnumOption,
        .name = u"EnumOption",
        .uuid = "7bddd9ab-0b47-303c-b5ea-19517f910c4f",
        .properties = kEnumOptionProperties,
        .collectionFactory = kd::zero::valueCollectionFactory<model::EnumOption>,
        .makeSerializer = makeSerializer<model::EnumOptionDatatypeSerializer>,
    },
    {
        .slot = Meta::kEnumParamData,
        .name = u"EnumParamData",
        .uuid = "1a5e0152-1242-3315-b73d-ca0b59523450",
        .superclass = Meta::kEnumBasedParamData,
        .properties = kEnumParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::EnumParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::EnumParamData>,
    },
    {
        .slot = Meta::kFileArrayParamData,
        .name = u"FileArrayParamData",
        .uuid = "36c75b32-4d89-3234-83d4-e7221573f52d",
        .superclass = Meta::kFileBasedParamData,
        .properties = kFileArrayParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::FileArrayParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::FileArrayParamData>,
    },
    {
        .slot = Meta::kFileBasedParamData,
        .name = u"FileBasedParamData",
        .uuid = "350dbe4f-9f1d-38a0-b3ad-80cfaceb07aa",
        .superclass = Meta::kParamData,
        .abstract = true,
        .properties = kFileBasedParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::FileBasedParamData>,
    },
    {
        .slot = Meta::kFileParamData,
        .name = u"FileParamData",
        .uuid = "7ab7dbf7-9f87-35f1-93cf-53e13d5fadbb",
        .superclass = Meta::kFileBasedParamData,
        .properties = kFileParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::FileParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::FileParamData>,
    },
    {
        .slot = Meta::kIntegerArrayParamData,
        .name = u"IntegerArrayParamData",
        .uuid = "52b575cd-2957-3de1-b54e-afa25d2930ef",
        .superclass = Meta::kNumericParamData,
        .properties = kIntegerArrayParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::IntegerArrayParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::IntegerArrayParamData>,
    },
    {
        .slot = Meta::kIntegerParamData,
        .name = u"IntegerParamData",
        .uuid = "3269cb60-3b86-3cba-bfe2-1f860fb0b85d",
        .superclass = Meta::kNumericParamData,
        .properties = kIntegerParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::IntegerParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::IntegerParamData>,
    },
    {
        .slot = Meta::kNumericParamData,
        .name = u"NumericParamData",
        .uuid = "0d7c78b8-8130-36df-bfa8-838caec54721",
        .superclass = Meta::kParamData,
        .abstract = true,
        .properties = kNumericParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::NumericParamData>,
    },
    {
        .slot = Meta::kParamData,
        .name = u"ParamData",
        .uuid = "1fbed110-7938-379d-93de-3f8cd8936ae8",
        .superclass = Meta::kUserVisibleData,
        .abstract = true,
        .properties = kParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ParamData>,
    },
    {
        .slot = Meta::kStringArrayParamData,
        .name = u"StringArrayParamData",
        .uuid = "c3158d75-317d-3cc3-b8b4-93e79f6955b3",
        .superclass = Meta::kStringBasedParamData,
        .properties = kStringArrayParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::StringArrayParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::StringArrayParamData>,
    },
    {
        .slot = Meta::kStringBasedParamData,
        .name = u"StringBasedParamData",
        .uuid = "669a49aa-05b1-304b-9888-1b4dae213dce",
        .superclass = Meta::kParamData,
        .abstract = true,
        .properties = kStringBasedParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::StringBasedParamData>,
    },
    {
        .slot = Meta::kStringParamData,
        .name = u"StringParamData",
        .uuid = "47123215-ba62-39da-b6e0-2a1c8e5ab56a",
        .superclass = Meta::kStringBasedParamData,
        .properties = kStringParamDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::StringParamData>,
        .builderFactory = vevidiri::members::builderFactory<model::StringParamData>,
    },
    {
        .slot = Meta::kUserVisibleData,
        .name = u"UserVisibleData",
        .uuid = "a3408a2a-e83f-3348-a3a7-11ee35755fba",
        .superclass = Meta::kDataObject,
        .properties = kUserVisibleDataProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::UserVisibleData>,
        .builderFactory = vevidiri::members::builderFactory<model::UserVisibleData>,
    },
};

constexpr LookupRow kLookups[] = {
    {.slot = Meta::kDataPackage_Integer64, .primitiveType = u"Integer64"},
    {.slot = Meta::kDataPackage_QxArray, .primitiveType = u"QxArray"},
};

constexpr PackageRow kDataPackageRow = {
    .slot = Meta::kDataPackage,
    .parent = Meta::kConfigPackage,
    .name = u"data",
    .dottedName = "vevidiri.internal.config.data",
    .uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001/vevidiri.internal.config.data",
    .types = kTypes,
    .lookups = kLookups,
};

}  // namespace

void Meta::instantiate_vevidiri_internal_config_data(Registry* registry) {
  instantiatePackage(kDataPackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri_internal_config_data(Registry* registry, Serializers* serializers) {
  weavePackage(kDataPackageRow, m_slots, *registry, *serializers);
}
