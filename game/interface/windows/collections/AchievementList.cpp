/*
 * Lists the achievements of the current chapter as pooled entries in a scroll view and keeps a
 * slider in step with it. Initialising the view finds its parts and sets up the run's entry pool
 * under the content, so it has to come before the first refresh. A refresh hands the old entries
 * back, picks the table rows by the chapter's letter and fills one entry for each. Fading works on
 * the view's canvas group and falls back to plain switching on or off where there is none.
 */
#include "game/interface/windows/collections/AchievementList.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "game/core/flow/GameController.h"

namespace Quarrow {

using OrlimGame::Visitor;

// Sets the visibility of the eyes and the content for both states, because a pooled entry may last
// have shown a row in the other state. The unlock state is read here once, so a later unlock shows
// only after another call.
void AchievementItemLogic::SetData(const OrlimGame::AchievementVO& vo) {
    _vo = vo;
    const bool unlocked = OrlimGame::SocialManager::Instance().IsAchievementUnlocked(vo.id);
    if (eyeClosed) {
        eyeClosed->Owner().SetActive(!unlocked);
    }
    if (eyeOpened) {
        eyeOpened->Owner().SetActive(unlocked);
    }
    if (contentLabel) {
        contentLabel->Owner().SetActive(unlocked);
    }
    if (titleLabel) {
        titleLabel->ChangeLocalization(vo.title);
    }
    // A locked entry keeps whatever text its content label had; the label was switched off above,
    // so that text is not seen.
    if (unlocked && contentLabel) {
        contentLabel->ChangeLocalization(vo.unlockDesc);
    }
    if (text) {
        // Comes last, since the size depends on the texts and on whether the content label is
        // switched on.
        Engine::RebuildLayout(*text);
    }
}

void AchievementItemLogic::Describe(Engine::TypeBuilder<AchievementItemLogic>& type) {
    type.Base<Engine::Script>()
        .Field("eyeClosed", &AchievementItemLogic::eyeClosed)
        .Field("eyeOpened", &AchievementItemLogic::eyeOpened)
        .Field("titleLabel", &AchievementItemLogic::titleLabel)
        .Field("contentLabel", &AchievementItemLogic::contentLabel)
        .Field("text", &AchievementItemLogic::text);
}

AchievementItemLogicPool& AchievementItemLogicPool::Instance() {
    return *OrlimGame::RunState::Of().Single<AchievementItemLogicPool>();
}

void AchievementItemLogicPool::Init(const Engine::Ref<Engine::SceneObject>& parent) {
    itemTemplate = Engine::Service<Engine::Resources>().Load<Engine::Template>(TemplatePath);
    if (!itemTemplate) {
        Engine::Log::Error("the achievement list has no entry template {}", TemplatePath);
    }
    // Without a template the pool is still made, around an empty reference; Create tests
    // itemTemplate and returns nothing before it would spawn from it.
    achievementViewLogicPool = Engine::Make<OrlimGame::SceneObjectPool>(
        itemTemplate ? Engine::Ref<Engine::SceneObject>(*itemTemplate->Root()) : Engine::Ref<Engine::SceneObject>(),
        parent);
}

// The result is empty without a pool, without a template or when the spawn fails, and also when
// the spawned object has no AchievementItemLogic, so callers have to test it.
Engine::Ref<AchievementItemLogic> AchievementItemLogicPool::Create() {
    if (!achievementViewLogicPool || !itemTemplate) {
        return {};
    }
    Engine::Ref<Engine::SceneObject> item = achievementViewLogicPool->Spawn();
    if (!item) {
        return {};
    }
    item->SetActive(true);
    return item->GetComponent<AchievementItemLogic>();
}

void AchievementItemLogicPool::Despawn(const Engine::Ref<Engine::SceneObject>& item) {
    if (!item) {
        return;
    }
    // Switched off before the pool takes it back, and even if there is no pool, so that a returned
    // entry leaves the screen either way; Create switches it on again.
    item->SetActive(false);
    if (achievementViewLogicPool) {
        achievementViewLogicPool->Despawn(item);
    }
}

// The letter is not always the key's first one: "amberveil" gives "P" and "cindermoor" gives "M".
// Keys are compared exactly, including case.
std::optional<std::string> AchievementLetter(const std::string& chapterKey) {
    if (chapterKey == "amberveil") {
        return "P";
    }
    if (chapterKey == "brightcrag") {
        return "B";
    }
    if (chapterKey == "cindermoor") {
        return "M";
    }
    if (chapterKey == "dawnmere") {
        return "D";
    }
    return std::nullopt;
}

void AchievementViewLogic::OnInitialize() {
    OrlimComponent::OnInitialize();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        _slider = parts->Get<Engine::Slider>("Slider");
        _content = parts->Get<Engine::RectTransform>("Content");
        _scrollRect = parts->Get<Engine::ScrollView>("ScrollView");
    }
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    _itemsTemplateObj.clear();
    if (_slider) {
        _slider->onValueChanged += Engine::Bind(this, &AchievementViewLogic::OnSlider);
    }
    if (_scrollRect) {
        _scrollRect->onValueChanged += Engine::Bind(this, &AchievementViewLogic::OnScroll);
    }
    // Entries are parented to the scrolled content, so this has to wait until _content has been
    // looked up. It replaces the pool that the run held before.
    AchievementItemLogicPool::Instance().Init(_content ? Engine::Ref<Engine::SceneObject>(_content->Owner())
                                                       : Engine::Ref<Engine::SceneObject>());
}

void AchievementViewLogic::Refresh() {
    const auto& controller = Visitor::GameController();
    const std::optional<std::string> letter = AchievementLetter(controller ? controller->CurrentSlotDataId() : "");
    auto& pool = AchievementItemLogicPool::Instance();
    // The old entries go back before new ones are asked for, so the pool can hand them out again.
    // It also happens before the letter is tested, so a key without a letter leaves an empty list
    // and not the last chapter's.
    for (const auto& item : _itemsTemplateObj) {
        pool.Despawn(item);
    }
    _itemsTemplateObj.clear();
    if (!letter) {
        return;
    }
    for (const OrlimGame::AchievementVO& row : OrlimGame::AchievementCfg::Instance().ConfigList()) {
        // The letter counts at any place in the id: for "dawnmere" every row with a "D" somewhere
        // in its id is listed. Ids of other chapters must therefore not contain it.
        if (row.id.find(*letter) == std::string::npos) {
            continue;
        }
        Engine::Ref<AchievementItemLogic> item = pool.Create();
        if (!item) {
            Engine::Log::Error("the achievement list could not make an entry for {}", row.id);
            continue;
        }
        // A reused entry keeps the place it had; the list shows table order.
        item->Owner().SetAsLastSibling();
        item->SetData(row);
        _itemsTemplateObj.emplace_back(item->Owner());
    }
}

void AchievementViewLogic::FadeIn(float duration) {
    if (!_canvasGroup) {
        SetActive(true);
        return;
    }
    // Made transparent before it is switched on, so the view does not flash at its former alpha.
    _canvasGroup->SetAlpha(0);
    SetActive(true);
    if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
        tweens->To(*_canvasGroup, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, 1.0f, duration);
    } else {
        // With no tweens to raise the alpha, the view would stay invisible at 0.
        _canvasGroup->SetAlpha(1);
    }
}

void AchievementViewLogic::FadeOut(float duration) {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!_canvasGroup || !tweens) {
        SetActive(false);
        return;
    }
    // The tween may end after the view is gone. The callback holds a weak reference, which does
    // not prolong the view's life, and touches `this` only if the lock succeeds.
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    tweens->To(*_canvasGroup, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, 0.0f, duration)
        .OnComplete([this, alive] {
            if (alive.lock()) {
                SetActive(false);
            }
        });
}

void AchievementViewLogic::OnScroll(glm::vec2 position) {
    if (!_slider) {
        return;
    }
    auto viewport =
        _scrollRect ? _scrollRect->Owner().GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    // A missing content or viewport counts as a list that fits, which hides the slider.
    const bool overflows = _content && viewport && _content->Rect().w > viewport->Rect().w;
    _slider->Owner().SetActive(overflows);
    // The scroll position counts from the bottom and the slider from the top: 0.75 puts the slider
    // at 0.25, and OnSlider turns 0.25 back into 0.75, so the two handlers agree on the place.
    _slider->SetValue(1 - position.y);
}

void AchievementViewLogic::OnSlider(float value) {
    if (_scrollRect) {
        _scrollRect->SetVerticalNormalizedPosition(1 - value);
    }
}

} // namespace Quarrow
