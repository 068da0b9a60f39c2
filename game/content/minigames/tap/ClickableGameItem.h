#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/CallList.h"
#include "framework/core/BaseObject.h"

#include <string>

namespace Quarrow {

/// The tappable base of the mini-games' buttons and tiles: the left button's press, release and click on its
/// collider become hooks, and a click plays its sound first.
class ClickableGameItem : public OrlimGame::BaseObject,
                          public Engine::PointerClickHandler,
                          public Engine::PointerDownHandler,
                          public Engine::PointerUpHandler {
public:
    /// Played on a click; none when empty.
    std::string clickedSound;
    /// While false clicks are ignored; presses and releases still pass.
    bool clickEnable = true;

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<ClickableGameItem>& type);

protected:
    virtual void OnClicked() {}
    virtual void OnClickDown() {}
    virtual void OnClickUp() {}
};

/// A tappable object whose click, press and release run call lists set in the scene.
class ClickableButton : public ClickableGameItem {
public:
    Engine::CallList OnClickEvent;
    Engine::CallList OnClickDownEvent;
    Engine::CallList OnClickUpEvent;

    static void Describe(Engine::TypeBuilder<ClickableButton>& type);

protected:
    void OnClicked() override;
    void OnClickDown() override;
    void OnClickUp() override;
};

/// Plays a sound once by its audio id, when the game's audio runs.
void PlayTapSound(const std::string& audioId);

} // namespace Quarrow
