#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "services/compliance/ui/KitObject.h"

#include <any>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace OrlimGame::WindowKit {

/// What an opener hands to the screen it opens: any values, read by the screen that knows them.
using ScreenArgs = std::vector<std::any>;

/// A part of a kit's interface that opens and closes: it shows and hides its target, runs its hooks and raises the
/// kit-wide events, in that order. Opening an open screen and closing a closed one do nothing.
template <typename Family>
class Screen : public KitObject<Family> {
public:
    using ScreenHandle = Engine::Delegate<void(Screen&)>;
    using ScreenEvent = Engine::Chain<Screen&>;

    /// Shown and hidden; the screen's own object when left empty.
    Engine::Ref<Engine::SceneObject> target;
    /// Destroyed after it closes, rather than kept for the next opening.
    bool donotCache = false;
    /// The name the controller opens it by.
    std::string screenName;

    // The events of every screen of the kit, for this run.
    static ScreenEvent& On_ShowingHandle();
    static ScreenEvent& On_ShowedHandle();
    static ScreenEvent& On_ClosingHandle();
    static ScreenEvent& On_ClosedHandle();

    void ShowScreen(const ScreenArgs& args);
    void SetScreenShow(const ScreenArgs& args) { ShowScreen(args); }
    void OpenScreen() { ShowScreen({}); }
    void CloseScreen();
    void SetScreenClose() { CloseScreen(); }
    /// Ends as a close ends, whether or not the screen is open, without the closing hook and event.
    void SetClose();
    /// For a back key: the back hook of an open screen.
    void BackScreen();

    bool IsOpened() const { return isOpened; }
    bool IsShowed() const { return isShowed; }
    bool IsClosed() const { return isClosed; }
    /// The object to animate.
    virtual Engine::Ref<Engine::SceneObject> TweenTarget() { return Target(); }

    static void Describe(Engine::TypeBuilder<Screen>& type);

protected:
    virtual void OnShowIng(const ScreenArgs& /*args*/) {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnBackScreenHandle() {}

    Engine::Ref<Engine::SceneObject> Target();

    bool isOpened = false;
    bool isShowed = false;
    bool isClosed = true;

private:
    void CloseEnd();
    void Raise(ScreenEvent& event);
};

/// A pop-up of a kit: a screen with a panel, stacked among the open windows, over the kit's dark backdrop when
/// modal. Its back hook closes it.
template <typename Family>
class Window : public Screen<Family> {
public:
    /// The window's panel, which its motions move.
    Engine::Ref<Engine::SceneObject> child;
    bool modal = true;
    float modalAlpha = 0.3f;

    /// Its sibling index among the windows, for an interface rectangle; 0 otherwise.
    int Depth() const;
    void SetDepth(int depth);
    void SetTopDepth();
    void SetBottomDepth();
    /// A touch on the backdrop beneath it: heard only while it is the controller's current window.
    void ClickDarkModal();

    Engine::Ref<Engine::SceneObject> TweenTarget() override { return child; }

    static void Describe(Engine::TypeBuilder<Window>& type);

protected:
    void OnBackScreenHandle() override;
    virtual void OnClickModalHandle() {}
};

} // namespace OrlimGame::WindowKit
