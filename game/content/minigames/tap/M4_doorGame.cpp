/*
 * Keeps a row of on/off switches and opens the door when their pattern matches the one set in the
 * scene. A press flips an M4_item and posts OnValueChange, on which M4_doorGame compares the
 * switches with their correct values. Saving and loading go through SavedInput and match switches
 * to values by position alone, so reordering the items reassigns saved states.
 */
#include "game/content/minigames/tap/M4_doorGame.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/minigames/tap/SavedInput.h"

#include <algorithm>

namespace Quarrow {

// Posts no event, so restoring a save through it does not ask for a check. Without an icon the
// state still changes.
void M4_item::SetState(bool v) {
    isOn = v;
    if (icon) {
        icon->SetEnabled(v);
    }
}

// The state changes before the event goes out, so that a listener compares the new value.
void M4_item::OnClickDown() {
    ChangeState();
    MiniGame::PostEvent(M4_doorGame::EventName::OnValueChange);
}

void M4_item::Describe(Engine::TypeBuilder<M4_item>& type) {
    type.Base<ClickableGameItem>()
        .Field("icon", &M4_item::icon)
        .Field("isOn", &M4_item::isOn)
        .Method("SetState", &M4_item::SetState)
        .Method("ChangeState", &M4_item::ChangeState);
}

void M4_doorGame::ItemInfo::Describe(Engine::TypeBuilder<ItemInfo>& type) {
    type.Field("itemSelector", &ItemInfo::itemSelector)
        .Field("correctValue", &ItemInfo::correctValue)
        .Field("originValue", &ItemInfo::originValue);
}

void M4_doorGame::OnAwake() {
    SavableMiniGame::OnAwake();
    MiniGame::AddListener(EventName::OnValueChange,
                          OrlimGame::EventHandle<>(Engine::Bind(this, &M4_doorGame::CheckCanUnlock)));
}

void M4_doorGame::OnDestroy() {
    SavableMiniGame::OnDestroy();
    MiniGame::RemoveListener(EventName::OnValueChange,
                             OrlimGame::EventHandle<>(Engine::Bind(this, &M4_doorGame::CheckCanUnlock)));
}

// An item without a selector can't be right and keeps the door shut, while an empty list counts as
// solved.
bool M4_doorGame::CanUnlock() {
    return std::all_of(items.begin(), items.end(), [](const ItemInfo& item) {
        return item.itemSelector && item.itemSelector->isOn == item.correctValue;
    });
}

void M4_doorGame::OnLoadSaveData(const std::string& text) {
    const auto saved = SavedInput::Read(text, SaveKey());
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].itemSelector) {
            // The fallback is chosen per switch: with [true] saved and two items, the first turns
            // on and the second takes its originValue.
            items[i].itemSelector->SetState(SavedInput::BoolAt(saved, i).value_or(items[i].originValue));
        }
    }
}

std::string M4_doorGame::GetSaveContent() {
    std::vector<bool> values;
    for (const auto& item : items) {
        // An item without a selector still writes a value, which keeps the later ones at their own
        // index.
        values.push_back(item.itemSelector ? item.itemSelector->isOn : item.originValue);
    }
    return SavedInput::Write(values);
}

void M4_doorGame::Describe(Engine::TypeBuilder<M4_doorGame>& type) {
    type.Base<SavableMiniGame>().Field("items", &M4_doorGame::items);
}

} // namespace Quarrow
