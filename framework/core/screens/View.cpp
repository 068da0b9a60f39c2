/*
 * Takes one screen through load, show, close and destroy. ShowWhenLoaded calls its handle now or
 * once the template load ends, and that handle is expected to lead to Show. Show and Close play
 * the transition and end in ShowComplete or CloseComplete, directly when there is none. _isShow
 * decides whether a close runs now or is remembered in _isAbort. Hooks and events run outside code
 * that may destroy the view, so the steps pin it, and Show and Close check IsDestroyed after
 * posting.
 */
#include "framework/core/screens/View.h"

#include "framework/core/EventName.h"
#include "framework/core/EventProcess.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/screens/IUIParam.h"
#include "framework/core/screens/OrlimScreen.h"
#include "framework/core/screens/motions/BaseUIMotion.h"

#include <utility>

namespace OrlimGame {

void View::Show(std::shared_ptr<OrlimScreen> ui, std::shared_ptr<IUIParam> param) {
    if (IsDestroyed() || !ui) {
        return;
    }
    auto pin = Self();
    _ui = std::move(ui);
    _uiParam = std::move(param);
    if (!_ui->IsCreateComplete() && !_ui->Template()) {
        // A template that is missing was already reported by its load: there is nothing to show.
        return;
    }
    // Set before the hooks, so a Close called from OnShowing or a SHOW listener acts at once
    // instead of being remembered.
    _isShow = true;
    _isShowed = false;
    if (!_ui->IsCreateComplete()) {
        Visitor::Logic()->CreateAsset(_ui, _ui->Template(), _container);
    }
    _ui->SetActive(true);
    _ui->Internal_Showing(_uiParam);
    DispatchEvent<std::shared_ptr<View>>(EventName::SHOW, pin);
    if (IsDestroyed()) {
        return;
    }
    if (_motion) {
        // A closing transition still running is cut here, or its end would switch off the screen
        // just shown.
        if (_motion->IsRunning()) {
            CleanMotion();
        }
        _motion->SetAsset(_ui);
        _motion->AddListener(EventName::COMPLETE, EventHandle<>::Bind(this, &View::ShowComplete));
        _motion->Play(true);
    } else {
        ShowComplete();
    }
    if (_isAbort) {
        _isAbort = false;
        Close(_useEffectWhenClose);
    }
}

void View::ShowComplete() {
    auto pin = Self();
    if (_motion) {
        // The same motion plays the close, whose COMPLETE must not run ShowComplete again.
        _motion->RemoveListener(EventName::COMPLETE, EventHandle<>::Bind(this, &View::ShowComplete));
    }
    _isShowed = true;
    _ui->Internal_Showed();
    DispatchEvent<std::shared_ptr<View>>(EventName::SHOWED, pin);
}

void View::Close(bool useEffect) {
    if (IsDestroyed()) {
        return;
    }
    if (!_isShow) {
        _isAbort = true;
        _useEffectWhenClose = useEffect;
        return;
    }
    auto pin = Self();
    _ui->Internal_Closing();
    DispatchEvent<std::shared_ptr<View>>(EventName::CLOSE, pin);
    if (IsDestroyed()) {
        return;
    }
    if (useEffect && _motion) {
        if (_motion->IsRunning()) {
            CleanMotion();
        }
        _motion->SetAsset(_ui);
        _motion->AddListener(EventName::COMPLETE, EventHandle<>::Bind(this, &View::CloseComplete));
        _motion->Play(false);
    } else {
        CloseComplete();
    }
}

void View::CloseComplete() {
    auto pin = Self();
    if (_motion) {
        _motion->RemoveListener(EventName::COMPLETE, EventHandle<>::Bind(this, &View::CloseComplete));
    }
    _isShow = false;
    _isShowed = false;
    // A CLOSED listener may destroy the view, which empties _ui, so the rest works on a copy.
    std::shared_ptr<OrlimScreen> ui = _ui;
    ui->SetActive(false);
    ui->Internal_Closed();
    DispatchEvent<std::shared_ptr<View>>(EventName::CLOSED, pin);
    if (!ui->IsCache()) {
        Destroy();
    }
}

void View::Bind(const std::shared_ptr<OrlimScreen>& ui) {
    _ui = ui;
    if (ui) {
        // Internal_Closing clears this link, so a screen to be shown again needs another Bind for
        // its own IsOpen and Close to work.
        ui->Internal_Init(Self());
    }
}

void View::SetMotion(std::shared_ptr<BaseUIMotion> motion) {
    CleanMotion();
    _motion = std::move(motion);
}

void View::CleanMotion() {
    if (!_motion) {
        return;
    }
    auto motion = _motion;
    // Both handlers go before Finish, so a transition cut short posts neither SHOWED nor CLOSED.
    motion->RemoveListener(EventName::COMPLETE, EventHandle<>::Bind(this, &View::ShowComplete));
    motion->RemoveListener(EventName::COMPLETE, EventHandle<>::Bind(this, &View::CloseComplete));
    if (motion->IsRunning()) {
        motion->Finish();
    }
}

void View::ShowWhenLoaded(const std::shared_ptr<OrlimScreen>& ui, std::shared_ptr<IUIParam> param,
                          AppearHandle appear) {
    if (_loadWait) {
        _waitParam = std::move(param);
        _appear = std::move(appear);
        _isAbort = false;
        return;
    }
    if (ui->IsTemplateComplete() || ui->IsCreateComplete()) {
        appear(std::move(param));
        return;
    }
    _waitParam = std::move(param);
    _appear = std::move(appear);
    _loadWait = EventProcess<>::Create(*ui, EventName::UI_LOAD_COMPLETE,
                                       EventHandle<>::Bind(this, &View::OnTemplateLoaded), true);
}

void View::OnTemplateLoaded() {
    auto pin = Self();
    _loadWait.reset();
    // Both are moved out first, because the call may destroy the view or start a new wait.
    AppearHandle appear = std::move(_appear);
    std::shared_ptr<IUIParam> param = std::move(_waitParam);
    if (appear) {
        appear(std::move(param));
    }
}

void View::Destroy() {
    if (IsDestroyed()) {
        return;
    }
    auto pin = Self();
    CleanMotion();
    // From here a nested Destroy returns at once; the exchanges below empty each field before its
    // call for the same reason.
    MarkDestroyed();
    RemoveAllEvent();
    if (auto wait = std::exchange(_loadWait, nullptr)) {
        wait->Destroy();
    }
    _appear = {};
    _waitParam.reset();
    _uiParam.reset();
    _container.Reset();
    _motion.reset();
    _isShow = false;
    _isShowed = false;
    if (auto ui = std::exchange(_ui, nullptr)) {
        ui->Destroy();
    }
    // The handle comes last, when the view is already empty, and the pin keeps the view alive
    // while its manager drops it.
    if (auto handle = std::exchange(_destroyHandle, {})) {
        handle(*this);
    }
}

} // namespace OrlimGame
