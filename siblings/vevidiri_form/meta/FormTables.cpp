// Generated from metamodel/siblings/form.yaml by scripts/generate. Do not edit.
// The elements of dozedoro.internal.form.model, and the two steps that build them.
#include "vevidiri/collections/Factories.h"
#include "vevidiri/meta/generic/Build.h"
#include "vevidiri_form/meta/MetaPackageVevidiri_form_datamodel.h"
#include "vevidiri_form/model/form/AbstractFileSelector.h"
#include "vevidiri_form/model/form/DecoratedMessage.h"
#include "vevidiri_form/model/form/TransportableValue.h"

using Meta = MetaPackageVevidiri_form_datamodel;

namespace {

using namespace kd::zero::meta;
using enum kd::zero::ValueFlags;
namespace model = dozedoro::internal::form::model;

constexpr PropertyRow kDecoratedMessageProperties[] = {
    {.slot = Meta::kDecoratedMessage_Summary, .name = u"Summary",
     .uuid = "227e2406-0bd3-33de-8ead-07e3037f2fef", .type = u"String", .multiplicity = Single,
     .index = 1, .ordered = true, .unique = true},
    {.slot = Meta::kDecoratedMessage_Details, .name = u"Details",
     .uuid = "38377084-e8ec-3f43-9ddf-926599ebbb3c", .type = u"String", .multiplicity = Single,
     .index = 2, .ordered = true, .unique = true},
    {.slot = Meta::kDecoratedMessage_Sticky, .name = u"Sticky",
     .uuid = "5fe903e0-73e9-3fd9-a51c-99eb43e96ae9", .type = u"Boolean", .multiplicity = Single,
     .index = 3, .ordered = true, .unique = true, .defaultValue = u"false"},
};

constexpr PropertyRow kTransportableValueProperties[] = {
    {.slot = Meta::kTransportableValue_StringValue, .name = u"StringValue",
     .uuid = "73c32e7f-f220-3180-92fb-7c4254ef8001", .type = u"String", .multiplicity = Optional,
     .index = 1, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kTransportableValue_IntValue, .name = u"IntValue",
     .uuid = "cfcc13db-b9f2-3162-a641-c2a8b78f35f9", .type = u"Integer", .multiplicity = Optional,
     .index = 2, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kTransportableValue_DoubleValue, .name = u"DoubleValue",
     .uuid = "2b481ac3-52ad-3c4a-ae91-95c293b4216b", .type = u"Real", .multiplicity = Optional,
     .index = 3, .ordered = true, .unique = true, .defaultValue = nullptr},
    {.slot = Meta::kTransportableValue_BooleanValue, .name = u"BooleanValue",
     .uuid = "6a715f7a-cb1e-3043-a7b3-852e35756dcf", .type = u"Boolean", .multiplicity = Optional,
     .index = 4, .ordered = true, .unique = true, .defaultValue = nullptr},
};

constexpr TypeRow kTypes[] = {
    {
        .slot = Meta::kAbstractFileSelector,
        .name = u"AbstractFileSelector",
        .uuid = "3251cca9-c6de-3914-b2cb-e6eafc7a5cd1",
        .abstract = true,
        .collectionFactory = kd::zero::elementCollectionFactory<model::AbstractFileSelector>,
    },
    {
        .slot = Meta::kDecoratedMessage,
        .name = u"DecoratedMessage",
        .uuid = "bb706178-9258-3ffb-8b5f-22c4cbc2b57b",
        .properties = kDecoratedMessageProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::DecoratedMessage>,
        .builderFactory = vevidiri::members::builderFactory<model::DecoratedMessage>,
    },
    {
        .slot = Meta::kTransportableValue,
        .name = u"TransportableValue",
        .uuid = "5d3ff141-df66-3e86-8863-6ce3864bf384",
        .properties = kTransportableValueProperties,
        .collectionFactory = kd::zero::elementCollectionFactory<model::TransportableValue>,
        .builderFactory = vevidiri::members::builderFactory<model::TransportableValue>,
    },
};

constexpr PackageRow kModelPackageRow = {
    .slot = Meta::kModelPackage,
    .parent = Meta::kFormPackage,
    .name = u"model",
    .dottedName = "dozedoro.internal.form.model",
    .uri = u"urn:vevidiri:/kd0/vevidiri_form_datamodel/W16a/dozedoro.internal.form.model",
    .types = kTypes,
};

}  // namespace

void Meta::instantiate_dozedoro_internal_form_model(Registry* registry) {
  instantiatePackage(kModelPackageRow, *this, m_slots, *registry);
}

void Meta::weave_dozedoro_internal_form_model(Registry* registry, Serializers* serializers) {
  weavePackage(kModelPackageRow, m_slots, *registry, *serializers);
}
