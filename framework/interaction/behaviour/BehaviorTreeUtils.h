#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class BehaviourTree;
class BehaviourTreeAsset;
class SceneObject;
} // namespace Engine

namespace OrlimGame {

/// Runs a tree asset on a scene object of its own and tells the caller when it ends; the object goes with it.
class BehaviorTreeUtils {
public:
    using RunEnd = std::function<void(Engine::BehaviourTree&)>;

    /// The run's one instance.
    static BehaviorTreeUtils& Instance();

    /// Loads "BehaviorTree/" + url; nothing for an empty url, and nothing, logged, when the asset is missing.
    Engine::Ref<Engine::BehaviourTree> RunExternalBehavior(const std::string& url, RunEnd onRunEnd = {});
    Engine::Ref<Engine::BehaviourTree> RunExternalBehavior(const std::shared_ptr<Engine::BehaviourTreeAsset>& asset,
                                                           RunEnd onRunEnd = {});
    std::shared_ptr<Engine::BehaviourTreeAsset> GetExternalBehavior(const std::string& url) const;
    /// The object named "LevelObject", or none for the scene's top.
    static Engine::Ref<Engine::SceneObject> DefaultParent();

    /// Trees started here that have not ended yet.
    size_t RunningCount() const { return runingBehaviorTree.size(); }

private:
    struct Running {
        Engine::Ref<Engine::BehaviourTree> tree;
        RunEnd onRunEnd;
        Engine::Delegate<void(Engine::BehaviourTree&)> handler;
    };

    void AddComponentOnOnBehaviorEnd(Engine::BehaviourTree& tree);

    std::vector<Running> runingBehaviorTree;
};

/// Hooks through which run-time code asks the tree editor for work; nothing listens in the shipped game.
struct BehaviorTreeEdiorBridge {
    static Engine::Chain<Engine::Ref<Engine::Object>>& OnDirtyBehaviorTree();
    static void SetDirtyBehaviorTree(const Engine::Ref<Engine::Object>& value);
};

/// The icons the tree editor shows on a running task and on one before it runs.
struct TaskIconPath {
    static constexpr const char* Running_Icon = "Assets/Editor/BehaviorTree/Icons/Running.png";
    static constexpr const char* Before_Icon = "Assets/Editor/BehaviorTree/Icons/Before.png";
};

} // namespace OrlimGame
