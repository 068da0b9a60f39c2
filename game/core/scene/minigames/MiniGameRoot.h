#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/EventCenter.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <vector>

namespace Engine {
struct PointerEvent;
}

namespace Quarrow {

class Clickable;
class MiniGame;
class TweenPlayTrigger;

/// The panel that covers a scene while one of its mini-games is played. It closes on a tap of its backdrop, on the
/// back key, and once its game is solved.
class MiniGameRoot : public OrlimGame::BaseObject {
public:
    /// A tap on it hides the panel.
    Engine::Ref<Clickable> background;
    /// From the start of hiding to the panel's switching off, for the hide tween.
    float hideDelay = 0;
    Engine::Ref<TweenPlayTrigger> onShowTweener;
    Engine::Ref<TweenPlayTrigger> onHideTweener;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onShowTriggers;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onHideTriggers;
    bool hideOnAwake = true;
    bool hideOnGameUnlock = true;
    /// From the unlock to the start of hiding, so that the solved state is seen.
    float unlockDelay = 0.5f;
    /// The first game under the child "Game", found when the panel wakes.
    Engine::Ref<MiniGame> miniGame;

    /// The panel's own flag, not its hierarchy's.
    bool IsActive() const;
    /// Opens the panel and gives the back key its hide; nothing while it is open.
    void Show();
    /// Starts closing, open or not.
    void Hide();
    void InternalHide();

    static void Describe(Engine::TypeBuilder<MiniGameRoot>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBackgroundClick(const Engine::PointerEvent& eventData);
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
    bool ListensForUnlock() const;
};

} // namespace Quarrow
