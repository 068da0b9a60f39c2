/*
 * Runs a lock of colour tiles, each stepping through its own cycle. A press moves one tile on and
 * posts an event, on which the lock compares the tiles with their right values. Once all match, a
 * routine plays the last clip of the skeleton, waits it out and asks for the unlock. Loading sets
 * the tiles without posting, so restoring a board does not run the comparison.
 */
#include "game/content/minigames/tap/D13_Game.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/interaction/skeleton/SkeletonAnimControl.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/content/minigames/tap/SavedInput.h"
#include "game/core/progress/MiniGameManager.h"

#include <algorithm>

namespace Quarrow {

using OrlimGame::Visitor;

void D13_Item::SetState(int v) {
    // The cycle holds at most eight colours; a value past its end paints nothing.
    if (v >= 0 && v <= 7 && static_cast<size_t>(v) < colors.size() && icon) {
        icon->SetColor(colors[static_cast<size_t>(v)]);
    }
    isOn = v;
    Engine::Log::Info("{}", v);
}

void D13_Item::ChangeState() {
    const int next = isOn + 1;
    // With three colours the value goes 0, 1, 2 and back to 0. With no colours a tile at 0 stays
    // at 0.
    SetState(next >= static_cast<int>(colors.size()) ? 0 : next);
}

void D13_Item::OnClickDown() {
    if (Visitor::MiniGame().IsUnlock(D13_Game::lockedBy)) {
        return;
    }
    // The value must change before the event goes out, because the listener reads it from the
    // tile.
    ChangeState();
    MiniGame::PostEvent(D13_Game::EventName::OnValueChange);
}

void D13_Item::Describe(Engine::TypeBuilder<D13_Item>& type) {
    type.Base<ClickableGameItem>()
        .Field("icon", &D13_Item::icon)
        .Field("colors", &D13_Item::colors)
        .Field("isOn", &D13_Item::isOn)
        .Method("SetState", &D13_Item::SetState)
        .Method("ChangeState", &D13_Item::ChangeState);
}

void D13_Game::ItemInfo::Describe(Engine::TypeBuilder<ItemInfo>& type) {
    type.Field("itemSelector", &ItemInfo::itemSelector)
        .Field("correctValue", &ItemInfo::correctValue)
        .Field("originValue", &ItemInfo::originValue);
}

void D13_Game::OnAwake() {
    SavableMiniGame::OnAwake();
    MiniGame::AddListener(EventName::OnValueChange,
                          OrlimGame::EventHandle<>(Engine::Bind(this, &D13_Game::UnlockGame)));
}

void D13_Game::OnDestroy() {
    SavableMiniGame::OnDestroy();
    MiniGame::RemoveListener(EventName::OnValueChange,
                             OrlimGame::EventHandle<>(Engine::Bind(this, &D13_Game::UnlockGame)));
}

void D13_Game::OnInit() {
    SavableMiniGame::OnInit();
    // A lock that was opened earlier hides its whole object as it is set up.
    if (Visitor::MiniGame().IsUnlock(miniGameID)) {
        Owner().SetActive(false);
    }
}

void D13_Game::UnlockGame() {
    // An entry without a tile never matches, so it keeps the lock shut.
    const bool right = std::all_of(items.begin(), items.end(), [](const ItemInfo& item) {
        return item.itemSelector && item.itemSelector->isOn == item.correctValue;
    });
    if (right) {
        Visitor::Driver()->StartOneRoutine(PlaySolved());
    }
}

Engine::Task<> D13_Game::PlaySolved() {
    float duration = 0;
    if (anime) {
        const auto& data = anime->Data();
        const auto clips = OrlimGame::SkeletonAnimControl::GetSkeletonAnimations(data);
        if (clips && !clips->empty()) {
            // The solve clip is picked by position and not by name, so it has to stay last in the
            // skeleton's list. The length lookup below relies on the name having come from this
            // same data.
            OrlimGame::SKAnimCtl::Create(anime)->SetAnimation(0, clips->back(), false, {});
            duration = data->FindClip(clips->back())->duration;
        }
    }
    co_await Engine::Delay(duration + 0.5f);
    // A scene left meanwhile takes its game along; nothing is unlocked from a lock no longer there.
    if (!IsDestroyed()) {
        CheckCanUnlock();
    }
}

void D13_Game::OnLoadSaveData(const std::string& text) {
    const auto saved = SavedInput::Read(text, SaveKey());
    for (size_t i = 0; i < items.size(); ++i) {
        if (auto& tile = items[i].itemSelector) {
            // The highest value that SetState can paint: three colours give 2, twelve give 7. An
            // empty list gives -1, an upper end below the lower one.
            const int last = std::min(7, static_cast<int>(tile->colors.size()) - 1);
            tile->SetState(SavedInput::IntAt(saved, i, 0, last).value_or(items[i].originValue));
        }
    }
}

std::string D13_Game::GetSaveContent() {
    std::vector<int> values;
    for (const auto& item : items) {
        // The entry is written even without a tile, because loading finds each value by its index.
        values.push_back(item.itemSelector ? item.itemSelector->isOn : item.originValue);
    }
    return SavedInput::Write(values);
}

void D13_Game::Describe(Engine::TypeBuilder<D13_Game>& type) {
    type.Base<SavableMiniGame>().Field("items", &D13_Game::items).Field("anime", &D13_Game::anime);
}

} // namespace Quarrow
