// Generated from metamodel/siblings/util.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/FieldwiseSerializer.h"
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

namespace vevidiri::internal::util {

/// A kind of file that a user may select.
class FUNDIX_EXPORT FileType : public kd::zero::FieldwiseValue<FileType> {
 public:
  /// The ending of the file's name.
  const std::u16string& getExtension() const noexcept { return m_extension; }
  FileType& setExtension(const std::u16string& value) { return assign(m_extension, value); }

  /// What a file dialog calls this kind.
  const std::u16string& getDescription() const noexcept { return m_description; }
  FileType& setDescription(const std::u16string& value) { return assign(m_description, value); }

  static const kd::zero::meta::DataType& metaType() { return Meta::at<Meta::kFileType>(); }
  static constexpr auto fields() {
    return std::tuple{
        kd::zero::Field(&FileType::m_extension, Meta::at<Meta::kFileType_Extension>),
        kd::zero::Field(&FileType::m_description, Meta::at<Meta::kFileType_Description>),
    };
  }

 private:
  std::u16string m_extension;
  std::u16string m_description;
};

class FileTypeDatatypeSerializer final : public kd::zero::meta::FieldwiseSerializer<FileType> {};

}  // namespace vevidiri::internal::util
