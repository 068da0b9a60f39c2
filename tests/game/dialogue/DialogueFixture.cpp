/*
 * Builds a scene in which dialogue bubbles can run without a real screen: a small dialogue table,
 * the tree service and loader, a renderer, a main camera, the level service and the dialogue
 * manager. Trees are written by a test as text, packed as resources and loaded by name, the same
 * way as shipped ones. A test then starts them and reads the result from the bubbles' text keys or
 * from `onDialogue`, which collects the dialogue events in order.
 */
#include "tests/game/dialogue/DialogueFixture.h"

#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "framework/data/localization/LocalizationManager.h"
#include "game/core/dialogue/DialogueManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/LevelManager.h"

#include <stdlib.h>

namespace Quarrow::Testing {

using OrlimGame::Visitor;

DialogueFixture::DialogueFixture() {
    // The ids d1 to d5 are the test's own, but their keys are shipped menu texts, so no
    // localization table has to be packed.
    Pack("Config/Dialogue.csv",
         "id,localizationKey\n"
         "d1,menu_start\nd2,menu_continue\nd3,confirm_ok\nd4,confirm_cancel\nd5,setting_sound\n");
    UseShippedPack();
    // Without this loader `Tree` could not load its packed text as a tree asset.
    Engine::RegisterBehaviourTreeLoader(*resources, app.Types());
    auto& trees = app.AddService(std::make_shared<Engine::BehaviourTrees>());
    app.AddFrameStep(Engine::FramePhase::Animate, [&trees] { trees.Tick(); });
    // The scene camera is found among the cameras that draw, which needs a renderer; the dummy video driver serves.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The 0 passed to `setenv` above keeps a video driver that the environment already names. It
    // is set before the window opens, since SDL picks its driver when video starts.
    std::string error;
    auto screen = Engine::Window::Open(Engine::WindowOptions{}, error);
    EXPECT_TRUE(screen) << error;
    app.AddService(std::make_shared<Engine::Renderer>(screen));
    camera = app.GetWorld().CreateObject("Main Camera");
    // The tag marks this as the main camera; it stands ten units back on z, facing a scene laid
    // out around zero.
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Engine::Camera>()->SetOrthographicSize(10.8f);
    Visitor::SetPopUiLayer(viewLayer);
    Visitor::SetLevel(Engine::Make<LevelManager>());
    Visitor::Localization().Init(OrlimGame::LanguageId::English, OrlimGame::LanguageId::None,
                                 OrlimGame::LanguageId::English);
    Visitor::Dialogue().Init();
    Visitor::EventCenter().AddListener(EventConst::OnDialogue,
                                       OrlimGame::EventHandle<bool>([this](bool on) { onDialogue.push_back(on); }));
}

// Reads the localization key of each bubble and not the text on it, so tests do not depend on the
// language or on how far the text has been typed.
std::vector<std::string> DialogueFixture::Keys(const std::string& talker) {
    std::vector<std::string> keys;
    if (auto group = Group(talker)) {
        for (const auto& logic : group->Dialogues()) {
            keys.push_back(logic->GetComponent<OrlimGame::LocalizationLabel>("bg/content")->key);
        }
    }
    return keys;
}

// A name such as "Talk" is packed as "BehaviorTree/Test/Talk.tree.yaml" and loaded without the
// ending. The index has to be rebuilt in between for the new file to be found.
Engine::Ref<Engine::BehaviourTree> DialogueFixture::Tree(const std::string& name, const std::string& yaml) {
    Pack("BehaviorTree/Test/" + name + ".tree.yaml", yaml);
    Reindex();
    auto object = app.GetWorld().CreateObject(name);
    auto tree = object->AddComponent<Engine::BehaviourTree>();
    // Switched off before the asset is set, so the tree does not start by itself and a test can
    // prepare the scene first.
    tree->SetStartWhenEnabled(false);
    tree->SetAsset(resources->Load<Engine::BehaviourTreeAsset>("BehaviorTree/Test/" + name));
    return tree;
}

Engine::Ref<Clickable> DialogueFixture::ClickableObject(const std::string& name) {
    return app.GetWorld().CreateObject(name)->AddComponent<Clickable>();
}

} // namespace Quarrow::Testing
