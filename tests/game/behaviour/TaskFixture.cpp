/*
 * Provides the base on which the task tests run: an application with tweens and behaviour trees
 * stepped every frame, a logged-in save with its progress data, and a scene to put objects in. A
 * test writes a tree as text; Run parses it, puts it on an object and enables it, and the tree
 * then advances as the test runs frames.
 */
#include "tests/game/behaviour/TaskFixture.h"

#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/core/progress/PropSaveData.h"

namespace Quarrow::Testing {

void AddTrees(Engine::Application& app) {
    auto& trees = app.AddService(std::make_shared<Engine::BehaviourTrees>());
    app.AddFrameStep(Engine::FramePhase::Animate, [&trees] { trees.Tick(); });
}

Engine::Ref<Engine::BehaviourTree> RunTree(Engine::Application& app, const Engine::Ref<Engine::SceneObject>& owner,
                                           const std::string& text) {
    std::string error;
    auto node = Engine::ReadDataText(text, "Test.tree.yaml", error);
    EXPECT_TRUE(node) << error;
    auto tree = owner->AddComponent<Engine::BehaviourTree>();
    // A text that cannot be read has already been reported as a failure above; the null asset
    // avoids dereferencing a missing node.
    tree->SetAsset(node ? Engine::ReadBehaviourTree(*node, app.Types()) : nullptr);
    tree->EnableTree();
    return tree;
}

TaskFixture::TaskFixture() {
    // The fourth column is the usage count: prop 13 can be used twice and prop 14 once. Tests
    // count on these numbers.
    Pack("Config/Prop.csv", "ID,NameKey,UIIcon,UsageCount,DescKey\n"
                            "13,1013,apple,2,2013\n"
                            "14,1014,stamp,1,2014\n");
    app.FindService<Engine::Resources>()->AddFolder(root / "pack");
    auto& tweens = app.AddService(Engine::Make<Engine::TweenManager>());
    app.AddFrameStep(Engine::FramePhase::Animate, [this, &tweens] { tweens.Update(app.GetTime()); });
    AddTrees(app);
    Login();
    auto store = Saves().Default();
    // The progress data are shared objects, so what the managers change during a test is what this
    // store saves.
    store->RegisterSubData(MiniGameSaveData::Shared());
    store->RegisterSubData(PropSaveData::Shared());
    store->RegisterSubData(PropBackpackSaveData::Shared());
    store->OnSaveSuccessHandle += [this](const std::string&) { ++writes; };
    scene = app.GetWorld().CreateScene("Room");
}

Engine::Ref<Engine::SceneObject> TaskFixture::Object(const std::string& name,
                                                     const Engine::Ref<Engine::SceneObject>& parent) {
    auto object = app.GetWorld().CreateObject(name, scene);
    if (parent) {
        // With false the object keeps its local values under the new parent.
        object->SetParent(parent, false);
    }
    return object;
}

Engine::Ref<Engine::BehaviourTree> TaskFixture::Run(const std::string& text, Engine::Ref<Engine::SceneObject> owner) {
    return RunTree(app, owner ? owner : Object("Tree"), text);
}

} // namespace Quarrow::Testing
