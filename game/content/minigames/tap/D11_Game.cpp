/*
 * Runs a board of linked flipping tiles and the lock it opens. A press changes the pressed tile
 * and its linked tiles, then posts one event, which the board answers by recounting its groups.
 * Values change at the start of a flip, so the count already sees the new board while the tiles
 * still turn. When the groups all match, a routine plays the solve clip and sound and then asks
 * for the unlock. Reset and loading set the tiles directly and post nothing, so neither starts a
 * check.
 */
#include "game/content/minigames/tap/D11_Game.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/content/minigames/tap/SavedInput.h"
#include "game/content/minigames/tap/TapTweens.h"

#include <algorithm>

namespace Quarrow {

// The value changes here at once and only the picture lags behind. The turn goes from 0 to -90
// degrees in 0.25 seconds and on to -180 in 0.15, the second leg being started by the completion
// of the first.
void D11_Item::SetState(bool v) {
    isOn = v;
    isOnTween = true;
    // A flip that was still turning would end this one early.
    flipping.Kill();
    // A finished turn leaves the angle at -180; without this the next one would run back from
    // there to -90.
    SetFlipAngle(0);
    flipping = TapTweens::Tweens().To(*this, &D11_Item::FlipAngle, &D11_Item::SetFlipAngle, -90.0f, 0.25f);
    flipping.OnComplete(Engine::Bind(this, &D11_Item::FlipHalfway));
}

void D11_Item::FlipHalfway() {
    // The face follows the value as it is now, which a reset during the turn may have changed.
    ShowIcon(isOn);
    flipping = TapTweens::Tweens().To(*this, &D11_Item::FlipAngle, &D11_Item::SetFlipAngle, -180.0f, 0.15f);
    flipping.OnComplete(Engine::Bind(this, &D11_Item::FlipDone));
}

void D11_Item::FlipDone() {
    isOnTween = false;
}

void D11_Item::SetFlipAngle(float degrees) {
    flipAngle = degrees;
    Owner().SetLocalEulerAngles({0, degrees, 0});
}

void D11_Item::SetValue(bool v) {
    isOn = v;
    ShowIcon(v);
}

void D11_Item::ShowIcon(bool on) {
    if (icon) {
        icon->Owner().SetActive(on);
    }
}

// Links are followed one step only: a linked tile flips, but its own links do not. A tile linked
// to one that is on and one that is off ends off itself, with those two now off and on.
void D11_Item::ChangeState() {
    SetState(false);
    for (const auto& linked : items) {
        if (linked) {
            linked->SetState(!linked->isOn);
        }
    }
}

void D11_Item::OnClickDown() {
    // Only the pressed tile's own turn blocks a press. A linked tile may be caught in mid-turn,
    // and its flip then starts over towards the opposite of its current value.
    if (!isOn || isOnTween) {
        return;
    }
    ChangeState();
    MiniGame::PostEvent(D11_Game::EventName::OnValueChange);
}

void D11_Item::Describe(Engine::TypeBuilder<D11_Item>& type) {
    type.Base<ClickableGameItem>()
        .Field("icon", &D11_Item::icon)
        .Field("isOn", &D11_Item::isOn)
        .Field("items", &D11_Item::items)
        .Field("isOnTween", &D11_Item::isOnTween)
        .Method("SetValue", &D11_Item::SetValue)
        .Method("ChangeState", &D11_Item::ChangeState);
}

void D11_ResetBtn::OnClick() {
    if (d11_Game) {
        d11_Game->Reset();
    }
}

void D11_ResetBtn::OnClickDown() {
    OnClick();
}

void D11_ResetBtn::Describe(Engine::TypeBuilder<D11_ResetBtn>& type) {
    type.Base<ClickableGameItem>().Field("d11_Game", &D11_ResetBtn::d11_Game).Method("OnClick", &D11_ResetBtn::OnClick);
}

void D11_Game::ItemInfo::Describe(Engine::TypeBuilder<ItemInfo>& type) {
    type.Field("itemSelector", &ItemInfo::itemSelector).Field("originValue", &ItemInfo::originValue);
}

void D11_Game::MinItemInfo::Describe(Engine::TypeBuilder<MinItemInfo>& type) {
    type.Field("icon", &MinItemInfo::icon)
        .Field("items", &MinItemInfo::items)
        .Field("isFalse", &MinItemInfo::isFalse)
        .Field("correctValue", &MinItemInfo::correctValue)
        .Field("originValue", &MinItemInfo::originValue);
}

void D11_Game::OnAwake() {
    SavableMiniGame::OnAwake();
    MiniGame::AddListener(EventName::OnValueChange,
                          OrlimGame::EventHandle<>(Engine::Bind(this, &D11_Game::ValueChange)));
}

void D11_Game::OnDestroy() {
    SavableMiniGame::OnDestroy();
    MiniGame::RemoveListener(EventName::OnValueChange,
                             OrlimGame::EventHandle<>(Engine::Bind(this, &D11_Game::ValueChange)));
}

void D11_Game::ValueChange() {
    bool allRight = true;
    for (auto& group : minItems) {
        // A tile counts when its value differs from isFalse. For tiles that are on, off and on,
        // the count is 2 with isFalse unset and 1 with it set; a missing tile counts in neither
        // case.
        group.originValue =
            static_cast<int>(std::count_if(group.items.begin(), group.items.end(),
                                           [&](const auto& tile) { return tile && tile->isOn != group.isFalse; }));
        const bool right = group.originValue == group.correctValue;
        if (group.icon) {
            group.icon->SetEnabled(right);
        }
        allRight = allRight && right;
    }
    if (allRight) {
        OrlimGame::Visitor::Driver()->StartOneRoutine(PlaySolved());
    }
}

Engine::Task<> D11_Game::PlaySolved() {
    constexpr const char* clip = "2on_lock";
    // Stays 0 without a skeleton, its data or the clip, and the unlock then follows after half a
    // second.
    float duration = 0;
    if (_graphic) {
        OrlimGame::SKAnimCtl::Create(_graphic)->SetAnimation(0, clip, false, {});
        if (const auto& data = _graphic->Data()) {
            if (auto found = data->FindClip(clip)) {
                duration = found->duration;
            }
        }
    }
    PlayTapSound(soundId);
    co_await Engine::Delay(duration + 0.5f);
    // A scene left meanwhile takes its game along; nothing is unlocked from a board no longer there.
    if (!IsDestroyed()) {
        CheckCanUnlock();
    }
}

void D11_Game::Reset() {
    // The marks go off without a recount and stay off until the next change event runs
    // ValueChange.
    for (auto& group : minItems) {
        if (group.icon) {
            group.icon->SetEnabled(false);
        }
    }
    for (auto& item : items) {
        if (item.itemSelector) {
            item.itemSelector->SetValue(item.originValue);
        }
    }
}

// Saved values are matched to tiles by position, so reordering items changes what an existing save
// means. A position that yields no value gives the tile its start value.
void D11_Game::OnLoadSaveData(const std::string& text) {
    const auto saved = SavedInput::Read(text, SaveKey());
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].itemSelector) {
            items[i].itemSelector->SetValue(SavedInput::BoolAt(saved, i).value_or(items[i].originValue));
        }
    }
}

std::string D11_Game::GetSaveContent() {
    std::vector<bool> values;
    for (const auto& item : items) {
        // A missing tile still writes an entry; leaving it out would shift the later values onto
        // the wrong tiles.
        values.push_back(item.itemSelector ? item.itemSelector->isOn : item.originValue);
    }
    return SavedInput::Write(values);
}

void D11_Game::Describe(Engine::TypeBuilder<D11_Game>& type) {
    type.Base<SavableMiniGame>()
        .Field("items", &D11_Game::items)
        .Field("_graphic", &D11_Game::_graphic)
        .Field("minItems", &D11_Game::minItems)
        .Field("soundId", &D11_Game::soundId)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Method("Reset", &D11_Game::Reset);
}

} // namespace Quarrow
