#pragma once

#include "engine/core/Type.h"

namespace Engine {

/// Describes the text components to the registry, so that scene files can make and set them. The drawing types
/// must be registered first.
void RegisterTextTypes(TypeRegistry& types);

} // namespace Engine
