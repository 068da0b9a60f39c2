/*
 * Keeps several panels of dots that can be shown or hidden, and opens the box when all of them
 * match the pattern set in the scene. A click flips a P6_4Item and posts OnValueChange, on which
 * p6_4Game checks every panel together. The save is an array of arrays, panel first and dot
 * second, and both levels are matched by position.
 */
#include "game/content/minigames/tap/p6_4Game.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/content/minigames/tap/SavedInput.h"

#include <algorithm>

namespace Quarrow {

// Sets the flag and the visible dot together without posting an event, so loading can use it
// without asking for a check.
void P6_4Item::SetState(bool v) {
    isOn = v;
    if (dot) {
        dot->SetActive(v);
    }
}

// The flip comes first, so that the check set off by the event sees the new state.
void P6_4Item::OnClicked() {
    ChangeState();
    MiniGame::PostEvent(p6_4Game::EventName::OnValueChange);
}

void P6_4Item::Describe(Engine::TypeBuilder<P6_4Item>& type) {
    type.Base<ClickableGameItem>()
        .Field("isOn", &P6_4Item::isOn)
        .Field("dot", &P6_4Item::dot)
        .Method("SetState", &P6_4Item::SetState)
        .Method("ChangeState", &P6_4Item::ChangeState);
}

void p6_4Game::ItemInfo::Describe(Engine::TypeBuilder<ItemInfo>& type) {
    type.Field("itemSelector", &ItemInfo::itemSelector)
        .Field("correctValue", &ItemInfo::correctValue)
        .Field("originValue", &ItemInfo::originValue);
}

void p6_4Game::PanelInfo::Describe(Engine::TypeBuilder<PanelInfo>& type) {
    type.Field("items", &PanelInfo::items);
}

void p6_4Game::OnAwake() {
    SavableMiniGame::OnAwake();
    MiniGame::AddListener(EventName::OnValueChange,
                          OrlimGame::EventHandle<>(Engine::Bind(this, &p6_4Game::CheckCanUnlock)));
}

void p6_4Game::OnDestroy() {
    SavableMiniGame::OnDestroy();
    MiniGame::RemoveListener(EventName::OnValueChange,
                             OrlimGame::EventHandle<>(Engine::Bind(this, &p6_4Game::CheckCanUnlock)));
}

// A dot without a selector keeps the box shut; a panel without items counts as right.
bool p6_4Game::CanUnlock() {
    return std::all_of(panels.begin(), panels.end(), [](const PanelInfo& panel) {
        return std::all_of(panel.items.begin(), panel.items.end(), [](const ItemInfo& item) {
            return item.itemSelector && item.itemSelector->isOn == item.correctValue;
        });
    });
}

void p6_4Game::OnLoadSaveData(const std::string& text) {
    const auto saved = SavedInput::Read(text, SaveKey());
    for (size_t p = 0; p < panels.size(); ++p) {
        // A panel absent from the save gets an empty row, so its dots take their originValue: with
        // [[true, false]] saved and two panels, the whole second panel starts afresh.
        const auto row = SavedInput::ListAt(saved, p);
        auto& items = panels[p].items;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].itemSelector) {
                items[i].itemSelector->SetState(SavedInput::BoolAt(row, i).value_or(items[i].originValue));
            }
        }
    }
}

std::string p6_4Game::GetSaveContent() {
    std::vector<std::vector<bool>> values;
    for (const auto& panel : panels) {
        // Each panel adds a row, even an empty one, and a dot without a selector writes its
        // originValue, so the positions line up again on loading.
        auto& row = values.emplace_back();
        for (const auto& item : panel.items) {
            row.push_back(item.itemSelector ? item.itemSelector->isOn : item.originValue);
        }
    }
    return SavedInput::Write(values);
}

void p6_4Game::Describe(Engine::TypeBuilder<p6_4Game>& type) {
    type.Base<SavableMiniGame>().Field("panels", &p6_4Game::panels);
}

} // namespace Quarrow
