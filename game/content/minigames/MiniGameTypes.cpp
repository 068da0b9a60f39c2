/*
 * Fills the type registry with the mini-game classes by pairing each C++ class with a text name.
 * The tap games are listed here directly, while the clock, drag and drawing games add theirs
 * through their own functions at the end. One call therefore covers all of these groups.
 */
#include "game/content/minigames/MiniGameTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/minigames/clocks/ClockGameTypes.h"
#include "game/content/minigames/drag/DragGameTypes.h"
#include "game/content/minigames/drawing/DrawingGameTypes.h"
#include "game/content/minigames/tap/ClickableGameItem.h"
#include "game/content/minigames/tap/D10_knobGame.h"
#include "game/content/minigames/tap/D11_Game.h"
#include "game/content/minigames/tap/D13_Game.h"
#include "game/content/minigames/tap/D15_Game.h"
#include "game/content/minigames/tap/D1_doorGame.h"
#include "game/content/minigames/tap/M11_game.h"
#include "game/content/minigames/tap/M2_gitaGame.h"
#include "game/content/minigames/tap/M4_doorGame.h"
#include "game/content/minigames/tap/P8_2Game.h"
#include "game/content/minigames/tap/PunchLocks.h"
#include "game/content/minigames/tap/p6_4Game.h"

namespace Quarrow {

void RegisterMiniGameTypes(Engine::TypeRegistry& types) {
    // The names are plain literals and keep the exact case of the classes, as "P6_4Item" and
    // "p6_4Game" show. Renaming a class leaves its registered name as it was.
    types.Register<ClickableGameItem>("Quarrow.ClickableGameItem");
    types.Register<ClickableButton>("Quarrow.ClickableButton");

    types.Register<D1_WrapArea>("Quarrow.D1_WrapArea");
    types.Register<D1_btn>("Quarrow.D1_btn");
    types.Register<D1_doorGame>("Quarrow.D1_doorGame");
    types.Register<D10_btn>("Quarrow.D10_btn");
    types.Register<D10_knobGame>("Quarrow.D10_knobGame");
    types.Register<D11_Item>("Quarrow.D11_Item");
    types.Register<D11_Game>("Quarrow.D11_Game");
    types.Register<D11_ResetBtn>("Quarrow.D11_ResetBtn");
    types.Register<D13_Item>("Quarrow.D13_Item");
    types.Register<D13_Game>("Quarrow.D13_Game");
    types.Register<M4_item>("Quarrow.M4_item");
    types.Register<M4_doorGame>("Quarrow.M4_doorGame");
    types.Register<P6_4Item>("Quarrow.P6_4Item");
    types.Register<p6_4Game>("Quarrow.p6_4Game");
    types.Register<M11_item>("Quarrow.M11_item");
    types.Register<M11_game>("Quarrow.M11_game");

    // SequenceLock stands ahead of the lock games below it. A new class derived from one listed
    // here belongs after its base.
    types.Register<SequenceLock>("Quarrow.SequenceLock");
    types.Register<D3_btn>("Quarrow.D3_btn");
    types.Register<D3_boxGame>("Quarrow.D3_boxGame");
    types.Register<P2Btn>("Quarrow.P2Btn");
    types.Register<P2DoorGame>("Quarrow.P2DoorGame");
    types.Register<D15_Btn>("Quarrow.D15_Btn");
    types.Register<D15_Game>("Quarrow.D15_Game");
    types.Register<P8_2Btn>("Quarrow.P8_2Btn");
    types.Register<P8_2Game>("Quarrow.P8_2Game");
    types.Register<M2Btn>("Quarrow.M2Btn");
    types.Register<M2_gitaGame>("Quarrow.M2_gitaGame");

    // These groups come last, so the types above are already registered for any of them that build
    // on one.
    RegisterClockGameTypes(types);
    RegisterDragGameTypes(types);
    RegisterDrawingGameTypes(types);
}

} // namespace Quarrow
