/*
 * Takes a logic component through binding, showing, hiding and destroying by hand, without a
 * loader: SetAsset hands it a scene object directly. Panel's hooks and the listeners for its
 * events share one journal, which makes visible whether a hook or its event comes first. The last
 * test looks objects up by child path and by collector key.
 */
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/EventName.h"
#include "framework/core/logic/OrlimComponent.h"
#include "framework/core/logic/ReferenceCollector.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

class Panel : public OrlimComponent {
public:
    // Has to be set before the first call on the panel, as the hooks write through it unchecked.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnReady() override { journal->push_back("OnReady"); }
    void OnAssetComplete() override { journal->push_back("OnAssetComplete"); }
    void OnBindAsset(const Engine::Ref<Engine::SceneObject>&) override { journal->push_back("OnBindAsset"); }
    void OnCreationComplete() override { journal->push_back("OnCreationComplete"); }
    void OnInitialize() override { journal->push_back("OnInitialize"); }
    void OnActiveDisplay() override { journal->push_back("OnActiveDisplay"); }
    void OnDeActiveDisplay() override { journal->push_back("OnDeActiveDisplay"); }
    void OnDestroy() override { journal->push_back("OnDestroy"); }
};

struct Logic : testing::Test {
    std::vector<std::string> journal;
    Engine::Application app;
    std::shared_ptr<Panel> panel = Engine::Make<Panel>();

    Logic() {
        app.GetWorld().CreateScene("Test");
        panel->journal = &journal;
        for (const char* name :
             {EventName::UI_ACTIVATE, EventName::UI_DEACTIVATE, EventName::UI_CREATE_COMPLETE, EventName::UI_DESTROY}) {
            std::string event = name;
            panel->AddListener(event, EventHandle<>([this, event] { journal.push_back(event); }));
        }
    }
};

TEST_F(Logic, RequestsBeforeBindingAreReplayedAfterTheHooks) {
    auto parent = app.GetWorld().CreateObject("Parent");
    auto object = app.GetWorld().CreateObject("Window");
    panel->Ready();
    // Nothing is bound yet, so these requests are kept. SetAsset replays them after OnInitialize,
    // the show as well as the hide that cancels it, and a hook runs before its event:
    // OnActiveDisplay, then UI_ACTIVATE.
    panel->SetActive(true);
    panel->SetActive(false);
    panel->SetParent(parent, false);
    panel->SetAsset(object);
    EXPECT_THAT(journal, ElementsAre("OnReady", "OnAssetComplete", "OnBindAsset", "OnCreationComplete", "OnInitialize",
                                     "OnActiveDisplay", "UI_ACTIVATE", "OnDeActiveDisplay", "UI_DEACTIVATE",
                                     "UI_CREATE_COMPLETE"));
    EXPECT_TRUE(object->Parent() == parent);
    EXPECT_FALSE(object->ActiveSelf());
    // The kept requests are cleared once replayed.
    EXPECT_FALSE(panel->HasCache("_Parent_") || panel->HasCache("_WorldPositionStays_") || panel->HasCache("_Active_"));
}

TEST_F(Logic, ShowingTwiceIsOneEventAndDestroyingIsOnce) {
    auto object = app.GetWorld().CreateObject("Window");
    panel->SetAsset(object);
    // Drops what binding wrote, so the list below starts at the first SetActive.
    journal.clear();
    panel->SetActive(true);
    panel->SetActive(true);
    panel->Destroy();
    panel->Destroy();
    // An asset given after Destroy runs no binding hooks.
    panel->SetAsset(app.GetWorld().CreateObject("Other"));
    // Destroying goes the other way round from showing: the event comes first, then the hook.
    EXPECT_THAT(journal, ElementsAre("UI_DESTROY", "OnDestroy"))
        << "it was shown already, and destroying posts no hide";
    app.Frame(0.016f);
    EXPECT_FALSE(object);
}

TEST_F(Logic, LookupsByPathGiveComponentsOrTheChildItself) {
    auto root = std::make_shared<Engine::SceneObject>("Root");
    auto child = std::make_shared<Engine::SceneObject>("Button");
    child->SetParent(Engine::Ref<Engine::SceneObject>(root), false);
    auto collector = root->AddComponent<ReferenceCollector>();
    collector->data = {{"button", Engine::Ref<Engine::Object>(child)},
                       {"button", Engine::Ref<Engine::Object>(root)},
                       {"self", Engine::Ref<Engine::Object>(collector)}};
    // Rebuild follows the change to data, so that lookups work on the new entries.
    collector->Rebuild();
    app.GetWorld().Place(root, {}, {});
    panel->SetAsset(root);
    // Button with a capital is the child's own name; the collector's key button is a separate
    // thing.
    EXPECT_TRUE(panel->GetComponent<Engine::SceneObject>("Button") == Engine::Ref<Engine::SceneObject>(child));
    EXPECT_FALSE(panel->GetComponent<ReferenceCollector>("Missing"));
    EXPECT_TRUE(collector->GetObject("button") == Engine::Ref<Engine::Object>(child))
        << "the first entry of a key wins";
    EXPECT_TRUE(collector->Get<ReferenceCollector>("self") == collector);
    // The root, second under this key, does carry a ReferenceCollector, so an empty answer also
    // shows that the later entry is not tried.
    EXPECT_FALSE(collector->Get<ReferenceCollector>("button")) << "a scene object without the component";
    EXPECT_FALSE(collector->GetObject("nothing"));
}

} // namespace
