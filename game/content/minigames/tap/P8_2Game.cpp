/*
 * Lets stones enter a number sequence: P8_2Btn shakes and posts its Number, and P8_2Game leaves
 * the matching to SequenceLock, adding just the animation of a failure.
 */
#include "game/content/minigames/tap/P8_2Game.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "game/content/minigames/tap/TapTweens.h"
#include "game/core/utility/AsyncTaskExt.h"

namespace Quarrow {

void P8_2Btn::OnClicked() {
    TapTweens::ShakePosition(Owner(), {0.3f, 0.3f, 0}, 0.15f, 10);
    PostNumber(P8_2Game::EventName::OnBtnDown, Number);
}

void P8_2Btn::Describe(Engine::TypeBuilder<P8_2Btn>& type) {
    type.Base<ClickableGameItem>().Field("Number", &P8_2Btn::Number);
}

// The driver runs the animation while SequenceLock goes on to clear the input, so a stone clicked
// meanwhile already counts towards the next try. Without a skeleton the failure merely has no
// show.
void P8_2Game::PlayFailure() {
    if (anim) {
        OrlimGame::Visitor::Driver()->StartOneRoutine(AsyncTaskExt::PlayAnimationAsync(anim, 0, "get_in", false));
    }
}

void P8_2Game::Describe(Engine::TypeBuilder<P8_2Game>& type) {
    type.Base<SequenceLock>().Field("anim", &P8_2Game::anim);
}

} // namespace Quarrow
