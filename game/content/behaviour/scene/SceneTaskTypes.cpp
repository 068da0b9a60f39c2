#include "game/content/behaviour/scene/SceneTaskTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/behaviour/scene/FlowTasks.h"

namespace Quarrow {

void RegisterSceneTaskTypes(Engine::TypeRegistry& types) {
    types.Register<Nodes::ChangeFlow>("Quarrow.Nodes.ChangeFlow");
    types.Register<Nodes::ChangeFlowMask>("Quarrow.Nodes.ChangeFlowMask");
    types.Register<Nodes::GameOver_StartRollingCurtain>("Quarrow.Nodes.GameOver_StartRollingCurtain");
    types.Register<Nodes::JumpScene>("Quarrow.Nodes.JumpScene");
}

} // namespace Quarrow
