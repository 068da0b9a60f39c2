/*
 * Lets behaviour trees change and test the player's achievements, notes and cards. The tasks hold
 * only an id and keep no progress themselves; the state lives in the shared managers and the card
 * save data. Those that change something ask first whether it is already done, so a tree can run
 * them again without repeating the change. They finish with success in either case.
 */
#include "game/content/behaviour/collections/CollectionTasks.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/interaction/attributes/AchievementIdAttribute.h"
#include "game/core/progress/NoteManager.h"
#include "game/interface/screens/CardSaveData.h"

namespace Quarrow::Nodes {

using OrlimGame::Visitor;

void UnlockAchievement::OnActionStart() {
    auto& social = OrlimGame::SocialManager::Instance();
    // Unlocking again would announce it again.
    if (!social.IsAchievementUnlocked(achievementID)) {
        social.UnlockAchievement(achievementID);
    }
    TaskSuccess();
}

void UnlockAchievement::Describe(Engine::TypeBuilder<UnlockAchievement>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("achievementID", &UnlockAchievement::achievementID)
        .Attribute(OrlimGame::AchievementIdAttribute());
}

Engine::TaskStatus IsAchievementUnlocked::OnUpdate() {
    // The manager is asked at each update, so an unlock made elsewhere shows at the next one.
    return OrlimGame::SocialManager::Instance().IsAchievementUnlocked(achievementID) ? Engine::TaskStatus::Success
                                                                                     : Engine::TaskStatus::Failure;
}

void IsAchievementUnlocked::Describe(Engine::TypeBuilder<IsAchievementUnlocked>& type) {
    type.Base<Engine::ConditionTask>()
        .Field("achievementID", &IsAchievementUnlocked::achievementID)
        .Attribute(OrlimGame::AchievementIdAttribute());
}

Engine::TaskStatus GetNewNote::OnUpdate() {
    auto& notes = Visitor::Note();
    // Although this is a condition, it changes state: it adds a missing note and then succeeds
    // whether or not the note was new, so it never blocks a sequence.
    if (!notes.IsContainsNote(noteID)) {
        notes.AddNote(noteID);
    }
    return Engine::TaskStatus::Success;
}

void GetNewNote::Describe(Engine::TypeBuilder<GetNewNote>& type) {
    type.Base<Engine::ConditionTask>().Field("noteID", &GetNewNote::noteID);
}

void UnlockNote::OnActionStart() {
    Engine::Log::Info("触发noteID：{}   {}", noteID, Owner().Label());
    auto& notes = Visitor::Note();
    // The test is whether the note was triggered, not whether the player has it, so a note that
    // was only added still goes through OnTriggered.
    if (!notes.IsTriggered(noteID)) {
        notes.OnTriggered(noteID, isAddNote);
    }
    TaskSuccess();
}

void UnlockNote::Describe(Engine::TypeBuilder<UnlockNote>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("noteID", &UnlockNote::noteID)
        .Field("isAddNote", &UnlockNote::isAddNote);
}

void UnlockCard::OnActionStart() {
    // The save data knows cards by name, not by enum value, so renaming an id would lose touch
    // with unlocks saved under the old name.
    const std::string card(CardDataIdName(id));
    auto cards = CardSaveData::Instance();
    if (!cards->IsUnlock(card)) {
        cards->Unlock(card);
    }
    TaskSuccess();
}

void UnlockCard::Describe(Engine::TypeBuilder<UnlockCard>& type) {
    type.Base<OrlimGame::BaseBTAction>().Field("id", &UnlockCard::id);
}

} // namespace Quarrow::Nodes
