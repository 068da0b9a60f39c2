/*
 * Implements screens, pop-up windows, their shared backdrop and the static controller that joins
 * them. Opening a window by name finds it in the cache or builds it from a template, then shows
 * it; the screen's own showing, closing and closed events come back to the controller, which
 * updates the list of open windows from them. Each change of that list sets the current name,
 * tells the listeners and then moves or hides the backdrop. A touch on the backdrop travels the
 * other way, to the window it is bound to. Internal_Init must run first, since it subscribes to
 * those events.
 */
#pragma once

// The definitions of the window kit, included only by the file of each kit that instantiates it for its family.
// A family names its backdrop's template and says how its controller differs:
//   darkModalTemplate        the backdrop's template
//   warnsWhenNotInitialised  log a warning when the controller is used before its start
//   setsAlphaOnlyWhenChanged write the backdrop's alpha only when it differs

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "services/compliance/ui/KitControl.h"

#include <algorithm>

namespace OrlimGame::WindowKit {

namespace Detail {

// An empty reference is ignored, so callers may pass one that has already gone.
inline void Destroy(const Engine::Ref<Engine::SceneObject>& object) {
    if (object) {
        Engine::Application::Current()->GetWorld().Destroy(object);
    }
}

} // namespace Detail

// Screen.

template <typename Family>
void Screen<Family>::Describe(Engine::TypeBuilder<Screen>& type) {
    type.template Base<KitObject<Family>>()
        .Field("target", &Screen::target)
        .Field("donotCache", &Screen::donotCache)
        .Field("screenName", &Screen::screenName)
        .Method("OpenScreen", &Screen::OpenScreen)
        .Method("CloseScreen", &Screen::CloseScreen)
        .Method("SetClose", &Screen::SetClose)
        .Method("BackScreen", &Screen::BackScreen);
}

// Window.

template <typename Family>
int Window<Family>::Depth() const {
    return Engine::RectTransform::Of(this->Owner()) ? this->Owner().SiblingIndex() : 0;
}

// The index counts all children of the layer, and the backdrop is one of them whenever it shares
// the window's parent. Without an interface rectangle the call does nothing.
template <typename Family>
void Window<Family>::SetDepth(int depth) {
    if (Engine::RectTransform::Of(this->Owner())) {
        this->Owner().SetSiblingIndex(depth);
    }
}

template <typename Family>
void Window<Family>::SetTopDepth() {
    this->Owner().SetAsLastSibling();
}

template <typename Family>
void Window<Family>::SetBottomDepth() {
    this->Owner().SetSiblingIndex(0);
}

// Compares by identity with the controller's current window, so a modal window that has a newer
// non-modal one open after it ignores the touch although the backdrop still lies beneath it.
template <typename Family>
void Window<Family>::ClickDarkModal() {
    if (GUIControl<Family>::CurrentWindow().TryGet() == this) {
        OnClickModalHandle();
    }
}

// An override that doesn't call this one keeps the window open on a back key.
template <typename Family>
void Window<Family>::OnBackScreenHandle() {
    Screen<Family>::OnBackScreenHandle();
    this->CloseScreen();
}

template <typename Family>
void Window<Family>::Describe(Engine::TypeBuilder<Window>& type) {
    type.template Base<Screen<Family>>()
        .Field("child", &Window::child)
        .Field("modal", &Window::modal)
        .Field("modalAlpha", &Window::modalAlpha)
        .Method("SetTopDepth", &Window::SetTopDepth)
        .Method("SetBottomDepth", &Window::SetBottomDepth)
        .Method("ClickDarkModal", &Window::ClickDarkModal);
}

// Backdrop.

template <typename Family>
void DarkModal<Family>::Show(Window<Family>& window) {
    bindWindow = Engine::Ref<Window<Family>>(&window);
    Engine::SceneObject& self = this->Owner();
    self.SetActive(true);
    Engine::Ref<Engine::SceneObject> parent = window.Owner().Parent();
    if (self.Parent().TryGet() != parent.TryGet()) {
        self.SetParent(parent, false);
    }
    // Last first, so that the window's index is read with the backdrop out of the way below it.
    self.SetAsLastSibling();
    // With children [backdrop, A, B] and B to be shown, the step above gives [A, B, backdrop], so
    // B reads 1 and the backdrop moves to 1: [A, backdrop, B]. Read before that step, B's index
    // would be 2 and the backdrop would end up above it.
    _currentDepth = window.Owner().SiblingIndex();
    self.SetSiblingIndex(_currentDepth);
    if (auto image = darkImage.TryGet()) {
        Engine::Color color = image->GetColor();
        // The comparison is skipped when the family's flag is false, and the colour is then
        // written every time. Only the alpha changes; the template's tint stays.
        if (!Family::setsAlphaOnlyWhenChanged || color.a != window.modalAlpha) {
            image->SetColor(color.WithAlpha(window.modalAlpha));
        }
    }
}

// Dropping the binding along with hiding means a late click finds no window to pass on to.
template <typename Family>
void DarkModal<Family>::Close() {
    bindWindow.Reset();
    this->Owner().SetActive(false);
}

template <typename Family>
void DarkModal<Family>::OnClickDarkModal() {
    if (auto window = bindWindow.TryGet()) {
        window->ClickDarkModal();
    }
}

template <typename Family>
void DarkModal<Family>::Describe(Engine::TypeBuilder<DarkModal>& type) {
    type.template Base<KitObject<Family>>()
        .Field("darkImage", &DarkModal::darkImage)
        .Method("OnClickDarkModal", &DarkModal::OnClickDarkModal);
}

// Controller.

template <typename Family>
void GUIControl<Family>::Internal_Init(const Engine::Ref<Engine::SceneObject>& windowLayerParent) {
    State& state = Current();
    // A second call is ignored, even with another parent. Without this the handlers below would be
    // subscribed twice.
    if (state._isInit) {
        return;
    }
    state._isInit = true;
    state._windowLayerParent = windowLayerParent;
    using Handle = typename Screen<Family>::ScreenHandle;
    Screen<Family>::On_ShowingHandle().Add(Handle([](Screen<Family>& screen) { OnScreenShowing(screen); }));
    Screen<Family>::On_ClosingHandle().Add(Handle([](Screen<Family>& screen) { OnScreenClosing(screen); }));
    Screen<Family>::On_ClosedHandle().Add(Handle([](Screen<Family>& screen) { OnScreenClosed(screen); }));
    Screen<Family>::On_ShowedHandle().Add(Handle([](Screen<Family>&) {}));
    state.darkModal = CreateDarkModal(windowLayerParent);
    // No window is listed yet, so this hides the new backdrop.
    UpdateDarkModal();
}

// On failure it returns an empty reference. UpdateDarkModal then returns early, so windows still
// open, only without a backdrop.
template <typename Family>
Engine::Ref<DarkModal<Family>> GUIControl<Family>::CreateDarkModal(const Engine::Ref<Engine::SceneObject>& parent) {
    const std::string path(Family::darkModalTemplate);
    Engine::Ref<Engine::SceneObject> object = LoadInstanceTemplate(path, parent);
    if (!object) {
        Engine::Log::Error("未找到预制:{}", path);
        return {};
    }
    object->SetName("DarkModal");
    ResetRectTransformOffset(*object);
    auto backdrop = object->GetComponent<DarkModalType>();
    if (!backdrop) {
        Engine::Log::Error("{} has no backdrop component", path);
    }
    return backdrop;
}

template <typename Family>
bool GUIControl<Family>::CheckInit() {
    if (Current()._isInit) {
        return true;
    }
    // Decided at compile time for each family; where it is on, every early use logs the warning,
    // not just the first.
    if constexpr (Family::warnsWhenNotInitialised) {
        Engine::Log::Warning("The anti addiction system is not initialized");
    }
    return false;
}

// A repeated name is logged and its new configuration dropped, because emplace leaves an existing
// key untouched.
template <typename Family>
void GUIControl<Family>::RegisterWindow(const ScreenCacheCfg& cfg) {
    auto [at, added] = Current().cacheWindowCfgs.emplace(cfg.screenName, cfg);
    if (!added) {
        Engine::Log::Error("重复注册ScreenName：{}", cfg.screenName);
    }
}

template <typename Family>
std::optional<ScreenCacheCfg> GUIControl<Family>::GetWindowCfg(const std::string& name) {
    auto& cfgs = Current().cacheWindowCfgs;
    auto found = cfgs.find(name);
    if (found == cfgs.end()) {
        return std::nullopt;
    }
    return found->second;
}

template <typename Family>
Engine::Ref<Window<Family>> GUIControl<Family>::GetWindow(const std::string& name) {
    if (!CheckInit()) {
        return {};
    }
    State& state = Current();
    if (auto cached = state.cacheWindows.find(name); cached != state.cacheWindows.end()) {
        // The cache doesn't keep the window alive: an entry may refer to an object that has since
        // been destroyed, so it is tested before use.
        if (cached->second) {
            return cached->second;
        }
        // Destroyed by someone else, with its layer perhaps: made again.
        state.cacheWindows.erase(cached);
    }
    // A window needs no registration. One registered as "Tips" with resourceName "TipsSmall" loads
    // "Windows/TipsSmall"; an unregistered "Tips", or one with an empty resourceName, loads
    // "Windows/Tips".
    std::optional<ScreenCacheCfg> cfg = GetWindowCfg(name);
    const std::string path = "Windows/" + (cfg && !cfg->resourceName.empty() ? cfg->resourceName : name);
    Engine::Ref<Engine::SceneObject> object = LoadInstanceTemplate(path, state._windowLayerParent);
    if (!object) {
        Engine::Log::Error("未找到预制:{}", path);
        return {};
    }
    ResetRectTransformOffset(*object);
    auto window = object->GetComponent<WindowType>();
    if (!window) {
        Engine::Log::Error("{}预制未添加OrlimWindow脚本!", name);
        // The instance already hangs under the window layer, so it is removed rather than left
        // there with no entry in the cache.
        Detail::Destroy(object);
        return {};
    }
    // The name must equal the cache key: the event handlers know a window only by its screenName
    // and use it for the open list and for cleaning.
    window->screenName = name;
    state.cacheWindows[name] = window;
    return window;
}

template <typename Family>
void GUIControl<Family>::OpenWindow(const std::string& name, bool closeCurrent, const ScreenArgs& args) {
    if (!CheckInit()) {
        return;
    }
    if (closeCurrent) {
        CloseCurrentWindow();
    }
    ChangeWindow(name, true, args);
}

// With nothing open the current name is empty, and ChangeWindow returns without doing anything.
template <typename Family>
void GUIControl<Family>::CloseCurrentWindow() {
    CloseWindow(Current().currentWindowName);
}

template <typename Family>
void GUIControl<Family>::ChangeWindow(const std::string& name, bool show, const ScreenArgs& args) {
    if (!CheckInit() || name.empty()) {
        return;
    }
    Engine::Ref<WindowType> window = GetWindow(name);
    if (!window) {
        return;
    }
    if (show) {
        window->Owner().SetAsLastSibling();
        // A window that is already open is only raised; the new arguments don't reach it.
        if (!window->IsOpened()) {
            window->ShowScreen(args);
        }
    } else {
        window->CloseScreen();
    }
}

template <typename Family>
void GUIControl<Family>::OpenOrCloseWindow(const std::string& name) {
    ChangeWindow(name, !IsWindowShow(name), {});
}

template <typename Family>
void GUIControl<Family>::CloseAllWindows() {
    // A copy, because closing a window erases its name from the original list during the loop.
    const std::vector<std::string> open = Current().showWindowList;
    for (const std::string& name : open) {
        CloseWindow(name);
    }
}

template <typename Family>
void GUIControl<Family>::CleanWindow(const std::string& name) {
    auto& cache = Current().cacheWindows;
    auto found = cache.find(name);
    if (found == cache.end()) {
        return;
    }
    Engine::Ref<WindowType> window = found->second;
    // Out of the cache before the object is destroyed, so a later GetWindow builds a new one.
    cache.erase(found);
    if (window) {
        Detail::Destroy(window->OwnerRef());
    }
}

template <typename Family>
void GUIControl<Family>::CleanUICache() {
    State& state = Current();
    // Names are gathered first because CleanWindow erases from the map being walked.
    std::vector<std::string> closed;
    for (const auto& [name, window] : state.cacheWindows) {
        bool open = std::ranges::find(state.showWindowList, name) != state.showWindowList.end();
        // Both tests matter: a window leaves the open list when it starts to close, but it may be
        // destroyed only once it reports itself closed.
        if (!open && window && window->IsClosed()) {
            closed.push_back(name);
        }
    }
    for (const std::string& name : closed) {
        CleanWindow(name);
    }
}

template <typename Family>
bool GUIControl<Family>::IsWindowShow(const std::string& name) {
    const auto& open = Current().showWindowList;
    return std::ranges::find(open, name) != open.end();
}

template <typename Family>
bool GUIControl<Family>::IsCurrentWindow(const std::string& name) {
    return Current().currentWindowName == name;
}

template <typename Family>
std::string GUIControl<Family>::CurrentWindowName() {
    return Current().currentWindowName;
}

template <typename Family>
Engine::Ref<Window<Family>> GUIControl<Family>::CurrentWindow() {
    // Looks in the cache alone, so a current name without an entry there gives an empty reference.
    State& state = Current();
    auto found = state.cacheWindows.find(state.currentWindowName);
    return found == state.cacheWindows.end() ? Engine::Ref<WindowType>() : found->second;
}

template <typename Family>
std::vector<std::string> GUIControl<Family>::CurrentWindowList() {
    return Current().showWindowList;
}

template <typename Family>
Engine::Chain<>& GUIControl<Family>::On_WindowChangeHandle() {
    return Current().On_WindowChangeHandle;
}

template <typename Family>
Engine::Ref<DarkModal<Family>> GUIControl<Family>::Backdrop() {
    return Current().darkModal;
}

template <typename Family>
void GUIControl<Family>::OnScreenShowing(Screen<Family>& screen) {
    auto& open = Current().showWindowList;
    // A window placed by hand has no name and is listed under the empty one, which then is the current name.
    if (!dynamic_cast<WindowType*>(&screen)) {
        return;
    }
    // A name is listed once and keeps its first place. Opening A and then B gives [A, B], with B
    // current.
    if (std::ranges::find(open, screen.screenName) == open.end()) {
        open.push_back(screen.screenName);
    }
    WindowListChanged();
}

// Runs when closing begins, so the window below becomes current at once: from [A, B], closing B
// leaves [A] and A is current.
template <typename Family>
void GUIControl<Family>::OnScreenClosing(Screen<Family>& screen) {
    auto& open = Current().showWindowList;
    if (!dynamic_cast<WindowType*>(&screen)) {
        return;
    }
    if (auto found = std::ranges::find(open, screen.screenName); found != open.end()) {
        open.erase(found);
    }
    WindowListChanged();
}

// The name left the open list in the closing step, so only the cache entry and the object remain
// to be removed.
template <typename Family>
void GUIControl<Family>::OnScreenClosed(Screen<Family>& screen) {
    auto* window = dynamic_cast<WindowType*>(&screen);
    if (window && window->donotCache) {
        CleanWindow(window->screenName);
    }
}

template <typename Family>
void GUIControl<Family>::WindowListChanged() {
    State& state = Current();
    // Set before the listeners run, so they read the new current window. The backdrop moves after
    // them and therefore follows any change they make to the list.
    state.currentWindowName = state.showWindowList.empty() ? std::string() : state.showWindowList.back();
    state.On_WindowChangeHandle.CallEach(
        [](const std::exception& error) { Engine::Log::Error("a window change listener failed: {}", error.what()); });
    UpdateDarkModal();
}

template <typename Family>
void GUIControl<Family>::UpdateDarkModal() {
    State& state = Current();
    auto backdrop = state.darkModal.TryGet();
    if (!backdrop) {
        return;
    }
    // Walks from the newest window to the oldest. With [A modal, B not modal], B is passed over
    // and the backdrop goes beneath A. Names without a cache entry are skipped, so such a window
    // never gets the backdrop.
    for (auto name = state.showWindowList.rbegin(); name != state.showWindowList.rend(); ++name) {
        auto cached = state.cacheWindows.find(*name);
        if (cached == state.cacheWindows.end()) {
            continue;
        }
        if (auto window = cached->second.TryGet(); window && window->modal) {
            backdrop->Show(*window);
            return;
        }
    }
    // No open window in the cache is modal.
    backdrop->Close();
}

} // namespace OrlimGame::WindowKit
