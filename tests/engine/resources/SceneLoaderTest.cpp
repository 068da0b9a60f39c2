#include "PackFixture.h"
#include "engine/core/TaskScheduler.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

struct Loading : PackFixture {
    Loading() {
        Write("Scenes/First.scene.yaml", "- {name: One}\n");
        Write("Scenes/Second.scene.yaml", "- {name: Two}\n- {name: Three}\n");
        Write("Props/Lamp.yaml", "name: Lamp\nchildren: [{name: Glow}]\n");
        Open();
    }
};

TEST_F(Loading, ScenesLoadInRequestOrderAndNeverInsideTheCall) {
    auto first = scenes->LoadAsync("First");
    auto second = scenes->Load("Second", LoadMode::Additive);
    EXPECT_FALSE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    for (int i = 0; i < 100 && !second->IsDone(); ++i) {
        Frame();
    }
    ASSERT_TRUE(first->IsDone());
    ASSERT_TRUE(second->IsDone());
    EXPECT_EQ(app.GetWorld().ActiveScene()->Name(), "First");
    EXPECT_TRUE(app.GetWorld().FindScene("Second"));
    EXPECT_TRUE(first->GetScene()->Find("One"));
}

TEST_F(Loading, AnUnknownOrEmptySceneFailsWithAReason) {
    auto missing = scenes->Load("Nowhere");
    auto empty = scenes->LoadAsync("");
    Frame();
    Frame();
    ASSERT_TRUE(missing->IsDone() && empty->IsDone());
    EXPECT_EQ(missing->Failure(), "there is no scene \"Nowhere\"");
    EXPECT_EQ(empty->Failure(), "no scene name was given");
    // Names come from saves: a path is never made from one.
    EXPECT_FALSE(scenes->Exists("../Scenes/First"));
}

TEST_F(Loading, ASingleLoadReplacesScenesButKeepsWhatIsKept) {
    scenes->Load("First");
    Frame();
    auto kept = app.GetWorld().CreateObject("Launcher");
    app.GetWorld().KeepAcrossLoads(*kept.Get());
    scenes->Load("Second");
    Frame();
    EXPECT_FALSE(app.GetWorld().FindScene("First"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(app.GetWorld().ActiveScene()->Name(), "Second");
}

TEST_F(Loading, AssetsLoadAsynchronouslyAndAMissingOneIsDoneWithNothing) {
    auto lamp = resources->LoadAsync<Template>("Props/Lamp");
    auto none = resources->LoadAsync<Template>("Props/Nothing");
    EXPECT_FALSE(lamp->IsDone());
    for (int i = 0; i < 100 && !lamp->IsDone(); ++i) {
        Frame();
    }
    Frame();
    ASSERT_TRUE(lamp->IsDone() && none->IsDone());
    EXPECT_EQ(lamp->Get<Template>()->Root()->Name(), "Lamp");
    EXPECT_EQ(none->GetAsset(), nullptr);
    EXPECT_EQ(resources->Load<Template>("Props/Lamp"), lamp->Get<Template>()) << "one path, one asset";
    auto copy = scenes->Instantiate(*lamp->Get<Template>());
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_TRUE(copy->Find("Glow"));
    EXPECT_TRUE(errors.empty());
}

} // namespace
