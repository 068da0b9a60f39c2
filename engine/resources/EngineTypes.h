#pragma once

namespace Engine {

class Resources;
class TypeRegistry;
class World;

/// Describes the engine's own object and component types, so scene files can name them.
void RegisterSceneTypes(TypeRegistry& types);
/// Lets the pack load templates (object trees kept out of scenes).
void RegisterTemplateLoader(Resources& resources, const TypeRegistry& types, const World& world);

} // namespace Engine
