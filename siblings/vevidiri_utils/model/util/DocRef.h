// Generated from metamodel/siblings/util.yaml by scripts/generate. Do not edit.
#pragma once

#include "vevidiri/framework/FieldwiseSerializer.h"
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"

namespace vevidiri::internal::util {

/// A place in the documentation.
class FUNDIX_EXPORT DocRef : public kd::zero::FieldwiseValue<DocRef> {
 public:
  /// The document that holds the topic.
  const std::u16string& getDocument() const noexcept { return m_document; }
  DocRef& setDocument(const std::u16string& value) { return assign(m_document, value); }

  /// The topic within the document.
  const std::u16string& getTopic() const noexcept { return m_topic; }
  DocRef& setTopic(const std::u16string& value) { return assign(m_topic, value); }

  static const kd::zero::meta::DataType& metaType() { return Meta::at<Meta::kDocRef>(); }
  static constexpr auto fields() {
    return std::tuple{
        kd::zero::Field(&DocRef::m_document, Meta::at<Meta::kDocRef_Document>),
        kd::zero::Field(&DocRef::m_topic, Meta::at<Meta::kDocRef_Topic>),
    };
  }

 private:
  std::u16string m_document;
  std::u16string m_topic;
};

class DocRefDatatypeSerializer final : public kd::zero::meta::FieldwiseSerializer<DocRef> {};

}  // namespace vevidiri::internal::util
