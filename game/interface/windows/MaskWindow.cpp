/*
 * Fetches the one mask window by its UI path and logs when it opens and closes.
 */
#include "game/interface/windows/MaskWindow.h"

#include "engine/core/Log.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"

namespace Quarrow {

std::shared_ptr<MaskWindow> MaskWindow::Instance() {
    return OrlimGame::Visitor::Logic()->Singleton<MaskWindow>("UI/MaskWindow", false, {});
}

void MaskWindow::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    WindowBase::OnShowing(param);
    Engine::Log::Info("打开 MaskWindow");
    // Cleared after the base call, so it holds whatever WindowBase::OnShowing did with it.
    isModal = false;
}

void MaskWindow::OnClosed() {
    WindowBase::OnClosed();
    Engine::Log::Info("关闭 MaskWindow");
}

} // namespace Quarrow
