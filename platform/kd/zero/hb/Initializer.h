// The optional inputs with which host code creates an element: an initialiser structure, a UUID.
//
// A structure's fields name properties, inherited ones included, and take what an assignment
// takes. A containment takes structures instead, or cells of them, which become its children. The
// field "MetaClass" names a concrete subclass, by its dotted name or by its meta class.
#pragma once

#include <memory>
#include <optional>

#include "kd/zero/Builder.h"
#include "qx/Fwd.h"

namespace kd::zero::hb::detail {

/// A builder filled from the structure at `index`. An unknown field raises `NoSuchProperty`; a
/// class that is abstract or does not conform to `type` raises `InvalidValue`, and so do structures
/// and cells that nest more than 1000 deep.
FUNDIX_EXPORT std::unique_ptr<ModelElement::Builder> createBuilderFromStruct(
    const qxArray& structures, std::size_t index, const Model& model, const meta::Class& type);

/// The same, but null if there is no structure at `index`.
FUNDIX_EXPORT std::unique_ptr<ModelElement::Builder> createBuilderFromStructFirst(
    const qxArray& structures, std::size_t index, const Model& model, const meta::Class& type);

/// Of a text of 36 characters; else nothing.
FUNDIX_EXPORT std::optional<Uuid> extractUuid(const qxArray& array);

}  // namespace kd::zero::hb::detail
