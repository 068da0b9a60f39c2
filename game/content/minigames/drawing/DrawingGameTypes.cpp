/*
 * Registers the points, games and drag receivers of the two line-drawing games under names that
 * start with "Quarrow.".
 */
#include "game/content/minigames/drawing/DrawingGameTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/minigames/drawing/B10_Game.h"
#include "game/content/minigames/drawing/B6_1_Game.h"

namespace Quarrow {

// The plain structs, such as B6_1_LineData, have a Describe too but are not registered here.
void RegisterDrawingGameTypes(Engine::TypeRegistry& types) {
    types.Register<B10_Point>("Quarrow.B10_Point");
    types.Register<B10_Game>("Quarrow.B10_Game");
    types.Register<B10_Drager>("Quarrow.B10_Drager");
    types.Register<B6_1_Point>("Quarrow.B6_1_Point");
    types.Register<B6_1_Game>("Quarrow.B6_1_Game");
    types.Register<B6_1_Drager>("Quarrow.B6_1_Drager");
}

} // namespace Quarrow
