#pragma once

#include "engine/core/TypeBuilder.h"
#include "services/compliance/ui/KitScreen.h"
#include "services/compliance/ui/KitTemplates.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class UIImage;
} // namespace Engine

namespace OrlimGame::WindowKit {

/// Where a window's template is found: "Windows/" and `resourceName`, or its name when that is empty.
struct ScreenCacheCfg {
    std::string screenName;
    std::string resourceName;

    static void Describe(Engine::TypeBuilder<ScreenCacheCfg>& type) {
        type.Field("screenName", &ScreenCacheCfg::screenName).Field("resourceName", &ScreenCacheCfg::resourceName);
    }
};

/// The one dark backdrop of a kit, laid directly beneath the top-most open modal window; a touch on it goes to that
/// window. Its template binds its click to `OnClickDarkModal`.
template <typename Family>
class DarkModal : public KitObject<Family> {
public:
    Engine::Ref<Engine::UIImage> darkImage;
    /// The window it lies beneath, none while hidden.
    Engine::Ref<Window<Family>> bindWindow;

    void Show(Window<Family>& window);
    void Close();
    void OnClickDarkModal();
    int CurrentDepth() const { return _currentDepth; }

    static void Describe(Engine::TypeBuilder<DarkModal>& type);

private:
    int _currentDepth = 0;
};

/// A kit's window controller: loads window templates by name on first opening, keeps them, tracks the open windows
/// in opening order and lays the backdrop beneath the top-most modal one. Used before `Internal_Init` it does
/// nothing. Its state belongs to the run.
template <typename Family>
class GUIControl : public KitTemplates {
public:
    using WindowType = Window<Family>;
    using DarkModalType = DarkModal<Family>;

    GUIControl() = delete;

    /// Once: windows go under `windowLayerParent`, and so does the backdrop.
    static void Internal_Init(const Engine::Ref<Engine::SceneObject>& windowLayerParent);
    static bool CheckInit();
    /// The first registration of a name stays.
    static void RegisterWindow(const ScreenCacheCfg& cfg);
    static std::optional<ScreenCacheCfg> GetWindowCfg(const std::string& name);
    /// The cached window, or a new one made from its template; none when it can't be made.
    static Engine::Ref<WindowType> GetWindow(const std::string& name);
    static void OpenWindow(const std::string& name) { OpenWindow(name, false, {}); }
    static void OpenWindow(const std::string& name, bool closeCurrent, const ScreenArgs& args);
    static void CloseWindow(const std::string& name) { ChangeWindow(name, false, {}); }
    static void CloseCurrentWindow();
    /// Brings a shown window to the top of its layer and opens it unless it is open; or closes it.
    static void ChangeWindow(const std::string& name, bool show, const ScreenArgs& args);
    static void OpenOrCloseWindow(const std::string& name);
    /// In opening order.
    static void CloseAllWindows();
    static void CleanWindow(const std::string& name);
    /// Destroys the cached windows that are closed.
    static void CleanUICache();
    static bool IsWindowShow(const std::string& name);
    static bool IsCurrentWindow(const std::string& name);
    /// The last opened window that is still open; empty when none is.
    static std::string CurrentWindowName();
    static Engine::Ref<WindowType> CurrentWindow();
    static std::vector<std::string> CurrentWindowList();
    /// Raised after every change of the open windows.
    static Engine::Chain<>& On_WindowChangeHandle();
    static Engine::Ref<DarkModalType> Backdrop();

protected:
    struct State {
        Engine::Chain<> On_WindowChangeHandle;
        std::string currentWindowName;
        Engine::Ref<Engine::SceneObject> _windowLayerParent;
        std::vector<std::string> showWindowList;
        std::map<std::string, Engine::Ref<WindowType>, std::less<>> cacheWindows;
        std::map<std::string, ScreenCacheCfg, std::less<>> cacheWindowCfgs;
        Engine::Ref<DarkModalType> darkModal;
        bool _isInit = false;
    };
    static State& Current() { return RunState<State>(); }

private:
    static void OnScreenShowing(Screen<Family>& screen);
    static void OnScreenClosing(Screen<Family>& screen);
    static void OnScreenClosed(Screen<Family>& screen);
    static void WindowListChanged();
    static void UpdateDarkModal();
    static Engine::Ref<DarkModalType> CreateDarkModal(const Engine::Ref<Engine::SceneObject>& parent);
};

} // namespace OrlimGame::WindowKit
