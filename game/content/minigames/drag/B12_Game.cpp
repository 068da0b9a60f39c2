/*
 * Lets pieces be dragged between points and tests whether each one lies where it should. A piece
 * passes the start and end of its drag to the game, which holds one dragged piece at a time, picks
 * the landing point and hands the piece its new index; the piece then moves itself there. After
 * the drop the game copies the indices into its progress and compares them with the correct
 * values. Indices decide the result, not positions, so a piece still on its way already counts as
 * landed.
 */
#include "game/content/minigames/drag/B12_Game.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace Quarrow {
namespace {

// Measured in the world on x and y alone. A piece 1 off on both axes is about 1.41 away and lands;
// 1.2 off on both is about 1.70 and does not.
constexpr float dropRadius = 1.5f;
constexpr float moveSeconds = 0.25f;

// This and the setter below give the tween plain functions to read and write the position with.
glm::vec3 LocalPosition(const Engine::SceneObject& object) {
    return object.LocalPosition();
}

void SetLocalPosition(Engine::SceneObject& object, glm::vec3 value) {
    object.SetLocalPosition(value);
}

} // namespace

// Only records the game and the index; the piece does not move until UpdateState is called.
void B12_Item::Init(B12_Game& game, int point) {
    main = Engine::Ref<B12_Game>(game);
    pointIndex = point;
}

void B12_Item::SetPoint(int point) {
    pointIndex = point;
    UpdateState(false);
}

void B12_Item::UpdateState(bool immediately) {
    // An index without a point leaves the piece where it stands, although pointIndex keeps the new
    // value.
    const auto* point = main ? main->Point(pointIndex) : nullptr;
    if (!point) {
        return;
    }
    // The point's local x and y become the piece's own, so pieces and points need parents with the
    // same local space. The piece keeps its own z.
    const glm::vec3 at = (*point)->LocalPosition();
    const glm::vec3 target(at.x, at.y, Owner().LocalPosition().z);
    // Ends the earlier move first, or two tweens would write the same position. OnDragEnd relies
    // on this when several points are near.
    moving.Kill();
    if (immediately) {
        Owner().SetLocalPosition(target);
        return;
    }
    auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>();
    moving = tweens->To(Owner(), &LocalPosition, &SetLocalPosition, target, moveSeconds);
}

void B12_Item::OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) {
    OrlimDragInput::OnDragBeginHandle(fingerPos, startPos);
    if (main) {
        main->OnDragBegin(*this);
    }
}

void B12_Item::OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) {
    OrlimDragInput::OnDragMoveHandle(fingerPos, delta);
    // The piece's origin goes straight to the finger, without a grab offset, and its world z is
    // kept.
    const glm::vec3 finger = GetWorldPos(fingerPos);
    const glm::vec3 position = Owner().Position();
    Owner().SetPosition({finger.x, finger.y, position.z});
}

void B12_Item::OnDragEndHandle(glm::vec2 fingerPos) {
    OrlimDragInput::OnDragEndHandle(fingerPos);
    if (main) {
        main->OnDragEnd();
    }
}

void B12_Item::Describe(Engine::TypeBuilder<B12_Item>& type) {
    type.Base<OrlimDragInput>().Field("pointIndex", &B12_Item::pointIndex).Field("main", &B12_Item::main);
}

void B12_Game::OnInit() {
    MiniGame::OnInit();
    // Sized to match the pieces, but all zeros until the first Check fills in the real indices.
    progress.assign(itemData.size(), 0);
    for (auto& data : itemData) {
        if (data.item) {
            // Init has to come first, because UpdateState finds the point through the game
            // reference set here.
            data.item->Init(*this, data.DefaultValue);
            data.item->UpdateState(true);
        }
    }
}

// The result points into the points list, so it must not be kept across a change to that list.
const Engine::Ref<Engine::SceneObject>* B12_Game::Point(int index) const {
    if (index < 0 || index >= static_cast<int>(points.size()) || !points[static_cast<size_t>(index)]) {
        return nullptr;
    }
    return &points[static_cast<size_t>(index)];
}

void B12_Game::OnDragBegin(B12_Item& item) {
    // A second piece picked up during a drag does not replace the first as the current one.
    if (isDragging) {
        return;
    }
    isDragging = true;
    currentDraggingItem = Engine::Ref<B12_Item>(item);
    glm::vec3 local = item.Owner().LocalPosition();
    // The piece stays at this depth for the whole drag, until OnDragEnd sets it back to 0.
    local.z = -0.1f;
    item.Owner().SetLocalPosition(local);
}

void B12_Game::OnDragEnd() {
    if (!isDragging) {
        return;
    }
    isDragging = false;
    if (auto item = currentDraggingItem) {
        glm::vec3 local = item->Owner().LocalPosition();
        // Must happen before SetPoint or UpdateState, which take the piece's present z as the
        // target of the move; otherwise it would stay at -0.1.
        local.z = 0;
        item->Owner().SetLocalPosition(local);
        const glm::vec2 at(item->Owner().Position());
        bool landed = false;
        // Every near point starts a move; the last of them is where the piece stays.
        for (size_t i = 0; i < points.size(); ++i) {
            if (points[i] && glm::distance(glm::vec2(points[i]->Position()), at) < dropRadius) {
                item->SetPoint(static_cast<int>(i));
                landed = true;
            }
        }
        if (!landed) {
            // No point was near, so the piece moves back to the one it still holds.
            item->UpdateState(false);
        }
    }
    currentDraggingItem = {};
    Check();
}

void B12_Game::RebuildProgress() {
    progress.assign(itemData.size(), 0);
    for (size_t i = 0; i < itemData.size(); ++i) {
        // An empty slot counts as lying on point 0, so it blocks the solution unless its
        // CorrectValue is 0.
        progress[i] = itemData[i].item ? itemData[i].item->pointIndex : 0;
    }
}

void B12_Game::Check() {
    RebuildProgress();
    CheckCanUnlock();
}

// Judges the progress list and not the pieces, so RebuildProgress has to run first, as Check does.
// A board with no entries counts as solved.
bool B12_Game::CanUnlock() {
    if (progress.size() != itemData.size()) {
        return false;
    }
    for (size_t i = 0; i < itemData.size(); ++i) {
        if (progress[i] != itemData[i].CorrectValue) {
            return false;
        }
    }
    return true;
}

// Like the swap below, this moves pieces without checking the board; a caller that wants the
// result calls Check.
void B12_Game::ExchangeItem(B12_Item& item, int point) {
    item.SetPoint(point);
}

void B12_Game::ExchangeItem(B12_Item& a, B12_Item& b) {
    // Kept because the next line overwrites it: with a on 2 and b on 5, a goes to 5 and b to 2.
    const int first = a.pointIndex;
    a.SetPoint(b.pointIndex);
    b.SetPoint(first);
}

int B12_Game::GetPointIndex(const Engine::SceneObject& transform) const {
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i] && &*points[i] == &transform) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// When several pieces share the point, the first in itemData order is returned.
Engine::Ref<B12_Item> B12_Game::GetPointItem(const Engine::SceneObject& transform) const {
    const int index = GetPointIndex(transform);
    for (const auto& data : itemData) {
        if (data.item && data.item->pointIndex == index) {
            return data.item;
        }
    }
    return {};
}

void B12_Game::B12_Data::Describe(Engine::TypeBuilder<B12_Data>& type) {
    type.Field("item", &B12_Data::item)
        .Field("DefaultValue", &B12_Data::DefaultValue)
        .Field("CorrectValue", &B12_Data::CorrectValue);
}

void B12_Game::Describe(Engine::TypeBuilder<B12_Game>& type) {
    type.Base<MiniGame>()
        .Field("points", &B12_Game::points)
        .Field("itemData", &B12_Game::itemData)
        .Method("Check", &B12_Game::Check);
}

} // namespace Quarrow
