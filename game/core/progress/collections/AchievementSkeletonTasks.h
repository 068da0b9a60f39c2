#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Skeleton;
} // namespace Engine

namespace OrlimGame {
class SKAnimCtl;
}

namespace Quarrow {

/// Shows a counted achievement's stage: the stage's object, and its looping clip. The stage is the count, held to
/// the stages there are.
class InitAchievementSkeleton : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::Skeleton> skAnim;
    std::string achievementID;
    std::vector<std::string> initAnim;
    std::vector<Engine::Ref<Engine::SceneObject>> showObj;
    int trackIndex = 0;
    std::shared_ptr<OrlimGame::SKAnimCtl> _ctl;
    int index = 0;

    static void Describe(Engine::TypeBuilder<InitAchievementSkeleton>& type);

protected:
    void OnActionStart() override;
    void OnActionEnd() override;
};

/// Plays the stage of the tap just counted once under the mask, then its looping clip; running until the one-shot
/// clip ends.
class ClickAchievementSkeleton : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::Skeleton> skAnim;
    std::string achievementID;
    std::vector<std::string> clickAnim;
    std::vector<std::string> clickEndAnim;
    std::vector<Engine::Ref<Engine::SceneObject>> showObj;
    bool isContinuousInteraction = false;
    int trackIndex = 0;
    std::shared_ptr<OrlimGame::SKAnimCtl> _ctl;
    bool _isComplete = false;
    int index = 0;

    static void Describe(Engine::TypeBuilder<ClickAchievementSkeleton>& type);

protected:
    void OnActionStart() override;
    void OnActionEnd() override;

private:
    void OnClickAnimComplete();

    /// The mask this run opened and has not closed yet.
    bool maskOpen = false;
};

/// Switches the stage's object on and the other stages' objects off; a stage beyond the list is held to its end.
void ShowAchievementStage(const std::vector<Engine::Ref<Engine::SceneObject>>& showObj, int index);
/// The stage held to a list of `count` entries; -1 for an empty list.
int ClampStage(int index, size_t count);

} // namespace Quarrow
