/*
 * Loads behaviour tree assets, runs each on a scene object created for it, and clears up when the
 * tree ends. A start records the tree, the caller's callback and the end handler in
 * runingBehaviorTree; the end event finds that record by the tree's address, removes it, runs the
 * callback and destroys the object. The utility and the dirty-tree handlers are both obtained
 * through RunState.
 */
#include "framework/interaction/behaviour/BehaviorTreeUtils.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/RunState.h"
#include "framework/core/tools/ObjectTools.h"

#include <algorithm>

namespace OrlimGame {

namespace {

// Searches depth first, the object itself before its children, so a parent wins over a descendant
// of the same name. `object` must not be empty, as its name is read at once.
Engine::Ref<Engine::SceneObject> FindNamed(const Engine::Ref<Engine::SceneObject>& object, std::string_view name) {
    if (object->Name() == name) {
        return object;
    }
    for (const auto& child : object->Children()) {
        if (auto found = FindNamed(child, name)) {
            return found;
        }
    }
    return {};
}

struct DirtyTreeHook {
    Engine::Chain<Engine::Ref<Engine::Object>> handlers;
};

} // namespace

BehaviorTreeUtils& BehaviorTreeUtils::Instance() {
    return *RunState::Of().Single<BehaviorTreeUtils>();
}

std::shared_ptr<Engine::BehaviourTreeAsset> BehaviorTreeUtils::GetExternalBehavior(const std::string& url) const {
    auto* resources = Engine::Application::Current()->FindService<Engine::Resources>();
    return resources ? resources->Load<Engine::BehaviourTreeAsset>("BehaviorTree/" + url) : nullptr;
}

Engine::Ref<Engine::BehaviourTree> BehaviorTreeUtils::RunExternalBehavior(const std::string& url, RunEnd onRunEnd) {
    if (url.empty()) {
        return {};
    }
    auto asset = GetExternalBehavior(url);
    if (!asset) {
        Engine::Log::Error("找不到行为树: {}", url);
        return {};
    }
    return RunExternalBehavior(asset, std::move(onRunEnd));
}

Engine::Ref<Engine::BehaviourTree>
BehaviorTreeUtils::RunExternalBehavior(const std::shared_ptr<Engine::BehaviourTreeAsset>& asset, RunEnd onRunEnd) {
    if (!asset) {
        return {};
    }
    const std::string& path = asset->Path();
    // The object is named after the last part of the path: "BehaviorTree/boss/a" gives "a".
    // Without a slash rfind returns npos, npos + 1 wraps to 0, and the whole path is used.
    auto object = Engine::Application::Current()->GetWorld().CreateObject(path.substr(path.rfind('/') + 1));
    auto tree = object->AddComponent<Engine::BehaviourTree>();
    tree->SetAsset(asset);
    object->SetParent(DefaultParent());
    Engine::Delegate<void(Engine::BehaviourTree&)> handler(
        [](Engine::BehaviourTree& ended) { BehaviorTreeUtils::Instance().AddComponentOnOnBehaviorEnd(ended); });
    tree->onTreeEnd += handler;
    // Recorded before EnableTree, so a tree that ends while being enabled still finds its entry
    // and its callback runs. The handler is kept so that the same one can be taken off onTreeEnd.
    runingBehaviorTree.push_back({tree, std::move(onRunEnd), handler});
    tree->EnableTree();
    return tree;
}

Engine::Ref<Engine::SceneObject> BehaviorTreeUtils::DefaultParent() {
    for (const auto& scene : Engine::Application::Current()->GetWorld().Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (auto found = FindNamed(root, "LevelObject")) {
                return found;
            }
        }
    }
    return {};
}

void BehaviorTreeUtils::AddComponentOnOnBehaviorEnd(Engine::BehaviourTree& tree) {
    auto entry = std::find_if(runingBehaviorTree.begin(), runingBehaviorTree.end(),
                              [&tree](const Running& running) { return running.tree.TryGet() == &tree; });
    RunEnd onRunEnd;
    if (entry != runingBehaviorTree.end()) {
        tree.onTreeEnd -= entry->handler;
        // The callback is moved out and the entry erased before the callback runs, since it may
        // start another tree, whose push_back could invalidate the iterator.
        onRunEnd = std::move(entry->onRunEnd);
        runingBehaviorTree.erase(entry);
    }
    if (onRunEnd) {
        onRunEnd(tree);
    }
    // Comes last, so the callback gets the tree before its object is destroyed.
    OrlimTool::DestroyObject(tree.OwnerRef());
}

Engine::Chain<Engine::Ref<Engine::Object>>& BehaviorTreeEdiorBridge::OnDirtyBehaviorTree() {
    return RunState::Of().Single<DirtyTreeHook>()->handlers;
}

void BehaviorTreeEdiorBridge::SetDirtyBehaviorTree(const Engine::Ref<Engine::Object>& value) {
    auto& handlers = OnDirtyBehaviorTree();
    if (!handlers.Empty()) {
        handlers(value);
    }
}

} // namespace OrlimGame
