#pragma once

#include "engine/core/Ref.h"
#include "game/interface/windows/WindowBase.h"

#include <functional>
#include <memory>

namespace Quarrow {

class AchievementViewLogic;

/// The current chapter's achievements, on a panel that slides in from its start point and back; a touch outside
/// closes it.
class AchievementWindow : public WindowBase {
public:
    static std::shared_ptr<AchievementWindow> Instance();

    void ShowPanel(std::function<void()> action);
    void ClosePanel(std::function<void()> action);

    const std::shared_ptr<AchievementViewLogic>& ViewLogic() const { return _achievementViewLogic; }
    bool CloseIfTouchOutside() const override { return true; }

protected:
    void OnInitialize() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;
    void OnClosing() override;

private:
    void MovePanel(const Engine::Ref<Engine::SceneObject>& to, std::function<void()> action);

    std::shared_ptr<AchievementViewLogic> _achievementViewLogic;
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::SceneObject> _start;
    Engine::Ref<Engine::SceneObject> _end;
};

} // namespace Quarrow
