// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/members/ValueList.h"
#include "vevidiri/model/data/ParamData.h"
#include "vevidiri_utils/model/util/FileType.h"

namespace vevidiri::internal::config::data {

/// The base of the parameter values that name files.
class FUNDIX_EXPORT FileBasedParamData : public ParamData {
 public:
  class Impl;
  class Builder;  // Never defined: the class is abstract.
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<FileBasedParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static void create(const kd::zero::Model&, const kd::zero::Uuid& = {}) = delete;

  FileBasedParamData() = default;
  explicit FileBasedParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The kinds of file that a user may select.
  bool hasAllowedFileTypes() const;
  const kd::zero::PrimitiveSequence<util::FileType>& getAllowedFileTypes() const;
  kd::zero::PrimitiveSequence<util::FileType>& getAllowedFileTypesMutable() const;

  /// Whether a user may select a folder.
  bool getAllowFolders() const;
  void setAllowFolders(bool value) const;

  /// Whether a user may select several files at once.
  bool getAllowMultiSelect() const;
  void setAllowMultiSelect(bool value) const;

  /// The folder in which selecting starts.
  const std::u16string& getInitialDir() const;
  void setInitialDir(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<FileBasedParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<FileBasedParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<FileBasedParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<FileBasedParamData, bool>& allowFolders();
  static const kd::zero::query::AttributeOf<FileBasedParamData, bool>& allowMultiSelect();
  static const kd::zero::query::AttributeOf<FileBasedParamData, std::u16string>& initialDir();
};

class FUNDIX_EXPORT FileBasedParamData::Impl : public ParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  FileBasedParamData This() const noexcept { return FileBasedParamData(const_cast<Impl*>(this)); }

  bool hasAllowedFileTypes() const { return !m_allowedFileTypes.empty(); }
  const kd::zero::PrimitiveSequence<util::FileType>& getAllowedFileTypes() const {
    return m_allowedFileTypes;
  }
  kd::zero::PrimitiveSequence<util::FileType>& getAllowedFileTypesMutable() {
    return m_allowedFileTypes;
  }

  bool getAllowFolders() const { return m_allowFolders; }
  void setAllowFolders(bool value);

  bool getAllowMultiSelect() const { return m_allowMultiSelect; }
  void setAllowMultiSelect(bool value);

  const std::u16string& getInitialDir() const { return m_initialDir; }
  void setInitialDir(const std::u16string& value);

 protected:
  static const members::ValueList<util::FileType> kAllowedFileTypes;
  static const members::Attribute<bool> kAllowFolders;
  static const members::Attribute<bool> kAllowMultiSelect;
  static const members::Attribute<std::u16string> kInitialDir;

 private:
  kd::zero::PrimitiveSequence<util::FileType> m_allowedFileTypes;
  bool m_allowFolders = false;
  bool m_allowMultiSelect = false;
  std::u16string m_initialDir;
};

class FUNDIX_EXPORT FileBasedParamData::Impl::BuilderImpl : public ParamData::Impl::BuilderImpl {
 public:
  using ParamData::Impl::BuilderImpl::BuilderImpl;

  void doAddAllowedFileTypes(const util::FileType& value);
  void doAddAllowedFileTypes(std::initializer_list<util::FileType> values);
  void doClearAllowedFileTypes();

  void doSetAllowFolders(bool value);
  bool getAllowFolders() const;

  void doSetAllowMultiSelect(bool value);
  bool getAllowMultiSelect() const;

  void doSetInitialDir(const std::u16string& value);
  std::u16string getInitialDir() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT FileBasedParamData::Impl::BuilderBase
    : public ParamData::Impl::BuilderBase<Self, Levels> {
  using Base = ParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& addAllowedFileTypes(const util::FileType& value) {
    this->doAddAllowedFileTypes(value);
    return this->mark(kAllowedFileTypes);
  }
  Self& addAllowedFileTypes(std::initializer_list<util::FileType> values) {
    this->doAddAllowedFileTypes(values);
    return this->mark(kAllowedFileTypes);
  }
  Self& setAllowFolders(bool value) {
    this->doSetAllowFolders(value);
    return this->mark(kAllowFolders);
  }
  Self& setAllowMultiSelect(bool value) {
    this->doSetAllowMultiSelect(value);
    return this->mark(kAllowMultiSelect);
  }
  Self& setInitialDir(const std::u16string& value) {
    this->doSetInitialDir(value);
    return this->mark(kInitialDir);
  }
};

class FUNDIX_EXPORT FileBasedParamData::Constrainables : public ParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<bool> allowFolders;
  kd::zero::query::InstanceAttribute<bool> allowMultiSelect;
  kd::zero::query::InstanceAttribute<std::u16string> initialDir;
};

inline FileBasedParamData::FileBasedParamData(Impl* impl) noexcept : ParamData(impl) {}

inline auto FileBasedParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto FileBasedParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline bool FileBasedParamData::hasAllowedFileTypes() const {
  return (*this)->hasAllowedFileTypes();
}

inline const kd::zero::PrimitiveSequence<util::FileType>&
    FileBasedParamData::getAllowedFileTypes() const {
  return (*this)->getAllowedFileTypes();
}

inline kd::zero::PrimitiveSequence<util::FileType>&
    FileBasedParamData::getAllowedFileTypesMutable() const {
  return (*this)->getAllowedFileTypesMutable();
}

inline bool FileBasedParamData::getAllowFolders() const { return (*this)->getAllowFolders(); }

inline void FileBasedParamData::setAllowFolders(bool value) const {
  (*this)->setAllowFolders(value);
}

inline bool FileBasedParamData::getAllowMultiSelect() const {
  return (*this)->getAllowMultiSelect();
}

inline void FileBasedParamData::setAllowMultiSelect(bool value) const {
  (*this)->setAllowMultiSelect(value);
}

inline const std::u16string& FileBasedParamData::getInitialDir() const {
  return (*this)->getInitialDir();
}

inline void FileBasedParamData::setInitialDir(const std::u16string& value) const {
  (*this)->setInitialDir(value);
}

}  // namespace vevidiri::internal::config::data
