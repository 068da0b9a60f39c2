/*
 * Schedules a delayed play apart from the tree's own ticking and looks after the plays it has
 * started. OnUpdate starts PlayAfterDelay and succeeds; once a sound plays, a single WatchDestroy
 * coroutine waits for the owner to go and fades the plays out.
 */
#include "game/content/behaviour/states/PlaySound.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/audio/AudioAttributes.h"

namespace Quarrow::Nodes {

Engine::TaskStatus PlaySound::OnUpdate() {
    auto* app = Engine::Application::Current();
    if (app && !soundId.empty()) {
        // The wait ends with the tree object, and then nothing plays.
        app->Scheduler().Start(
            PlayAfterDelay(soundId), [owner = OwnerRef()] { return static_cast<bool>(owner); }, "PlaySound");
    }
    TaskSuccess();
    return BaseBTAction::OnUpdate();
}

Engine::Task<> PlaySound::PlayAfterDelay(std::string id) {
    co_await Engine::Delay(delay);
    // _canceled is read after the wait because OnTreeCompleted may set it meanwhile, and the test
    // comes before Play so that a canceled sound never starts. If a watch already runs, it covers
    // this play too, since ClearTrack fades out everything in _track.
    if (_canceled || !_track.Play(id, loop) || watching) {
        co_return;
    }
    watching = true;
    Engine::Application::Current()->Scheduler().Start(WatchDestroy(OwnerRef()), {}, "PlaySound's watch");
}

Engine::Task<> PlaySound::WatchDestroy(Engine::Ref<Engine::SceneObject> owner) {
    co_await Engine::WaitUntil([owner] { return !owner; });
    watching = false;
    ClearTrack();
}

void PlaySound::OnTreeCompleted() {
    if (stopIfTreeCompleted) {
        _canceled = true;
        ClearTrack();
    }
}

void PlaySound::Describe(Engine::TypeBuilder<PlaySound>& type) {
    type.Base<BaseBTAction>()
        .Field("soundId", &PlaySound::soundId)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Field("delay", &PlaySound::delay)
        .Field("fadeOut", &PlaySound::fadeOut)
        .Field("loop", &PlaySound::loop)
        .Field("stopIfTreeCompleted", &PlaySound::stopIfTreeCompleted);
}

} // namespace Quarrow::Nodes
