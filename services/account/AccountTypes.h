#pragma once

namespace Engine {
class Resources;
class TypeRegistry;
} // namespace Engine

namespace FennicGameService::UserLogin {

/// Describes the account login's windows, fields, forms and pages; after the kit's types.
void RegisterAccountTypes(Engine::TypeRegistry& types);
void RegisterAccountLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types);
/// The account windows' names and templates, once a run before any of them opens.
void RegisterAccountWindows();

} // namespace FennicGameService::UserLogin
