#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/core/RunState.h"
#include "game/content/minigames/tap/SequenceLock.h"

#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
class Skeleton;
} // namespace Engine
namespace OrlimGame {
class SKAnimCtl;
}

namespace Quarrow {

/// Whether a string of the guitar is sounding, which every string waits for.
struct M2GitaData : OrlimGame::Singleton<M2GitaData> {
    bool busy = false;
};

/// A guitar string: a click plucks it and posts its number, unless a string is still sounding.
class M2Btn : public ClickableGameItem {
public:
    int number = 0;
    Engine::Ref<Engine::Skeleton> skAnim;
    std::string animName;

    static void Describe(Engine::TypeBuilder<M2Btn>& type);

protected:
    void OnAwake() override;
    void OnClicked() override;
    void OnDestroy() override;

private:
    void ClearBusy();

    std::shared_ptr<OrlimGame::SKAnimCtl> animControl;
    /// This string set the shared lock and owes its release.
    bool holdsBusy = false;
};

/// The guitar lock: each pluck sends blocks tumbling, and the right tune opens it once the game before it is solved.
class M2_gitaGame : public SequenceLock {
public:
    struct EventName {
        static constexpr const char* OnBtnDown = "OnBtnDown";
    };

    int pushiCount = 10;
    Engine::Ref<Engine::SceneObject> pushPos;
    std::vector<Engine::Ref<Engine::SceneObject>> endPoss;
    /// Templates of the falling blocks.
    std::vector<Engine::Ref<Engine::SceneObject>> blocks;
    std::string preMiniGameID;

    static void Describe(Engine::TypeBuilder<M2_gitaGame>& type);

protected:
    const char* ButtonEvent() const override { return EventName::OnBtnDown; }
    void PlayFailure() override { ShakeLock(); }
    bool AcceptsAnswer() override;
    void OnPressed() override;

private:
    Engine::Task<> PushBlocks();
};

} // namespace Quarrow
