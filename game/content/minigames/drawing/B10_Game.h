#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/drag/OrlimDragInput.h"
#include "game/core/progress/MiniGame.h"
#include "game/core/scene/clickables/Clickable.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class LineRenderer;
}

namespace OrlimGame {
class DrawLine;
}

namespace Quarrow {

class B10_Game;

/// A point of a B10 figure, and the points it may be joined to.
class B10_Point : public Clickable {
public:
    std::vector<Engine::Ref<B10_Point>> ConnectPoint;
    /// The figure it belongs to.
    int lineId = 0;

    static void Describe(Engine::TypeBuilder<B10_Point>& type);
};

/// A segment between two points, the same in either direction.
struct B10_LineData {
    Engine::Ref<B10_Point> pointA;
    Engine::Ref<B10_Point> pointB;

    B10_LineData() = default;
    B10_LineData(B10_Point& a, B10_Point& b) : pointA(a), pointB(b) {}
    bool IsEqual(const B10_Point& a, const B10_Point& b) const;
    bool IsEqual(const B10_LineData& other) const;

    static void Describe(Engine::TypeBuilder<B10_LineData>& type);
};

/// A figure's points, in outline order.
struct B10_Points {
    std::vector<Engine::Ref<B10_Point>> _Points;

    static void Describe(Engine::TypeBuilder<B10_Points>& type);
};

/// A figure's answer, in order.
struct correctLineDatas {
    std::vector<B10_LineData> _LineDatas;

    static void Describe(Engine::TypeBuilder<correctLineDatas>& type);
};

/// The figures of B10: each is traced in one stroke through its answer, in order or reversed, and stays drawn;
/// once every figure is traced the game unlocks.
class B10_Game : public MiniGame {
public:
    /// The finished look of each figure.
    std::vector<Engine::Ref<Engine::LineRenderer>> showLines;
    /// The rubber band.
    Engine::Ref<Engine::LineRenderer> lineObj;
    /// The segments of the trace.
    Engine::Ref<OrlimGame::DrawLine> lineObj_N;
    int currentLineIndex = 0;
    std::vector<correctLineDatas> correctLineData;
    std::vector<B10_Points> points;
    bool isDraging = false;
    std::vector<B10_LineData> currentLineData;
    Engine::Ref<B10_Point> LastPoint;
    /// The figures traced, in the order they were solved.
    std::vector<int> unlockLineId;

    void OnClickDown(glm::vec3 point);
    void StartDrag(glm::vec3 point);
    void OnDragging(glm::vec3 point);
    void OnEndDrag();
    void SetStartPoint(B10_Point& point);
    void CheckPoint(B10_Point& point);
    void CheckUnlock();
    void ResetData();
    /// Draws every traced figure; unlocks a second after the last.
    void DrawLine();
    /// Draws the segment from the band's start to the point.
    void DrawSegment(B10_Point& point);

    static void Describe(Engine::TypeBuilder<B10_Game>& type);

protected:
    bool CanUnlock() override { return true; }
    void OnInit() override;
    void OnUnlock() override;
    void OnEnable() override;

private:
    bool IsTraced(int figure) const;
};

/// The transparent receiver over the B10 board that passes the finger on to the game.
class B10_Drager : public OrlimGame::OrlimDragInput {
public:
    Engine::Ref<B10_Game> main;

    void OnPointerDown(const Engine::PointerEvent& eventData) override;
    void OnPointerUp(const Engine::PointerEvent& eventData) override;

    static void Describe(Engine::TypeBuilder<B10_Drager>& type);

protected:
    void OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) override;
    void OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) override;
    void OnDragEndHandle(glm::vec2 fingerPos) override;
};

} // namespace Quarrow
