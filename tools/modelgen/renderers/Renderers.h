// Each renderer makes one family of files from the resolved description.
#pragma once

#include "description/Description.h"
#include "render/Output.h"

namespace modelgen {

// Declares the renderers, which share one signature, and gathers them in a table that a caller can
// loop over to run them all.
void renderClasses(const Description& description, Output& output);
void renderEnumerations(const Description& description, Output& output);
void renderMetaPackages(const Description& description, Output& output);
void renderReference(const Description& description, Output& output);
void renderValueTypes(const Description& description, Output& output);
void renderWrappers(const Description& description, Output& output);

// A new renderer needs an entry here besides its declaration, or a loop over the table skips it.
inline constexpr void (*kRenderers[])(const Description&, Output&) = {
    renderClasses,   renderEnumerations, renderMetaPackages,
    renderReference, renderValueTypes,   renderWrappers,
};

}  // namespace modelgen
