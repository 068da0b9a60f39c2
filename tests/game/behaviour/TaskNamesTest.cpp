#include "engine/behaviour/BehaviourTask.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/core/Type.h"
#include "engine/resources/DataFile.h"
#include "tests/game/behaviour/TaskFixture.h"

#include <set>

using namespace Quarrow;

namespace {

using TaskNames = Testing::TaskFixture;

// Every task type of the game's namespace, as the registry lists them, so that tasks added later are covered too.
TEST_F(TaskNames, EveryTaskOfTheGameCanBeNamedInATreeFileAndBuiltFromIt) {
    auto base = app.Types().Find<Engine::BehaviourTask>();
    ASSERT_TRUE(base);
    std::set<std::string> names;
    std::string text = "tree:\n  Parallel:\n";
    for (const auto& type : app.Types().DerivedFrom(*base)) {
        if (type->name.starts_with("Quarrow.Nodes.")) {
            names.insert(type->name);
            text += "    - " + type->name + "\n";
        }
    }
    ASSERT_FALSE(names.empty());

    std::string error;
    auto node = Engine::ReadDataText(text, "Every.tree.yaml", error);
    ASSERT_TRUE(node) << error;
    auto asset = Engine::ReadBehaviourTree(*node, app.Types());
    ASSERT_TRUE(asset) << testing::PrintToString(errors);
    EXPECT_EQ(asset->Faults(), 0) << testing::PrintToString(errors);

    // Made as a tree makes its tasks when it first runs, without running them.
    auto tree = Object("Tree")->AddComponent<Engine::BehaviourTree>();
    tree->SetStartWhenEnabled(false);
    tree->SetAsset(asset);
    tree->FindVariable("made");
    std::set<std::string> built;
    for (const auto& task : tree->Tasks()) {
        built.insert(task->TypeName());
    }
    for (const auto& name : names) {
        EXPECT_TRUE(built.contains(name)) << name << " is not built from a file";
    }
    // Made without its fields, PlayAnim says at its wake that it has no skeleton, as it must in a scene.
    std::erase(errors, std::string("Tree: the skeleton component of PlayAnim is not set"));
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

} // namespace
