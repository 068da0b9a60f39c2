#pragma once

namespace Engine {

class Resources;
class TypeRegistry;

/// Describes the skeleton components to the registry, so that scene files can make and set them. Component and
/// Drawable (RegisterSceneTypes, RegisterRenderTypes) must be registered first.
void RegisterSkeletonTypes(TypeRegistry& types);

/// Lets the pack load `.skeleton.yaml` files as SkeletonData, by their path without the double extension. Faults
/// are logged with the file and line; the skeleton loads without the parts at fault. Pictures must be loadable
/// (RegisterRenderLoaders) before a skeleton is.
void RegisterSkeletonLoader(Resources& resources);

} // namespace Engine
