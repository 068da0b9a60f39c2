/*
 * Turns three dialogue ids into localized lines, plays them as a card and then changes the flow to
 * the main game. OnMaskChange fills the shared texts array and sets the current level, and
 * ShowTexts copies that array into the labels. Both OnMaskChange and OnInitialize call ShowTexts,
 * so the ids may arrive before or after the labels are collected. OnShowed schedules Play, which
 * fades the group that OnInitialize made transparent.
 */
#include "game/interface/screens/MaskTitleView.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "framework/data/localization/LocalizationManager.h"
#include "game/core/dialogue/DialogueCfg.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/flow/LevelMap.h"
#include "game/interface/screens/ScreenFades.h"

namespace Quarrow {

std::shared_ptr<MaskTitleView> MaskTitleView::Instance() {
    return OrlimGame::Visitor::Logic()->Singleton<MaskTitleView>("UI/MaskTitleView", false, {});
}

void MaskTitleView::OnMaskChange(const std::array<std::string, 3>& text, const std::string& targetScene) {
    for (size_t i = 0; i < texts.size(); ++i) {
        // Clearing first leaves a blank line for an empty or unknown id, where the previous card's
        // text would otherwise stay.
        texts[i].clear();
        if (text[i].empty()) {
            continue;
        }
        const DialogueVO* row = DialogueCfg::Instance().Find(text[i]);
        if (!row) {
            // The card goes on without that line; the scene is still entered.
            Engine::Log::Error("the scene title names the dialogue {}, which has no row", text[i]);
            continue;
        }
        texts[i] = OrlimGame::Visitor::Localization().GetLocalization(row->localizationKey).value_or("");
    }
    // Before OnInitialize the labels are null; the texts then wait in the array until it shows
    // them.
    if (_title && _name && _content) {
        ShowTexts();
    }
    LevelMapSaveData::Shared()->SetCurrentLevel(targetScene);
}

void MaskTitleView::ShowTexts() {
    const std::array<Engine::Ref<OrlimGame::LocalizationLabel>, 3> labels{_title, _name, _content};
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]) {
            labels[i]->ChangeText(texts[i]);
        }
    }
}

void MaskTitleView::OnInitialize() {
    ViewBase::OnInitialize();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        _group = parts->Get<Engine::CanvasGroup>("Group");
        _title = parts->Get<OrlimGame::LocalizationLabel>("Title");
        _name = parts->Get<OrlimGame::LocalizationLabel>("Name");
        _content = parts->Get<OrlimGame::LocalizationLabel>("Content");
    }
    ShowTexts();
    if (_group) {
        _group->SetAlpha(0);
    }
}

void MaskTitleView::OnShowed() {
    ViewBase::OnShowed();
    // The task's parameter keeps the view alive until Play ends. The lambda captures nothing
    // because its closure is gone once this statement ends, while the coroutine may still be
    // suspended.
    auto self = std::static_pointer_cast<MaskTitleView>(shared_from_this());
    Engine::Application::Current()->Scheduler().Start(
        [](std::shared_ptr<MaskTitleView> view) -> Engine::Task<> { co_await view->Play(); }(self), {},
        "the scene title");
}

Engine::Task<> MaskTitleView::Play() {
    co_await Engine::Delay(0.2);
    co_await ScreenFades::FadeGroup(_group, 1, 0.5f);
    co_await Engine::Delay(2);
    co_await ScreenFades::FadeGroup(_group, 0, 0.5f);
    // Reached after about 0.2 + 0.5 + 2 + 0.5 = 3.2 seconds, or 2.2 without a group, since both
    // fades then return at once.
    OrlimGame::Visitor::Flow().Change<FlowMainGame>();
    Engine::Log::Info("结束");
}

} // namespace Quarrow
