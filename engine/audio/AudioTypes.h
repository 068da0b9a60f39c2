#pragma once

namespace Engine {

class TypeRegistry;

/// Describes the sound components to the registry, so that scene files can make and set them. Component must be
/// registered first.
void RegisterAudioTypes(TypeRegistry& types);

} // namespace Engine
