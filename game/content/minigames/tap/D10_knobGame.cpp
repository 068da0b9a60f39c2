/*
 * Runs a lock of eight-position knobs. A click on a D10_btn advances its position and posts
 * OnValueChange, on which D10_knobGame compares every knob with its correct value. Saving and
 * loading go through SavedInput, with one number per item in list order.
 */
#include "game/content/minigames/tap/D10_knobGame.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/TransformExtension.h"
#include "game/content/minigames/tap/SavedInput.h"
#include "game/content/minigames/tap/TapTweens.h"
#include "game/core/progress/MiniGameManager.h"

#include <algorithm>

namespace Quarrow {

// Position 3 aims at -135 degrees. The running turn is killed first, so that quick taps don't
// leave two tweens moving one icon. isOn changes at once, so a check never waits for the
// animation; a value above 7 is stored without a turn.
void D10_btn::SetState(int v) {
    if (v <= 7) {
        turning.Kill();
        const float end = TapTweens::ShortestAngle(IconAngle(), -45.0f * static_cast<float>(v));
        turning = TapTweens::Tweens().To(*this, &D10_btn::IconAngle, &D10_btn::SetIconAngle, end, 0.5f);
    }
    isOn = v;
}

float D10_btn::IconAngle() const {
    return icon ? icon->LocalEulerAngles().z : 0.0f;
}

void D10_btn::SetIconAngle(float degrees) {
    if (icon) {
        OrlimGame::TransformExtension::SetLocalAngleZ(*icon, degrees);
    }
}

void D10_btn::ChangeState() {
    SetState(isOn >= 7 ? 0 : isOn + 1);
}

// The state must change before the event, because the listener reads isOn. ChangeState and
// SetState alone post nothing and so start no check.
void D10_btn::OnClicked() {
    ChangeState();
    MiniGame::PostEvent(D10_knobGame::EventName::OnValueChange);
}

void D10_btn::Describe(Engine::TypeBuilder<D10_btn>& type) {
    type.Base<ClickableGameItem>()
        .Field("icon", &D10_btn::icon)
        .Field("isOn", &D10_btn::isOn)
        .Method("SetState", &D10_btn::SetState)
        .Method("ChangeState", &D10_btn::ChangeState);
}

void D10_knobGame::ItemInfo::Describe(Engine::TypeBuilder<ItemInfo>& type) {
    type.Field("itemSelector", &ItemInfo::itemSelector)
        .Field("correctValue", &ItemInfo::correctValue)
        .Field("originValue", &ItemInfo::originValue);
}

void D10_knobGame::OnAwake() {
    SavableMiniGame::OnAwake();
    MiniGame::AddListener(EventName::OnValueChange,
                          OrlimGame::EventHandle<>(Engine::Bind(this, &D10_knobGame::CheckCanUnlock)));
}

// The handle is built from the same object and method as in OnAwake, so the two must be changed
// together.
void D10_knobGame::OnDestroy() {
    SavableMiniGame::OnDestroy();
    MiniGame::RemoveListener(EventName::OnValueChange,
                             OrlimGame::EventHandle<>(Engine::Bind(this, &D10_knobGame::CheckCanUnlock)));
}

// A lock that is already solved hides its whole object.
void D10_knobGame::OnInit() {
    SavableMiniGame::OnInit();
    if (OrlimGame::Visitor::MiniGame().IsUnlock(miniGameID)) {
        Owner().SetActive(false);
    }
}

// An item without a knob can never match and keeps the lock shut, while an empty list counts as
// solved.
bool D10_knobGame::CanUnlock() {
    Engine::Log::Info("检测");
    return std::all_of(items.begin(), items.end(), [](const ItemInfo& item) {
        return item.itemSelector && item.itemSelector->isOn == item.correctValue;
    });
}

void D10_knobGame::OnLoadSaveData(const std::string& text) {
    const auto saved = SavedInput::Read(text, SaveKey());
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].itemSelector) {
            // The range 0 to 7 matches the knob's positions; where no value comes back, the knob
            // starts at its originValue.
            items[i].itemSelector->SetState(SavedInput::IntAt(saved, i, 0, 7).value_or(items[i].originValue));
        }
    }
}

// An item without a knob still writes a number, which keeps later values at their index: knobs at
// 3 and 5 around a missing one with originValue 2 give 3, 2, 5.
std::string D10_knobGame::GetSaveContent() {
    std::vector<int> values;
    for (const auto& item : items) {
        values.push_back(item.itemSelector ? item.itemSelector->isOn : item.originValue);
    }
    return SavedInput::Write(values);
}

void D10_knobGame::Describe(Engine::TypeBuilder<D10_knobGame>& type) {
    type.Base<SavableMiniGame>().Field("items", &D10_knobGame::items);
}

} // namespace Quarrow
