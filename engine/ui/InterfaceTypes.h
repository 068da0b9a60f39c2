#pragma once

#include "engine/core/Type.h"

namespace Engine {

/// Describes the interface's components to the registry, so that scene files and templates can make and set them.
/// The scene, drawing and text types must be registered first.
void RegisterInterfaceTypes(TypeRegistry& types);

} // namespace Engine
