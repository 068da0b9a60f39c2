#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

namespace Engine {
class Skeleton;
}

namespace OrlimGame {
class BaseSkCtl;
class SoundManager;
} // namespace OrlimGame

namespace Quarrow {

/// A request to give up, shared by its source and whoever watches it.
class CancellationToken {
public:
    CancellationToken() : requested(std::make_shared<bool>(false)) {}
    void Cancel() { *requested = true; }
    bool IsCancellationRequested() const { return *requested; }

private:
    std::shared_ptr<bool> requested;
};

/// Awaitable skeletal animations and delayed sounds. A task ends quietly when what it waits on goes away.
namespace AsyncTaskExt {

/// Sets the clip on the track and completes when it completes.
Engine::Task<> PlayAnimAsync(std::shared_ptr<OrlimGame::BaseSkCtl> ctl, int track, std::string animName, bool isLoop);
/// Queues the clip behind the track's and completes when it completes.
Engine::Task<> AddAnimAsync(std::shared_ptr<OrlimGame::BaseSkCtl> ctl, int track, std::string animName, bool isLoop,
                            float delay);
/// Completes at the first frame in which the controller's clip on track 0 is `animName`.
Engine::Task<> WaitUntilAnim(std::shared_ptr<OrlimGame::BaseSkCtl> ctl, std::string animName);
/// Completes at the clip's next completion on the track.
Engine::Task<> AnimCompleteAsync(std::shared_ptr<OrlimGame::BaseSkCtl> ctl, int track, std::string animName);
/// Sets the clip on a world skeleton and completes at the first completion of any of its clips.
Engine::Task<> PlayAnimationAsync(Engine::Ref<Engine::Skeleton> skeleton, int track, std::string animName, bool isLoop);
/// Plays the sound after the delay, without waiting for it; given up when the token is cancelled first.
void PlayDelay(OrlimGame::SoundManager& soundManager, const std::string& audioID, float delay, bool isLoop = false);
void PlayDelay(OrlimGame::SoundManager& soundManager, const std::string& audioID, float delay,
               CancellationToken cancellation, bool isLoop = false);

} // namespace AsyncTaskExt

} // namespace Quarrow
