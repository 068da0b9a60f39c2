#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/input/OrlimUIInput.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace OrlimGame {

/// A pointer input that captures one pointer for the length of a drag and turns its begin, moves and end into
/// three hooks, with screen points converted to world points. Only one drag runs in the whole game at a time,
/// unless an input allows more; the slot it holds is given back at the end of its drag or when it goes off.
class OrlimDragInput : public OrlimUIInput {
public:
    static constexpr int32_t noPointer = INT32_MIN;

    /// Take the render canvas from the object's own graphic when it wakes.
    bool autoFindCanvas = false;
    Engine::Ref<Engine::Canvas> renderCanvas;
    /// Ignore the global slot; only a drag of its own blocks a new one.
    bool allowMultiDrag = false;
    bool controlEnable = true;
    int32_t dragFingerId = noPointer;
    Engine::Ref<Engine::RectTransform> canvasRect;

    /// The object whose drag holds the run's drag slot; empty when no drag runs.
    static Engine::Ref<Engine::SceneObject> currentDrag();

    bool ControlEnable() const { return controlEnable; }
    /// Calls ControlStateChanged on a change only. A running drag goes on either way.
    void SetControlEnable(bool value);

    /// On the canvas rectangle's plane when there is one, seen straight as an overlay is; else through the main
    /// camera, on the plane z = 0.
    glm::vec3 GetWorldPos(glm::vec2 screenPoint) const;
    glm::vec3 GetWorldPos(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera) const;
    glm::vec3 ExchangePosition(glm::vec2 screenPoint) const { return GetWorldPos(screenPoint); }
    /// Through the canvas's camera for a camera canvas, unchanged for an overlay canvas, through the main camera
    /// without a canvas.
    glm::vec2 ExchangeToScreenPosition(glm::vec2 worldPoint) const;

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<OrlimDragInput>& type);

protected:
    virtual void OnDragBeginHandle(glm::vec2 /*fingerPos*/, glm::vec2 /*startPos*/) {}
    virtual void OnDragMoveHandle(glm::vec2 /*fingerPos*/, glm::vec2 /*delta*/) {}
    virtual void OnDragEndHandle(glm::vec2 /*fingerPos*/) {}
    virtual void ControlStateChanged() {}

    void OnAwake() override;
    void OnDisable() override;

private:
    /// Lets go of the pointer and of the slot when this object holds it.
    void Release();
};

} // namespace OrlimGame
