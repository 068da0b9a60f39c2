/*
 * Gives each component of this folder the text name by which the type registry knows it. The names
 * are literals, so renaming a class does not change its registered name; the two are edited
 * separately.
 */
#include "game/content/tools/ToolTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/tools/CSVTextExtract.h"
#include "game/content/tools/ClickDetector_D13.h"
#include "game/content/tools/DestroyTrigger.h"
#include "game/content/tools/StoryClickables.h"

namespace Quarrow {

void RegisterToolTypes(Engine::TypeRegistry& types) {
    types.Register<ClickNewNote>("Quarrow.ClickNewNote");
    types.Register<M_c3_Click>("Quarrow.M_c3_Click");
    types.Register<DestroyTrigger>("Quarrow.DestroyTrigger");
    types.Register<ClickDetector_D13>("Quarrow.ClickDetector_D13");
    types.Register<CSVTextExtract>("Quarrow.CSVTextExtract");
}

} // namespace Quarrow
