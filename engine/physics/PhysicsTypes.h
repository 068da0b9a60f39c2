#pragma once

namespace Engine {

class Application;
class Input;
class Physics;
class PointerSystem;
class TypeRegistry;

/// Describes the colliders so that scene files can make and set them. Component must be registered first.
void RegisterPhysicsTypes(TypeRegistry& types);

/// Adds the physics service, with its contact notices in each fixed step; gives the one there is when called again.
/// Add it before any scene loads: a collider enabled before it exists takes part in nothing.
Physics& AddPhysics(Application& app);

/// Adds the physics and the pointer system, with the colliders as the pointer system's first hit source, and their
/// frame steps. A second call changes nothing.
PointerSystem& AddPicking(Application& app, Input& input);

} // namespace Engine
