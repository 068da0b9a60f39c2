/*
 * Turns animation callbacks into awaitable tasks and starts sounds after a delay. Each
 * callback-based wait makes a Completion, hands a copy to the callback and awaits its own, so the
 * callback's SetResult resumes the task. The controller versions listen for one named clip on one
 * track, while the skeleton version listens to the whole animation state and has to unsubscribe
 * itself. Delayed sounds are not awaited by the caller: they run as routines on the driver and
 * share only the cancellation token with it.
 */
#include "game/core/utility/AsyncTaskExt.h"

#include "engine/core/Completion.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/interaction/skeleton/BaseSkCtl.h"

namespace Quarrow {
namespace {

// The manager is held weakly: when it has gone by the end of the delay there is nothing to play on.
Engine::Task<> SoundAfter(std::weak_ptr<Engine::Object> manager, float delay, std::string audioID,
                          CancellationToken cancellation, bool isLoop) {
    co_await Engine::Delay(delay);
    auto held = std::static_pointer_cast<OrlimGame::SoundManager>(manager.lock());
    // The token is read once, after the full delay, so cancelling silences the sound but does not
    // end the routine any sooner.
    if (held && !cancellation.IsCancellationRequested()) {
        held->Play(audioID, isLoop);
    }
}

} // namespace

Engine::Task<> AsyncTaskExt::PlayAnimAsync(std::shared_ptr<OrlimGame::BaseSkCtl> ctl, int track, std::string animName,
                                           bool isLoop) {
    Engine::Completion<> done;
    ctl->SetAnimation(track, animName, isLoop, [done]() mutable { done.SetResult(); });
    co_await done;
}

Engine::Task<> AsyncTaskExt::AddAnimAsync(std::shared_ptr<OrlimGame::BaseSkCtl> ctl, int track, std::string animName,
                                          bool isLoop, float delay) {
    Engine::Completion<> done;
    ctl->AddAnimation(track, animName, isLoop, delay);
    // The listener is attached by track and name, so the clip is queued first.
    ctl->SetAnimOnComplete(track, animName, [done]() mutable { done.SetResult(); });
    co_await done;
}

Engine::Task<> AsyncTaskExt::WaitUntilAnim(std::shared_ptr<OrlimGame::BaseSkCtl> ctl, std::string animName) {
    // The name is tested before the first wait, so a clip that is already current ends the task
    // without losing a frame. There is no time limit: a name that never comes up keeps the task
    // polling, and the controller held, for good.
    while (ctl->AnimationName() != animName) {
        co_await Engine::NextFrame();
    }
}

Engine::Task<> AsyncTaskExt::AnimCompleteAsync(std::shared_ptr<OrlimGame::BaseSkCtl> ctl, int track,
                                               std::string animName) {
    Engine::Completion<> done;
    ctl->SetAnimOnComplete(track, animName, [done]() mutable { done.SetResult(); });
    co_await done;
}

Engine::Task<> AsyncTaskExt::PlayAnimationAsync(Engine::Ref<Engine::Skeleton> skeleton, int track, std::string animName,
                                                bool isLoop) {
    Engine::Completion<> done(*skeleton);
    Engine::Delegate<void(std::shared_ptr<Engine::TrackEntry>)> heard =
        [done](std::shared_ptr<Engine::TrackEntry>) mutable { done.SetResult(); };
    // Subscribed before the clip is set, so that no completion can slip by in between.
    skeleton->State().onComplete += heard;
    skeleton->State().SetClip(track, animName, isLoop);
    co_await done;
    // The skeleton may have been destroyed during the wait, so the reference is tested again
    // before the listener is taken off.
    if (skeleton) {
        skeleton->State().onComplete -= heard;
    }
}

void AsyncTaskExt::PlayDelay(OrlimGame::SoundManager& soundManager, const std::string& audioID, float delay,
                             bool isLoop) {
    // A fresh token that nobody else holds, so this sound cannot be cancelled.
    PlayDelay(soundManager, audioID, delay, CancellationToken(), isLoop);
}

void AsyncTaskExt::PlayDelay(OrlimGame::SoundManager& soundManager, const std::string& audioID, float delay,
                             CancellationToken cancellation, bool isLoop) {
    // Without a driver the request is dropped and the sound never plays.
    if (auto driver = OrlimGame::Visitor::Driver()) {
        driver->StartOneRoutine(
            SoundAfter(soundManager.weak_from_this(), delay, audioID, std::move(cancellation), isLoop));
    }
}

} // namespace Quarrow
