/*
 * Runs a code lock of rolling digit wheels. A press starts a roll and counts the button's number
 * on at once; the end of the roll posts an event, and the lock then compares the numbers. Setting
 * a digit directly ends in the same step and so posts too, which is why loading holds the checks
 * back until the last wheel is set. The comparison reads the buttons' numbers and not the strips'
 * positions, so the two must move together.
 */
#include "game/content/minigames/tap/D1_doorGame.h"

#include "engine/core/ScopeGuard.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/TweenManager.h"
#include "framework/interaction/lists/OrlimWrapView.h"
#include "game/content/minigames/tap/SavedInput.h"
#include "game/content/minigames/tap/TapTweens.h"

#include <algorithm>

namespace Quarrow {

bool D1_WrapArea::Roll() {
    if (_busy || !wrapView) {
        return false;
    }
    _busy = true;
    _startPos = wrapView->LocalPosition();
    // A roll only ever moves the strip up. With a window height of 100, digit 9 at 900 rolls on to
    // 1000, while the button's number returns to 0.
    _targetPos = _startPos + glm::vec3(0, wrapView->clipSize.y, 0);
    // The tween takes its start from Progress, which is still 1 after a finished roll.
    _progress = 0;
    rolling = TapTweens::Tweens().To(*this, &D1_WrapArea::Progress, &D1_WrapArea::SetProgress, 1.0f, 0.3f);
    rolling.OnComplete(Engine::Bind(this, &D1_WrapArea::FinishRoll));
    return true;
}

void D1_WrapArea::SetProgress(float value) {
    _progress = value;
    if (wrapView) {
        wrapView->SetLocalPosition(_startPos + (_targetPos - _startPos) * std::clamp(_progress, 0.0f, 1.0f));
    }
}

void D1_WrapArea::SetValue(int n) {
    if (!wrapView) {
        return;
    }
    // A roll still under way would write over the value set here.
    rolling.Kill();
    _targetPos = wrapView->LocalPosition();
    // With a window height of 100, digit 3 lies at 300; x and z keep their current values.
    _targetPos.y = wrapView->clipSize.y * static_cast<float>(n);
    FinishRoll();
}

// Shared ending of a roll and of SetValue. It writes the exact target, whatever the last tween
// step left, and clearing _busy also frees a wheel whose roll was killed.
void D1_WrapArea::FinishRoll() {
    if (wrapView) {
        wrapView->SetLocalPosition(_targetPos);
    }
    // Posted while _busy is still set, so a listener that tries to roll this wheel during the
    // event is refused.
    MiniGame::PostEvent(D1_doorGame::EventName::OnValueChange);
    _busy = false;
}

void D1_WrapArea::Describe(Engine::TypeBuilder<D1_WrapArea>& type) {
    type.Base<BaseObject>()
        .Field("wrapView", &D1_WrapArea::wrapView)
        .Field("_busy", &D1_WrapArea::_busy)
        .Field("_progress", &D1_WrapArea::_progress)
        .Field("_startPos", &D1_WrapArea::_startPos)
        .Field("_targetPos", &D1_WrapArea::_targetPos)
        .Method("SetValue", &D1_WrapArea::SetValue);
}

void D1_btn::SetNumber(int number) {
    // Stored first, because SetValue posts the event on which the lock reads this number.
    _number = number;
    if (clickWrapArea) {
        clickWrapArea->SetValue(number);
    }
}

void D1_btn::ChangeState() {
    if (clickWrapArea && clickWrapArea->Roll()) {
        // Counts only when the roll was accepted; counting a refused press would put the number
        // one ahead of the strip. After 9 comes 0.
        _number = (_number + 1) % 10;
    }
}

void D1_btn::OnClickDown() {
    ChangeState();
}

void D1_btn::Describe(Engine::TypeBuilder<D1_btn>& type) {
    type.Base<ClickableGameItem>()
        .Field("clickWrapArea", &D1_btn::clickWrapArea)
        .Field("_number", &D1_btn::_number)
        .Method("SetNumber", &D1_btn::SetNumber)
        .Method("ChangeState", &D1_btn::ChangeState);
}

void D1_doorGame::ItemInfo::Describe(Engine::TypeBuilder<ItemInfo>& type) {
    type.Field("numberSelector", &ItemInfo::numberSelector)
        .Field("correctValue", &ItemInfo::correctValue)
        .Field("originValue", &ItemInfo::originValue);
}

void D1_doorGame::OnAwake() {
    SavableMiniGame::OnAwake();
    MiniGame::AddListener(EventName::OnValueChange,
                          OrlimGame::EventHandle<>(Engine::Bind(this, &D1_doorGame::OnValueChange)));
}

void D1_doorGame::OnDestroy() {
    SavableMiniGame::OnDestroy();
    MiniGame::RemoveListener(EventName::OnValueChange,
                             OrlimGame::EventHandle<>(Engine::Bind(this, &D1_doorGame::OnValueChange)));
}

void D1_doorGame::OnValueChange() {
    if (!restoring) {
        CheckCanUnlock();
    }
}

bool D1_doorGame::CanUnlock() {
    return std::all_of(items.begin(), items.end(), [](const ItemInfo& item) {
        // An entry without a button fails the check and keeps the door shut.
        return item.numberSelector && item.numberSelector->Number() == item.correctValue;
    });
}

void D1_doorGame::OnLoadSaveData(const std::string& text) {
    const auto saved = SavedInput::Read(text, SaveKey());
    {
        Engine::FlagScope quiet(restoring);
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].numberSelector) {
                items[i].numberSelector->SetNumber(SavedInput::IntAt(saved, i, 0, 9).value_or(items[i].originValue));
            }
        }
    }
    // Half a code is never checked: a code saved right opens the door once every wheel shows it.
    CheckCanUnlock();
}

std::string D1_doorGame::GetSaveContent() {
    std::vector<int> values;
    for (const auto& item : items) {
        values.push_back(item.numberSelector ? item.numberSelector->Number() : item.originValue);
    }
    return SavedInput::Write(values);
}

void D1_doorGame::Describe(Engine::TypeBuilder<D1_doorGame>& type) {
    type.Base<SavableMiniGame>().Field("items", &D1_doorGame::items);
}

} // namespace Quarrow
