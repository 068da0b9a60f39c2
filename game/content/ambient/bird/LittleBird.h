#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/interaction/input/OrlimUIInput.h"

#include <glm/vec3.hpp>

#include <string>

namespace Engine {
class BoxCollider2D;
class Skeleton;
} // namespace Engine

namespace Quarrow {

class BehaviorFsmObject;

/// The little bird of a scene: a skeleton that the trees of its state machine make hop, turn about, fly off to the
/// side it faces when tapped and come back to where it woke. The tap area stays where it is while the bird moves.
class LittleBird : public OrlimGame::OrlimUIInput {
public:
    /// The bird's figure; its object is what the moves displace.
    Engine::Ref<Engine::Skeleton> animation;
    Engine::Ref<BehaviorFsmObject> fsmObject;
    /// The state a tap enters.
    std::string flyOutStateName;
    std::string L2RAnimName;
    std::string R2LAnimName;
    std::string MoveOnceAnimName;
    Engine::Ref<Engine::SceneObject> flyOutAnchorLeft;
    Engine::Ref<Engine::SceneObject> flyOutAnchorRight;
    /// A hop leaves the bird where it is.
    bool disableIdleMove = false;
    bool _randomFace = true;
    bool _isFaceRight = false;
    glm::vec3 _originPosition{0};
    bool _clickEnable = true;
    Engine::Ref<Engine::BoxCollider2D> _collider2D;

    /// Seconds a flight takes for each unit of distance: two units a second.
    static constexpr float flightSecondsPerUnit = 0.5f;

    const glm::vec3& OriginPosition() const { return _originPosition; }
    bool IsFaceRight() const { return _isFaceRight; }
    glm::vec3 BirdPosition() const;
    Engine::Ref<Engine::SceneObject> BirdEntity() const;

    /// Taps are taken while enabled; the tap area is switched with it.
    void EnableClick(bool enable);
    bool CanFly() const { return _clickEnable; }
    void PlayAnimation(const std::string& animName, int track, bool isLoop);
    /// Sets the clip and completes at the skeleton's next completion.
    Engine::Task<> PlayAnimationAsync(std::string animName, int track, bool isLoop);
    /// Turns to face the other way, completing when the turn's clip does.
    Engine::Task<> TurnAround();
    /// Flies to the anchor on the side it faces.
    Engine::Task<> FlyOutMove();
    /// Flies back to where it woke.
    Engine::Task<> FlyInMove();
    /// Moves the bird's object in a straight line at flight speed.
    Engine::Task<> FlyTo(glm::vec3 target);

    void OnPointerClick(const Engine::PointerEvent& eventData) override;

    static void Describe(Engine::TypeBuilder<LittleBird>& type);

protected:
    void OnAwake() override;
};

/// A tree variable that holds a little bird.
using SharedLittleBird = Engine::Shared<Engine::Ref<LittleBird>>;

} // namespace Quarrow
