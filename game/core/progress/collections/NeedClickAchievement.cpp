/*
 * Scene objects for counted achievements: one hides itself by unlock state, one shows its count as
 * animated digits, and one is a child part holding a reference to another clickable. The digit
 * object's cycle starts in ShowClickCount, which clears isCanClick, sets the sprites and starts
 * the tweens. It ends in OnRiseComplete, which either hides the object or sets isCanClick again.
 * Every path through ShowClickCount must therefore reach OnRiseComplete, at once or through the
 * rise tween.
 */
#include "game/core/progress/collections/NeedClickAchievement.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/interaction/attributes/AchievementIdAttribute.h"
#include "game/core/progress/AchievementSaveData.h"

namespace Quarrow {

namespace {

// This asks the social manager, while OnRiseComplete asks the saved schedule, so the start and the
// end of a count rely on different sources.
bool IsUnlocked(const std::string& achievementID) {
    return OrlimGame::SocialManager::Instance().IsAchievementUnlocked(achievementID);
}

float Alpha(Engine::SpriteRenderer& renderer) {
    return renderer.GetColor().a;
}

void SetAlpha(Engine::SpriteRenderer& renderer, float alpha) {
    renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
}

} // namespace

void NeedClickAchievement::OnStart() {
    Clickable::OnStart();
    if (initTrigger.empty()) {
        return;
    }
    // The triggers are turned on before the object's visibility is decided, so they are turned on
    // even for an achievement already unlocked.
    OrlimGame::OrlimTool::TurnTriggers(initTrigger, true);
    if (!isContinuousInteraction) {
        Owner().SetActive(!IsUnlocked(achievementID));
    }
}

void NeedClickAchievement::Describe(Engine::TypeBuilder<NeedClickAchievement>& type) {
    type.Base<Clickable>()
        .Field("isContinuousInteraction", &NeedClickAchievement::isContinuousInteraction)
        .Field("achievementID", &NeedClickAchievement::achievementID)
        .Attribute(OrlimGame::AchievementIdAttribute())
        .Field("initTrigger", &NeedClickAchievement::initTrigger)
        .Field("ClickTrigger", &NeedClickAchievement::ClickTrigger)
        .Field("FinishAchievementTrigger", &NeedClickAchievement::FinishAchievementTrigger);
}

void NeedClickAchievement_ShowText::OnStart() {
    Clickable::OnStart();
    Owner().SetActive(!IsUnlocked(achievementID));
}

// A missing renderer or a digit without an image is skipped, which leaves the sprite already in
// that place.
void NeedClickAchievement_ShowText::SetDigit(const Engine::Ref<Engine::SpriteRenderer>& place, int digit) {
    if (place && digit >= 0 && digit < static_cast<int>(textImage.size())) {
        place->SetSprite(textImage[static_cast<size_t>(digit)]);
    }
}

// Any earlier animation is killed before position and colour are reset; otherwise a tween still
// running could overwrite the reset values. The colour reset is needed because the previous fade
// ended at alpha 0.
void NeedClickAchievement_ShowText::ShowClickCount() {
    isCanClick = false;
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (textParent) {
        if (tweens) {
            tweens->Kill(*textParent);
        }
        textParent->SetLocalPosition(glm::vec3(0));
    }
    const std::array<Engine::Ref<Engine::SpriteRenderer>, 3> places{onesPlace, tensPlace, hundredsPlace};
    for (const auto& place : places) {
        if (place) {
            if (tweens) {
                tweens->Kill(*place);
            }
            place->SetColor(Engine::Color{1, 1, 1, 1});
        }
    }
    // A count of 7 sets only the ones place; 37 puts 7 in the ones and 3 in the tens. Every count
    // from 100 up is drawn as 100.
    if (schedule < 10) {
        SetDigit(onesPlace, schedule);
    } else if (schedule < 100) {
        SetDigit(onesPlace, schedule % 10);
        SetDigit(tensPlace, schedule / 10);
    } else {
        SetDigit(onesPlace, 0);
        SetDigit(tensPlace, 0);
        SetDigit(hundredsPlace, 1);
    }
    // With no tween manager there is nothing to wait for, so the cycle is completed directly.
    if (!tweens) {
        OnRiseComplete();
        return;
    }
    // The ones digit fades out by 0.45 + 0.2 = 0.65 and the others by 0.45 + 0.3 = 0.75, both
    // before the rise ends at 0.8. Lengthening a fade past that point would let the object be
    // hidden in mid-fade.
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i]) {
            tweens->To(*places[i], Alpha, SetAlpha, 0.0f, i == 0 ? 0.2f : 0.3f).SetDelay(0.45f);
        }
    }
    // The completion callback hangs on the parent's rise, so without a parent it is called here,
    // while the fades may still be running.
    if (!textParent) {
        OnRiseComplete();
        return;
    }
    tweens
        ->To(
            *textParent, [](Engine::SceneObject& o) { return o.LocalPosition().y; },
            [](Engine::SceneObject& o, float y) {
                // The position is read afresh at each step so that only y is driven and changes to
                // x or z survive.
                glm::vec3 p = o.LocalPosition();
                o.SetLocalPosition({p.x, y, p.z});
            },
            2.0f, 0.8f)
        .OnComplete(Engine::Bind(this, &NeedClickAchievement_ShowText::OnRiseComplete));
}

// The call also passes the schedule field, through which ReadStage in the skeleton tasks receives
// its count.
void NeedClickAchievement_ShowText::OnRiseComplete() {
    if (Achievement_Schedule_SaveData::Shared()->CheckisFinish(achievementID, schedule)) {
        Owner().SetActive(false);
    } else {
        isCanClick = true;
    }
}

void NeedClickAchievement_ShowText::Describe(Engine::TypeBuilder<NeedClickAchievement_ShowText>& type) {
    type.Base<Clickable>()
        .Field("achievementID", &NeedClickAchievement_ShowText::achievementID)
        .Attribute(OrlimGame::AchievementIdAttribute())
        .Field("textImage", &NeedClickAchievement_ShowText::textImage)
        .Field("FinishAchievementTrigger", &NeedClickAchievement_ShowText::FinishAchievementTrigger)
        .Field("textParent", &NeedClickAchievement_ShowText::textParent)
        .Field("onesPlace", &NeedClickAchievement_ShowText::onesPlace)
        .Field("tensPlace", &NeedClickAchievement_ShowText::tensPlace)
        .Field("hundredsPlace", &NeedClickAchievement_ShowText::hundredsPlace)
        .Field("isCanClick", &NeedClickAchievement_ShowText::isCanClick)
        .Field("schedule", &NeedClickAchievement_ShowText::schedule)
        .Method("ShowClickCount", &NeedClickAchievement_ShowText::ShowClickCount);
}

void AchievementChildClick::Describe(Engine::TypeBuilder<AchievementChildClick>& type) {
    type.Base<Clickable>().Field("parentClick", &AchievementChildClick::parentClick);
}

} // namespace Quarrow
