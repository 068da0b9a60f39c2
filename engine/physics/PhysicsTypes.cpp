/*
 * Connects physics to the application: it registers the collider types, installs the physics
 * service with its fixed step, and joins colliders to the pointer system. AddPicking goes through
 * AddPhysics, so it works whether or not the service is already there.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/ColliderHitSource.h"
#include "engine/physics/Physics.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Register<Collider>("Collider");
    types.Register<Collider2D>("Collider2D");
    types.Register<BoxCollider2D>("BoxCollider2D");
    types.Register<CircleCollider2D>("CircleCollider2D");
    types.Register<PolygonCollider2D>("PolygonCollider2D");
    types.Register<Collider3D>("Collider3D");
    types.Register<BoxCollider3D>("BoxCollider3D");
    types.Register<SphereCollider3D>("SphereCollider3D");
}

Physics& AddPhysics(Application& app) {
    // Returning early also keeps a second fixed step from being added.
    if (Physics* existing = app.FindService<Physics>()) {
        return *existing;
    }
    auto& physics = app.AddService(Make<Physics>());
    // The step holds a reference, so the service has to live as long as the step can run.
    app.AddFrameStep(FramePhase::Fixed, [&physics] { physics.Step(); });
    return physics;
}

PointerSystem& AddPicking(Application& app, Input& input) {
    // Has to be asked before AddPointerSystem, after which a pointer system would be found in
    // either case.
    const bool fresh = !app.FindService<PointerSystem>();
    Physics& physics = AddPhysics(app);
    PointerSystem& pointer = AddPointerSystem(app, input);
    if (fresh) {
        pointer.AddSource(std::make_shared<ColliderHitSource>(physics));
    }
    return pointer;
}

} // namespace Engine
