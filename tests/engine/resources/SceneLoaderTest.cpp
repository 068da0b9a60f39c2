/*
 * Checks when and how scenes and assets arrive. Requests return a handle at once, and the work is
 * completed by later calls of Frame, so each test asks, runs frames and then looks at the handle.
 * Covered are the order of requests, decoding on another thread, failures with their reasons,
 * objects kept across a load, and the sharing of one asset per path.
 */
#include "PackFixture.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Engine;

namespace {

// An asset whose loader notes the thread that decoded it.
class Note : public Asset {};

// Naming an asset in a component's field is what makes a scene depend on it.
class Holder : public Component {
public:
    std::shared_ptr<Note> note;
    static void Describe(TypeBuilder<Holder>& type) { type.Base<Component>().Field("note", &Holder::note); }
};

struct Loading : PackFixture {
    // The files come before Open so that they are in the index.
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
    // The limit on frames turns a load that never ends into a failed test instead of a hang.
    for (int i = 0; i < 100 && !second->IsDone(); ++i) {
        Frame();
    }
    ASSERT_TRUE(first->IsDone());
    ASSERT_TRUE(second->IsDone());
    // Second was loaded additively, so First stays the active scene and both are present.
    EXPECT_EQ(app.GetWorld().ActiveScene()->Name(), "First");
    EXPECT_TRUE(app.GetWorld().FindScene("Second"));
    EXPECT_TRUE(first->GetScene()->Find("One"));
}

TEST_F(Loading, ABackgroundSceneLoadDecodesWhatItNamesOffTheMainThread) {
    Write("Notes/Hello.note", "hi");
    Write("Scenes/Noted.scene.yaml", "- {name: N, components: [Holder: {note: Notes/Hello}]}\n");
    // A second pack over the first carries the new files.
    resources->AddFolder(folder);
    app.Types().Register<Holder>("Holder");
    std::vector<std::thread::id> decodedOn;
    AssetLoader loader;
    loader.extensions = {".note"};
    // Decoding notes its thread and passes on a placeholder value; the finish step ignores that
    // value and makes the asset.
    loader.decode = [&decodedOn](const std::filesystem::path&, std::string&) -> std::shared_ptr<void> {
        decodedOn.push_back(std::this_thread::get_id());
        return std::make_shared<int>(1);
    };
    loader.finish = [](std::shared_ptr<void>, const std::string&) -> std::shared_ptr<Asset> {
        return std::make_shared<Note>();
    };
    resources->RegisterLoader<Note>(loader);
    auto load = scenes->LoadAsync("Noted");
    for (int i = 0; i < 10 && !load->IsDone(); ++i) {
        Frame();
    }
    ASSERT_TRUE(load->IsDone());
    auto holder = load->GetScene()->Find("N")->GetComponent<Holder>();
    EXPECT_TRUE(holder->note);
    // One decode shows that the note was not loaded a second time when the scene's objects were
    // built.
    ASSERT_EQ(decodedOn.size(), 1u);
    EXPECT_NE(decodedOn[0], std::this_thread::get_id());
}

TEST_F(Loading, AnUnknownOrEmptySceneFailsWithAReason) {
    auto missing = scenes->Load("Nowhere");
    auto empty = scenes->LoadAsync("");
    // Failed requests also finish in a frame and not inside the call. Two frames leave room for
    // one request after the other.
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
    // Without this the object would go with the scene First when Second replaces it.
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
    // The loop above watches the lamp alone; one more frame lets the missing asset's request
    // finish too.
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
