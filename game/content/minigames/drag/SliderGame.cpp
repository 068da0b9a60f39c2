/*
 * Treats a set of slider handles as one savable puzzle and builds two panels on it. The end of a
 * handle's drag leads to CheckCanUnlock, and CanUnlock compares the handles' values with the
 * wanted ones. Values are saved by item position and restored through SetValue, which starts no
 * check. One panel also frees its handles when an unlock is announced or its flag is already set.
 */
#include "game/content/minigames/drag/SliderGame.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/JsonUtil.h"
#include "game/content/minigames/tap/SavedInput.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGameManager.h"

#include <algorithm>

namespace Quarrow {

using OrlimGame::Visitor;

void SliderGame::OnInit() {
    SavableMiniGame::OnInit();
    for (auto& item : items) {
        if (item.handle) {
            item.handle->OnValueChange.AddListener(Engine::Bind(this, &SliderGame::CheckCanUnlock));
        }
    }
}

void SliderGame::OnDestroy() {
    SavableMiniGame::OnDestroy();
    for (auto& item : items) {
        if (item.handle) {
            // Built from the same object and method as in OnInit, to match that listener; left in
            // place, it would outlive the panel.
            item.handle->OnValueChange.RemoveListener(Engine::Bind(this, &SliderGame::CheckCanUnlock));
        }
    }
}

bool SliderGame::CanUnlock() {
    return std::all_of(items.begin(), items.end(),
                       [](const ItemInfo& item) { return item.handle && item.handle->value == item.correctValue; });
}

void SliderGame::OnLoadSaveData(const std::string& text) {
    const auto saved = SavedInput::Read(text, SaveKey());
    for (size_t i = 0; i < items.size(); ++i) {
        auto& handle = items[i].handle;
        if (!handle) {
            continue;
        }
        std::string value = items[i].originValue;
        // With saved values a and x and no stop named x, item 1 gets its originValue. A save with
        // too few entries or a handle without stops ends the same way.
        if (i < saved.size() && saved[i].IsScalar() && handle->handle && handle->handle->GetInfo(saved[i].Scalar())) {
            value = saved[i].Scalar();
        }
        handle->SetValue(value);
    }
}

// An item without a handle still writes a text, so the items after it keep their index for
// loading.
std::string SliderGame::GetSaveContent() {
    auto values = Engine::Node::List();
    for (const auto& item : items) {
        values.Add(Engine::Node::Text(item.handle ? item.handle->value : item.originValue));
    }
    return OrlimGame::JsonUtil::ToJson(values);
}

void SliderGame::ItemInfo::Describe(Engine::TypeBuilder<ItemInfo>& type) {
    type.Field("handle", &ItemInfo::handle)
        .Field("correctValue", &ItemInfo::correctValue)
        .Field("originValue", &ItemInfo::originValue);
}

void SliderGame::Describe(Engine::TypeBuilder<SliderGame>& type) {
    type.Base<SavableMiniGame>().Field("items", &SliderGame::items);
}

void B6_Game::OnInit() {
    SliderGame::OnInit();
    Visitor::EventCenter().AddListener(
        EventConst::OnMiniGameUnlock,
        OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(this, &B6_Game::OnMiniGameUnlock)));
    // The listener hears only of later unlocks, so a stone set in earlier has to be looked up
    // here.
    const bool stoneIn = Visitor::MiniGame().IsUnlock("B6_putStone");
    if (stoneIn) {
        FreeHandles();
    }
    if (icon) {
        icon->SetActive(stoneIn);
    }
}

void B6_Game::OnDestroy() {
    SliderGame::OnDestroy();
    Visitor::EventCenter().RemoveListener(
        EventConst::OnMiniGameUnlock,
        OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(this, &B6_Game::OnMiniGameUnlock)));
}

void B6_Game::OnMiniGameUnlock(OrlimGame::AnyValue) {
    FreeHandles();
    if (icon) {
        icon->SetActive(true);
    }
}

// May run repeatedly, as each announced unlock calls it; IsPutStone then sets the same state
// again.
void B6_Game::FreeHandles() {
    for (auto& item : items) {
        if (item.handle) {
            item.handle->IsPutStone();
        }
    }
}

void B6_Game::Describe(Engine::TypeBuilder<B6_Game>& type) {
    type.Base<SliderGame>().Field("icon", &B6_Game::icon);
}

void M5_Game::Describe(Engine::TypeBuilder<M5_Game>& type) {
    type.Base<SliderGame>();
}

} // namespace Quarrow
