/*
 * Sets up what the collection tests share: a behaviour tree service ticked in the Animate phase,
 * the note, puzzle and counter records registered in the default save, and the achievement
 * listener and note manager initialised. The current chapter is a string in the global save, so a
 * test can switch it at any moment. A test then drives the game through managers or through a tree
 * given as text, and reads `unlocks` for the number of unlock announcements.
 */
#include "tests/game/collections/CollectionFixture.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/resources/DataFile.h"
#include "engine/scene/World.h"
#include "framework/core/Visitor.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/save/BaseSaveData.h"
#include "game/core/flow/GameController.h"
#include "game/core/progress/AchievementSaveData.h"
#include "game/core/progress/NoteSaveDate.h"
#include "game/core/progress/collections/AchievementListener.h"

namespace Quarrow::Testing {

using OrlimGame::Visitor;

CollectionFixture::CollectionFixture() {
    UseShippedPack();
    Visitor::Localization().Init(OrlimGame::LanguageId::English, OrlimGame::LanguageId(-1),
                                 OrlimGame::LanguageId::English);
    // The frame step below holds this service by reference, so the service has to live as long as
    // the steps that tick it.
    auto& trees = app.AddService(std::make_shared<Engine::BehaviourTrees>());
    app.AddFrameStep(Engine::FramePhase::Animate, [&trees] { trees.Tick(); });
    Visitor::SetGameController(std::make_shared<GameController>());
    auto store = Saves().Default();
    store->RegisterSubData(NoteSaveDate::Shared());
    store->RegisterSubData(AchievementPuzzleSaveData::Shared());
    store->RegisterSubData(Achievement_Schedule_SaveData::Shared());
    Visitor::achievementListener().Init();
    Visitor::Note().Init();
    OrlimGame::SocialManager::Instance().On_AchievementUnlockHandle += [this](const std::string&) { ++unlocks; };
    Chapter("amberveil");
}

void CollectionFixture::Chapter(const std::string& chapter) {
    Visitor::SaveData()->Global()->SetString(GameController::CurrentSlotDataIdKey, chapter);
}

// Each call makes a new "Owner" object with its own tree, so running the same text twice tests the
// saved records and not leftover tree state. `Run` gets the whole of `seconds`; a tree that needs
// longer is returned still Running.
Engine::Ref<Engine::BehaviourTree> CollectionFixture::RunTree(const std::string& text, float seconds) {
    std::string error;
    auto node = Engine::ReadDataText(text, "test.tree.yaml", error);
    EXPECT_TRUE(node) << error;
    auto tree = app.GetWorld().CreateObject("Owner")->AddComponent<Engine::BehaviourTree>();
    tree->SetAsset(Engine::ReadBehaviourTree(*node, app.Types()));
    tree->EnableTree();
    Run(seconds);
    return tree;
}

} // namespace Quarrow::Testing
