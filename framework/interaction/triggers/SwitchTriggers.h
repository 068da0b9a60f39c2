#pragma once

#include "engine/scene/CallList.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <string>

namespace Engine {
class Drawable;
}

namespace OrlimGame {

/// Shows or hides a scene object, its own by default: on shows it when `show`, off does the reverse.
class ActiveTrigger : public TriggerObject {
public:
    bool show = true;
    Engine::Ref<Engine::SceneObject> target;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    /// The target becomes active when `isShow` agrees with `show`.
    virtual void SetShow(bool isShow);

    static void Describe(Engine::TypeBuilder<ActiveTrigger>& type);

protected:
    void OnAwake() override;

private:
    bool targetTaken = false;
};

/// A busy flag that other triggers read: set while on, cleared when off.
class BusyTrigger : public TriggerObject {
public:
    bool isBusy = false;

    bool IsBusy() const { return isBusy; }
    void TurnOnHandle() override;
    void TurnOffHandle() override;

    static void Describe(Engine::TypeBuilder<BusyTrigger>& type);
};

/// Switches the listed components: on gives them `enable`, off the reverse.
class EnableTrigger : public TriggerObject {
public:
    std::vector<Engine::Ref<Engine::Component>> scripts;
    bool enable = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void SetEnable(bool value);

    static void Describe(Engine::TypeBuilder<EnableTrigger>& type);
};

/// Moves an object under another when turned on.
class ChangeParentTrigger : public TriggerObject {
public:
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::SceneObject> newParent;
    /// Keeps the local position, rotation and scale values under the new parent instead of the world place.
    bool setPositionZero = false;

    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<ChangeParentTrigger>& type);
};

/// Moves a renderer to another sorting layer or order while on, and back when off.
class ChangeSortingTrigger : public TriggerObject {
public:
    Engine::Ref<Engine::Drawable> targetRender;
    std::string sortingLayer;
    bool overrideOrder = false;
    int sortingOrder = 0;
    std::string oldSortingName;
    int oldSortingOrder = 0;

    void TurnOnHandle() override;
    void TurnOffHandle() override;

    static void Describe(Engine::TypeBuilder<ChangeSortingTrigger>& type);
};

/// Runs its calls, set in the scene file, each time it is turned on.
class OrlimMessage : public TriggerObject {
public:
    Engine::CallList handles;

    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<OrlimMessage>& type);

protected:
    void OnAwake() override;
};

/// Runs one of two call lists when turned on, as a busy trigger stands: `afterHandles` while it is busy.
class TriggerByBusy : public TriggerObject {
public:
    Engine::Ref<BusyTrigger> busyTrigger;
    Engine::CallList beforeHandles;
    Engine::CallList afterHandles;

    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<TriggerByBusy>& type);

protected:
    void OnAwake() override;
};

} // namespace OrlimGame
