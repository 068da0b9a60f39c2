#pragma once

namespace Engine {

class Application;
class Physics;
class TypeRegistry;

/// Describes the colliders so that scene files can make and set them. Component must be registered first.
void RegisterPhysicsTypes(TypeRegistry& types);

/// Adds the physics service, with its contact notices in each fixed step. Add it before any scene loads: a
/// collider enabled before it exists takes part in nothing.
Physics& AddPhysics(Application& app);

} // namespace Engine
