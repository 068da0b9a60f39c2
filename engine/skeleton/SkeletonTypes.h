#pragma once

namespace Engine {

class TypeRegistry;

/// Describes the skeleton components to the registry, so that scene files can make and set them. Component and
/// Drawable (RegisterSceneTypes, RegisterRenderTypes) must be registered first.
void RegisterSkeletonTypes(TypeRegistry& types);

} // namespace Engine
