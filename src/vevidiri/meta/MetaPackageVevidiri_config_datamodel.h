// Generated from metamodel/models.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/meta/generic/HandleTable.h"

/// The metamodel of vevidiri_config_datamodel. The schema, the values, the runtime state and the
/// saved profiles of a configuration.
class FUNDIX_EXPORT MetaPackageVevidiri_config_datamodel : public kd::zero::meta::HandleTable<346> {
  using Registry = kd::zero::meta::MetaRegistry;
  using Serializers = kd::zero::meta::PropertySerializerRegistry;

 public:
  /// The first call, from any thread, builds and registers the metamodel. If that raises an error,
  /// the next call tries again.
  static const MetaPackageVevidiri_config_datamodel* getInstance();

  /// The handle in one of the slots below.
  template <auto number>
  static const kd::zero::meta::HandleIn<decltype(number)>& at() {
    return getInstance()->slot(number);
  }

  static constexpr kd::zero::meta::PackageSlot kRoot{0};

  static constexpr kd::zero::meta::PackageSlot kVevidiriPackage{1};

  static constexpr kd::zero::meta::PackageSlot kInternalPackage{2};

  static constexpr kd::zero::meta::PackageSlot kConfigPackage{3};

  static constexpr kd::zero::meta::PackageSlot kDataPackage{4};
  static constexpr kd::zero::meta::ClassSlot kBooleanParamData{5};
  static constexpr kd::zero::meta::PropertySlot kBooleanParamData_Value{6};
  static constexpr kd::zero::meta::PropertySlot kBooleanParamData_AllowedValues{7};
  static constexpr kd::zero::meta::DataTypeSlot kCompositeEntry{8};
  static constexpr kd::zero::meta::PropertySlot kCompositeEntry_Field{9};
  static constexpr kd::zero::meta::PropertySlot kCompositeEntry_Code{10};
  static constexpr kd::zero::meta::PropertySlot kCompositeEntry_Bytes{11};
  static constexpr kd::zero::meta::OperationSlot kCompositeEntry_getValue{12};
  static constexpr kd::zero::meta::ClassSlot kCompositeParamData{13};
  static constexpr kd::zero::meta::PropertySlot kCompositeParamData_Value{14};
  static constexpr kd::zero::meta::PropertySlot kCompositeParamData_RequiredFields{15};
  static constexpr kd::zero::meta::PropertySlot kCompositeParamData_AllowedFields{16};
  static constexpr kd::zero::meta::ClassSlot kDataObject{17};
  static constexpr kd::zero::meta::PropertySlot kDataObject_Enabled{18};
  static constexpr kd::zero::meta::PropertySlot kDataObject_Visible{19};
  static constexpr kd::zero::meta::ClassSlot kDoubleArrayParamData{20};
  static constexpr kd::zero::meta::PropertySlot kDoubleArrayParamData_Value{21};
  static constexpr kd::zero::meta::PropertySlot kDoubleArrayParamData_AllowedValues{22};
  static constexpr kd::zero::meta::PropertySlot kDoubleArrayParamData_MaxLength{23};
  static constexpr kd::zero::meta::PropertySlot kDoubleArrayParamData_MinLength{24};
  static constexpr kd::zero::meta::ClassSlot kDoubleParamData{25};
  static constexpr kd::zero::meta::PropertySlot kDoubleParamData_Value{26};
  static constexpr kd::zero::meta::PropertySlot kDoubleParamData_AllowedValues{27};
  static constexpr kd::zero::meta::ClassSlot kEnumArrayParamData{28};
  static constexpr kd::zero::meta::PropertySlot kEnumArrayParamData_Value{29};
  static constexpr kd::zero::meta::PropertySlot kEnumArrayParamData_MaxLength{30};
  static constexpr kd::zero::meta::PropertySlot kEnumArrayParamData_MinLength{31};
  static constexpr kd::zero::meta::ClassSlot kEnumBasedParamData{32};
  static constexpr kd::zero::meta::PropertySlot kEnumBasedParamData_AllowedValues{33};
  static constexpr kd::zero::meta::DataTypeSlot kEnumOption{34};
  static constexpr kd::zero::meta::PropertySlot kEnumOption_Value{35};
  static constexpr kd::zero::meta::PropertySlot kEnumOption_DisplayValue{36};
  static constexpr kd::zero::meta::PropertySlot kEnumOption_Enabled{37};
  static constexpr kd::zero::meta::ClassSlot kEnumParamData{38};
  static constexpr kd::zero::meta::PropertySlot kEnumParamData_Value{39};
  static constexpr kd::zero::meta::ClassSlot kFileArrayParamData{40};
  static constexpr kd::zero::meta::PropertySlot kFileArrayParamData_Value{41};
  static constexpr kd::zero::meta::PropertySlot kFileArrayParamData_MaxLength{42};
  static constexpr kd::zero::meta::PropertySlot kFileArrayParamData_MinLength{43};
  static constexpr kd::zero::meta::ClassSlot kFileBasedParamData{44};
  static constexpr kd::zero::meta::PropertySlot kFileBasedParamData_AllowedFileTypes{45};
  static constexpr kd::zero::meta::PropertySlot kFileBasedParamData_AllowFolders{46};
  static constexpr kd::zero::meta::PropertySlot kFileBasedParamData_AllowMultiSelect{47};
  static constexpr kd::zero::meta::PropertySlot kFileBasedParamData_InitialDir{48};
  static constexpr kd::zero::meta::ClassSlot kFileParamData{49};
  static constexpr kd::zero::meta::PropertySlot kFileParamData_Value{50};
  static constexpr kd::zero::meta::ClassSlot kIntegerArrayParamData{51};
  static constexpr kd::zero::meta::PropertySlot kIntegerArrayParamData_Value{52};
  static constexpr kd::zero::meta::PropertySlot kIntegerArrayParamData_AllowedValues{53};
  static constexpr kd::zero::meta::PropertySlot kIntegerArrayParamData_MaxLength{54};
  static constexpr kd::zero::meta::PropertySlot kIntegerArrayParamData_MinLength{55};
  static constexpr kd::zero::meta::ClassSlot kIntegerParamData{56};
  static constexpr kd::zero::meta::PropertySlot kIntegerParamData_Value{57};
  static constexpr kd::zero::meta::PropertySlot kIntegerParamData_AllowedValues{58};
  static constexpr kd::zero::meta::ClassSlot kNumericParamData{59};
  static constexpr kd::zero::meta::PropertySlot kNumericParamData_Min{60};
  static constexpr kd::zero::meta::PropertySlot kNumericParamData_Max{61};
  static constexpr kd::zero::meta::PropertySlot kNumericParamData_StepSize{62};
  static constexpr kd::zero::meta::PropertySlot kNumericParamData_IncludeMin{63};
  static constexpr kd::zero::meta::PropertySlot kNumericParamData_IncludeMax{64};
  static constexpr kd::zero::meta::ClassSlot kParamData{65};
  static constexpr kd::zero::meta::PropertySlot kParamData_Refreshable{66};
  static constexpr kd::zero::meta::ClassSlot kStringArrayParamData{67};
  static constexpr kd::zero::meta::PropertySlot kStringArrayParamData_Value{68};
  static constexpr kd::zero::meta::PropertySlot kStringArrayParamData_MaxLength{69};
  static constexpr kd::zero::meta::PropertySlot kStringArrayParamData_MinLength{70};
  static constexpr kd::zero::meta::ClassSlot kStringBasedParamData{71};
  static constexpr kd::zero::meta::PropertySlot kStringBasedParamData_AllowedValues{72};
  static constexpr kd::zero::meta::PropertySlot kStringBasedParamData_Regex{73};
  static constexpr kd::zero::meta::PropertySlot kStringBasedParamData_RegexDescription{74};
  static constexpr kd::zero::meta::ClassSlot kStringParamData{75};
  static constexpr kd::zero::meta::PropertySlot kStringParamData_Value{76};
  static constexpr kd::zero::meta::ClassSlot kUserVisibleData{77};
  static constexpr kd::zero::meta::PropertySlot kUserVisibleData_Name{78};
  static constexpr kd::zero::meta::PropertySlot kUserVisibleData_Description{79};
  static constexpr kd::zero::meta::PropertySlot kUserVisibleData_Help{80};
  static constexpr kd::zero::meta::PrimitiveSlot kDataPackage_Integer64{81};
  static constexpr kd::zero::meta::PrimitiveSlot kDataPackage_QxArray{82};

  static constexpr kd::zero::meta::PackageSlot kExprPackage{83};
  static constexpr kd::zero::meta::ClassSlot kBooleanConstant{84};
  static constexpr kd::zero::meta::PropertySlot kBooleanConstant_Value{85};
  static constexpr kd::zero::meta::ClassSlot kBooleanOperation{86};
  static constexpr kd::zero::meta::PropertySlot kBooleanOperation_Value{87};
  static constexpr kd::zero::meta::ClassSlot kBranch{88};
  static constexpr kd::zero::meta::PropertySlot kBranch_Condition{89};
  static constexpr kd::zero::meta::PropertySlot kBranch_Then{90};
  static constexpr kd::zero::meta::ClassSlot kCondition{91};
  static constexpr kd::zero::meta::PropertySlot kCondition_Type{92};
  static constexpr kd::zero::meta::PropertySlot kCondition_Key{93};
  static constexpr kd::zero::meta::PropertySlot kCondition_Satisfied{94};
  static constexpr kd::zero::meta::ClassSlot kConditionalOperation{95};
  static constexpr kd::zero::meta::PropertySlot kConditionalOperation_Branches{96};
  static constexpr kd::zero::meta::PropertySlot kConditionalOperation_ActiveBranch{97};
  static constexpr kd::zero::meta::ClassSlot kConstant{98};
  static constexpr kd::zero::meta::ClassSlot kExecutableExprValue{99};
  static constexpr kd::zero::meta::PropertySlot kExecutableExprValue_Active{100};
  static constexpr kd::zero::meta::ClassSlot kExprValue{101};
  static constexpr kd::zero::meta::PropertySlot kExprValue_ExprType{102};
  static constexpr kd::zero::meta::PropertySlot kExprValue_StaticType{103};
  static constexpr kd::zero::meta::ClassSlot kNumericConstant{104};
  static constexpr kd::zero::meta::PropertySlot kNumericConstant_Value{105};
  static constexpr kd::zero::meta::ClassSlot kNumericOperation{106};
  static constexpr kd::zero::meta::PropertySlot kNumericOperation_Value{107};
  static constexpr kd::zero::meta::ClassSlot kOperation{108};
  static constexpr kd::zero::meta::PropertySlot kOperation_Operator{109};
  static constexpr kd::zero::meta::PropertySlot kOperation_Operands{110};
  static constexpr kd::zero::meta::PropertySlot kOperation_Arity{111};
  static constexpr kd::zero::meta::ClassSlot kRef{112};
  static constexpr kd::zero::meta::PropertySlot kRef_Symbol{113};
  static constexpr kd::zero::meta::PropertySlot kRef_Subscripts{114};
  static constexpr kd::zero::meta::PropertySlot kRef_Value{115};
  static constexpr kd::zero::meta::PropertySlot kRef_Comparable{116};
  static constexpr kd::zero::meta::ClassSlot kStringConstant{117};
  static constexpr kd::zero::meta::PropertySlot kStringConstant_Value{118};
  static constexpr kd::zero::meta::ClassSlot kStringOperation{119};
  static constexpr kd::zero::meta::PropertySlot kStringOperation_Value{120};
  static constexpr kd::zero::meta::ClassSlot kUntypedOperation{121};
  static constexpr kd::zero::meta::PropertySlot kUntypedOperation_Value{122};
  static constexpr kd::zero::meta::PrimitiveSlot kExprPackage_QxArray{123};
  static constexpr kd::zero::meta::EnumSlot kConditionType{124};
  static constexpr kd::zero::meta::LiteralSlot kConditionType_EQUAL{125};
  static constexpr kd::zero::meta::LiteralSlot kConditionType_MEMBER{126};
  static constexpr kd::zero::meta::LiteralSlot kConditionType_NOT_MEMBER{127};
  static constexpr kd::zero::meta::LiteralSlot kConditionType_LESS_THAN{128};
  static constexpr kd::zero::meta::LiteralSlot kConditionType_LESS_THAN_EQUAL{129};
  static constexpr kd::zero::meta::LiteralSlot kConditionType_GREATER_THAN{130};
  static constexpr kd::zero::meta::LiteralSlot kConditionType_GREATER_THAN_EQUAL{131};
  static constexpr kd::zero::meta::LiteralSlot kConditionType_BETWEEN{132};
  static constexpr kd::zero::meta::EnumSlot kExprType{133};
  static constexpr kd::zero::meta::LiteralSlot kExprType_CONSTANT{134};
  static constexpr kd::zero::meta::LiteralSlot kExprType_REFERENCE{135};
  static constexpr kd::zero::meta::LiteralSlot kExprType_OPERATION{136};
  static constexpr kd::zero::meta::LiteralSlot kExprType_CONDITIONAL{137};
  static constexpr kd::zero::meta::EnumSlot kOperator{138};
  static constexpr kd::zero::meta::LiteralSlot kOperator_EQ{139};
  static constexpr kd::zero::meta::LiteralSlot kOperator_NOT_EQ{140};
  static constexpr kd::zero::meta::LiteralSlot kOperator_NOT{141};
  static constexpr kd::zero::meta::LiteralSlot kOperator_GT{142};
  static constexpr kd::zero::meta::LiteralSlot kOperator_GT_EQ{143};
  static constexpr kd::zero::meta::LiteralSlot kOperator_LT{144};
  static constexpr kd::zero::meta::LiteralSlot kOperator_LT_EQ{145};
  static constexpr kd::zero::meta::LiteralSlot kOperator_OR{146};
  static constexpr kd::zero::meta::LiteralSlot kOperator_AND{147};
  static constexpr kd::zero::meta::LiteralSlot kOperator_XOR{148};
  static constexpr kd::zero::meta::LiteralSlot kOperator_PLUS{149};
  static constexpr kd::zero::meta::LiteralSlot kOperator_MINUS{150};
  static constexpr kd::zero::meta::LiteralSlot kOperator_MEMBER{151};
  static constexpr kd::zero::meta::LiteralSlot kOperator_NOT_MEMBER{152};
  static constexpr kd::zero::meta::LiteralSlot kOperator_HAS{153};
  static constexpr kd::zero::meta::LiteralSlot kOperator_NOT_HAS{154};
  static constexpr kd::zero::meta::LiteralSlot kOperator_COUNT{155};
  static constexpr kd::zero::meta::LiteralSlot kOperator_IF_THEN{156};
  static constexpr kd::zero::meta::LiteralSlot kOperator_ISA{157};
  static constexpr kd::zero::meta::LiteralSlot kOperator_MESSAGE{158};
  static constexpr kd::zero::meta::EnumSlot kValueType{159};
  static constexpr kd::zero::meta::LiteralSlot kValueType_ANY{160};
  static constexpr kd::zero::meta::LiteralSlot kValueType_BOOLEAN{161};
  static constexpr kd::zero::meta::LiteralSlot kValueType_NUMBER{162};
  static constexpr kd::zero::meta::LiteralSlot kValueType_STRING{163};

  static constexpr kd::zero::meta::PackageSlot kRuntimePackage{164};
  static constexpr kd::zero::meta::ClassSlot kCategoryState{165};
  static constexpr kd::zero::meta::PropertySlot kCategoryState_Contents{166};
  static constexpr kd::zero::meta::PropertySlot kCategoryState_SubCategories{167};
  static constexpr kd::zero::meta::PropertySlot kCategoryState_Params{168};
  static constexpr kd::zero::meta::PropertySlot kCategoryState_Data{169};
  static constexpr kd::zero::meta::ClassSlot kConfigurationState{170};
  static constexpr kd::zero::meta::PropertySlot kConfigurationState_Params{171};
  static constexpr kd::zero::meta::PropertySlot kConfigurationState_Profiles{172};
  static constexpr kd::zero::meta::PropertySlot kConfigurationState_Categories{173};
  static constexpr kd::zero::meta::PropertySlot kConfigurationState_Tags{174};
  static constexpr kd::zero::meta::PropertySlot kConfigurationState_Perspectives{175};
  static constexpr kd::zero::meta::PropertySlot kConfigurationState_Productions{176};
  static constexpr kd::zero::meta::PropertySlot kConfigurationState_GlobalMessages{177};
  static constexpr kd::zero::meta::PropertySlot kConfigurationState_ConfigStore{178};
  static constexpr kd::zero::meta::PropertySlot kConfigurationState_Preinitialized{179};
  static constexpr kd::zero::meta::ClassSlot kControllableState{180};
  static constexpr kd::zero::meta::PropertySlot kControllableState_Category{181};
  static constexpr kd::zero::meta::PropertySlot kControllableState_Messages{182};
  static constexpr kd::zero::meta::PropertySlot kControllableState_Metadata{183};
  static constexpr kd::zero::meta::PropertySlot kControllableState_Tags{184};
  static constexpr kd::zero::meta::PropertySlot kControllableState_InPerspective{185};
  static constexpr kd::zero::meta::PropertySlot kControllableState_EffectiveVisible{186};
  static constexpr kd::zero::meta::PropertySlot kControllableState_Dirty{187};
  static constexpr kd::zero::meta::ClassSlot kGenericUserVisibleState{188};
  static constexpr kd::zero::meta::PropertySlot kGenericUserVisibleState_Id{189};
  static constexpr kd::zero::meta::PropertySlot kGenericUserVisibleState_Metadata{190};
  static constexpr kd::zero::meta::ClassSlot kGlobalState{191};
  static constexpr kd::zero::meta::PropertySlot kGlobalState_Key{192};
  static constexpr kd::zero::meta::PropertySlot kGlobalState_Initialized{193};
  static constexpr kd::zero::meta::ClassSlot kMetaMessage{194};
  static constexpr kd::zero::meta::ClassSlot kMetadata{195};
  static constexpr kd::zero::meta::PropertySlot kMetadata_Property{196};
  static constexpr kd::zero::meta::PropertySlot kMetadata_Value{197};
  static constexpr kd::zero::meta::ClassSlot kParamState{198};
  static constexpr kd::zero::meta::PropertySlot kParamState_UserModified{199};
  static constexpr kd::zero::meta::PropertySlot kParamState_Internal{200};
  static constexpr kd::zero::meta::PropertySlot kParamState_Transient{201};
  static constexpr kd::zero::meta::PropertySlot kParamState_Awake{202};
  static constexpr kd::zero::meta::PropertySlot kParamState_TypeName{203};
  static constexpr kd::zero::meta::PropertySlot kParamState_Data{204};
  static constexpr kd::zero::meta::PropertySlot kParamState_Default{205};
  static constexpr kd::zero::meta::PropertySlot kParamState_HasCachedExportedValue{206};
  static constexpr kd::zero::meta::PropertySlot kParamState_CachedExportedValue{207};
  static constexpr kd::zero::meta::PropertySlot kParamState_HasCachedCode{208};
  static constexpr kd::zero::meta::PropertySlot kParamState_CachedCode{209};
  static constexpr kd::zero::meta::ClassSlot kPerspectiveState{210};
  static constexpr kd::zero::meta::PropertySlot kPerspectiveState_Members{211};
  static constexpr kd::zero::meta::PropertySlot kPerspectiveState_MemberParams{212};
  static constexpr kd::zero::meta::PropertySlot kPerspectiveState_IsActive{213};
  static constexpr kd::zero::meta::PropertySlot kPerspectiveState_IsDefault{214};
  static constexpr kd::zero::meta::ClassSlot kProductionState{215};
  static constexpr kd::zero::meta::PropertySlot kProductionState_Production{216};
  static constexpr kd::zero::meta::PropertySlot kProductionState_ProductionClass{217};
  static constexpr kd::zero::meta::PropertySlot kProductionState_Script{218};
  static constexpr kd::zero::meta::PropertySlot kProductionState_ScriptDelta{219};
  static constexpr kd::zero::meta::PropertySlot kProductionState_Metadata{220};
  static constexpr kd::zero::meta::ClassSlot kProfileState{221};
  static constexpr kd::zero::meta::PropertySlot kProfileState_Profile{222};
  static constexpr kd::zero::meta::PropertySlot kProfileState_IsActive{223};
  static constexpr kd::zero::meta::PropertySlot kProfileState_IsDefault{224};
  static constexpr kd::zero::meta::ClassSlot kTagState{225};
  static constexpr kd::zero::meta::PropertySlot kTagState_Type{226};
  static constexpr kd::zero::meta::PropertySlot kTagState_Tagged{227};
  static constexpr kd::zero::meta::PropertySlot kTagState_TaggedParams{228};
  static constexpr kd::zero::meta::PrimitiveSlot kRuntimePackage_QxArray{229};
  static constexpr kd::zero::meta::EnumSlot kTagType{230};
  static constexpr kd::zero::meta::LiteralSlot kTagType_GENERIC{231};
  static constexpr kd::zero::meta::LiteralSlot kTagType_PRODUCT{232};
  static constexpr kd::zero::meta::LiteralSlot kTagType_OWNER{233};
  static constexpr kd::zero::meta::LiteralSlot kTagType_SUPPORT_PACKAGE{234};
  static constexpr kd::zero::meta::LiteralSlot kTagType_ROLE{235};

  static constexpr kd::zero::meta::PackageSlot kSchemaPackage{236};
  static constexpr kd::zero::meta::ClassSlot kBaseDef{237};
  static constexpr kd::zero::meta::PropertySlot kBaseDef_UnresolvedMessages{238};
  static constexpr kd::zero::meta::ClassSlot kCategoryDef{239};
  static constexpr kd::zero::meta::PropertySlot kCategoryDef_InitialState{240};
  static constexpr kd::zero::meta::PropertySlot kCategoryDef_Contents{241};
  static constexpr kd::zero::meta::PropertySlot kCategoryDef_TransitiveContents{242};
  static constexpr kd::zero::meta::ClassSlot kControllableDef{243};
  static constexpr kd::zero::meta::PropertySlot kControllableDef_Requires{244};
  static constexpr kd::zero::meta::PropertySlot kControllableDef_Logic{245};
  static constexpr kd::zero::meta::PropertySlot kControllableDef_Controllers{246};
  static constexpr kd::zero::meta::PropertySlot kControllableDef_Follows{247};
  static constexpr kd::zero::meta::PropertySlot kControllableDef_InitDuringBuild{248};
  static constexpr kd::zero::meta::DataTypeSlot kControllerDef{249};
  static constexpr kd::zero::meta::PropertySlot kControllerDef_Id{250};
  static constexpr kd::zero::meta::PropertySlot kControllerDef_Class{251};
  static constexpr kd::zero::meta::ClassSlot kControllerRef{252};
  static constexpr kd::zero::meta::PropertySlot kControllerRef_Id{253};
  static constexpr kd::zero::meta::PropertySlot kControllerRef_Update{254};
  static constexpr kd::zero::meta::PropertySlot kControllerRef_Initialize{255};
  static constexpr kd::zero::meta::PropertySlot kControllerRef_Validate{256};
  static constexpr kd::zero::meta::PropertySlot kControllerRef_PostSet{257};
  static constexpr kd::zero::meta::PropertySlot kControllerRef_Import{258};
  static constexpr kd::zero::meta::PropertySlot kControllerRef_Export{259};
  static constexpr kd::zero::meta::PropertySlot kControllerRef_ToCode{260};
  static constexpr kd::zero::meta::DataTypeSlot kEvalDef{261};
  static constexpr kd::zero::meta::PropertySlot kEvalDef_Attribute{262};
  static constexpr kd::zero::meta::PropertySlot kEvalDef_Code{263};
  static constexpr kd::zero::meta::PropertySlot kEvalDef_Constant{264};
  static constexpr kd::zero::meta::ClassSlot kFollowsDef{265};
  static constexpr kd::zero::meta::PropertySlot kFollowsDef_Attribute{266};
  static constexpr kd::zero::meta::PropertySlot kFollowsDef_Expr{267};
  static constexpr kd::zero::meta::DataTypeSlot kGlobalNodeRef{268};
  static constexpr kd::zero::meta::PropertySlot kGlobalNodeRef_Key{269};
  static constexpr kd::zero::meta::PropertySlot kGlobalNodeRef_Ordinal{270};
  static constexpr kd::zero::meta::ClassSlot kInternalDef{271};
  static constexpr kd::zero::meta::PropertySlot kInternalDef_Id{272};
  static constexpr kd::zero::meta::ClassSlot kMethodRef{273};
  static constexpr kd::zero::meta::PropertySlot kMethodRef_Method{274};
  static constexpr kd::zero::meta::PropertySlot kMethodRef_ConstantArgs{275};
  static constexpr kd::zero::meta::PropertySlot kMethodRef_UseConstantArgs{276};
  static constexpr kd::zero::meta::PropertySlot kMethodRef_Static{277};
  static constexpr kd::zero::meta::PropertySlot kMethodRef_DynamicArgCount{278};
  static constexpr kd::zero::meta::ClassSlot kParamDef{279};
  static constexpr kd::zero::meta::PropertySlot kParamDef_InitialState{280};
  static constexpr kd::zero::meta::PropertySlot kParamDef_ProductionRefs{281};
  static constexpr kd::zero::meta::ClassSlot kPerspectiveDef{282};
  static constexpr kd::zero::meta::PropertySlot kPerspectiveDef_InitialState{283};
  static constexpr kd::zero::meta::PropertySlot kPerspectiveDef_MemberOrdinals{284};
  static constexpr kd::zero::meta::PropertySlot kPerspectiveDef_MainProfileId{285};
  static constexpr kd::zero::meta::ClassSlot kProductionDef{286};
  static constexpr kd::zero::meta::PropertySlot kProductionDef_ProducerClass{287};
  static constexpr kd::zero::meta::PropertySlot kProductionDef_Contributors{288};
  static constexpr kd::zero::meta::PropertySlot kProductionDef_ConstructorArgs{289};
  static constexpr kd::zero::meta::PropertySlot kProductionDef_InitialState{290};
  static constexpr kd::zero::meta::ClassSlot kProductionRef{291};
  static constexpr kd::zero::meta::PropertySlot kProductionRef_TargetKey{292};
  static constexpr kd::zero::meta::PropertySlot kProductionRef_ProductionConfig{293};
  static constexpr kd::zero::meta::ClassSlot kProfileDef{294};
  static constexpr kd::zero::meta::PropertySlot kProfileDef_InitialState{295};
  static constexpr kd::zero::meta::PropertySlot kProfileDef_PerspectiveId{296};
  static constexpr kd::zero::meta::ClassSlot kReferableDef{297};
  static constexpr kd::zero::meta::PropertySlot kReferableDef_Key{298};
  static constexpr kd::zero::meta::PropertySlot kReferableDef_Ordinal{299};
  static constexpr kd::zero::meta::PropertySlot kReferableDef_Successors{300};
  static constexpr kd::zero::meta::ClassSlot kSchemaData{301};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_Version{302};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_RuntimeState{303};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_ParamTypeManager{304};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_DependencyGraph{305};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_Params{306};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_Categories{307};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_Productions{308};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_Services{309};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_Profiles{310};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_Tags{311};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_Perspectives{312};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_NonPerspectiveOrdinals{313};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_Controllers{314};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_UpgradeHandler{315};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_CustomTypes{316};
  static constexpr kd::zero::meta::PropertySlot kSchemaData_NodeCount{317};
  static constexpr kd::zero::meta::ClassSlot kSchemaObjectDef{318};
  static constexpr kd::zero::meta::PropertySlot kSchemaObjectDef_Metadata{319};
  static constexpr kd::zero::meta::ClassSlot kServiceDef{320};
  static constexpr kd::zero::meta::ClassSlot kTagDef{321};
  static constexpr kd::zero::meta::PropertySlot kTagDef_InitialState{322};
  static constexpr kd::zero::meta::ClassSlot kUnresolvedMessage{323};
  static constexpr kd::zero::meta::PropertySlot kUnresolvedMessage_MessageKey{324};
  static constexpr kd::zero::meta::PropertySlot kUnresolvedMessage_Path{325};
  static constexpr kd::zero::meta::PrimitiveSlot kSchemaPackage_QxArray{326};
  static constexpr kd::zero::meta::EnumSlot kUserFacingStringEscape{327};
  static constexpr kd::zero::meta::LiteralSlot kUserFacingStringEscape_ESCAPE_NONE{328};
  static constexpr kd::zero::meta::LiteralSlot kUserFacingStringEscape_ESCAPE_LITERALS{329};
  static constexpr kd::zero::meta::LiteralSlot kUserFacingStringEscape_ESCAPE_MESSAGES{330};

  static constexpr kd::zero::meta::PackageSlot kExtPackage{331};
  static constexpr kd::zero::meta::ClassSlot kConfigEntry{332};
  static constexpr kd::zero::meta::PropertySlot kConfigEntry_Key{333};
  static constexpr kd::zero::meta::PropertySlot kConfigEntry_Data{334};
  static constexpr kd::zero::meta::ClassSlot kConfigProfile{335};
  static constexpr kd::zero::meta::PropertySlot kConfigProfile_Id{336};
  static constexpr kd::zero::meta::PropertySlot kConfigProfile_Name{337};
  static constexpr kd::zero::meta::PropertySlot kConfigProfile_Description{338};
  static constexpr kd::zero::meta::PropertySlot kConfigProfile_PerspectiveId{339};
  static constexpr kd::zero::meta::PropertySlot kConfigProfile_Values{340};
  static constexpr kd::zero::meta::ClassSlot kConfigStore{341};
  static constexpr kd::zero::meta::PropertySlot kConfigStore_Profiles{342};
  static constexpr kd::zero::meta::PropertySlot kConfigStore_ActiveProfile{343};
  static constexpr kd::zero::meta::PropertySlot kConfigStore_Version{344};
  static constexpr kd::zero::meta::PrimitiveSlot kExtPackage_UInteger64{345};

 private:
  MetaPackageVevidiri_config_datamodel();

  void initialize();

  void instantiate_vevidiri(Registry* registry);
  void instantiate_vevidiri_internal(Registry* registry);
  void instantiate_vevidiri_internal_config(Registry* registry);
  void instantiate_vevidiri_internal_config_data(Registry* registry);
  void instantiate_vevidiri_internal_config_expr(Registry* registry);
  void instantiate_vevidiri_internal_config_runtime(Registry* registry);
  void instantiate_vevidiri_internal_config_schema(Registry* registry);
  void instantiate_vevidiri_internal_ext(Registry* registry);

  void weave_vevidiri(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal_config(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal_config_data(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal_config_expr(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal_config_runtime(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal_config_schema(Registry* registry, Serializers* serializers);
  void weave_vevidiri_internal_ext(Registry* registry, Serializers* serializers);
};

namespace vevidiri::internal::config::data {
using Meta = MetaPackageVevidiri_config_datamodel;
}

namespace vevidiri::internal::config::expr {
using Meta = MetaPackageVevidiri_config_datamodel;
}

namespace vevidiri::internal::config::runtime {
using Meta = MetaPackageVevidiri_config_datamodel;
}

namespace vevidiri::internal::config::schema {
using Meta = MetaPackageVevidiri_config_datamodel;
}

namespace vevidiri::internal::ext {
using Meta = MetaPackageVevidiri_config_datamodel;
}
