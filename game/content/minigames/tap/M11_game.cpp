/*
 * Runs a lock of tiles that each show a ring of one to eight dots. A press adds a dot and
 * rearranges the ring, and after eight the count goes back to one. While a new dot comes in, the
 * tile's collider is off, until the Reveal routine turns it on again and reports the change. The
 * lock listens to each tile directly, compares the counts and, when they match, slides its
 * background to the end position.
 */
#include "game/content/minigames/tap/M11_game.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "game/content/minigames/tap/ClickableGameItem.h"
#include "game/content/minigames/tap/SavedInput.h"
#include "game/content/minigames/tap/TapTweens.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/utility/GameUtility.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Quarrow {
namespace {

// White at full alpha: showing a dot replaces its tint, whereas hiding it changes only the alpha.
constexpr Engine::Color opaque{1, 1, 1, 1};

Engine::Ref<Engine::SpriteRenderer> Sprite(const Engine::Ref<Engine::SceneObject>& dot) {
    return dot ? dot->GetComponent<Engine::SpriteRenderer>() : Engine::Ref<Engine::SpriteRenderer>();
}

void MakeTransparent(const Engine::Ref<Engine::SceneObject>& dot) {
    if (auto sprite = Sprite(dot)) {
        sprite->SetColor(sprite->GetColor().WithAlpha(0));
    }
}

} // namespace

// Spreads n dots evenly on a circle whose radius is the local height of maxPos; a single dot sits
// in the centre. Half a step is added to the angle, so four dots stand at 45, 135, 225 and 315
// degrees and two at 90 and 270. The step divides by n, so n must not be 0.
glm::vec3 M11_item::DotPlace(int i, int n) const {
    const float radius = n == 1 || !maxPos ? 0.0f : maxPos->LocalPosition().y;
    const float angle = glm::radians((static_cast<float>(i) + 0.5f) * 360.0f / static_cast<float>(n));
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

void M11_item::SetValue(int n) {
    index = n;
    // Starts at 1, so the first dot is never hidden here.
    for (size_t i = 1; i < posints.size(); ++i) {
        MakeTransparent(posints[i]);
    }
    for (int i = 0; i < n && i < static_cast<int>(posints.size()); ++i) {
        if (const auto& dot = posints[static_cast<size_t>(i)]) {
            dot->SetLocalPosition(DotPlace(i, n));
            if (auto sprite = Sprite(dot)) {
                sprite->SetColor(opaque);
            }
        }
    }
}

void M11_item::ChangeState() {
    lastIndex = index;
    index = index >= 8 ? 1 : index + 1;
    const int dots = static_cast<int>(posints.size());
    if (lastIndex < 8) {
        // Going from 3 to 4, dots 0 to 2 spread out while dot 3, still transparent, moves to its
        // own place. Reveal then fades in the dot at lastIndex, which is that same 3.
        for (int i = 0; i < index && i < dots; ++i) {
            if (const auto& dot = posints[static_cast<size_t>(i)]) {
                TapTweens::LocalMove(*dot, DotPlace(i, index), 0.5f);
            }
        }
        // The fade begins a tenth of a second before the moves end. The reference is tested when
        // the delay is over, because the tile may be gone by then.
        DelayUtility::Run(0.4f, [self = Engine::Ref<M11_item>(this)] {
            if (self) {
                OrlimGame::Visitor::Driver()->StartOneRoutine(self->Reveal());
            }
        });
        return;
    }
    // After eight, the first dot returns to the centre and the others fade out where they are.
    for (int i = 0; i < dots; ++i) {
        const auto& dot = posints[static_cast<size_t>(i)];
        if (!dot) {
            continue;
        }
        if (i == 0) {
            TapTweens::LocalMove(*dot, glm::vec3(0), 0.5f);
        } else if (auto sprite = Sprite(dot)) {
            TapTweens::FadeColor(*sprite, sprite->GetColor().WithAlpha(0), 0.5f);
        }
    }
    SetColliderEnabled(true);
}

Engine::Task<> M11_item::Reveal() {
    for (size_t i = 0; i < posints.size(); ++i) {
        const int at = static_cast<int>(i);
        if (at > lastIndex) {
            MakeTransparent(posints[i]);
        } else if (at == lastIndex) {
            if (auto sprite = Sprite(posints[i])) {
                co_await TapTweens::FadeColor(*sprite, opaque, 0.5f).Completed();
            }
        }
    }
    // The tile may have been destroyed while the fade was awaited, so this comes before the
    // collider and the listeners are touched.
    if (IsDestroyed()) {
        co_return;
    }
    SetColliderEnabled(true);
    OnValueChange.Invoke();
}

void M11_item::SetColliderEnabled(bool on) {
    if (auto collider = Owner().GetComponent<Engine::CircleCollider2D>()) {
        collider->SetEnabled(on);
    }
}

void M11_item::OnMouseDown() {
    // Must come before ChangeState, which turns the collider back on itself when the count wraps
    // from eight to one; the other way round the tile would take no further press after that.
    SetColliderEnabled(false);
    ChangeState();
    PlayTapSound("button03");
}

void M11_item::OnMouseUp() {
    PlayTapSound("button04");
}

void M11_item::Describe(Engine::TypeBuilder<M11_item>& type) {
    type.Base<BaseObject>()
        .Field("posints", &M11_item::posints)
        .Field("index", &M11_item::index)
        .Field("maxPos", &M11_item::maxPos)
        .Field("OnValueChange", &M11_item::OnValueChange)
        .Field("lastIndex", &M11_item::lastIndex)
        .Method("SetValue", &M11_item::SetValue)
        .Method("ChangeState", &M11_item::ChangeState);
}

void M11_game::ItemInfo::Describe(Engine::TypeBuilder<ItemInfo>& type) {
    type.Field("btn", &ItemInfo::btn)
        .Field("correctValue", &ItemInfo::correctValue)
        .Field("originValue", &ItemInfo::originValue);
}

void M11_game::OnStart() {
    SavableMiniGame::OnStart();
    Owner().SetActive(!OrlimGame::Visitor::MiniGame().IsUnlock(miniGameID));
}

void M11_game::OnInit() {
    SavableMiniGame::OnInit();
    for (auto& item : items) {
        if (item.btn) {
            // The tiles report to the lock through their own event and not the shared bus, so
            // OnDestroy has to go through the same items again.
            item.btn->OnValueChange.AddListener(Engine::Bind(this, &M11_game::CheckCanUnlock));
        }
    }
}

void M11_game::OnDestroy() {
    SavableMiniGame::OnDestroy();
    for (auto& item : items) {
        if (item.btn) {
            item.btn->OnValueChange.RemoveListener(Engine::Bind(this, &M11_game::CheckCanUnlock));
        }
    }
}

// More than a query: each call that finds the counts right also starts the background's slide of
// 1.5 seconds. An entry without a button makes the check fail.
bool M11_game::CanUnlock() {
    const bool right = std::all_of(items.begin(), items.end(), [](const ItemInfo& item) {
        return item.btn && item.btn->index == item.correctValue;
    });
    if (right && Bg && endPos) {
        TapTweens::LocalMove(*Bg, endPos->LocalPosition(), 1.5f);
    }
    return right;
}

void M11_game::OnLoadSaveData(const std::string& text) {
    const auto saved = SavedInput::Read(text, SaveKey());
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].btn) {
            // SetValue does not raise OnValueChange, so loading runs no check through the tiles.
            // Saved counts are asked for in the range 1 to 8, with the start value as the
            // fallback.
            items[i].btn->SetValue(SavedInput::IntAt(saved, i, 1, 8).value_or(items[i].originValue));
        }
    }
}

std::string M11_game::GetSaveContent() {
    std::vector<int> values;
    for (const auto& item : items) {
        // The start value holds the place of a missing button, so the later counts keep their
        // positions.
        values.push_back(item.btn ? item.btn->index : item.originValue);
    }
    return SavedInput::Write(values);
}

void M11_game::Describe(Engine::TypeBuilder<M11_game>& type) {
    type.Base<SavableMiniGame>()
        .Field("items", &M11_game::items)
        .Field("endPos", &M11_game::endPos)
        .Field("Bg", &M11_game::Bg);
}

} // namespace Quarrow
