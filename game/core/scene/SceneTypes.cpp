/*
 * Prepares the engine for loading scenes: it defines the layer for prop use areas, then registers
 * the tween, clickable, door, mini-game and prop types by name. The layer comes first and needs a
 * current application, while the registrations need only the registry passed in. The types of the
 * achievement collections are registered separately by RegisterCollectionTypes.
 */
#include "game/core/scene/SceneTypes.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/core/scene/clickables/Clickable.h"
#include "game/core/scene/clickables/DeactiveObjectByGameEvent.h"
#include "game/core/scene/clickables/DragArea.h"
#include "game/core/scene/clickables/Grid.h"
#include "game/core/scene/clickables/JumpScene.h"
#include "game/core/scene/doors/NormalDoor.h"
#include "game/core/scene/doors/SliderDoor.h"
#include "game/core/scene/minigames/MiniGameEntry.h"
#include "game/core/scene/minigames/MiniGameRoot.h"
#include "game/core/scene/props/ChapterGifts.h"
#include "game/core/scene/props/Prop.h"
#include "game/core/scene/props/PropUseArea.h"
#include "game/core/scene/tweens/TweenAlpha.h"
#include "game/core/scene/tweens/TweenCameraOrthoSize.h"
#include "game/core/scene/tweens/TweenTransform.h"
#include "game/core/scene/tweens/TweenWait.h"

namespace Quarrow {

void RegisterSceneTypes(Engine::TypeRegistry& types) {
    // Scenes name the use areas' layer, so it is known before the first scene loads.
    if (auto* app = Engine::Application::Current()) {
        // Without a current application the layer is left undefined, but the types below are still
        // registered.
        app->GetWorld().GetLayers().Define(PropUseLayer, "PropUse");
    }

    // PuzzlePiece holds its tween through a reference to this type. Each string is a key separate
    // from the C++ name, so renaming a class leaves its registered name unchanged until the string
    // is edited too.
    types.Register<TweenBase>("Quarrow.TweenBase");
    types.Register<TweenAlpha>("Quarrow.TweenAlpha");
    types.Register<TweenCameraOrthoSize>("Quarrow.TweenCameraOrthoSize");
    types.Register<TweenPosition>("Quarrow.TweenPosition");
    types.Register<TweenScale>("Quarrow.TweenScale");
    types.Register<TweenWait>("Quarrow.TweenWait");
    types.Register<TweenPlayTrigger>("Quarrow.TweenPlayTrigger");

    // PuzzlePiece, the counted achievement objects and AchievementChildClick describe this type as
    // their base, so it matters beyond the types listed here.
    types.Register<Clickable>("Quarrow.Clickable");
    types.Register<ClickTrigger>("Quarrow.ClickTrigger");
    types.Register<JumpScene>("Quarrow.JumpScene");
    types.Register<DragArea>("Quarrow.DragArea");
    types.Register<Grid>("Quarrow.Grid");
    types.Register<GridItem>("Quarrow.GridItem");
    types.Register<DeactiveObjectByGameEvent>("Quarrow.DeactiveObjectByGameEvent");

    // Some types, such as this one, GridItem and TweenPlayTrigger, have no include named after
    // them and arrive through the headers of related types.
    types.Register<Door>("Quarrow.Door");
    types.Register<NormalDoor>("Quarrow.NormalDoor");
    types.Register<SliderDoor>("Quarrow.SliderDoor");

    types.Register<MiniGameRoot>("Quarrow.MiniGameRoot");
    types.Register<MiniGameEntry>("Quarrow.MiniGameEntry");

    types.Register<Prop>("Quarrow.Prop");
    types.Register<CanMultipleReceiveProp>("Quarrow.CanMultipleReceiveProp");
    types.Register<PropUseAreaBase>("Quarrow.PropUseAreaBase");
    types.Register<PropUseArea>("Quarrow.PropUseArea");
    types.Register<MultiplePropUseArea>("Quarrow.MultiplePropUseArea");
    types.Register<SequenceUnlockPropUseArea>("Quarrow.SequenceUnlockPropUseArea");
    types.Register<NewNote>("Quarrow.NewNote");
    types.Register<BrightcragEye>("Quarrow.BrightcragEye");
}

} // namespace Quarrow
