/*
 * Plays the clips of a lock whose buttons each post a number, and opens its door. A button
 * animates its own skeleton and posts; handling the numbers is left to SequenceLock, which gets
 * the event name from ButtonEvent. The animation controls are made once at start-up and kept, and
 * without a skeleton they stay empty and the clips are skipped.
 */
#include "game/content/minigames/tap/D15_Game.h"

#include "engine/core/TypeBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"

namespace Quarrow {

void D15_Btn::OnStart() {
    ClickableGameItem::OnStart();
    if (skAnim) {
        _ctl = OrlimGame::SKAnimCtl::Create(skAnim);
    }
}

void D15_Btn::OnClicked() {
    if (_ctl) {
        _ctl->SetAnimation(0, animName, false, {});
    }
    // The number goes out even when there is no skeleton to animate.
    PostNumber(D15_Game::EventName::OnBtnDown, number);
}

void D15_Btn::Describe(Engine::TypeBuilder<D15_Btn>& type) {
    type.Base<ClickableGameItem>()
        .Field("skAnim", &D15_Btn::skAnim)
        .Field("animName", &D15_Btn::animName)
        .Field("number", &D15_Btn::number);
}

void D15_Game::OnAwake() {
    SequenceLock::OnAwake();
    if (skAnim) {
        _ctl = OrlimGame::SKAnimCtl::Create(skAnim);
    }
}

void D15_Game::PlayFailure() {
    if (_ctl) {
        _ctl->SetAnimation(0, "7_Wrong", false, {});
    }
}

void D15_Game::PlayAnime() {
    OrlimGame::Visitor::Driver()->StartOneRoutine(OpenDoor());
}

Engine::Task<> D15_Game::OpenDoor() {
    constexpr const char* clip = "8_door";
    // A clip of 2 seconds gives a wait of 2.5; with no clip found it is 0.5.
    float duration = 0;
    if (_ctl && skAnim) {
        _ctl->PlayAnimation(clip, false);
        if (const auto& data = skAnim->Data()) {
            if (auto found = data->FindClip(clip)) {
                duration = found->duration;
            }
        }
    }
    co_await Engine::Delay(duration + 0.5f);
    // The driver runs this routine, so the lock may have been destroyed during the wait.
    if (!IsDestroyed()) {
        CheckCanUnlock();
    }
}

void D15_Game::Describe(Engine::TypeBuilder<D15_Game>& type) {
    type.Base<SequenceLock>().Field("skAnim", &D15_Game::skAnim).Method("PlayAnime", &D15_Game::PlayAnime);
}

} // namespace Quarrow
