#pragma once

#include "engine/behaviour/BehaviourTask.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "game/core/flow/CardDataId.h"

#include <string>

// The tree tasks that hand out and test what the player collects: achievements, notes and chapter cards. Each does
// its work in its first tick.
namespace Quarrow::Nodes {

/// Unlocks the achievement, unless it is unlocked already.
class UnlockAchievement : public OrlimGame::BaseBTAction {
public:
    std::string achievementID;

    static void Describe(Engine::TypeBuilder<UnlockAchievement>& type);

protected:
    void OnActionStart() override;
};

/// Success while the achievement is unlocked.
class IsAchievementUnlocked : public Engine::ConditionTask {
public:
    std::string achievementID;

    static void Describe(Engine::TypeBuilder<IsAchievementUnlocked>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Gives the player the note, unless it was found before.
class GetNewNote : public Engine::ConditionTask {
public:
    std::string noteID;

    static void Describe(Engine::TypeBuilder<GetNewNote>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

/// Marks the note as read, unless it was; a note not found yet is recorded, read when `isAddNote`.
class UnlockNote : public OrlimGame::BaseBTAction {
public:
    std::string noteID;
    bool isAddNote = false;

    static void Describe(Engine::TypeBuilder<UnlockNote>& type);

protected:
    void OnActionStart() override;
};

/// Unlocks the chapter's card in the menu, unless it is unlocked.
class UnlockCard : public OrlimGame::BaseBTAction {
public:
    CardDataId id = CardDataId::amberveil;

    static void Describe(Engine::TypeBuilder<UnlockCard>& type);

protected:
    void OnActionStart() override;
};

} // namespace Quarrow::Nodes
