/*
 * Enters the prompt manager, the prompt templates and the Nodes actions in the type registry, each
 * under a written-out name.
 */
#include "game/interface/widgets/prompts/PromptTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/interface/widgets/prompts/PromptActions.h"
#include "game/interface/widgets/prompts/PromptManager.h"
#include "game/interface/widgets/prompts/PromptTemplates.h"

namespace Quarrow {

// The names are plain strings that repeat the C++ namespaces, Nodes included. Renaming a class
// does not change its string, so whatever looks a type up by name depends on the text here.
void RegisterPromptTypes(Engine::TypeRegistry& types) {
    types.Register<PromptManager>("Quarrow.PromptManager");
    types.Register<BasePromptTemplate>("Quarrow.BasePromptTemplate");
    types.Register<PromptAreaFrame>("Quarrow.PromptAreaFrame");
    types.Register<PromptText>("Quarrow.PromptText");
    types.Register<Nodes::PromptAreaFrameAction>("Quarrow.Nodes.PromptAreaFrameAction");
    types.Register<Nodes::PromptTextAction>("Quarrow.Nodes.PromptTextAction");
    types.Register<Nodes::PromptPropAreaAction>("Quarrow.Nodes.PromptPropAreaAction");
    types.Register<Nodes::PromptHideAction>("Quarrow.Nodes.PromptHideAction");
    types.Register<Nodes::SetMaskWindowStateAction>("Quarrow.Nodes.SetMaskWindowStateAction");
    types.Register<Nodes::HideAnim>("Quarrow.Nodes.HideAnim");
    types.Register<Nodes::StopSound>("Quarrow.Nodes.StopSound");
    types.Register<Nodes::TriggerBehavior>("Quarrow.Nodes.TriggerBehavior");
}

} // namespace Quarrow
