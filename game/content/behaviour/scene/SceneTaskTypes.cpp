/*
 * Ties the scene task classes to the text names under which the type registry files them, in one
 * pass over the registry it is handed. It keeps no state of its own; the classes come from the
 * five task headers included below.
 */
#include "game/content/behaviour/scene/SceneTaskTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/behaviour/scene/CameraTasks.h"
#include "game/content/behaviour/scene/CounterTasks.h"
#include "game/content/behaviour/scene/FlowTasks.h"
#include "game/content/behaviour/scene/ProgressTasks.h"
#include "game/content/behaviour/scene/SceneObjectTasks.h"

namespace Quarrow {

// A new scene task needs its own line here and its header among the includes, since Register is a
// template over the class itself.
void RegisterSceneTaskTypes(Engine::TypeRegistry& types) {
    // The name is a plain literal that the compiler does not check against the template argument.
    // Renaming the class JumpScene alone, for example, would still build and keep the old
    // registered name.
    types.Register<Nodes::ChangeFlow>("Quarrow.Nodes.ChangeFlow");
    types.Register<Nodes::ChangeFlowMask>("Quarrow.Nodes.ChangeFlowMask");
    types.Register<Nodes::GameOver_StartRollingCurtain>("Quarrow.Nodes.GameOver_StartRollingCurtain");
    types.Register<Nodes::JumpScene>("Quarrow.Nodes.JumpScene");
    types.Register<Nodes::CameraFadeLightToDark>("Quarrow.Nodes.CameraFadeLightToDark");
    types.Register<Nodes::CameraShake>("Quarrow.Nodes.CameraShake");
    types.Register<Nodes::ChangeCameraSzie>("Quarrow.Nodes.ChangeCameraSzie");
    types.Register<Nodes::ClearCounter>("Quarrow.Nodes.ClearCounter");
    types.Register<Nodes::Counter>("Quarrow.Nodes.Counter");
    types.Register<Nodes::IsCounterSatisfy>("Quarrow.Nodes.IsCounterSatisfy");
    types.Register<Nodes::ShowSceneObject>("Quarrow.Nodes.ShowSceneObject");
    types.Register<Nodes::HideSceneObject>("Quarrow.Nodes.HideSceneObject");
    types.Register<Nodes::MiniGameEntry>("Quarrow.Nodes.MiniGameEntry");
    types.Register<Nodes::MiniGameExit>("Quarrow.Nodes.MiniGameExit");
    types.Register<Nodes::Success>("Quarrow.Nodes.Success");
    types.Register<Nodes::PickUpProp>("Quarrow.Nodes.PickUpProp");
    types.Register<Nodes::UnlockGame>("Quarrow.Nodes.UnlockGame");
    types.Register<Nodes::IsGameUnlock>("Quarrow.Nodes.IsGameUnlock");
    types.Register<Nodes::IsGetProp>("Quarrow.Nodes.IsGetProp");
}

} // namespace Quarrow
