#pragma once

#include "engine/core/Type.h"

namespace Engine {

/// Describes the drawing components to the registry, so that scene files can make and set them. Component must be
/// registered first.
void RegisterRenderTypes(TypeRegistry& types);

} // namespace Engine
