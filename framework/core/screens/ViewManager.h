#pragma once

#include "engine/core/Ref.h"
#include "framework/core/screens/BaseViewManager.h"
#include "framework/core/screens/OrlimScreen.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace OrlimGame {

class BaseUIMotion;
class IUIParam;

/// Shows one full-screen view at a time on the view layer; posts "CHANGED" at each change.
class ViewManager : public BaseViewManager {
public:
    static std::shared_ptr<ViewManager> Create(const Engine::Ref<Engine::SceneObject>& container);

    /// Closes the current view with its transition and makes `ui` current, shown now or once its template is there.
    void ChangeView(const std::shared_ptr<OrlimView>& ui, std::shared_ptr<BaseUIMotion> motion = nullptr,
                    std::shared_ptr<IUIParam> param = nullptr);
    virtual void AppearView(const std::shared_ptr<View>& view, const std::shared_ptr<OrlimView>& ui,
                            std::shared_ptr<IUIParam> param);

    std::shared_ptr<OrlimView> CurrentView() const;
    bool IsCurrentView(const std::shared_ptr<OrlimView>& ui) const;
    /// By the class's name without namespaces.
    bool IsCurrentView(const std::type_info& type) const;
    template <typename T>
    bool IsCurrentView() const {
        return IsCurrentView(typeid(T));
    }
    std::string CurrentViewSpecialKey() const;

protected:
    /// Only the current view: one closed before its template came is not shown any more.
    bool KeepsWaitingView(const View& view) const override { return &view == _currentView.get(); }

private:
    Engine::Ref<Engine::SceneObject> _container;
    std::shared_ptr<View> _currentView;
};

} // namespace OrlimGame
