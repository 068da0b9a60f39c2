#pragma once

namespace Engine {
class Resources;
class TypeRegistry;
} // namespace Engine

namespace OrlimGame {

/// The audio service's settings asset and scene scripts.
void RegisterAudioSystemTypes(Engine::TypeRegistry& types);
/// Lets the pack load "AudioSystemSetting".
void RegisterAudioSystemLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types);

} // namespace OrlimGame
