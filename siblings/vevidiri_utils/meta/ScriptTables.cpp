// Generated from metamodel/siblings/script.yaml by scripts/generate. Do not edit.
// The elements of vevidiri.internal.script, and the two steps that build them.
#include "vevidiri/collections/Factories.h"
#include "vevidiri/meta/generic/Build.h"
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"
#include "vevidiri_utils/model/script/AnnotatedScript.h"
#include "vevidiri_utils/model/script/TextDelta.h"

using Meta = MetaPackageVevidiri_utils_datamodel;

namespace {

using namespace kd::zero::meta;
using enum kd::zero::ValueFlags;
namespace model = vevidiri::internal::script;

constexpr PropertyRow kAnnotatedScriptProperties[] = {
    {.slot = Meta::kAnnotatedScript_Text, .name = u"Text",
     .uuid = "e128b051-b577-3625-9c78-c043c9f71bc0", .type = u"String", .multiplicity = Single,
     .index = 1, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr PropertyRow kTextDeltaProperties[] = {
    {.slot = Meta::kTextDelta_Text, .name = u"Text", .uuid = "4508a76e-8bb0-3bd0-89c5-5d94c25fffde",
     .type = u"String", .multiplicity = Single, .index = 1, .ordered = true, .unique = true,
     .defaultValue = nullptr},
};

constexpr TypeRow kTypes[] = {
    {
        .slot = Meta::kAnnotatedScript,
        .name = u"AnnotatedScript",
        .uuid = "ee0bc9fe-9f58-3611-a9dd-e8f9a636b44e",
        .properties = kAnnotatedScriptProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::AnnotatedScript>,
        .builderFactory = vevidiri::members::builderFactory<model::AnnotatedScript>,
    },
    {
        .slot = Meta::kTextDelta,
        .name = u"TextDelta",
        .uuid = "cbb0a6c8-bad3-3085-8e2b-3f3045399843",
        .properties = kTextDeltaProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::TextDelta>,
        .builderFactory = vevidiri::members::builderFactory<model::TextDelta>,
    },
};

constexpr PackageRow kScriptPackageRow = {
    .slot = Meta::kScriptPackage,
    .parent = Meta::kInternalPackage,
    .name = u"script",
    .dottedName = "vevidiri.internal.script",
    .uri = u"urn:vevidiri:/kd0/vevidiri_utils_datamodel/W16a/vevidiri.internal.script",
    .types = kTypes,
};

}  // namespace

void Meta::instantiate_vevidiri_internal_script(Registry* registry) {
  instantiatePackage(kScriptPackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri_internal_script(Registry* registry, Serializers* serializers) {
  weavePackage(kScriptPackageRow, m_slots, *registry, *serializers);
}
