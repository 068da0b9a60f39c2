#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/content/minigames/tap/SequenceLock.h"

#include <memory>

namespace Engine {
class Skeleton;
}
namespace OrlimGame {
class SKAnimCtl;
}

namespace Quarrow {

/// A pipe of the organ door: a click plays its clip and posts its number.
class D15_Btn : public ClickableGameItem {
public:
    Engine::Ref<Engine::Skeleton> skAnim;
    std::string animName;
    int number = 0;

    static void Describe(Engine::TypeBuilder<D15_Btn>& type);

protected:
    void OnStart() override;
    void OnClicked() override;

private:
    std::shared_ptr<OrlimGame::SKAnimCtl> _ctl;
};

/// The organ door's tune lock; a wrong tune plays the door's wrong clip.
class D15_Game : public SequenceLock {
public:
    struct EventName {
        static constexpr const char* OnBtnDown = "D15_Game_OnBtnDown";
    };

    Engine::Ref<Engine::Skeleton> skAnim;

    /// Plays the door's opening clip, then checks; for the scene's bindings.
    void PlayAnime();

    static void Describe(Engine::TypeBuilder<D15_Game>& type);

protected:
    const char* ButtonEvent() const override { return EventName::OnBtnDown; }
    void PlayFailure() override;
    void OnAwake() override;

private:
    Engine::Task<> OpenDoor();

    std::shared_ptr<OrlimGame::SKAnimCtl> _ctl;
};

} // namespace Quarrow
