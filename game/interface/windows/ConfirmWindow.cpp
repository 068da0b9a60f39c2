/*
 * Asks a question and answers through a callback. Each showing takes the action, the text and the
 * choice of buttons from its parameter and resets what the last showing left, since the window is
 * a singleton. Confirm runs the action and then goes back; cancel only goes back.
 */
#include "game/interface/windows/ConfirmWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/data/localization/LocalizationLabel.h"

namespace Quarrow {

std::shared_ptr<ConfirmWindow> ConfirmWindow::Instance() {
    return OrlimGame::Visitor::Logic()->Singleton<ConfirmWindow>("UI/ConfirmWindow", false, {});
}

void ConfirmWindow::OnInitialize() {
    WindowBase::OnInitialize();
    auto collector = GetComponent<OrlimGame::ReferenceCollector>();
    _confirmBtn = AddClickListener(collector, "confirmBtn", [this] { OnConfirmBtnClick(); });
    _cancelBtn = AddClickListener(collector, "cancelBtn", [this] { OnCancelBtnClick(); });
    contentLabel = collector ? collector->Get<OrlimGame::LocalizationLabel>("contentTxt")
                             : Engine::Ref<OrlimGame::LocalizationLabel>();
}

void ConfirmWindow::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    WindowBase::OnShowing(param);
    // A missing parameter, or one of another type, gives no action and both buttons.
    auto confirm = std::dynamic_pointer_cast<ConfirmWindowParam>(param);
    _onConfirmAction = confirm ? confirm->onConfirmAction : nullptr;
    _showType = confirm ? confirm->showType : 0;
    if (contentLabel) {
        contentLabel->ChangeLocalization(confirm ? confirm->contentKey : std::string());
    }
    // Both come back on first, because an earlier showing may have hidden one: after a type 2, a
    // type 0 would otherwise still lack its confirm button.
    for (const auto& button : {_confirmBtn, _cancelBtn}) {
        if (button) {
            button->Owner().SetActive(true);
        }
    }
    if (_showType == 2 && _confirmBtn) {
        _confirmBtn->Owner().SetActive(false);
    } else if (_showType == 1 && _cancelBtn) {
        _cancelBtn->Owner().SetActive(false);
    }
    // Lets clicks in again; a click sets it, so further clicks on the same showing do nothing.
    _busy = false;
}

void ConfirmWindow::OnConfirmBtnClick() {
    if (_busy) {
        return;
    }
    // Forgotten before it runs, so an action that reopens the window keeps the new one.
    auto action = std::move(_onConfirmAction);
    _onConfirmAction = nullptr;
    if (action) {
        action();
    }
    OnBack();
    _busy = true;
}

void ConfirmWindow::OnCancelBtnClick() {
    if (_busy) {
        return;
    }
    OnBack();
    _busy = true;
}

} // namespace Quarrow
