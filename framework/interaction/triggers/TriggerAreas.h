#pragma once

#include "framework/interaction/triggers/ColliderAreas.h"

namespace OrlimGame {

/// Keeps the objects inside it, each once and in order of entry, from the 2D trigger notices of accepted colliders.
/// Switched off with objects inside, it empties the list with one exit.
class BaseTriggerArea : public BaseColliderArea, public Engine::TriggerHandler2D {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> enterSceneObjects;

    bool IsTriggerIn() const { return !enterSceneObjects.empty(); }
    const std::vector<Engine::Ref<Engine::SceneObject>>& EnterSceneObjects() const { return enterSceneObjects; }

    /// Runs once for every object that enters.
    virtual void OnEnterTrigger() {}
    virtual void OnStayTrigger(Engine::Collider2D& /*collider*/) {}
    virtual void OnExitTrigger() {}
    virtual bool IsCanEnter() const { return true; }
    virtual bool IsCanExit() const { return true; }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    static void Describe(Engine::TypeBuilder<BaseTriggerArea>& type);

protected:
    void OnDisable() override;
};

/// A 2D trigger area that runs call lists set in the scene file.
class TriggerArea : public BaseTriggerArea {
public:
    Engine::CallList enterHandles;
    Engine::CallList exitHandles;
    Engine::CallList stayHandles;

    void OnEnterTrigger() override { enterHandles.Invoke(); }
    void OnStayTrigger(Engine::Collider2D& /*collider*/) override { stayHandles.Invoke(); }
    void OnExitTrigger() override { exitHandles.Invoke(); }

    static void Describe(Engine::TypeBuilder<TriggerArea>& type);
};

/// The trigger area of 3D colliders: each hook gets the collider, and each call list runs after its hook; switched
/// off with objects inside, only the exit hook runs, without a collider.
class TriggerArea3D : public BaseColliderArea, public Engine::TriggerHandler3D {
public:
    Engine::CallList enterHandles;
    Engine::CallList exitHandles;
    Engine::CallList stayHandles;
    std::vector<Engine::Ref<Engine::SceneObject>> enterSceneObjects;

    bool IsTriggerIn() const { return !enterSceneObjects.empty(); }
    const std::vector<Engine::Ref<Engine::SceneObject>>& EnterSceneObjects() const { return enterSceneObjects; }

    virtual void OnEnterTrigger(Engine::Collider3D* /*collider*/) {}
    virtual void OnStayTrigger(Engine::Collider3D* /*collider*/) {}
    /// Null when the area was switched off with objects inside.
    virtual void OnExitTrigger(Engine::Collider3D* /*collider*/) {}
    virtual bool IsCanEnter() const { return true; }
    virtual bool IsCanExit() const { return true; }

    void OnTriggerEnter(Engine::Collider3D& other) override;
    void OnTriggerStay(Engine::Collider3D& other) override;
    void OnTriggerExit(Engine::Collider3D& other) override;

    static void Describe(Engine::TypeBuilder<TriggerArea3D>& type);

protected:
    void OnDisable() override;
};

} // namespace OrlimGame
