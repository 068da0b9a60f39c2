#pragma once

#include "engine/core/Task.h"
#include "engine/core/TypeBuilder.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "game/content/ambient/bird/LittleBird.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Quarrow::Nodes {

/// The base of the bird's waiting tasks: one run of the bird's motion at each start, whose end succeeds the run
/// that started it and no later one.
class BirdMotionTask : public OrlimGame::BaseBTAction {
public:
    SharedLittleBird bird;

    static void Describe(Engine::TypeBuilder<BirdMotionTask>& type);

protected:
    void OnActionStart() override;
    /// The motion of this run; a run without a bird succeeds at once.
    virtual Engine::Task<> Motion(LittleBird& target) = 0;

private:
    Engine::Task<> Run(uint64_t run, Engine::Ref<LittleBird> target);
    uint64_t runs = 0;
};

/// Lets the bird take taps, or not, at once.
class BirdEnableClick : public OrlimGame::BaseBTAction {
public:
    SharedLittleBird bird;
    bool enable = false;

    static void Describe(Engine::TypeBuilder<BirdEnableClick>& type);

protected:
    void OnActionStart() override;
};

/// Turns the bird to face its origin when it faces away from it.
class BirdFlyInCheckDirection : public BirdMotionTask {
public:
    static void Describe(Engine::TypeBuilder<BirdFlyInCheckDirection>& type) { type.Base<BirdMotionTask>(); }

protected:
    Engine::Task<> Motion(LittleBird& target) override;
};

class BirdFlyInMove : public BirdMotionTask {
public:
    static void Describe(Engine::TypeBuilder<BirdFlyInMove>& type) { type.Base<BirdMotionTask>(); }

protected:
    Engine::Task<> Motion(LittleBird& target) override { return target.FlyInMove(); }
};

class BirdFlyOutMove : public BirdMotionTask {
public:
    static void Describe(Engine::TypeBuilder<BirdFlyOutMove>& type) { type.Base<BirdMotionTask>(); }

protected:
    Engine::Task<> Motion(LittleBird& target) override { return target.FlyOutMove(); }
};

class BirdTurnAround : public BirdMotionTask {
public:
    static void Describe(Engine::TypeBuilder<BirdTurnAround>& type) { type.Base<BirdMotionTask>(); }

protected:
    Engine::Task<> Motion(LittleBird& target) override { return target.TurnAround(); }
};

/// One hop half a unit the way the bird faces, unless its hops stay in place.
class BirdMoveOnce : public BirdMotionTask {
public:
    static constexpr float MoveOffsetX = 0.5f;
    float moveTime = 0.5f;
    glm::vec3 pos{0};

    static void Describe(Engine::TypeBuilder<BirdMoveOnce>& type);

protected:
    Engine::Task<> Motion(LittleBird& target) override;
};

/// Whether the bird faces right, asked at every tick.
class BirdIsFaceRight : public OrlimGame::BaseBTConditional {
public:
    Engine::Ref<LittleBird> bird;

    static void Describe(Engine::TypeBuilder<BirdIsFaceRight>& type);

protected:
    Engine::TaskStatus OnActionUpdate() override;
};

} // namespace Quarrow::Nodes
