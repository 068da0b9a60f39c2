/*
 * Keeps the open windows in a list, oldest first, and arranges their scene objects and the shared
 * backdrop to match. Open lists the window's view and waits for its template; the view's SHOW and
 * CLOSE events then come back to OnShow and OnClose, which drop their one-time listener, restack
 * through UpdateWindow where needed and post CHANGED. UpdateWindow also picks the window that
 * OnClickModal hands touches to. Closing is asked of the window, which leaves the list when its
 * view posts CLOSE.
 */
#include "framework/core/screens/WindowManager.h"

#include "framework/core/EventName.h"
#include "framework/core/RunState.h"
#include "framework/core/TypeName.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/IUIParam.h"
#include "framework/core/screens/View.h"
#include "framework/core/screens/motions/BaseUIMotion.h"

#include <algorithm>
#include <stdexcept>

namespace OrlimGame {

std::shared_ptr<WindowManager> WindowManager::Create(const Engine::Ref<Engine::SceneObject>& container,
                                                     std::shared_ptr<DarkModal> darkModal) {
    if (!darkModal) {
        throw std::logic_error("a window manager needs its backdrop");
    }
    auto manager = Engine::Make<WindowManager>();
    manager->Init();
    manager->_container = container;
    manager->_darkModal = std::move(darkModal);
    manager->_darkModal->AddListener(EventName::CLICK_MODAL,
                                     EventHandle<>::Bind(manager.get(), &WindowManager::OnClickModal));
    // With no windows yet this fades the backdrop out and switches it off, so _darkModal must be
    // set by now.
    manager->UpdateWindow();
    return manager;
}

void WindowManager::Open(const std::shared_ptr<OrlimWindow>& ui, std::shared_ptr<BaseUIMotion> motion,
                         std::shared_ptr<IUIParam> param) {
    if (!ui || IsOpened(ui)) {
        return;
    }
    auto pin = shared_from_this();
    std::shared_ptr<View> view = GetOrCreateView(ui);
    view->SetContainer(_container);
    view->CleanMotion();
    view->SetMotion(std::move(motion));
    view->AddListener(EventName::SHOW, EventHandle<std::shared_ptr<View>>::Bind(this, &WindowManager::OnShow));
    view->AddListener(EventName::CLOSE, EventHandle<std::shared_ptr<View>>::Bind(this, &WindowManager::OnClose));
    if (std::find(_showWindowList.begin(), _showWindowList.end(), view) == _showWindowList.end()) {
        // Listed before its template has come, so the stacking follows the order of the Open calls
        // and not of the loads.
        _showWindowList.push_back(view);
    }
    std::weak_ptr<WindowManager> manager = std::static_pointer_cast<WindowManager>(shared_from_this());
    std::weak_ptr<View> weakView = view;
    std::weak_ptr<OrlimWindow> weakUi = ui;
    view->ShowWhenLoaded(ui, std::move(param),
                         View::AppearHandle([manager, weakView, weakUi](std::shared_ptr<IUIParam> shown) {
                             auto self = manager.lock();
                             auto target = weakView.lock();
                             auto window = weakUi.lock();
                             if (self && target && window) {
                                 self->Appear(target, window, std::move(shown));
                             }
                         }));
}

void WindowManager::Appear(const std::shared_ptr<View>& view, const std::shared_ptr<OrlimWindow>& ui,
                           std::shared_ptr<IUIParam> param) {
    view->Show(ui, std::move(param));
    // Not being open is not enough: a remembered close without a transition can shut the window
    // again inside Show, and OnClose has then done the clean-up.
    if (!view->IsOpen() && ui->IsTemplateComplete() && !ui->Template() && !ui->IsCreateComplete()) {
        // A window whose template is missing is never shown: it leaves the open windows, or it would take every
        // press of the back key for the rest of the run.
        view->RemoveListener(EventName::SHOW, EventHandle<std::shared_ptr<View>>::Bind(this, &WindowManager::OnShow));
        view->RemoveListener(EventName::CLOSE, EventHandle<std::shared_ptr<View>>::Bind(this, &WindowManager::OnClose));
        std::erase(_showWindowList, view);
    }
}

void WindowManager::Close(const std::shared_ptr<OrlimWindow>& ui, bool useEffect) {
    if (IsOpened(ui)) {
        ui->Close(useEffect);
    }
}

void WindowManager::CloseAll(bool useEffect) {
    // A close can make OnClose erase from _showWindowList, which would break a loop over the list
    // itself.
    std::vector<std::shared_ptr<View>> open = _showWindowList;
    for (const auto& view : open) {
        // A window still waiting for its template only remembers the close, and closes once its show starts.
        if (auto window = std::dynamic_pointer_cast<OrlimWindow>(view->UI())) {
            Close(window, useEffect);
        }
    }
}

bool WindowManager::IsOpened(const std::shared_ptr<OrlimWindow>& ui) const {
    return ui && std::any_of(_showWindowList.begin(), _showWindowList.end(),
                             [&](const std::shared_ptr<View>& view) { return view->UI() == ui; });
}

bool WindowManager::IsOpened(const std::type_info& type) const {
    const std::string name = SimpleTypeName(type);
    return std::any_of(_showWindowList.begin(), _showWindowList.end(), [&](const std::shared_ptr<View>& view) {
        const OrlimScreen* screen = view->UI().get();
        return screen && SimpleTypeName(typeid(*screen)) == name;
    });
}

bool WindowManager::IsTopWindow(const std::shared_ptr<OrlimWindow>& ui) const {
    return ui && TopWindow() == ui;
}

std::shared_ptr<OrlimScreen> WindowManager::TopWindow() const {
    return _showWindowList.empty() ? nullptr : _showWindowList.back()->UI();
}

std::string WindowManager::TopWindowName() const {
    std::shared_ptr<OrlimScreen> top = TopWindow();
    if (!top) {
        return {};
    }
    const OrlimScreen& screen = *top;
    return SimpleTypeName(typeid(screen));
}

void WindowManager::UpdateWindow() {
    _modalWindow.reset();
    int foundIndex = -1;
    float foundAlpha = -1;
    for (int index = static_cast<int>(_showWindowList.size()) - 1; index >= 0; --index) {
        auto window = std::dynamic_pointer_cast<OrlimWindow>(_showWindowList[index]->UI());
        // A window without its scene object yet has nothing to place; its own SHOW brings the
        // restack.
        if (!window || !window->IsCreateComplete()) {
            continue;
        }
        if (!_modalWindow && window->IsModal()) {
            foundAlpha = window->ModalAlpha();
            _modalWindow = window;
            foundIndex = index;
        }
        // Each moved to the front while walking down from the newest leaves them in opening order.
        window->SetDepth(0);
    }
    // With A modal, B modal and C not, opened in that order and all created, the walk picks B at
    // index 1 and leaves A, B, C; the backdrop goes last, then to index 1, giving A, backdrop, B,
    // C.
    if (_modalWindow) {
        _darkModal->SetAsLastSibling();
        _darkModal->SetDepth(foundIndex);
        ShowDarkModal(foundAlpha);
    } else {
        HideDarkModal();
    }
}

void WindowManager::OnShow(std::shared_ptr<View> view) {
    view->RemoveListener(EventName::SHOW, EventHandle<std::shared_ptr<View>>::Bind(this, &WindowManager::OnShow));
    // Show creates the scene object before posting SHOW, so the window can be placed now.
    UpdateWindow();
    NotifyChanged();
}

void WindowManager::OnClose(std::shared_ptr<View> view) {
    view->RemoveListener(EventName::CLOSE, EventHandle<std::shared_ptr<View>>::Bind(this, &WindowManager::OnClose));
    // Erased first, or UpdateWindow could pick the closing window again; a closing transition
    // still plays after this.
    std::erase(_showWindowList, view);
    auto window = std::dynamic_pointer_cast<OrlimWindow>(view->UI());
    // A non-modal window leaving does not change which modal one is top-most, so the backdrop can
    // stay.
    if (window && window->IsModal()) {
        UpdateWindow();
    }
    NotifyChanged();
}

void WindowManager::OnClickModal() {
    // The copy keeps the window alive, since closing it can run UpdateWindow, which resets
    // _modalWindow during the call.
    if (auto window = _modalWindow) {
        window->Internal_ClickModal();
    }
}

void WindowManager::NotifyChanged() {
    DispatchEvent(EventName::CHANGED);
}

void WindowManager::ShowDarkModal(float alpha) {
    // Cleared before it is switched on, so an old opacity does not flash up; the fade then runs
    // from 0 to, for example, 0.6 in darkModalFade.
    _darkModal->SetAlpha(0);
    _darkModal->SetActive(true);
    // This also stops a fade-out still running, whose end would switch the backdrop off.
    _darkModal->SetAlpha(alpha, darkModalFade, {});
}

void WindowManager::HideDarkModal() {
    // The backdrop stays active until the fade ends; after UpdateWindow, touches meanwhile find
    // _modalWindow empty and do nothing.
    _darkModal->SetAlpha(0, darkModalFade, Engine::Delegate<void()>::Bind(this, &WindowManager::OnDarkModalHidden));
}

void WindowManager::OnDarkModalHidden() {
    _darkModal->SetActive(false);
}

const std::shared_ptr<WindowManager>& Visitor::Window() {
    return RunState::Of().Slot<WindowManager>();
}

void Visitor::SetWindow(std::shared_ptr<WindowManager> value) {
    RunState::Of().Slot<WindowManager>() = std::move(value);
}

} // namespace OrlimGame
