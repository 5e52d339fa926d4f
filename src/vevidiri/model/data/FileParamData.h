// Generated from metamodel/data.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/Constrainable.h"
#include "vevidiri/members/Attribute.h"
#include "vevidiri/model/data/FileBasedParamData.h"

namespace vevidiri::internal::config::data {

/// The value of a parameter that names one file.
class FUNDIX_EXPORT FileParamData : public FileBasedParamData {
 public:
  class Impl;
  class Builder;
  class Constrainables;
  using BuilderWrapper = members::BuilderWrapper<FileParamData>;

  static const kd::zero::meta::Class& metaClass();
  static const kd::zero::Uuid& Uuid() noexcept { return members::nilUuid(); }
  static FileParamData create(const kd::zero::Model& model, const kd::zero::Uuid& uuid = {});

  FileParamData() = default;
  explicit FileParamData(Impl* impl) noexcept;
  Impl* get() const noexcept;
  Impl* operator->() const;

  /// The file's path.
  const std::u16string& getValue() const;
  void setValue(const std::u16string& value) const;

  static const kd::zero::query::AttributeOf<FileParamData, bool>& enabled();
  static const kd::zero::query::AttributeOf<FileParamData, bool>& visible();
  static const kd::zero::query::AttributeOf<FileParamData, bool>& refreshable();
  static const kd::zero::query::AttributeOf<FileParamData, bool>& allowFolders();
  static const kd::zero::query::AttributeOf<FileParamData, bool>& allowMultiSelect();
  static const kd::zero::query::AttributeOf<FileParamData, std::u16string>& initialDir();
  static const kd::zero::query::AttributeOf<FileParamData, std::u16string>& value();
};

class FUNDIX_EXPORT FileParamData::Impl : public FileBasedParamData::Impl {
 public:
  class BuilderImpl;
  template <class Self, class Levels = BuilderImpl>
  class BuilderBase;

  static const members::Level kLevel;

  Impl(const kd::zero::Model& model, const kd::zero::Uuid& uuid);
  Impl(BuilderImpl& builder, const kd::zero::Uuid& uuid);

  const members::Level& level() const noexcept override;
  FileParamData This() const noexcept { return FileParamData(const_cast<Impl*>(this)); }

  const std::u16string& getValue() const { return m_value; }
  void setValue(const std::u16string& value);

 protected:
  static const members::Attribute<std::u16string> kValue;

 private:
  std::u16string m_value;
};

class FUNDIX_EXPORT FileParamData::Impl::BuilderImpl
    : public FileBasedParamData::Impl::BuilderImpl {
 public:
  using FileBasedParamData::Impl::BuilderImpl::BuilderImpl;

  void doSetValue(const std::u16string& value);
  std::u16string getValue() const;
};

template <class Self, class Levels>
class FUNDIX_EXPORT FileParamData::Impl::BuilderBase
    : public FileBasedParamData::Impl::BuilderBase<Self, Levels> {
  using Base = FileBasedParamData::Impl::BuilderBase<Self, Levels>;

 public:
  using Base::Base;

  Self& setValue(const std::u16string& value) {
    this->doSetValue(value);
    return this->mark(kValue);
  }
};

class FUNDIX_EXPORT FileParamData::Builder final : public members::ConcreteBuilder<FileParamData> {
 public:
  Builder();
  explicit Builder(const kd::zero::Model& model);
};

class FUNDIX_EXPORT FileParamData::Constrainables : public FileBasedParamData::Constrainables {
 public:
  Constrainables(kd::zero::query::AbstractQuery& query, const kd::zero::meta::Class& type,
      kd::zero::query::SearchClassMatchMode mode);
  explicit Constrainables(
      const std::pair<kd::zero::query::AbstractQuery&, const kd::zero::query::SearchClassMatchMode>&
      search);

  kd::zero::query::InstanceAttribute<std::u16string> value;
};

inline FileParamData::FileParamData(Impl* impl) noexcept : FileBasedParamData(impl) {}

inline auto FileParamData::get() const noexcept -> Impl* {
  return static_cast<Impl*>(ModelElement::get());
}

inline auto FileParamData::operator->() const -> Impl* {
  return static_cast<Impl*>(ModelElement::operator->());
}

inline const std::u16string& FileParamData::getValue() const { return (*this)->getValue(); }

inline void FileParamData::setValue(const std::u16string& value) const { (*this)->setValue(value); }

}  // namespace vevidiri::internal::config::data
