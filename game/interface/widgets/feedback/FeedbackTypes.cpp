/*
 * Enters the feedback scripts in the type registry, each under a fixed string name. The strings
 * are written by hand and spell out the namespace and class, including the inner namespace of
 * Nodes::SpriteColorTweener. Renaming a class therefore doesn't change its registered name, and
 * whatever looks the type up by name depends on the string, so the two should be changed with
 * care.
 */
#include "game/interface/widgets/feedback/FeedbackTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/interface/widgets/feedback/FPSMgr.h"
#include "game/interface/widgets/feedback/InterfaceFeel.h"
#include "game/interface/widgets/feedback/LogoScene.h"
#include "game/interface/widgets/feedback/ScreenBorders.h"
#include "game/interface/widgets/feedback/SpriteColorTweener.h"
#include "game/interface/widgets/feedback/TouchRipples.h"

namespace Quarrow {

void RegisterFeedbackTypes(Engine::TypeRegistry& types) {
    types.Register<FPSMgr>("Quarrow.FPSMgr");
    types.Register<ClickEffect>("Quarrow.ClickEffect");
    types.Register<MouseControl>("Quarrow.MouseControl");
    types.Register<InteractionBtnSound>("Quarrow.InteractionBtnSound");
    types.Register<UIPlaySound>("Quarrow.UIPlaySound");
    types.Register<UIClickEffect>("Quarrow.UIClickEffect");
    types.Register<GameBorderCtrl>("Quarrow.GameBorderCtrl");
    types.Register<DarkBorderAdaptationConfig>("Quarrow.DarkBorderAdaptationConfig");
    types.Register<DarkBorderAdaptation>("Quarrow.DarkBorderAdaptation");
    types.Register<LogoScene>("Quarrow.LogoScene");
    types.Register<TolvaneLabLocalizationLabel>("Quarrow.TolvaneLabLocalizationLabel");
    types.Register<Nodes::SpriteColorTweener>("Quarrow.Nodes.SpriteColorTweener");
}

} // namespace Quarrow
