#pragma once

namespace Engine {
class Resources;
class TypeRegistry;
} // namespace Engine

namespace OrlimGame {

/// Registers the localized components and the settings assets of fonts and rich tags, and the loaders of those.
void RegisterLocalizationTypes(Engine::TypeRegistry& types);
void RegisterLocalizationLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types);

} // namespace OrlimGame
