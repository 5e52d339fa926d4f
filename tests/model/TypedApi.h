// Generated from metamodel/models.yaml by scripts/generate. Do not edit.
// The typed functions of every class, so that a test can hold them against reflection.
#pragma once

#include "vevidiri/config_datamodel.h"

template <class Visitor>
void visitTypedApi(Visitor& visitor) {
  {
    using Class = vevidiri::internal::script::AnnotatedScript;
    visitor.template concrete<Class>();
    visitor.single(u"Text", &Class::getText, &Class::setText);
  }
  {
    using Class = vevidiri::internal::script::TextDelta;
    visitor.template concrete<Class>();
    visitor.single(u"Text", &Class::getText, &Class::setText);
  }
  {
    using Class = dozedoro::internal::form::model::AbstractFileSelector;
    visitor.template abstract<Class>();
  }
  {
    using Class = dozedoro::internal::form::model::DecoratedMessage;
    visitor.template concrete<Class>();
    visitor.single(u"Summary", &Class::getSummary, &Class::setSummary);
    visitor.single(u"Details", &Class::getDetails, &Class::setDetails);
    visitor.single(u"Sticky", &Class::getSticky, &Class::setSticky);
  }
  {
    using Class = dozedoro::internal::form::model::TransportableValue;
    visitor.template concrete<Class>();
    visitor.single(u"StringValue", &Class::getStringValue, &Class::setStringValue);
    visitor.single(u"IntValue", &Class::getIntValue, &Class::setIntValue);
    visitor.single(u"DoubleValue", &Class::getDoubleValue, &Class::setDoubleValue);
    visitor.single(u"BooleanValue", &Class::getBooleanValue, &Class::setBooleanValue);
  }
  {
    using Class = vevidiri::internal::config::data::BooleanParamData;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
    visitor.many(u"AllowedValues", &Class::getAllowedValues, &Class::hasAllowedValues);
  }
  {
    using Class = vevidiri::internal::config::data::CompositeParamData;
    visitor.template concrete<Class>();
    visitor.many(u"Value", &Class::getValue, &Class::hasValue);
    visitor.many(u"RequiredFields", &Class::getRequiredFields, &Class::hasRequiredFields);
    visitor.many(u"AllowedFields", &Class::getAllowedFields, &Class::hasAllowedFields);
  }
  {
    using Class = vevidiri::internal::config::data::DataObject;
    visitor.template concrete<Class>();
    visitor.single(u"Enabled", &Class::getEnabled, &Class::setEnabled);
    visitor.single(u"Visible", &Class::getVisible, &Class::setVisible);
  }
  {
    using Class = vevidiri::internal::config::data::DoubleArrayParamData;
    visitor.template concrete<Class>();
    visitor.many(u"Value", &Class::getValue, &Class::hasValue);
    visitor.many(u"AllowedValues", &Class::getAllowedValues, &Class::hasAllowedValues);
    visitor.single(u"MaxLength", &Class::getMaxLength, &Class::setMaxLength);
    visitor.single(u"MinLength", &Class::getMinLength, &Class::setMinLength);
  }
  {
    using Class = vevidiri::internal::config::data::DoubleParamData;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
    visitor.many(u"AllowedValues", &Class::getAllowedValues, &Class::hasAllowedValues);
  }
  {
    using Class = vevidiri::internal::config::data::EnumArrayParamData;
    visitor.template concrete<Class>();
    visitor.many(u"Value", &Class::getValue, &Class::hasValue);
    visitor.single(u"MaxLength", &Class::getMaxLength, &Class::setMaxLength);
    visitor.single(u"MinLength", &Class::getMinLength, &Class::setMinLength);
  }
  {
    using Class = vevidiri::internal::config::data::EnumBasedParamData;
    visitor.template abstract<Class>();
    visitor.many(u"AllowedValues", &Class::getAllowedValues, &Class::hasAllowedValues);
  }
  {
    using Class = vevidiri::internal::config::data::EnumParamData;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::data::FileArrayParamData;
    visitor.template concrete<Class>();
    visitor.many(u"Value", &Class::getValue, &Class::hasValue);
    visitor.single(u"MaxLength", &Class::getMaxLength, &Class::setMaxLength);
    visitor.single(u"MinLength", &Class::getMinLength, &Class::setMinLength);
  }
  {
    using Class = vevidiri::internal::config::data::FileBasedParamData;
    visitor.template abstract<Class>();
    visitor.many(u"AllowedFileTypes", &Class::getAllowedFileTypes, &Class::hasAllowedFileTypes);
    visitor.single(u"AllowFolders", &Class::getAllowFolders, &Class::setAllowFolders);
    visitor.single(u"AllowMultiSelect", &Class::getAllowMultiSelect, &Class::setAllowMultiSelect);
    visitor.single(u"InitialDir", &Class::getInitialDir, &Class::setInitialDir);
  }
  {
    using Class = vevidiri::internal::config::data::FileParamData;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::data::IntegerArrayParamData;
    visitor.template concrete<Class>();
    visitor.many(u"Value", &Class::getValue, &Class::hasValue);
    visitor.many(u"AllowedValues", &Class::getAllowedValues, &Class::hasAllowedValues);
    visitor.single(u"MaxLength", &Class::getMaxLength, &Class::setMaxLength);
    visitor.single(u"MinLength", &Class::getMinLength, &Class::setMinLength);
  }
  {
    using Class = vevidiri::internal::config::data::IntegerParamData;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
    visitor.many(u"AllowedValues", &Class::getAllowedValues, &Class::hasAllowedValues);
  }
  {
    using Class = vevidiri::internal::config::data::NumericParamData;
    visitor.template abstract<Class>();
    visitor.single(u"Min", &Class::getMin, &Class::setMin);
    visitor.single(u"Max", &Class::getMax, &Class::setMax);
    visitor.single(u"StepSize", &Class::getStepSize, &Class::setStepSize);
    visitor.single(u"IncludeMin", &Class::getIncludeMin, &Class::setIncludeMin);
    visitor.single(u"IncludeMax", &Class::getIncludeMax, &Class::setIncludeMax);
  }
  {
    using Class = vevidiri::internal::config::data::ParamData;
    visitor.template abstract<Class>();
    visitor.single(u"Refreshable", &Class::getRefreshable, &Class::setRefreshable);
  }
  {
    using Class = vevidiri::internal::config::data::StringArrayParamData;
    visitor.template concrete<Class>();
    visitor.many(u"Value", &Class::getValue, &Class::hasValue);
    visitor.single(u"MaxLength", &Class::getMaxLength, &Class::setMaxLength);
    visitor.single(u"MinLength", &Class::getMinLength, &Class::setMinLength);
  }
  {
    using Class = vevidiri::internal::config::data::StringBasedParamData;
    visitor.template abstract<Class>();
    visitor.many(u"AllowedValues", &Class::getAllowedValues, &Class::hasAllowedValues);
    visitor.single(u"Regex", &Class::getRegex, &Class::setRegex);
    visitor.single(u"RegexDescription", &Class::getRegexDescription, &Class::setRegexDescription);
  }
  {
    using Class = vevidiri::internal::config::data::StringParamData;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::data::UserVisibleData;
    visitor.template concrete<Class>();
    visitor.single(u"Name", &Class::getName, &Class::setName);
    visitor.single(u"Description", &Class::getDescription, &Class::setDescription);
    visitor.single(u"Help", &Class::getHelp, &Class::setHelp);
  }
  {
    using Class = vevidiri::internal::config::expr::BooleanConstant;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::expr::BooleanOperation;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::expr::Branch;
    visitor.template concrete<Class>();
    visitor.single(u"Condition", &Class::getCondition, &Class::setCondition);
    visitor.single(u"Then", &Class::getThen, &Class::setThen);
  }
  {
    using Class = vevidiri::internal::config::expr::Condition;
    visitor.template abstract<Class>();
    visitor.single(u"Type", &Class::getType, &Class::setType);
    visitor.single(u"Key", &Class::getKey, &Class::setKey);
    visitor.single(u"Satisfied", &Class::getSatisfied, &Class::setSatisfied);
  }
  {
    using Class = vevidiri::internal::config::expr::ConditionalOperation;
    visitor.template concrete<Class>();
    visitor.many(u"Branches", &Class::getBranches, &Class::hasBranches);
    visitor.single(u"ActiveBranch", &Class::getActiveBranch, &Class::setActiveBranch);
  }
  {
    using Class = vevidiri::internal::config::expr::Constant;
    visitor.template abstract<Class>();
  }
  {
    using Class = vevidiri::internal::config::expr::ExecutableExprValue;
    visitor.template abstract<Class>();
    visitor.single(u"Active", &Class::getActive, &Class::setActive);
  }
  {
    using Class = vevidiri::internal::config::expr::ExprValue;
    visitor.template abstract<Class>();
    visitor.single(u"ExprType", &Class::getExprType, &Class::setExprType);
    visitor.single(u"StaticType", &Class::getStaticType, &Class::setStaticType);
  }
  {
    using Class = vevidiri::internal::config::expr::NumericConstant;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::expr::NumericOperation;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::expr::Operation;
    visitor.template abstract<Class>();
    visitor.single(u"Operator", &Class::getOperator, &Class::setOperator);
    visitor.many(u"Operands", &Class::getOperands, &Class::hasOperands);
    visitor.single(u"Arity", &Class::getArity, &Class::setArity);
  }
  {
    using Class = vevidiri::internal::config::expr::Ref;
    visitor.template concrete<Class>();
    visitor.single(u"Symbol", &Class::getSymbol, &Class::setSymbol);
    visitor.many(u"Subscripts", &Class::getSubscripts, &Class::hasSubscripts);
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
    visitor.single(u"Comparable", &Class::getComparable, &Class::setComparable);
  }
  {
    using Class = vevidiri::internal::config::expr::StringConstant;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::expr::StringOperation;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::expr::UntypedOperation;
    visitor.template concrete<Class>();
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::runtime::CategoryState;
    visitor.template concrete<Class>();
    visitor.many(u"Contents", &Class::getContents, &Class::hasContents);
    visitor.many(u"SubCategories", &Class::getSubCategories, &Class::hasSubCategories);
    visitor.many(u"Params", &Class::getParams, &Class::hasParams);
    visitor.single(u"Data", &Class::getData, &Class::setData);
  }
  {
    using Class = vevidiri::internal::config::runtime::ConfigurationState;
    visitor.template concrete<Class>();
    visitor.many(u"Params", &Class::getParams, &Class::hasParams);
    visitor.many(u"Profiles", &Class::getProfiles, &Class::hasProfiles);
    visitor.many(u"Categories", &Class::getCategories, &Class::hasCategories);
    visitor.many(u"Tags", &Class::getTags, &Class::hasTags);
    visitor.many(u"Perspectives", &Class::getPerspectives, &Class::hasPerspectives);
    visitor.many(u"Productions", &Class::getProductions, &Class::hasProductions);
    visitor.many(u"GlobalMessages", &Class::getGlobalMessages, &Class::hasGlobalMessages);
    visitor.single(u"ConfigStore", &Class::getConfigStore, &Class::setConfigStore);
    visitor.single(u"Preinitialized", &Class::getPreinitialized, &Class::setPreinitialized);
  }
  {
    using Class = vevidiri::internal::config::runtime::ControllableState;
    visitor.template abstract<Class>();
    visitor.single(u"Category", &Class::getCategory, &Class::setCategory);
    visitor.many(u"Messages", &Class::getMessages, &Class::hasMessages);
    visitor.many(u"Metadata", &Class::getMetadata, &Class::hasMetadata);
    visitor.many(u"Tags", &Class::getTags, &Class::hasTags);
    visitor.single(u"InPerspective", &Class::getInPerspective, &Class::setInPerspective);
    visitor.single(u"EffectiveVisible", &Class::getEffectiveVisible, &Class::setEffectiveVisible);
    visitor.single(u"Dirty", &Class::getDirty, &Class::setDirty);
  }
  {
    using Class = vevidiri::internal::config::runtime::GenericUserVisibleState;
    visitor.template abstract<Class>();
    visitor.single(u"Id", &Class::getId, &Class::setId);
    visitor.many(u"Metadata", &Class::getMetadata, &Class::hasMetadata);
  }
  {
    using Class = vevidiri::internal::config::runtime::GlobalState;
    visitor.template abstract<Class>();
    visitor.single(u"Key", &Class::getKey, &Class::setKey);
    visitor.single(u"Initialized", &Class::getInitialized, &Class::setInitialized);
  }
  {
    using Class = vevidiri::internal::config::runtime::MetaMessage;
    visitor.template concrete<Class>();
  }
  {
    using Class = vevidiri::internal::config::runtime::Metadata;
    visitor.template concrete<Class>();
    visitor.single(u"Property", &Class::getProperty, &Class::setProperty);
    visitor.single(u"Value", &Class::getValue, &Class::setValue);
  }
  {
    using Class = vevidiri::internal::config::runtime::ParamState;
    visitor.template concrete<Class>();
    visitor.single(u"UserModified", &Class::getUserModified, &Class::setUserModified);
    visitor.single(u"Internal", &Class::getInternal, &Class::setInternal);
    visitor.single(u"Transient", &Class::getTransient, &Class::setTransient);
    visitor.single(u"Awake", &Class::getAwake, &Class::setAwake);
    visitor.single(u"TypeName", &Class::getTypeName, &Class::setTypeName);
    visitor.single(u"Data", &Class::getData, &Class::setData);
    visitor.single(u"Default", &Class::getDefault, &Class::setDefault);
    visitor.single(u"HasCachedExportedValue", &Class::getHasCachedExportedValue,
        &Class::setHasCachedExportedValue);
    visitor.single(u"CachedExportedValue", &Class::getCachedExportedValue,
        &Class::setCachedExportedValue);
    visitor.single(u"HasCachedCode", &Class::getHasCachedCode, &Class::setHasCachedCode);
    visitor.single(u"CachedCode", &Class::getCachedCode, &Class::setCachedCode);
  }
  {
    using Class = vevidiri::internal::config::runtime::PerspectiveState;
    visitor.template concrete<Class>();
    visitor.many(u"Members", &Class::getMembers, &Class::hasMembers);
    visitor.many(u"MemberParams", &Class::getMemberParams, &Class::hasMemberParams);
    visitor.single(u"IsActive", &Class::getIsActive, &Class::setIsActive);
    visitor.single(u"IsDefault", &Class::getIsDefault, &Class::setIsDefault);
  }
  {
    using Class = vevidiri::internal::config::runtime::ProductionState;
    visitor.template concrete<Class>();
    visitor.single(u"Production", &Class::getProduction, &Class::setProduction);
    visitor.single(u"ProductionClass", &Class::getProductionClass, &Class::setProductionClass);
    visitor.single(u"Script", &Class::getScript, &Class::setScript);
    visitor.single(u"ScriptDelta", &Class::getScriptDelta, &Class::setScriptDelta);
    visitor.many(u"Metadata", &Class::getMetadata, &Class::hasMetadata);
  }
  {
    using Class = vevidiri::internal::config::runtime::ProfileState;
    visitor.template concrete<Class>();
    visitor.single(u"Profile", &Class::getProfile, &Class::setProfile);
    visitor.single(u"IsActive", &Class::getIsActive, &Class::setIsActive);
    visitor.single(u"IsDefault", &Class::getIsDefault, &Class::setIsDefault);
  }
  {
    using Class = vevidiri::internal::config::runtime::TagState;
    visitor.template concrete<Class>();
    visitor.single(u"Type", &Class::getType, &Class::setType);
    visitor.many(u"Tagged", &Class::getTagged, &Class::hasTagged);
    visitor.many(u"TaggedParams", &Class::getTaggedParams, &Class::hasTaggedParams);
  }
  {
    using Class = vevidiri::internal::config::schema::BaseDef;
    visitor.template concrete<Class>();
    visitor.many(u"UnresolvedMessages", &Class::getUnresolvedMessages,
        &Class::hasUnresolvedMessages);
  }
  {
    using Class = vevidiri::internal::config::schema::CategoryDef;
    visitor.template concrete<Class>();
    visitor.single(u"InitialState", &Class::getInitialState, &Class::setInitialState);
    visitor.many(u"Contents", &Class::getContents, &Class::hasContents);
    visitor.many(u"TransitiveContents", &Class::getTransitiveContents,
        &Class::hasTransitiveContents);
  }
  {
    using Class = vevidiri::internal::config::schema::ControllableDef;
    visitor.template abstract<Class>();
    visitor.many(u"Requires", &Class::getRequires, &Class::hasRequires);
    visitor.many(u"Logic", &Class::getLogic, &Class::hasLogic);
    visitor.many(u"Controllers", &Class::getControllers, &Class::hasControllers);
    visitor.many(u"Follows", &Class::getFollows, &Class::hasFollows);
    visitor.single(u"InitDuringBuild", &Class::getInitDuringBuild, &Class::setInitDuringBuild);
  }
  {
    using Class = vevidiri::internal::config::schema::ControllerRef;
    visitor.template concrete<Class>();
    visitor.single(u"Id", &Class::getId, &Class::setId);
    visitor.single(u"Update", &Class::getUpdate, &Class::setUpdate);
    visitor.single(u"Initialize", &Class::getInitialize, &Class::setInitialize);
    visitor.single(u"Validate", &Class::getValidate, &Class::setValidate);
    visitor.single(u"PostSet", &Class::getPostSet, &Class::setPostSet);
    visitor.single(u"Import", &Class::getImport, &Class::setImport);
    visitor.single(u"Export", &Class::getExport, &Class::setExport);
    visitor.single(u"ToCode", &Class::getToCode, &Class::setToCode);
  }
  {
    using Class = vevidiri::internal::config::schema::FollowsDef;
    visitor.template concrete<Class>();
    visitor.single(u"Attribute", &Class::getAttribute, &Class::setAttribute);
    visitor.single(u"Expr", &Class::getExpr, &Class::setExpr);
  }
  {
    using Class = vevidiri::internal::config::schema::InternalDef;
    visitor.template abstract<Class>();
    visitor.single(u"Id", &Class::getId, &Class::setId);
  }
  {
    using Class = vevidiri::internal::config::schema::MethodRef;
    visitor.template concrete<Class>();
    visitor.single(u"Method", &Class::getMethod, &Class::setMethod);
    visitor.single(u"ConstantArgs", &Class::getConstantArgs, &Class::setConstantArgs);
    visitor.single(u"UseConstantArgs", &Class::getUseConstantArgs, &Class::setUseConstantArgs);
    visitor.single(u"Static", &Class::getStatic, &Class::setStatic);
    visitor.single(u"DynamicArgCount", &Class::getDynamicArgCount, &Class::setDynamicArgCount);
  }
  {
    using Class = vevidiri::internal::config::schema::ParamDef;
    visitor.template concrete<Class>();
    visitor.single(u"InitialState", &Class::getInitialState, &Class::setInitialState);
    visitor.many(u"ProductionRefs", &Class::getProductionRefs, &Class::hasProductionRefs);
  }
  {
    using Class = vevidiri::internal::config::schema::PerspectiveDef;
    visitor.template concrete<Class>();
    visitor.single(u"InitialState", &Class::getInitialState, &Class::setInitialState);
    visitor.many(u"MemberOrdinals", &Class::getMemberOrdinals, &Class::hasMemberOrdinals);
    visitor.single(u"MainProfileId", &Class::getMainProfileId, &Class::setMainProfileId);
  }
  {
    using Class = vevidiri::internal::config::schema::ProductionDef;
    visitor.template concrete<Class>();
    visitor.single(u"ProducerClass", &Class::getProducerClass, &Class::setProducerClass);
    visitor.many(u"Contributors", &Class::getContributors, &Class::hasContributors);
    visitor.single(u"ConstructorArgs", &Class::getConstructorArgs, &Class::setConstructorArgs);
    visitor.single(u"InitialState", &Class::getInitialState, &Class::setInitialState);
  }
  {
    using Class = vevidiri::internal::config::schema::ProductionRef;
    visitor.template concrete<Class>();
    visitor.single(u"TargetKey", &Class::getTargetKey, &Class::setTargetKey);
    visitor.single(u"ProductionConfig", &Class::getProductionConfig, &Class::setProductionConfig);
  }
  {
    using Class = vevidiri::internal::config::schema::ProfileDef;
    visitor.template concrete<Class>();
    visitor.single(u"InitialState", &Class::getInitialState, &Class::setInitialState);
    visitor.single(u"PerspectiveId", &Class::getPerspectiveId, &Class::setPerspectiveId);
  }
  {
    using Class = vevidiri::internal::config::schema::ReferableDef;
    visitor.template abstract<Class>();
    visitor.single(u"Key", &Class::getKey, &Class::setKey);
    visitor.single(u"Ordinal", &Class::getOrdinal, &Class::setOrdinal);
    visitor.many(u"Successors", &Class::getSuccessors, &Class::hasSuccessors);
  }
  {
    using Class = vevidiri::internal::config::schema::SchemaData;
    visitor.template concrete<Class>();
    visitor.single(u"Version", &Class::getVersion, &Class::setVersion);
    visitor.single(u"RuntimeState", &Class::getRuntimeState, &Class::setRuntimeState);
    visitor.single(u"ParamTypeManager", &Class::getParamTypeManager, &Class::setParamTypeManager);
    visitor.single(u"DependencyGraph", &Class::getDependencyGraph, &Class::setDependencyGraph);
    visitor.many(u"Params", &Class::getParams, &Class::hasParams);
    visitor.many(u"Categories", &Class::getCategories, &Class::hasCategories);
    visitor.many(u"Productions", &Class::getProductions, &Class::hasProductions);
    visitor.many(u"Services", &Class::getServices, &Class::hasServices);
    visitor.many(u"Profiles", &Class::getProfiles, &Class::hasProfiles);
    visitor.many(u"Tags", &Class::getTags, &Class::hasTags);
    visitor.many(u"Perspectives", &Class::getPerspectives, &Class::hasPerspectives);
    visitor.many(u"NonPerspectiveOrdinals", &Class::getNonPerspectiveOrdinals,
        &Class::hasNonPerspectiveOrdinals);
    visitor.many(u"Controllers", &Class::getControllers, &Class::hasControllers);
    visitor.many(u"UpgradeHandler", &Class::getUpgradeHandler, &Class::hasUpgradeHandler);
    visitor.many(u"CustomTypes", &Class::getCustomTypes, &Class::hasCustomTypes);
    visitor.single(u"NodeCount", &Class::getNodeCount, &Class::setNodeCount);
  }
  {
    using Class = vevidiri::internal::config::schema::SchemaObjectDef;
    visitor.template abstract<Class>();
    visitor.many(u"Metadata", &Class::getMetadata, &Class::hasMetadata);
  }
  {
    using Class = vevidiri::internal::config::schema::ServiceDef;
    visitor.template concrete<Class>();
  }
  {
    using Class = vevidiri::internal::config::schema::TagDef;
    visitor.template concrete<Class>();
    visitor.single(u"InitialState", &Class::getInitialState, &Class::setInitialState);
  }
  {
    using Class = vevidiri::internal::config::schema::UnresolvedMessage;
    visitor.template concrete<Class>();
    visitor.single(u"MessageKey", &Class::getMessageKey, &Class::setMessageKey);
    visitor.single(u"Path", &Class::getPath, &Class::setPath);
  }
  {
    using Class = vevidiri::internal::ext::ConfigEntry;
    visitor.template concrete<Class>();
    visitor.single(u"Key", &Class::getKey, &Class::setKey);
    visitor.single(u"Data", &Class::getData, &Class::setData);
  }
  {
    using Class = vevidiri::internal::ext::ConfigProfile;
    visitor.template concrete<Class>();
    visitor.single(u"Id", &Class::getId, &Class::setId);
    visitor.single(u"Name", &Class::getName, &Class::setName);
    visitor.single(u"Description", &Class::getDescription, &Class::setDescription);
    visitor.single(u"PerspectiveId", &Class::getPerspectiveId, &Class::setPerspectiveId);
    visitor.many(u"Values", &Class::getValues, &Class::hasValues);
  }
  {
    using Class = vevidiri::internal::ext::ConfigStore;
    visitor.template concrete<Class>();
    visitor.many(u"Profiles", &Class::getProfiles, &Class::hasProfiles);
    visitor.single(u"ActiveProfile", &Class::getActiveProfile, &Class::setActiveProfile);
    visitor.single(u"Version", &Class::getVersion, &Class::setVersion);
  }
}
