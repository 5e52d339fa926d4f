// Generated from metamodel/expr.yaml by scripts/generate. Do not edit.
// The elements of vevidiri.internal.config.expr, and the two steps that build them.
#include "vevidiri/collections/Factories.h"
#include "vevidiri/framework/EnumSerializers.h"
#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"
#include "vevidiri/meta/generic/Build.h"
#include "vevidiri/model/expr/BooleanConstant.h"
#include "vevidiri/model/expr/BooleanOperation.h"
#include "vevidiri/model/expr/Branch.h"
#include "vevidiri/model/expr/Condition.h"
#include "vevidiri/model/expr/ConditionType.h"
#include "vevidiri/model/expr/ConditionalOperation.h"
#include "vevidiri/model/expr/Constant.h"
#include "vevidiri/model/expr/ExecutableExprValue.h"
#include "vevidiri/model/expr/ExprType.h"
#include "vevidiri/model/expr/ExprValue.h"
#include "vevidiri/model/expr/NumericConstant.h"
#include "vevidiri/model/expr/NumericOperation.h"
#include "vevidiri/model/expr/Operation.h"
#include "vevidiri/model/expr/Operator.h"
#include "vevidiri/model/expr/Ref.h"
#include "vevidiri/model/expr/StringConstant.h"
#include "vevidiri/model/expr/StringOperation.h"
#include "vevidiri/model/expr/UntypedOperation.h"
#include "vevidiri/model/expr/ValueType.h"

using Meta = MetaPackageVevidiri_config_datamodel;

namespace {

using namespace kd::zero::meta;
using enum kd::zero::ValueFlags;
namespace model = vevidiri::internal::config::expr;

constexpr PropertyRow kBooleanConstantProperties[] = {
    {.slot = Meta::kBooleanConstant_Value, .name = u"Value",
     .uuid = "99e89c8e-a39f-3580-afcb-86e2d13d4f23", .type = u"Boolean", .multiplicity = Single,
     .index = 3, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kBooleanOperationProperties[] = {
    {.slot = Meta::kBooleanOperation_Value, .name = u"Value",
     .uuid = "660cc83b-2576-3c88-b0ab-0387ee7a39c0", .type = u"Boolean", .multiplicity = Single,
     .index = 7, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kBranchProperties[] = {
    {.slot = Meta::kBranch_Condition, .name = u"Condition",
     .uuid = "ba56d75d-56b0-3e53-987e-4bbadf92e85c", .type = Meta::kExprValue,
     .multiplicity = Single, .index = 1, .ordered = true, .unique = true},
    {.slot = Meta::kBranch_Then, .name = u"Then", .uuid = "30408576-91ea-3cd7-95f3-f81341ec9cae",
     .type = Meta::kExprValue, .multiplicity = Single, .index = 2, .ordered = true, .unique = true},
};

constexpr PropertyRow kConditionProperties[] = {
    {.slot = Meta::kCondition_Type, .name = u"Type", .uuid = "7803b096-8953-3d1d-bd67-78011e5a5799",
     .type = Meta::kConditionType, .multiplicity = Single, .index = 1, .ordered = true,
     .unique = true, .defaultValue = u"EQUAL"},
    {.slot = Meta::kCondition_Key, .name = u"Key", .uuid = "788e6208-c618-3f44-8964-09218946e6c3",
     .type = u"String", .multiplicity = Single, .index = 2, .ordered = true, .unique = true,
     .defaultValue = nullptr},
    {.slot = Meta::kCondition_Satisfied, .name = u"Satisfied",
     .uuid = "62f0e9e7-d7f6-3fa6-89ea-fbceaa240679", .type = u"Boolean", .multiplicity = Single,
     .index = 3, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kConditionalOperationProperties[] = {
    {.slot = Meta::kConditionalOperation_Branches, .name = u"Branches",
     .uuid = "8e5b5709-12fa-3a59-8dc1-7f165d38d5ad", .type = Meta::kBranch,
     .multiplicity = Sequence, .index = 8, .containment = true, .ordered = true},
    {.slot = Meta::kConditionalOperation_ActiveBranch, .name = u"ActiveBranch",
     .uuid = "cd7025d2-cae8-34c5-8645-4c2959a7d6a2", .type = Meta::kBranch, .multiplicity = Single,
     .index = 9, .ordered = true, .unique = true},
};

constexpr PropertyRow kExecutableExprValueProperties[] = {
    {.slot = Meta::kExecutableExprValue_Active, .name = u"Active",
     .uuid = "d7852f2e-63a2-3ae5-a29b-01502e0ddfcb", .type = u"Boolean", .multiplicity = Single,
     .index = 3, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kExprValueProperties[] = {
    {.slot = Meta::kExprValue_ExprType, .name = u"ExprType",
     .uuid = "5498f048-fa9a-3960-82e0-42544aeb3e88", .type = Meta::kExprType,
     .multiplicity = Single, .index = 1, .ordered = true, .unique = true,
     .defaultValue = u"CONSTANT"},
    {.slot = Meta::kExprValue_StaticType, .name = u"StaticType",
     .uuid = "b49073f4-dca3-3d88-915b-81b6b56177e0", .type = Meta::kValueType,
     .multiplicity = Single, .index = 2, .ordered = true, .unique = true, .defaultValue = u"ANY"},
};

constexpr PropertyRow kNumericConstantProperties[] = {
    {.slot = Meta::kNumericConstant_Value, .name = u"Value",
     .uuid = "aa8b67eb-9a95-3cd7-8ec3-c137cef90a41", .type = u"Real", .multiplicity = Single,
     .index = 3, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kNumericOperationProperties[] = {
    {.slot = Meta::kNumericOperation_Value, .name = u"Value",
     .uuid = "c6d4ea1d-d31b-3d64-9416-d6357ede03ef", .type = u"Real", .multiplicity = Single,
     .index = 7, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kOperationProperties[] = {
    {.slot = Meta::kOperation_Operator, .name = u"Operator",
     .uuid = "4ffc48ac-540a-377c-82e1-71271e9f7835", .type = Meta::kOperator,
     .multiplicity = Single, .index = 4, .ordered = true, .unique = true, .defaultValue = u"EQ"},
    {.slot = Meta::kOperation_Operands, .name = u"Operands",
     .uuid = "986330f4-61fd-3d2b-957d-a060cf8dfe3f", .type = Meta::kExprValue,
     .multiplicity = Sequence, .index = 5, .containment = true, .ordered = true},
    {.slot = Meta::kOperation_Arity, .name = u"Arity",
     .uuid = "510bba43-3350-3731-8233-5ec6fe737c2a", .type = u"Real", .multiplicity = Single,
     .index = 6, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kRefProperties[] = {
    {.slot = Meta::kRef_Symbol, .name = u"Symbol", .uuid = "8ae65e0e-0cf7-30a2-88d5-48de822e62fd",
     .type = u"String", .multiplicity = Single, .index = 4, .ordered = true, .unique = true,
     .defaultValue = nullptr},
    {.slot = Meta::kRef_Subscripts, .name = u"Subscripts",
     .uuid = "0a76fdf6-bee8-3cc5-bbf8-adb01baee257", .type = u"String", .multiplicity = Sequence,
     .index = 5, .ordered = true},
    {.slot = Meta::kRef_Value, .name = u"Value", .uuid = "4821f2aa-1f7e-3a8b-bb1c-dc5118ccbf24",
     .type = u"QxArray", .multiplicity = Single, .index = 6, .ordered = true, .unique = true,
     .transient = true, .defaultValue = nullptr},
    {.slot = Meta::kRef_Comparable, .name = u"Comparable",
     .uuid = "ee799925-d432-3bad-a09d-6561391d4268", .type = u"Boolean", .multiplicity = Single,
     .index = 7, .ordered = true, .unique = true, .transient = true, .defaultValue = u"true"},
};

constexpr PropertyRow kStringConstantProperties[] = {
    {.slot = Meta::kStringConstant_Value, .name = u"Value",
     .uuid = "8f431b48-2c6b-300b-979e-0afa2d59862b", .type = u"String", .multiplicity = Single,
     .index = 3, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kStringOperationProperties[] = {
    {.slot = Meta::kStringOperation_Value, .name = u"Value",
     .uuid = "4d8d0a8e-c713-320e-b91d-88844863262c", .type = u"String", .multiplicity = Single,
     .index = 7, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kUntypedOperationProperties[] = {
    {.slot = Meta::kUntypedOperation_Value, .name = u"Value",
     .uuid = "2db12c21-db6e-38b3-a5c9-80ec92ff47b5", .type = u"QxArray", .multiplicity = Single,
     .index = 7, .ordered = true, .unique = true, .transient = true, .defaultValue = nullptr},
};

constexpr TypeRow kTypes[] = {
    {
        .slot = Meta::kBooleanConstant,
        .name = u"BooleanConstant",
        .uuid = "26736315-fe55-3242-ba93-8b52ce21c4fe",
        .superclass = Meta::kConstant,
        .properties = kBooleanConstantProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::BooleanConstant>,
        .builderFactory = vevidiri::members::builderFactory<model::BooleanConstant>,
    },
    {
        .slot = Meta::kBooleanOperation,
        .name = u"BooleanOperation",
        .uuid = "6fc0f759-656e-3e8f-8f38-ac272cf2f1d0",
        .superclass = Meta::kOperation,
        .properties = kBooleanOperationProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::BooleanOperation>,
        .builderFactory = vevidiri::members::builderFactory<model::BooleanOperation>,
    },
    {
        .slot = Meta::kBranch,
        .name = u"Branch",
        .uuid = "e2222c05-22e0-3a73-aeaa-a71fdc9ec145",
        .properties = kBranchProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::Branch>,
        .builderFactory = vevidiri::members::builderFactory<model::Branch>,
    },
    {
        .slot = Meta::kCondition,
        .name = u"Condition",
        .uuid = "669bc734-70a3-37ef-9243-e9bd4a17df34",
        .abstract = true,
        .properties = kConditionProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::Condition>,
    },
    {
        .slot = Meta::kConditionalOperation,
        .name = u"ConditionalOperation",
        .uuid = "58a7c995-f578-310d-9533-d78e3fb94e36",
        .superclass = Meta::kUntypedOperation,
        .properties = kConditionalOperationProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ConditionalOperation>,
        .builderFactory = vevidiri::members::builderFactory<model::ConditionalOperation>,
    },
    {
        .slot = Meta::kConstant,
        .name = u"Constant",
        .uuid = "44c91ed3-03f2-3481-9024-ee711ef109d8",
        .superclass = Meta::kExprValue,
        .abstract = true,
        .collectionFactory = kd::zero::elementCollectionFactory<model::Constant>,
    },
    {
        .slot = Meta::kExecutableExprValue,
        .name = u"ExecutableExprValue",
        .uuid = "9373e22b-d45b-3c17-96c9-3742691b88a7",
        .superclass = Meta::kExprValue,
        .abstract = true,
        .properties = kExecutableExprValueProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ExecutableExprValue>,
    },
    {
        .slot = Meta::kExprValue,
        .name = u"ExprValue",
        .uuid = "a9b3c720-1d3f-3e82-999b-168e5d08368f",
        .abstract = true,
        .properties = kExprValueProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::ExprValue>,
    },
    {
        .slot = Meta::kNumericConstant,
        .name = u"NumericConstant",
        .uuid = "d9cd121b-1691-3f5b-b642-11687818f18b",
        .superclass = Meta::kConstant,
        .properties = kNumericConstantProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::NumericConstant>,
        .builderFactory = vevidiri::members::builderFactory<model::NumericConstant>,
    },
    {
        .slot = Meta::kNumericOperation,
        .name = u"NumericOperation",
        .uuid = "e031e0a1-3388-31d7-8ef5-b1cca800c8dd",
        .superclass = Meta::kOperation,
        .properties = kNumericOperationProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::NumericOperation>,
        .builderFactory = vevidiri::members::builderFactory<model::NumericOperation>,
    },
    {
        .slot = Meta::kOperation,
        .name = u"Operation",
        .uuid = "bf15893f-35d8-34aa-b8b8-a8cf79fef724",
        .superclass = Meta::kExecutableExprValue,
        .abstract = true,
        .properties = kOperationProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::Operation>,
    },
    {
        .slot = Meta::kRef,
        .name = u"Ref",
        .uuid = "ee783c05-67d4-3b2b-8697-734dd5f12e04",
        .superclass = Meta::kExecutableExprValue,
        .properties = kRefProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::Ref>,
        .builderFactory = vevidiri::members::builderFactory<model::Ref>,
    },
    {
        .slot = Meta::kStringConstant,
        .name = u"StringConstant",
        .uuid = "b647f9a2-b42a-3989-92d4-743fe3071935",
        .superclass = Meta::kConstant,
        .properties = kStringConstantProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::StringConstant>,
        .builderFactory = vevidiri::members::builderFactory<model::StringConstant>,
    },
    {
        .slot = Meta::kStringOperation,
        .name = u"StringOperation",
        .uuid = "9d8fd42a-19b6-3664-9ddd-d4644d35e4ba",
        .superclass = Meta::kOperation,
        .properties = kStringOperationProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::StringOperation>,
        .builderFactory = vevidiri::members::builderFactory<model::StringOperation>,
    },
    {
        .slot = Meta::kUntypedOperation,
        .name = u"UntypedOperation",
        .uuid = "3b85fe6b-bdf2-3550-aebf-8f9dab76c0c1",
        .superclass = Meta::kOperation,
        .properties = kUntypedOperationProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::UntypedOperation>,
        .builderFactory = vevidiri::members::builderFactory<model::UntypedOperation>,
    },
};

constexpr LookupRow kLookups[] = {
    {.slot = Meta::kExprPackage_QxArray, .primitiveType = u"QxArray"},
};

constexpr LiteralRow kConditionTypeLiterals[] = {
    {.slot = Meta::kConditionType_EQUAL, .name = u"EQUAL", .value = 1,
     .uuid = "019e743d-252f-3ebe-b0b5-a1fed9f63ca6"},
    {.slot = Meta::kConditionType_MEMBER, .name = u"MEMBER", .value = 2,
     .uuid = "96eec887-e6c9-3e3e-85cc-724fc0115a6d"},
    {.slot = Meta::kConditionType_NOT_MEMBER, .name = u"NOT_MEMBER", .value = 3,
     .uuid = "887564b2-a82e-3e38-8621-d860e6574d16"},
    {.slot = Meta::kConditionType_LESS_THAN, .name = u"LESS_THAN", .value = 4,
     .uuid = "a7978e09-d763-33e4-87e8-b3c9e1aa16ef"},
    {.slot = Meta::kConditionType_LESS_THAN_EQUAL, .name = u"LESS_THAN_EQUAL", .value = 5,
     .uuid = "951abc92-e27d-3a07-bfe9-739e65aaf59b"},
    {.slot = Meta::kConditionType_GREATER_THAN, .name = u"GREATER_THAN", .value = 6,
     .uuid = "3ee24460-0dc6-3faf-a4df-e1357c89525d"},
    {.slot = Meta::kConditionType_GREATER_THAN_EQUAL, .name = u"GREATER_THAN_EQUAL", .value = 7,
     .uuid = "47b503bd-13ef-3d19-9839-f34ffd9565ec"},
    {.slot = Meta::kConditionType_BETWEEN, .name = u"BETWEEN", .value = 8,
     .uuid = "56bc2391-0f48-356a-9ec8-827279c86b1c"},
};

constexpr LiteralRow kExprTypeLiterals[] = {
    {.slot = Meta::kExprType_CONSTANT, .name = u"CONSTANT", .value = 1,
     .uuid = "fb4e6bbf-52c0-36c9-9435-90fdadb5955c"},
    {.slot = Meta::kExprType_REFERENCE, .name = u"REFERENCE", .value = 2,
     .uuid = "cf831cc7-e668-3984-94b5-02ec7cb5a7f6"},
    {.slot = Meta::kExprType_OPERATION, .name = u"OPERATION", .value = 3,
     .uuid = "724c39ad-f036-3cc9-a133-6e32a205b75a"},
    {.slot = Meta::kExprType_CONDITIONAL, .name = u"CONDITIONAL", .value = 4,
     .uuid = "997ffb3f-281b-39f9-94c4-8bfa26ac77e9"},
};

constexpr LiteralRow kOperatorLiterals[] = {
    {.slot = Meta::kOperator_EQ, .name = u"EQ", .value = 1,
     .uuid = "211d9574-b9bb-3f03-9ef0-cc05b5d5f92c"},
    {.slot = Meta::kOperator_NOT_EQ, .name = u"NOT_EQ", .value = 2,
     .uuid = "68c23f97-9a84-3036-92ff-0aff74dfb1e2"},
    {.slot = Meta::kOperator_NOT, .name = u"NOT", .value = 3,
     .uuid = "d3222b37-d218-3b3c-8e12-dc68e5df9f5c"},
    {.slot = Meta::kOperator_GT, .name = u"GT", .value = 4,
     .uuid = "35b154da-bc0a-316b-bd99-27d2d1b500fe"},
    {.slot = Meta::kOperator_GT_EQ, .name = u"GT_EQ", .value = 5,
     .uuid = "4e1dfc36-01eb-381e-acbc-41786801d761"},
    {.slot = Meta::kOperator_LT, .name = u"LT", .value = 6,
     .uuid = "fcfcab50-fda6-3a7d-8ed1-e43400828aec"},
    {.slot = Meta::kOperator_LT_EQ, .name = u"LT_EQ", .value = 7,
     .uuid = "1e93cd28-b1e3-3176-8d42-d4e3425c5257"},
    {.slot = Meta::kOperator_OR, .name = u"OR", .value = 8,
     .uuid = "21e39206-766c-3945-96d4-bbe33cac6a0b"},
    {.slot = Meta::kOperator_AND, .name = u"AND", .value = 9,
     .uuid = "00782b60-38ad-3732-a064-11904d729d58"},
    {.slot = Meta::kOperator_XOR, .name = u"XOR", .value = 10,
     .uuid = "1c91c012-2580-38b7-aa53-72ca429b4238"},
    {.slot = Meta::kOperator_PLUS, .name = u"PLUS", .value = 11,
     .uuid = "34e91c0e-3ca2-38c1-9cea-08a52f69f353"},
    {.slot = Meta::kOperator_MINUS, .name = u"MINUS", .value = 12,
     .uuid = "32867da5-953e-3f2a-b188-88096bdb364a"},
    {.slot = Meta::kOperator_MEMBER, .name = u"MEMBER", .value = 13,
     .uuid = "209331a6-57a0-3c2c-ae9b-879ae2b20d3a"},
    {.slot = Meta::kOperator_NOT_MEMBER, .name = u"NOT_MEMBER", .value = 14,
     .uuid = "ffa65e78-2a1e-3c6c-aa14-4ece037f4c38"},
    {.slot = Meta::kOperator_HAS, .name = u"HAS", .value = 15,
     .uuid = "65b45cb6-f567-3c4a-807c-17df0b4b2dbe"},
    {.slot = Meta::kOperator_NOT_HAS, .name = u"NOT_HAS", .value = 16,
     .uuid = "57c25b18-026d-3b20-8eae-4cd70868f25b"},
    {.slot = Meta::kOperator_COUNT, .name = u"COUNT", .value = 17,
     .uuid = "050abb0b-3737-3e81-b89b-892d0c3fd1aa"},
    {.slot = Meta::kOperator_IF_THEN, .name = u"IF_THEN", .value = 18,
     .uuid = "841a677c-4bea-39e0-a38e-21e98adf76b8"},
    {.slot = Meta::kOperator_ISA, .name = u"ISA", .value = 19,
     .uuid = "14d9f380-379f-36aa-98b1-0529dee821bc"},
    {.slot = Meta::kOperator_MESSAGE, .name = u"MESSAGE", .value = 20,
     .uuid = "ab6b428e-8265-3be2-b514-9ea7dfb8bbc8"},
};

constexpr LiteralRow kValueTypeLiterals[] = {
    {.slot = Meta::kValueType_ANY, .name = u"ANY", .value = 0,
     .uuid = "1ac47814-5d09-36c9-97d4-c7c92bd802c7"},
    {.slot = Meta::kValueType_BOOLEAN, .name = u"BOOLEAN", .value = 1,
     .uuid = "b2a6daed-b05d-375b-9f16-bf0331142592"},
    {.slot = Meta::kValueType_NUMBER, .name = u"NUMBER", .value = 2,
     .uuid = "5dbe97bb-58a5-31fa-aa3a-2ef41d734246"},
    {.slot = Meta::kValueType_STRING, .name = u"STRING", .value = 3,
     .uuid = "0eceb108-fc4c-3219-8cf3-14a6f68df01e"},
};

constexpr EnumRow kEnumerations[] = {
    {
        .slot = Meta::kConditionType,
        .name = u"ConditionType",
        .uuid = "2664aa79-02f8-326a-870a-db1b09e7fe4b",
        .literals = kConditionTypeLiterals,
        .collectionFactory = kd::zero::valueCollectionFactory<model::ConditionType>,
        .registerSerializers = registerEnumSerializers<model::ConditionType>,
    },
    {
        .slot = Meta::kExprType,
        .name = u"ExprType",
        .uuid = "faa3b727-58a3-3729-8589-6e5ffeb3d251",
        .literals = kExprTypeLiterals,
        .collectionFactory = kd::zero::valueCollectionFactory<model::ExprType>,
        .registerSerializers = registerEnumSerializers<model::ExprType>,
    },
    {
        .slot = Meta::kOperator,
        .name = u"Operator",
        .uuid = "c28e7be6-8641-3ed7-9adb-ec1b0f3deb4d",
        .literals = kOperatorLiterals,
        .collectionFactory = kd::zero::valueCollectionFactory<model::Operator>,
        .registerSerializers = registerEnumSerializers<model::Operator>,
    },
    {
        .slot = Meta::kValueType,
        .name = u"ValueType",
        .uuid = "84c4ff9e-d7b4-333d-92e0-47f9b18955d0",
        .literals = kValueTypeLiterals,
        .collectionFactory = kd::zero::valueCollectionFactory<model::ValueType>,
        .registerSerializers = registerEnumSerializers<model::ValueType>,
    },
};

constexpr PackageRow kExprPackageRow = {
    .slot = Meta::kExprPackage,
    .parent = Meta::kConfigPackage,
    .name = u"expr",
    .dottedName = "vevidiri.internal.config.expr",
    .uri = u"urn:vevidiri:/kd0/vevidiri_config_datamodel/W17a.001/vevidiri.internal.config.expr",
    .types = kTypes,
    .lookups = kLookups,
    .enumerations = kEnumerations,
};

}  // namespace

void Meta::instantiate_vevidiri_internal_config_expr(Registry* registry) {
  instantiatePackage(kExprPackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri_internal_config_expr(Registry* registry, Serializers* serializers) {
  weavePackage(kExprPackageRow, m_slots, *registry, *serializers);
}
