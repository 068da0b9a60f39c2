/*
 * Registers the game's ten flows and the level map object under fixed names. Each flow's
 * `Describe` names `Flow` as its base.
 */
#include "game/core/flow/GameFlowTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/flow/LevelMap.h"

namespace Quarrow {

// The names are plain strings, independent of the class names: renaming a class does not change
// the name it is looked up by.
void RegisterGameFlowTypes(Engine::TypeRegistry& types) {
    types.Register<FlowLogin>("Quarrow.FlowLogin");
    types.Register<FlowMenu>("Quarrow.FlowMenu");
    types.Register<FlowHealth>("Quarrow.FlowHealth");
    types.Register<FlowJigsawLevelSelect>("Quarrow.FlowJigsawLevelSelect");
    types.Register<FlowJigsawGame>("Quarrow.FlowJigsawGame");
    types.Register<FlowStartTitle>("Quarrow.FlowStartTitle");
    types.Register<FlowMask>("Quarrow.FlowMask");
    types.Register<FlowMainGame>("Quarrow.FlowMainGame");
    types.Register<FlowTeach>("Quarrow.FlowTeach");
    types.Register<FlowGameOver>("Quarrow.FlowGameOver");
    types.Register<LevelMapObject>("Quarrow.LevelMapObject");
}

} // namespace Quarrow
