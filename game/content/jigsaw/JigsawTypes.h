#pragma once

namespace Engine {
class Resources;
class TypeRegistry;
} // namespace Engine

namespace Quarrow {

/// Registers the jigsaw mode's settings, cells, pieces and level buttons.
void RegisterJigsawTypes(Engine::TypeRegistry& types);
/// Lets the pack's jigsaw settings be loaded by name.
void RegisterJigsawLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types);

} // namespace Quarrow
