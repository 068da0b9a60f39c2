#pragma once

#include "engine/input/PointerHandlers.h"
#include "framework/core/BaseObject.h"

#include <glm/vec3.hpp>

#include <string>

namespace Quarrow {

/// Plays a sound on a click, a press and a release of its element, any button; an empty id plays nothing.
class InteractionBtnSound : public OrlimGame::BaseObject,
                            public Engine::PointerClickHandler,
                            public Engine::PointerDownHandler,
                            public Engine::PointerUpHandler {
public:
    std::string clickSoundID;
    std::string downSoundID;
    std::string upSoundID;

    void PlaySound(const std::string& id);
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<InteractionBtnSound>& type);
};

/// Plays its sound when its element is pressed with the left button.
class UIPlaySound : public OrlimGame::BaseObject, public Engine::PointerDownHandler {
public:
    std::string audioId;

    void OnPointerDown(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<UIPlaySound>& type);
};

/// Swells its element a little under the pointer and shrinks it while pressed, back to the scale it started with.
class UIClickEffect : public OrlimGame::BaseObject,
                      public Engine::PointerEnterHandler,
                      public Engine::PointerExitHandler,
                      public Engine::PointerDownHandler,
                      public Engine::PointerUpHandler {
public:
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<UIClickEffect>& type);

protected:
    void OnStart() override;

private:
    void ScaleTo(float factor);

    glm::vec3 originScale{1};
};

} // namespace Quarrow
