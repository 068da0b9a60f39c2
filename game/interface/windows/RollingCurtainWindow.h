#pragma once

#include "game/core/utility/AsyncTaskExt.h"
#include "game/interface/windows/WindowBase.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Label;
class RectTransform;
} // namespace Engine

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

/// The chapter's ending screen: its title and a back-to-menu prompt fade in, then a touch anywhere darkens the
/// screen and returns to the menu. No backdrop, and no closing by a touch outside.
class RollingCurtainWindow : public WindowBase {
public:
    static std::shared_ptr<RollingCurtainWindow> Instance();

    bool IsModal() const override { return false; }
    bool CloseIfTouchOutside() const override { return false; }

    void StartRolling();
    void StopRolling();
    /// The curtain one window height below its rest.
    void ResetCurtainPosition();
    void OnClickBackground();

protected:
    void OnInitialize() override;
    void OnShowed() override;
    void OnClosed() override;
    /// The back key does what a touch does once touches are taken, and nothing before.
    void OnBack() override;

private:
    void BackToMenu();

    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::RectTransform> _rollingCurtain;
    Engine::Ref<Engine::Button> _backGround;
    CancellationToken _rollingCTS;
    Engine::Ref<OrlimGame::LocalizationLabel> gameOverTitle;
    Engine::Ref<Engine::CanvasGroup> _bgFrame;
    Engine::Ref<Engine::CanvasGroup> backMenuViewBtn;
    Engine::Ref<Engine::Label> text;
};

} // namespace Quarrow
