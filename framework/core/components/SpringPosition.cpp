/*
 * Moves an object towards a target a little each frame until it is close enough, then places it
 * exactly there. Begin aims and enables the spring, Update moves it, and on arrival
 * NotifyListeners runs the callback before the spring is disabled. While the callback runs, a
 * record in the run's state names the spring, which is what Current reads.
 */
#include "framework/core/components/SpringPosition.h"

#include "engine/core/Application.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/RunState.h"
#include "framework/core/tools/OrlimMath.h"

namespace OrlimGame {
namespace {

/// The run's spring whose listener is running.
struct CurrentSpring {
    Engine::Ref<SpringPosition> spring;
};

float SquaredDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

Engine::Ref<SpringPosition> SpringPosition::Begin(const Engine::Ref<Engine::SceneObject>& go, glm::vec3 pos,
                                                  float strength) {
    auto spring = go->GetComponent<SpringPosition>();
    if (!spring) {
        spring = go->AddComponent<SpringPosition>();
    }
    spring->target = pos;
    spring->strength = strength;
    spring->onFinished = {};
    if (!spring->Enabled()) {
        // Zero marks the threshold as not yet measured; Update then takes it from the distance
        // still to go. Only Begin resets it.
        spring->mThreshold = 0;
        spring->SetEnabled(true);
    }
    return spring;
}

Engine::Ref<SpringPosition> SpringPosition::Current() {
    RunState* state = RunState::Find();
    auto current = state ? state->FindSingle<CurrentSpring>() : nullptr;
    return current ? current->spring : Engine::Ref<SpringPosition>();
}

void SpringPosition::NotifyListeners() {
    auto current = RunState::Of().Single<CurrentSpring>();
    current->spring = Engine::Ref<SpringPosition>(this);
    // Clears the record on every way out, an exception included, so Current doesn't name a spring
    // whose listener has ended.
    Engine::ScopeGuard clear([&current] { current->spring.Reset(); });
    // Calls a copy, so the listener may replace or clear onFinished while it runs.
    if (auto call = onFinished) {
        call();
    }
}

void SpringPosition::OnStart() {
    BaseObject::OnStart();
    mTrans = OwnerRef();
}

void SpringPosition::Update() {
    // Falls back to the owner as long as OnStart has not stored it.
    Engine::SceneObject& transform = mTrans ? *mTrans : Owner();
    const Engine::Time& time = Engine::Application::Current()->GetTime();
    const float delta = ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
    const glm::vec3 current = worldSpace ? transform.Position() : transform.LocalPosition();
    if (mThreshold == 0) {
        // Compared with squared distances: a local move of 100 units gives 10000 * 0.00001 = 0.1,
        // so it arrives within about 0.32 units. Longer moves stop proportionally earlier.
        mThreshold = SquaredDistance(target, current) * (worldSpace ? 0.001f : 0.00001f);
    }
    const glm::vec3 next = OrlimMath::SpringLerp(current, target, strength, delta);
    const bool arrived = mThreshold >= SquaredDistance(target, next);
    // Snaps to the target on arrival, so no remainder of the easing is left.
    const glm::vec3 placed = arrived ? target : next;
    if (worldSpace) {
        transform.SetPosition(placed);
    } else {
        transform.SetLocalPosition(placed);
    }
    if (arrived) {
        NotifyListeners();
        SetEnabled(false);
    }
}

void SpringPosition::Describe(Engine::TypeBuilder<SpringPosition>& type) {
    type.Base<BaseObject>()
        .Field("target", &SpringPosition::target)
        .Field("strength", &SpringPosition::strength)
        .Field("worldSpace", &SpringPosition::worldSpace)
        .Field("ignoreTimeScale", &SpringPosition::ignoreTimeScale);
}

} // namespace OrlimGame
