#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "framework/interaction/drag/OrlimDragInput.h"
#include "game/core/progress/MiniGame.h"
#include "game/core/scene/clickables/Clickable.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class LineRenderer;
class SpriteRenderer;
} // namespace Engine

namespace OrlimGame {
class DrawLine;
}

namespace Quarrow {

class B6_1_Game;

/// A point of a B6_1 stage; it lights once the trace reaches it.
class B6_1_Point : public Clickable {
public:
    std::vector<Engine::Ref<B6_1_Point>> ConnectPoint;
    /// Shown while the point has been reached.
    Engine::Ref<Engine::SceneObject> isActivatePoint;
    bool isActivate = false;
    Engine::Ref<B6_1_Game> main;

    void SetPointActivate(bool value);
    void Init(B6_1_Game& game);

    static void Describe(Engine::TypeBuilder<B6_1_Point>& type);
};

/// An answer segment of a stage, with the look it shows once drawn.
struct B6_1_LineData {
    Engine::Ref<B6_1_Point> pointA;
    Engine::Ref<B6_1_Point> pointB;
    Engine::Ref<Engine::SceneObject> showLine;

    B6_1_LineData() = default;
    B6_1_LineData(B6_1_Point& a, B6_1_Point& b) : pointA(a), pointB(b) {}
    bool IsEqual(const B6_1_Point& a, const B6_1_Point& b) const;
    bool IsEqual(const B6_1_LineData& other) const;

    static void Describe(Engine::TypeBuilder<B6_1_LineData>& type);
};

struct B6_1_Points {
    std::vector<Engine::Ref<B6_1_Point>> _Points;

    static void Describe(Engine::TypeBuilder<B6_1_Points>& type);
};

struct B6_1correctLineDatas {
    std::vector<B6_1_LineData> _LineDatas;

    static void Describe(Engine::TypeBuilder<B6_1correctLineDatas>& type);
};

/// The stages of B6_1, one after another: each is drawn in one stroke through its answer segments in any order,
/// each lighting as it is drawn; after the last stage the game unlocks.
class B6_1_Game : public MiniGame {
public:
    /// One background picture per stage.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> baseLines;
    /// The rubber band's colour per stage.
    std::vector<Engine::Color> lineColors;
    Engine::Ref<Engine::LineRenderer> lineObj;
    /// Only cleaned: the stages show their own segments.
    Engine::Ref<OrlimGame::DrawLine> lineObj_N;
    /// May pass the last stage once all are done.
    int currentLineIndex = 0;
    std::vector<B6_1correctLineDatas> correctLineData;
    std::vector<B6_1_Points> points;
    bool isDraging = false;
    std::vector<B6_1_LineData> currentLineData;
    Engine::Ref<B6_1_Point> LastPoint;
    /// Every answer segment of the last stage is shown.
    bool isCanUnlock = false;

    void OnClickDown(glm::vec3 point);
    void StartDrag(glm::vec3 point);
    void OnDragging(glm::vec3 point);
    void OnEndDrag();
    void SetStartPoint(B6_1_Point& point);
    void CheckPoint(B6_1_Point& point);
    void CheckUnlock();
    /// Clears the trace and prepares the current stage.
    void ResetData();
    /// Unlocks a second after the last stage is drawn whole.
    void DrawLine();
    void DrawSegment(B6_1_Point& point);

    static void Describe(Engine::TypeBuilder<B6_1_Game>& type);

protected:
    bool CanUnlock() override { return true; }
    void OnInit() override;
    void OnUnlock() override;
    void OnEnable() override;

private:
    /// The stage in play; the last one once every stage is done. -1 without stages.
    int Stage() const;
    void StartAt(glm::vec3 point);
};

/// The transparent receiver over the B6_1 board that passes the finger on to the game.
class B6_1_Drager : public OrlimGame::OrlimDragInput {
public:
    Engine::Ref<B6_1_Game> main;

    void OnPointerDown(const Engine::PointerEvent& eventData) override;
    void OnPointerUp(const Engine::PointerEvent& eventData) override;

    static void Describe(Engine::TypeBuilder<B6_1_Drager>& type);

protected:
    void OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) override;
    void OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) override;
    void OnDragEndHandle(glm::vec2 fingerPos) override;
};

} // namespace Quarrow
