#pragma once

#include "framework/interaction/behaviour/BaseBTTasks.h"

namespace Quarrow::Nodes {

/// Darkens the whole screen and holds the tree until it is dark, as before a scene load.
class CameraFadeLightToDark : public OrlimGame::BaseBTAction {
public:
    float duration = 0;

    static void Describe(Engine::TypeBuilder<CameraFadeLightToDark>& type);

protected:
    void OnActionStart() override;

private:
    void OnFadeComplete();
};

/// Shakes the scene camera; the tree waits for the end of the shake unless `isDirectCompletion`.
class CameraShake : public OrlimGame::BaseBTAction {
public:
    float value = 0;
    float duration = 0;
    bool isDirectCompletion = false;
    bool complete = false;

    static void Describe(Engine::TypeBuilder<CameraShake>& type);

protected:
    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void OnComplete() { complete = true; }
    bool failed = false;
};

/// Zooms the scene camera to a size, or back to the size it had at start-up; the tree waits for the end of the zoom
/// unless `isDirectCompletion`.
class ChangeCameraSzie : public OrlimGame::BaseBTAction {
public:
    bool toDefault = false;
    float value = 0;
    float duration = 0;
    bool isDirectCompletion = false;
    bool complete = false;

    static void Describe(Engine::TypeBuilder<ChangeCameraSzie>& type);

protected:
    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void OnComplete() { complete = true; }
    bool failed = false;
};

} // namespace Quarrow::Nodes
