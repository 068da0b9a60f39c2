#pragma once

#include "framework/core/screens/IUIParam.h"
#include "game/interface/windows/WindowBase.h"

#include <functional>
#include <memory>
#include <string>

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

/// What the confirm window asks, and what it runs on confirm.
class ConfirmWindowParam : public OrlimGame::IUIParam {
public:
    /// Text id of the question.
    std::string contentKey;
    std::function<void()> onConfirmAction;
    /// 0 both buttons, 1 the confirm button only, 2 the cancel button only.
    int showType = 0;
};

/// A question with a confirm and a cancel button; a showing runs its confirm action at most once.
class ConfirmWindow : public WindowBase {
public:
    static std::shared_ptr<ConfirmWindow> Instance();

    void OnConfirmBtnClick();
    void OnCancelBtnClick();

protected:
    void OnInitialize() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;

private:
    Engine::Ref<OrlimGame::LocalizationLabel> contentLabel;
    std::function<void()> _onConfirmAction;
    int _showType = 0;
    Engine::Ref<Engine::Button> _confirmBtn;
    Engine::Ref<Engine::Button> _cancelBtn;
    bool _busy = false;
};

} // namespace Quarrow
