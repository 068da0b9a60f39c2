#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "services/compliance/ui/KitObject.h"
#include "services/compliance/ui/KitShowable.h"

#include <any>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace OrlimGame::WindowKit {

/// A part of a kit's interface that opens and closes by name through the kit's controller.
template <typename Family>
class Screen : public Showable<Screen<Family>, KitObject<Family>> {
    using Shown = Showable<Screen<Family>, KitObject<Family>>;

public:
    using ScreenHandle = Engine::Delegate<void(Screen&)>;
    using ScreenEvent = typename Shown::Event;

    /// Destroyed after it closes, rather than kept for the next opening.
    bool donotCache = false;
    /// The name the controller opens it by.
    std::string screenName;

    void ShowScreen(const ScreenArgs& args) { this->Show(args); }
    void SetScreenShow(const ScreenArgs& args) { ShowScreen(args); }
    void OpenScreen() { ShowScreen({}); }
    void CloseScreen() { this->Close(); }
    void SetScreenClose() { CloseScreen(); }
    /// For a back key: the back hook of an open screen.
    void BackScreen() {
        if (this->isOpened) {
            OnBackScreenHandle();
        }
    }

    static void Describe(Engine::TypeBuilder<Screen>& type);

protected:
    virtual void OnBackScreenHandle() {}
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
