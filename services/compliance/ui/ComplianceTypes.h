#pragma once

namespace Engine {
class TypeRegistry;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// Describes the compliance module's components; after the engine's scene, drawing and interface types.
void RegisterComplianceTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame::AntiAddiction
