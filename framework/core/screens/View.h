#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/EventDispatcher.h"

#include <memory>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace OrlimGame {

class BaseUIMotion;
class IUIParam;
class OrlimScreen;
template <typename... Args>
class EventProcess;

/// Shows and closes one screen: makes its scene object on the first show, switches it on and off, plays its
/// transition both ways and runs the screen's hooks in order. Posts "SHOW", "SHOWED", "CLOSE" and "CLOSED" on
/// itself, each with the view.
class View : public EventDispatcher {
public:
    using AppearHandle = Engine::Delegate<void(std::shared_ptr<IUIParam>)>;

    void Show(std::shared_ptr<OrlimScreen> ui, std::shared_ptr<IUIParam> param);
    /// Before the show has started this only remembers the request: the next show closes right after its showing.
    void Close(bool useEffect);
    void Bind(const std::shared_ptr<OrlimScreen>& ui);
    void SetMotion(std::shared_ptr<BaseUIMotion> motion);
    /// Detaches the view from its transition and finishes it when it runs; the transition stays set.
    void CleanMotion();
    void SetContainer(const Engine::Ref<Engine::SceneObject>& container) { _container = container; }
    /// Destroys the screen and lets go of everything; a second call does nothing.
    void Destroy();

    /// Shows through `appear` at once when the screen's template is there, else once it arrives. Asked again while
    /// it waits, it keeps the one wait, takes the newest parameter and withdraws a close asked for meanwhile, so the
    /// screen is shown once.
    void ShowWhenLoaded(const std::shared_ptr<OrlimScreen>& ui, std::shared_ptr<IUIParam> param, AppearHandle appear);
    bool IsWaitingForTemplate() const { return static_cast<bool>(_loadWait); }
    /// Called once when the view is destroyed, so that its manager forgets it.
    void SetDestroyHandle(Engine::Delegate<void(View&)> handle) { _destroyHandle = std::move(handle); }

    bool IsOpen() const { return _isShow; }
    bool IsShowed() const { return _isShowed; }
    const std::shared_ptr<OrlimScreen>& UI() const { return _ui; }
    const std::shared_ptr<BaseUIMotion>& Motion() const { return _motion; }

private:
    void ShowComplete();
    void CloseComplete();
    void OnTemplateLoaded();
    std::shared_ptr<View> Self() { return std::static_pointer_cast<View>(shared_from_this()); }

    Engine::Ref<Engine::SceneObject> _container;
    std::shared_ptr<BaseUIMotion> _motion;
    bool _isShow = false;
    bool _isShowed = false;
    std::shared_ptr<OrlimScreen> _ui;
    std::shared_ptr<IUIParam> _uiParam;
    bool _isAbort = false;
    bool _useEffectWhenClose = false;

    std::shared_ptr<EventProcess<>> _loadWait;
    std::shared_ptr<IUIParam> _waitParam;
    AppearHandle _appear;
    Engine::Delegate<void(View&)> _destroyHandle;
};

} // namespace OrlimGame
