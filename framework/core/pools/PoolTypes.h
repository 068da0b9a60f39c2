#pragma once

namespace Engine {
class TypeRegistry;
} // namespace Engine

namespace OrlimGame {

/// Describes the pools' scene scripts.
void RegisterPoolTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
