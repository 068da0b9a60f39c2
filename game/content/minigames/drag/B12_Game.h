#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/interaction/drag/OrlimDragInput.h"
#include "game/core/progress/MiniGame.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quarrow {

class B12_Game;

/// A piece of the drop board: dragged with the finger, it lands on the point it is let go near.
class B12_Item : public OrlimGame::OrlimDragInput {
public:
    int pointIndex = 0;
    Engine::Ref<B12_Game> main;

    void Init(B12_Game& game, int point);
    void SetPoint(int point);
    /// Puts the piece on its point, at once or by a short move.
    void UpdateState(bool immediately);

    static void Describe(Engine::TypeBuilder<B12_Item>& type);

protected:
    void OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) override;
    void OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) override;
    void OnDragEndHandle(glm::vec2 fingerPos) override;

private:
    Engine::Tween moving;
};

/// The drop board of Brightcrag: solved when every piece lies on its point. Several pieces may share a point.
class B12_Game : public MiniGame {
public:
    struct B12_Data {
        Engine::Ref<B12_Item> item;
        int DefaultValue = 0;
        int CorrectValue = 0;

        static void Describe(Engine::TypeBuilder<B12_Data>& type);
    };

    std::vector<Engine::Ref<Engine::SceneObject>> points;
    std::vector<B12_Data> itemData;
    bool isDragging = false;
    Engine::Ref<B12_Item> currentDraggingItem;
    /// The point of every piece after the last drop, in `itemData` order.
    std::vector<int> progress;

    void OnDragBegin(B12_Item& item);
    void OnDragEnd();
    /// Rebuilds the progress and checks the board.
    void Check();
    void ExchangeItem(B12_Item& item, int point);
    void ExchangeItem(B12_Item& a, B12_Item& b);
    /// The point's index, 0 when it is none of the board's.
    int GetPointIndex(const Engine::SceneObject& transform) const;
    Engine::Ref<B12_Item> GetPointItem(const Engine::SceneObject& transform) const;
    /// The world position of the point, the origin when there is none at the index.
    const Engine::Ref<Engine::SceneObject>* Point(int index) const;

    static void Describe(Engine::TypeBuilder<B12_Game>& type);

protected:
    bool CanUnlock() override;
    void OnInit() override;

private:
    void RebuildProgress();
};

} // namespace Quarrow
