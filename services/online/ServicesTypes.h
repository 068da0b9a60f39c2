#pragma once

namespace Engine {
class Resources;
class TypeRegistry;
} // namespace Engine

namespace FennicGameService {

/// Describes the services' settings assets and the account login's components; after the framework's types.
void RegisterServicesTypes(Engine::TypeRegistry& types);
/// Lets the pack load the services' settings assets.
void RegisterServicesLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types);
/// The services' share of the registry's set-up: makes the service modules of this run.
void SetUpServices();

} // namespace FennicGameService
