// Generated from metamodel/siblings/util.yaml by scripts/generate. Do not edit.
// The elements of vevidiri.internal.util, and the two steps that build them.
#include "vevidiri/collections/Factories.h"
#include "vevidiri/meta/generic/Build.h"
#include "vevidiri_utils/meta/MetaPackageVevidiri_utils_datamodel.h"
#include "vevidiri_utils/model/util/DocRef.h"
#include "vevidiri_utils/model/util/FileType.h"

using Meta = MetaPackageVevidiri_utils_datamodel;

namespace {

using namespace kd::zero::meta;
using enum kd::zero::ValueFlags;
namespace model = vevidiri::internal::util;

constexpr PropertyRow kDocRefProperties[] = {
    {.slot = Meta::kDocRef_Document, .name = u"Document",
     .uuid = "e904dcbb-9c3c-3730-bb70-765599d9ad1e", .type = u"String", .multiplicity = Single,
     .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kDocRef_Topic, .name = u"Topic", .uuid = "6bd99e31-ca61-37b0-817f-8c9f5c077571",
     .type = u"String", .multiplicity = Single, .ordered = true, .unique = true,
     .defaultValue = nullptr},
};

constexpr PropertyRow kFileTypeProperties[] = {
    {.slot = Meta::kFileType_Extension, .name = u"Extension",
     .uuid = "f30636b8-99f9-34c5-9635-c4c5cec8df4e", .type = u"String", .multiplicity = Single,
     .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kFileType_Description, .name = u"Description",
     .uuid = "90e40589-3cd7-32e1-827a-32ae195fd0ee", .type = u"String", .multiplicity = Single,
     .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr TypeRow kTypes[] = {
    {
        .slot = Meta::kDocRef,
        .name = u"DocRef",
        .uuid = "e581e320-8c4e-3dca-8d42-3ae510b20bf3",
        .properties = kDocRefProperties,
        .collectionFactory = kd::zero::valueCollectionFactory<model::DocRef>,
        .makeSerializer = makeSerializer<model::DocRefDatatypeSerializer>,
    },
    {
        .slot = Meta::kFileType,
        .name = u"FileType",
        .uuid = "dec6caf0-5efa-36fd-947a-2f8a5fb8a5e5",
        .properties = kFileTypeProperties,
        .collectionFactory = kd::zero::valueCollectionFactory<model::FileType>,
        .makeSerializer = makeSerializer<model::FileTypeDatatypeSerializer>,
    },
};

constexpr PackageRow kUtilPackageRow = {
    .slot = Meta::kUtilPackage,
    .parent = Meta::kInternalPackage,
    .name = u"util",
    .dottedName = "vevidiri.internal.util",
    .uri = u"urn:vevidiri:/kd0/vevidiri_utils_datamodel/W16a/vevidiri.internal.util",
    .types = kTypes,
};

}  // namespace

void Meta::instantiate_vevidiri_internal_util(Registry* registry) {
  instantiatePackage(kUtilPackageRow, *this, m_slots, *registry);
}

void Meta::weave_vevidiri_internal_util(Registry* registry, Serializers* serializers) {
  weavePackage(kUtilPackageRow, m_slots, *registry, *serializers);
}
