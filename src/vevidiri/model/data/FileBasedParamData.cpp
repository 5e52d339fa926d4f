// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#include "vevidiri/model/data/FileBasedParamData.h"

#include "vevidiri/meta/MetaPackageVevidiri_config_datamodel.h"

namespace vevidiri::internal::config::data {

namespace query = kd::zero::query;

constinit const members::ValueList<util::FileType>
    FileBasedParamData::Impl::kAllowedFileTypes(
    Meta::at<Meta::kFileBasedParamData_AllowedFileTypes>, 7,
    members::field<&Impl::m_allowedFileTypes>);
constinit const members::Attribute<bool>
    FileBasedParamData::Impl::kAllowFolders(Meta::at<Meta::kFileBasedParamData_AllowFolders>, 8,
    members::field<&Impl::m_allowFolders>);
constinit const members::Attribute<bool>
    FileBasedParamData::Impl::kAllowMultiSelect(
    Meta::at<Meta::kFileBasedParamData_AllowMultiSelect>, 9,
    members::field<&Impl::m_allowMultiSelect>);
constinit const members::Attribute<std::u16string>
    FileBasedParamData::Impl::kInitialDir(Meta::at<Meta::kFileBasedParamData_InitialDir>, 10,
    members::field<&Impl::m_initialDir>);

constinit const members::Level FileBasedParamData::Impl::kLevel = {
    .metaClass = Meta::at<Meta::kFileBasedParamData>,
    .super = &ParamData::Impl::kLevel,
    .propertyCount = 10,
    .members = members::list<kAllowedFileTypes, kAllowFolders, kAllowMultiSelect, kInitialDir>,
};

const kd::zero::meta::Class& FileBasedParamData::metaClass() {
  return Meta::at<Meta::kFileBasedParamData>();
}

FileBasedParamData::Impl::Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid)
    : ParamData::Impl(model, uuid), m_allowedFileTypes(kAllowedFileTypes.makeSequence(this)) {}

FileBasedParamData::Impl::Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid)
    : ParamData::Impl(builder, uuid), m_allowedFileTypes(kAllowedFileTypes.makeSequence(this)) {}

const members::Level& FileBasedParamData::Impl::level() const noexcept { return kLevel; }

void FileBasedParamData::Impl::setAllowFolders(bool value) { kAllowFolders.set(*this, value); }

void FileBasedParamData::Impl::setAllowMultiSelect(bool value) {
  kAllowMultiSelect.set(*this, value);
}

void FileBasedParamData::Impl::setInitialDir(const std::u16string& value) {
  kInitialDir.set(*this, value);
}

void FileBasedParamData::Impl::BuilderImpl::doAddAllowedFileTypes(const util::FileType& value) {
  kAllowedFileTypes.addPending(*this, {value});
}

void FileBasedParamData::Impl::BuilderImpl::doAddAllowedFileTypes(
    std::initializer_list<util::FileType> values) {
  kAllowedFileTypes.addPending(*this, values);
}

void FileBasedParamData::Impl::BuilderImpl::doClearAllowedFileTypes() {
  kAllowedFileTypes.clearPending(*this);
}

void FileBasedParamData::Impl::BuilderImpl::doSetAllowFolders(bool value) {
  kAllowFolders.setPending(*this, value);
}

bool FileBasedParamData::Impl::BuilderImpl::getAllowFolders() const {
  return kAllowFolders.getPending(*this, false);
}

void FileBasedParamData::Impl::BuilderImpl::doSetAllowMultiSelect(bool value) {
  kAllowMultiSelect.setPending(*this, value);
}

bool FileBasedParamData::Impl::BuilderImpl::getAllowMultiSelect() const {
  return kAllowMultiSelect.getPending(*this, false);
}

void FileBasedParamData::Impl::BuilderImpl::doSetInitialDir(const std::u16string& value) {
  kInitialDir.setPending(*this, value);
}

std::u16string FileBasedParamData::Impl::BuilderImpl::getInitialDir() const {
  return kInitialDir.getPending(*this, {});
}

const query::AttributeOf<FileBasedParamData, bool>& FileBasedParamData::enabled() {
  return query::staticConstrainable<query::AttributeOf<FileBasedParamData, bool>,
      Meta::at<Meta::kDataObject_Enabled>>();
}

const query::AttributeOf<FileBasedParamData, bool>& FileBasedParamData::visible() {
  return query::staticConstrainable<query::AttributeOf<FileBasedParamData, bool>,
      Meta::at<Meta::kDataObject_Visible>>();
}

const query::AttributeOf<FileBasedParamData, bool>& FileBasedParamData::refreshable() {
  return query::staticConstrainable<query::AttributeOf<FileBasedParamData, bool>,
      Meta::at<Meta::kParamData_Refreshable>>();
}

const query::AttributeOf<FileBasedParamData, bool>& FileBasedParamData::allowFolders() {
  return query::staticConstrainable<query::AttributeOf<FileBasedParamData, bool>,
      Meta::at<Meta::kFileBasedParamData_AllowFolders>>();
}

const query::AttributeOf<FileBasedParamData, bool>& FileBasedParamData::allowMultiSelect() {
  return query::staticConstrainable<query::AttributeOf<FileBasedParamData, bool>,
      Meta::at<Meta::kFileBasedParamData_AllowMultiSelect>>();
}

const query::AttributeOf<FileBasedParamData, std::u16string>& FileBasedParamData::initialDir() {
  return query::staticConstrainable<query::AttributeOf<FileBasedParamData, std::u16string>,
      Meta::at<Meta::kFileBasedParamData_InitialDir>>();
}

FileBasedParamData::Constrainables::Constrainables(query::AbstractQuery& query,
    const kd::zero::meta::Class& type, query::SearchClassMatchMode mode)
    : ParamData::Constrainables(query, type, mode),
    allowFolders(query::InstanceAttachment(*this),
    Meta::at<Meta::kFileBasedParamData_AllowFolders>()),
    allowMultiSelect(query::InstanceAttachment(*this),
    Meta::at<Meta::kFileBasedParamData_AllowMultiSelect>()),
    initialDir(query::InstanceAttachment(*this),
    Meta::at<Meta::kFileBasedParamData_InitialDir>()) {}

FileBasedParamData::Constrainables::Constrainables(
    const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
    : Constrainables(search.first, metaClass(), search.second) {}

}  // namespace vevidiri::internal::config::data
