/*
 * Runs a screen's hooks on its view's orders, a hook before its event, and answers whether the
 * screen is open or showed from that view's state.
 */
#include "framework/core/screens/OrlimScreen.h"

#include "framework/core/EventName.h"
#include "framework/core/screens/IUIParam.h"
#include "framework/core/screens/View.h"

namespace OrlimGame {

bool OrlimScreen::IsOpen() const {
    auto owner = _owner.Pin();
    return owner && owner->IsOpen();
}

bool OrlimScreen::IsShowed() const {
    auto owner = _owner.Pin();
    return owner && owner->IsShowed();
}

void OrlimScreen::Internal_Init(const std::shared_ptr<View>& father) {
    _owner = Engine::Ref<View>(father);
}

void OrlimScreen::Internal_Showing(const std::shared_ptr<IUIParam>& param) {
    OnShowing(param);
    DispatchEvent<std::shared_ptr<IUIParam>>(EventName::SHOW, param);
}

void OrlimScreen::Internal_Showed() {
    OnShowed();
    DispatchEvent(EventName::SHOWED);
}

void OrlimScreen::Internal_Closing() {
    // The owner goes before the hook runs, so IsOpen is already false in OnClosing and a window's
    // Close called from there finds no view to close again.
    _owner.Reset();
    OnClosing();
    DispatchEvent(EventName::CLOSE);
}

void OrlimScreen::Internal_Closed() {
    OnClosed();
    DispatchEvent(EventName::CLOSED);
}

void OrlimScreen::Internal_Back() {
    OnBack();
}

} // namespace OrlimGame
