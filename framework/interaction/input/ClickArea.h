#pragma once

#include "engine/scene/CallList.h"
#include "framework/interaction/input/OrlimUIInput.h"

namespace OrlimGame {

/// An area that runs its calls, set in the scene file, when the left button (or a touch) presses, releases or clicks
/// it; the other buttons do nothing.
class ClickArea : public OrlimUIInput {
public:
    Engine::CallList clickHandles;
    Engine::CallList pressHandles;
    Engine::CallList releaseHandles;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<ClickArea>& type);
};

} // namespace OrlimGame
