#pragma once

namespace Engine {
class TypeRegistry;
} // namespace Engine

namespace FennicGameService {

/// Describes the sample components of the service modules and the account login.
void RegisterSampleTypes(Engine::TypeRegistry& types);

} // namespace FennicGameService
