#pragma once

#include "engine/core/Ref.h"
#include "framework/core/screens/BaseViewManager.h"
#include "framework/core/screens/OrlimWindow.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace OrlimGame {

class BaseUIMotion;
class DarkModal;
class IUIParam;

/// Stacks the open windows on the window layer in the order they were opened, lays the dark backdrop directly
/// beneath the top-most modal one and hands it the touches on the backdrop. Posts "CHANGED" when the open windows
/// change.
class WindowManager : public BaseViewManager {
public:
    static constexpr float darkModalFade = 0.5f;

    /// The backdrop is a child of `container`; with no window open it fades out and is switched off.
    static std::shared_ptr<WindowManager> Create(const Engine::Ref<Engine::SceneObject>& container,
                                                 std::shared_ptr<DarkModal> darkModal);

    /// Nothing for a window that is open already, whatever the transition and parameter.
    void Open(const std::shared_ptr<OrlimWindow>& ui, std::shared_ptr<BaseUIMotion> motion = nullptr,
              std::shared_ptr<IUIParam> param = nullptr);
    virtual void Appear(const std::shared_ptr<View>& view, const std::shared_ptr<OrlimWindow>& ui,
                        std::shared_ptr<IUIParam> param);
    void Close(const std::shared_ptr<OrlimWindow>& ui, bool useEffect);
    /// The oldest first.
    void CloseAll(bool useEffect);

    bool IsOpened(const std::shared_ptr<OrlimWindow>& ui) const;
    /// By the class's name without namespaces.
    bool IsOpened(const std::type_info& type) const;
    template <typename T>
    bool IsOpened() const {
        return IsOpened(typeid(T));
    }
    bool IsTopWindow(const std::shared_ptr<OrlimWindow>& ui) const;
    /// The top window is exactly of class T.
    template <typename T>
    bool IsTopWindow() const {
        std::shared_ptr<OrlimScreen> top = TopWindow();
        if (!top) {
            return false;
        }
        const OrlimScreen& screen = *top;
        return typeid(screen) == typeid(T);
    }
    std::shared_ptr<OrlimScreen> TopWindow() const;
    std::string TopWindowName() const;

    /// Orders the windows as they were opened and lays the backdrop beneath the top-most modal one.
    void UpdateWindow();
    void OnClickModal();
    void NotifyChanged();
    void ShowDarkModal(float alpha);
    void HideDarkModal();

private:
    void OnShow(std::shared_ptr<View> view);
    void OnClose(std::shared_ptr<View> view);
    void OnDarkModalHidden();

    Engine::Ref<Engine::SceneObject> _container;
    std::vector<std::shared_ptr<View>> _showWindowList;
    std::shared_ptr<DarkModal> _darkModal;
    std::shared_ptr<OrlimWindow> _modalWindow;
};

} // namespace OrlimGame
