/*
 * Registers the drag games, their handles and pieces under "Quarrow." names, and names the blocks'
 * layer. One pass does it: the layer first, then the types group by group, with pieces and base
 * classes ahead of the games that use them.
 */
#include "game/content/minigames/drag/DragGameTypes.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/content/minigames/drag/B12_Game.h"
#include "game/content/minigames/drag/D4_puzzleGame.h"
#include "game/content/minigames/drag/DragHandle.h"
#include "game/content/minigames/drag/MC2Game.h"
#include "game/content/minigames/drag/SliderGame.h"

namespace Quarrow {

void RegisterDragGameTypes(Engine::TypeRegistry& types) {
    // Scenes put the blocks on this layer by name.
    if (auto* app = Engine::Application::Current()) {
        // With no current application there are no layers to name, so only this step is skipped;
        // the types below are registered either way.
        app->GetWorld().GetLayers().Define(MiniGameItemLayer, "MiniGameItem");
    }

    types.Register<DragAdsorbHandle>("Quarrow.DragAdsorbHandle");
    types.Register<DragHandle>("Quarrow.DragHandle");
    types.Register<SliderGame>("Quarrow.SliderGame");
    types.Register<B6_Game>("Quarrow.B6_Game");
    types.Register<M5_Game>("Quarrow.M5_Game");

    types.Register<B12_Item>("Quarrow.B12_Item");
    types.Register<B12_Game>("Quarrow.B12_Game");

    types.Register<D4_SaveAreaBorder>("Quarrow.D4_SaveAreaBorder");
    types.Register<D4_Item>("Quarrow.D4_Item");
    types.Register<D4_puzzleGame>("Quarrow.D4_puzzleGame");

    types.Register<MC2Card>("Quarrow.MC2Card");
    types.Register<MC2Projector>("Quarrow.MC2Projector");
    types.Register<MC2Game>("Quarrow.MC2Game");
}

} // namespace Quarrow
