#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/EventCenter.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class BehaviourTree;
}

namespace Quarrow {

/// One behaviour tree of an AnimController, run on the first play of its animation only, on every play but the
/// first, or always.
struct AnimBehavior {
    enum class EPlayAnimCondition { FirstTimeOnly = 1, ExceptFirstTime = 2, Always = 3 };

    /// Set by the controller before each play.
    bool isFirstTime = false;
    EPlayAnimCondition condition = EPlayAnimCondition::Always;
    Engine::Ref<Engine::BehaviourTree> behaviorTree;

    /// Runs the tree when the condition holds for `isFirstTime`.
    void Play() const;
    void RunBehavior() const;

    static void Describe(Engine::TypeBuilder<AnimBehavior>& type);
};

constexpr auto DescribeEnum(AnimBehavior::EPlayAnimCondition) {
    using E = AnimBehavior::EPlayAnimCondition;
    return std::array{std::pair{"FirstTimeOnly", E::FirstTimeOnly}, std::pair{"ExceptFirstTime", E::ExceptFirstTime},
                      std::pair{"Always", E::Always}};
}

/// Plays a scene animation once its story flag is set, and remembers in the chapter's save that it did, so that a
/// later visit shows the end state instead of the whole animation.
class AnimController : public OrlimGame::BaseObject {
public:
    /// The flag that must be set; "None" plays at the first frame and again at every unlock of any flag.
    std::string requireMiniGameUnlock = "None";
    /// The animation's key in the chapter's record of animations played.
    std::string animID;
    std::vector<AnimBehavior> behaviors;

    void Check();

    static void Describe(Engine::TypeBuilder<AnimController>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
    bool listening = false;
};

} // namespace Quarrow
