/*
 * Plays a click animation at the screen position carried by the parameter and closes the window
 * when the animation ends. The parts and the controller are fetched at initialisation; a showing
 * then only moves the animation and starts it.
 */
#include "game/interface/windows/PropUseEffectHandleWindow.h"

#include "engine/core/Log.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/core/flow/GameArgs.h"

namespace Quarrow {

using OrlimGame::Visitor;

// These flags say the same as the IsModal and CloseIfTouchOutside overrides, so a change to one
// belongs in the other too.
PropUseEffectHandleWindow::PropUseEffectHandleWindow() {
    isModal = false;
    closeIfTouchOutside = false;
}

std::shared_ptr<PropUseEffectHandleWindow> PropUseEffectHandleWindow::Instance() {
    return Visitor::Logic()->Singleton<PropUseEffectHandleWindow>("UI/PropUseEffectHandleWindow", false, {});
}

void PropUseEffectHandleWindow::OnInitialize() {
    WindowBase::OnInitialize();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        _graphic = parts->Get<Engine::CanvasSkeleton>("clickAnim");
        _transform = parts->Get<Engine::RectTransform>("clickAnim");
    }
    // The controller is built on the skeleton, so without a clickAnim entry it stays empty, which
    // PlayEffect checks for.
    if (_graphic) {
        _ctl = OrlimGame::SkGraphicCtl::Create(_graphic);
    }
}

void PropUseEffectHandleWindow::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    WindowBase::OnShowing(param);
    if (auto args = std::dynamic_pointer_cast<PropUseEffectHandleArgs>(param)) {
        PlayEffect(args->screenPos);
    } else {
        Engine::Log::Error("the use effect was opened without its parameter");
    }
}

void PropUseEffectHandleWindow::PlayEffect(glm::vec2 screenPos) {
    if (_transform) {
        _transform->SetAnchoredPosition(screenPos);
    }
    if (_ctl) {
        // The callback holds no pointer to this window; it asks for the instance again when it
        // runs.
        _ctl->SetAnimation(0, "click", false, [] { Visitor::Window()->Close(Instance(), true); });
    }
}

} // namespace Quarrow
