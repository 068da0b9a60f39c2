/*
 * Keeps one current view and swaps it on request. ChangeView starts closing the old view and,
 * without waiting for that to end, prepares the new one and hands ShowWhenLoaded a handle that
 * leads through AppearView to View::Show. The queries read the screen out of _currentView.
 */
#include "framework/core/screens/ViewManager.h"

#include "framework/core/EventName.h"
#include "framework/core/RunState.h"
#include "framework/core/TypeName.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/IUIParam.h"
#include "framework/core/screens/View.h"
#include "framework/core/screens/motions/BaseUIMotion.h"

namespace OrlimGame {

std::shared_ptr<ViewManager> ViewManager::Create(const Engine::Ref<Engine::SceneObject>& container) {
    auto manager = Engine::Make<ViewManager>();
    manager->Init();
    manager->_container = container;
    return manager;
}

void ViewManager::ChangeView(const std::shared_ptr<OrlimView>& ui, std::shared_ptr<BaseUIMotion> motion,
                             std::shared_ptr<IUIParam> param) {
    if (!ui) {
        return;
    }
    auto pin = shared_from_this();
    if (_currentView) {
        _currentView->Close(true);
    }
    std::shared_ptr<View> view = GetOrCreateView(ui);
    view->SetContainer(_container);
    view->CleanMotion();
    view->SetMotion(std::move(motion));
    // Set before the show, which may run at once and whose hooks may ask for the current view.
    _currentView = view;
    // The references are weak because the view stores this handle while it waits: a strong one to
    // the view would make it keep itself alive.
    std::weak_ptr<ViewManager> manager = std::static_pointer_cast<ViewManager>(shared_from_this());
    std::weak_ptr<View> weakView = view;
    std::weak_ptr<OrlimView> weakUi = ui;
    view->ShowWhenLoaded(ui, std::move(param),
                         View::AppearHandle([manager, weakView, weakUi](std::shared_ptr<IUIParam> shown) {
                             auto self = manager.lock();
                             auto target = weakView.lock();
                             auto screen = weakUi.lock();
                             if (self && target && screen) {
                                 self->AppearView(target, screen, std::move(shown));
                             }
                         }));
    // Posted even when the new view still waits for its template, so a listener cannot count on it
    // being shown.
    DispatchEvent(EventName::CHANGED);
}

void ViewManager::AppearView(const std::shared_ptr<View>& view, const std::shared_ptr<OrlimView>& ui,
                             std::shared_ptr<IUIParam> param) {
    view->Show(ui, std::move(param));
}

std::shared_ptr<OrlimView> ViewManager::CurrentView() const {
    // A destroyed view has no screen left, so this then gives null.
    return _currentView ? std::dynamic_pointer_cast<OrlimView>(_currentView->UI()) : nullptr;
}

bool ViewManager::IsCurrentView(const std::shared_ptr<OrlimView>& ui) const {
    std::shared_ptr<OrlimView> current = CurrentView();
    return current && current == ui;
}

bool ViewManager::IsCurrentView(const std::type_info& type) const {
    std::shared_ptr<OrlimView> current = CurrentView();
    if (!current) {
        return false;
    }
    const OrlimView& screen = *current;
    // Taking typeid of the reference gives the screen's real class, so a base class such as
    // OrlimView does not match a derived screen.
    return SimpleTypeName(typeid(screen)) == SimpleTypeName(type);
}

std::string ViewManager::CurrentViewSpecialKey() const {
    std::shared_ptr<OrlimView> current = CurrentView();
    return current ? current->specialKey : std::string();
}

// The reference is to the slot itself, so a later SetView changes what it shows.
const std::shared_ptr<ViewManager>& Visitor::View() {
    return RunState::Of().Slot<ViewManager>();
}

void Visitor::SetView(std::shared_ptr<ViewManager> value) {
    RunState::Of().Slot<ViewManager>() = std::move(value);
}

} // namespace OrlimGame
