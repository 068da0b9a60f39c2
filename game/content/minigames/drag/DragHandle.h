#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/CallList.h"
#include "framework/core/BaseObject.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quarrow {

class DragHandle;

/// The named stops a slider handle snaps to.
class DragAdsorbHandle : public OrlimGame::BaseObject {
public:
    struct PosInfo {
        std::string value;
        Engine::Ref<Engine::SceneObject> transform;

        static void Describe(Engine::TypeBuilder<PosInfo>& type);
    };

    std::vector<PosInfo> infos;

    /// The stop nearest to the point, the first of equals; none without stops.
    const PosInfo* GetMostClosedValue(glm::vec3 position) const;
    /// The value of the stop nearest to the handle.
    std::string GetValue(const DragHandle& handle) const;
    /// The first stop with the value; none when no stop has it.
    const PosInfo* GetInfo(const std::string& value) const;
    void Adsorb(DragHandle& handle, const Engine::SceneObject& transform) const;
    void AdsorbToValue(DragHandle& handle, const std::string& value) const;
    /// Moves the handle to its nearest stop and gives it that stop's value.
    void AdsorbAndSetValue(DragHandle& handle) const;
    void OnDragComplete(DragHandle& handle) const { AdsorbAndSetValue(handle); }

    static void Describe(Engine::TypeBuilder<DragAdsorbHandle>& type);
};

/// A handle that slides along its track, on its parent's local y axis, and snaps to its stops when let go. It
/// takes its collider's plain mouse callbacks; while it is locked a press still sounds but the handle stays.
class DragHandle : public OrlimGame::BaseObject, public Engine::MouseHandler {
public:
    Engine::Ref<DragAdsorbHandle> handle;
    std::string value;
    /// Run when a drag ends.
    Engine::CallList OnValueChange;
    /// Played each time the value changes during a drag.
    std::string audioId;
    std::string _tempValue;
    std::string _tempCurValue;
    /// Two corners of the track.
    Engine::Ref<Engine::SceneObject> minPos;
    Engine::Ref<Engine::SceneObject> maxPos;
    /// Shown while the handle is locked, and while it is free.
    Engine::Ref<Engine::SceneObject> isOff;
    Engine::Ref<Engine::SceneObject> isOn;
    bool isCanDrag = true;
    Engine::Ref<Engine::SceneObject> cachedTransform;
    glm::vec3 offset{0};
    glm::vec2 min{0};
    glm::vec2 max{0};

    /// Jumps to the first stop of the value.
    void SetValue(const std::string& v);
    /// Frees the handle.
    void IsPutStone();
    void OnDragBeginHandle(glm::vec3 position);
    void OnDragMoveHandle(glm::vec3 position);
    void OnDragEndHandle(glm::vec3 position);

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    static void Describe(Engine::TypeBuilder<DragHandle>& type);

protected:
    virtual void OnDragBegin();
    virtual void OnDragMove();
    virtual void OnDragEnd();
    virtual void OnDraggingValueChanged();

    void OnAwake() override;

private:
    /// The mouse's point in the world, through the main camera.
    static glm::vec3 MouseWorld();
};

} // namespace Quarrow
