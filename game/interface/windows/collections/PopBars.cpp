/*
 * The logic of three small bars: one for notes, one for achievements and one for a count out of a
 * total. The first two are scripts that find their parts in Awake, the third is a component that
 * does so in OnInitialize. Until then the parts are empty and the setters pass over them without
 * effect. Each bar also hands out its rect transform, looked up on first use.
 */
#include "game/interface/windows/collections/PopBars.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "game/core/flow/GameConst.h"

#include <fmt/core.h>

namespace Quarrow {

void NoteItemBar::Awake() {
    Script::Awake();
    if (auto parts = Owner().GetComponent<OrlimGame::ReferenceCollector>()) {
        _localizationLabel = parts->Get<OrlimGame::LocalizationLabel>("titleLabel");
        _localizationLabel_1 = parts->Get<Engine::SceneObject>("titleLabel_1");
        _icon = parts->Get<Engine::SceneObject>("icon");
    }
}

// Does not depend on Awake. A lookup that finds nothing is not remembered and is tried again on
// the next call.
Engine::Ref<Engine::RectTransform> NoteItemBar::Rect() {
    if (!_rect) {
        _rect = Owner().GetComponent<Engine::RectTransform>();
    }
    return _rect;
}

// Switches between two looks: the title label when true, the icon and the second label when false.
// The sound plays in both cases, so calling this again just to restore the look is heard.
void NoteItemBar::IsTrigger(bool isTrigger) {
    if (_localizationLabel) {
        _localizationLabel->Owner().SetActive(isTrigger);
    }
    for (const auto& found : {_icon, _localizationLabel_1}) {
        if (found) {
            found->SetActive(!isTrigger);
        }
    }
    if (const auto& audio = OrlimGame::Visitor::Audio()) {
        audio->Sound().Play(AudioConst::GetNote, false);
    }
}

void NoteItemBar::SetLabel(const std::string& key) {
    if (_localizationLabel) {
        _localizationLabel->ChangeLocalization(key);
    }
}

void NoteItemBar::Describe(Engine::TypeBuilder<NoteItemBar>& type) {
    // Names no fields of its own, as the parts come from the reference collector in Awake.
    type.Base<Engine::Script>();
}

void AchievementBar::Awake() {
    Script::Awake();
    if (auto parts = Owner().GetComponent<OrlimGame::ReferenceCollector>()) {
        // The name must match the entry in the bar's reference collector; the same name serves the
        // note bar.
        _localizationLabel = parts->Get<OrlimGame::LocalizationLabel>("titleLabel");
    }
}

Engine::Ref<Engine::RectTransform> AchievementBar::Rect() {
    if (!_rect) {
        _rect = Owner().GetComponent<Engine::RectTransform>();
    }
    return _rect;
}

// Takes a localization key, not finished text; a call before Awake is lost, because the label is
// not stored for later.
void AchievementBar::SetLabel(const std::string& key) {
    if (_localizationLabel) {
        _localizationLabel->ChangeLocalization(key);
    }
}

void AchievementBar::Describe(Engine::TypeBuilder<AchievementBar>& type) {
    type.Base<Engine::Script>();
}

void PuzzlePopBar::OnInitialize() {
    OrlimComponent::OnInitialize();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        curNumLab = parts->Get<Engine::Label>("curNumLabel");
        totalNumLabel = parts->Get<Engine::Label>("totalNumLabel");
    }
}

Engine::Ref<Engine::RectTransform> PuzzlePopBar::Rect() {
    if (!_rect) {
        _rect = GetComponent<Engine::RectTransform>();
    }
    return _rect;
}

// The slash belongs to the total's label, so SetNum(3, 12) writes "3" in one label and "/12" in
// the other. Neither number is checked against the other.
void PuzzlePopBar::SetNum(int cur, int total) {
    if (curNumLab) {
        curNumLab->SetText(fmt::format("{}", cur));
    }
    if (totalNumLabel) {
        totalNumLabel->SetText(fmt::format("/{}", total));
    }
}

} // namespace Quarrow
