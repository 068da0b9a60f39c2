#pragma once

namespace Engine {
class Resources;
class TypeRegistry;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// Describes the compliance module's components; after the engine's scene, drawing and interface types.
void RegisterComplianceTypes(Engine::TypeRegistry& types);
/// Lets the pack load the settings asset "AntiSetting" and the module's texts; the module does it itself on first
/// use, so calling it is optional.
void RegisterComplianceLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types);

} // namespace OrlimGame::AntiAddiction
