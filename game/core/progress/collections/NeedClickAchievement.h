#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/scene/clickables/Clickable.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class Sprite;
class Transform;
} // namespace Engine

namespace Quarrow {

/// A scene object of a counted achievement that goes once the achievement is unlocked, unless the player may go
/// on tapping it. Its taps are counted by the scene's trees, not here.
class NeedClickAchievement : public Clickable {
public:
    bool isContinuousInteraction = false;
    std::string achievementID;
    /// Turned on when the object starts.
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> initTrigger;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> ClickTrigger;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> FinishAchievementTrigger;

    static void Describe(Engine::TypeBuilder<NeedClickAchievement>& type);

protected:
    void OnStart() override;
};

/// A counted achievement's object that shows its count as three digits rising and fading over it, and goes once
/// the count reaches its target.
class NeedClickAchievement_ShowText : public Clickable {
public:
    std::string achievementID;
    /// The digits 0 to 9.
    std::vector<std::shared_ptr<Engine::Sprite>> textImage;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> FinishAchievementTrigger;
    Engine::Ref<Engine::SceneObject> textParent;
    Engine::Ref<Engine::SpriteRenderer> onesPlace;
    Engine::Ref<Engine::SpriteRenderer> tensPlace;
    Engine::Ref<Engine::SpriteRenderer> hundredsPlace;
    /// No count is rising.
    bool isCanClick = true;
    int schedule = 0;

    /// The count rises and fades; at its end the object goes when the target is reached.
    void ShowClickCount();

    static void Describe(Engine::TypeBuilder<NeedClickAchievement_ShowText>& type);

protected:
    void OnStart() override;

private:
    void SetDigit(const Engine::Ref<Engine::SpriteRenderer>& place, int digit);
    void OnRiseComplete();
};

/// A part of a counted achievement's object that takes taps like any clickable.
class AchievementChildClick : public Clickable {
public:
    Engine::Ref<Clickable> parentClick;

    static void Describe(Engine::TypeBuilder<AchievementChildClick>& type);
};

} // namespace Quarrow
