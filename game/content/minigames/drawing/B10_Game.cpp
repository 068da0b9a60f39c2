/*
 * Lets the player trace figures point by point and checks for the win once all are done.
 * B10_Drager turns pointer events into world points for B10_Game, which finds the figure and
 * leaves the tracing to LineTrace. The running trace in currentLineData is dropped on release,
 * while finished figures stay listed in unlockLineId. One figure index is shared by points,
 * correctLineData, showLines and each point's lineId.
 */
#include "game/content/minigames/drawing/B10_Game.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/interaction/drawing/DrawLine.h"
#include "game/content/minigames/drawing/LineTrace.h"

#include <algorithm>

namespace Quarrow {
namespace {

constexpr Engine::Color traceColour{1, 0.7f, 0.3f, 1};
constexpr float unlockDelay = 1.0f;

} // namespace

// Compares which points are joined, not where they lie, and ignores direction: A-B equals B-A. A
// segment that lacks an end equals nothing.
bool B10_LineData::IsEqual(const B10_Point& a, const B10_Point& b) const {
    if (!pointA || !pointB) {
        return false;
    }
    return (&*pointA == &a && &*pointB == &b) || (&*pointA == &b && &*pointB == &a);
}

bool B10_LineData::IsEqual(const B10_LineData& other) const {
    return other.pointA && other.pointB && IsEqual(*other.pointA, *other.pointB);
}

void B10_Game::OnInit() {
    MiniGame::OnInit();
    for (auto& line : showLines) {
        if (line) {
            line->SetPositionCount(0);
        }
    }
}

// Drops a half-drawn trace but leaves unlockLineId alone, so finished figures stay done when the
// panel is enabled again.
void B10_Game::OnEnable() {
    MiniGame::OnEnable();
    ResetData();
}

bool B10_Game::IsTraced(int figure) const {
    return std::find(unlockLineId.begin(), unlockLineId.end(), figure) != unlockLineId.end();
}

void B10_Game::OnClickDown(glm::vec3 point) {
    for (const auto& figure : points) {
        if (const auto& touched = LineTrace::Touched(figure, point)) {
            // A press on a finished figure ends the search, so that figure isn't started and
            // listed again.
            if (IsTraced(touched->lineId)) {
                return;
            }
            // The point's lineId, not the figure's place in the loop, is kept, so the two must
            // agree.
            currentLineIndex = touched->lineId;
            isDraging = true;
            SetStartPoint(*touched);
            return;
        }
    }
}

// Looks only at the figure chosen by the press. If no point is touched here, the start set by
// OnClickDown stands.
void B10_Game::StartDrag(glm::vec3 point) {
    if (IsTraced(currentLineIndex) || currentLineIndex < 0 || currentLineIndex >= static_cast<int>(points.size())) {
        return;
    }
    if (const auto& touched = LineTrace::Touched(points[static_cast<size_t>(currentLineIndex)], point)) {
        isDraging = true;
        SetStartPoint(*touched);
    }
}

void B10_Game::OnDragging(glm::vec3 point) {
    if (currentLineIndex < 0 || currentLineIndex >= static_cast<int>(points.size())) {
        return;
    }
    LineTrace::Drag(*this, point, points[static_cast<size_t>(currentLineIndex)]);
}

// A release can arrive through both OnPointerUp and OnDragEndHandle; the second call only clears
// what is already empty.
void B10_Game::OnEndDrag() {
    isDraging = false;
    ResetData();
}

void B10_Game::SetStartPoint(B10_Point& point) {
    LineTrace::SetStartPoint(*this, point);
}

void B10_Game::CheckPoint(B10_Point& point) {
    LineTrace::CheckPoint(*this, point);
}

void B10_Game::DrawSegment(B10_Point& point) {
    if (!lineObj_N) {
        return;
    }
    // Starts at the first position of lineObj; while that line is empty, the point's own place
    // serves and the segment has no length.
    const glm::vec3 from =
        lineObj && lineObj->PositionCount() > 0 ? lineObj->Position(0) : point.Owner().LocalPosition();
    lineObj_N->DrawLineBy({from, point.Owner().LocalPosition(), traceColour});
}

void B10_Game::CheckUnlock() {
    if (currentLineIndex < 0 || currentLineIndex >= static_cast<int>(correctLineData.size())) {
        return;
    }
    const auto& answer = correctLineData[static_cast<size_t>(currentLineIndex)]._LineDatas;
    const size_t n = answer.size();
    // An unfinished trace has fewer segments than the answer and stops here.
    if (currentLineData.size() != n) {
        return;
    }
    // Segment i of the trace is the answer's segment i, or, traced backwards, segment n-1-i turned round.
    for (size_t i = 0; i < n; ++i) {
        // Answer AB, BC, CD traced backwards is DC, CB, BA: at i = 0, r is 2, where D matches the
        // pointB of CD and C its pointA. The subtraction can't wrap, as i stays below n.
        const size_t r = n - 1 - i;
        const auto& traced = currentLineData[i];
        const bool a = traced.pointA == answer[i].pointA || traced.pointA == answer[r].pointB;
        const bool b = traced.pointB == answer[i].pointB || traced.pointB == answer[r].pointA;
        if (!a || !b) {
            return;
        }
    }
    unlockLineId.push_back(currentLineIndex);
    DrawLine();
}

void B10_Game::DrawLine() {
    // Goes through all finished figures, and each gets its outline from its points in list order,
    // whichever way it was traced.
    for (int figure : unlockLineId) {
        if (figure < 0 || figure >= static_cast<int>(showLines.size()) || figure >= static_cast<int>(points.size()) ||
            !showLines[static_cast<size_t>(figure)]) {
            continue;
        }
        std::vector<glm::vec3> outline;
        for (const auto& point : points[static_cast<size_t>(figure)]._Points) {
            if (point) {
                outline.push_back(point->Owner().LocalPosition());
            }
        }
        showLines[static_cast<size_t>(figure)]->SetPositions(std::move(outline));
    }
    // Compares counts, so it relies on each figure being listed once. The delay leaves the last
    // outline in view for a second before the check.
    if (unlockLineId.size() >= points.size()) {
        InvokeLater("CheckCanUnlock", unlockDelay, [this] { CheckCanUnlock(); });
    }
}

// Segments left in currentLineData would spoil the count that CheckUnlock compares for the next
// trace.
void B10_Game::ResetData() {
    LastPoint = {};
    currentLineData.clear();
    if (lineObj_N) {
        lineObj_N->Clean();
    }
    if (lineObj) {
        lineObj->SetPositionCount(0);
    }
}

void B10_Game::OnUnlock() {
    MiniGame::OnUnlock();
    isDraging = false;
    if (lineObj && currentLineIndex >= 0 && currentLineIndex < static_cast<int>(correctLineData.size())) {
        // Five answer segments leave four positions; std::max keeps an empty answer from asking
        // for -1.
        const int count = static_cast<int>(correctLineData[static_cast<size_t>(currentLineIndex)]._LineDatas.size());
        lineObj->SetPositionCount(std::max(0, count - 1));
    }
}

void B10_Point::Describe(Engine::TypeBuilder<B10_Point>& type) {
    type.Base<Clickable>().Field("ConnectPoint", &B10_Point::ConnectPoint).Field("lineId", &B10_Point::lineId);
}

void B10_LineData::Describe(Engine::TypeBuilder<B10_LineData>& type) {
    type.Field("pointA", &B10_LineData::pointA).Field("pointB", &B10_LineData::pointB);
}

void B10_Points::Describe(Engine::TypeBuilder<B10_Points>& type) {
    type.Field("_Points", &B10_Points::_Points);
}

void correctLineDatas::Describe(Engine::TypeBuilder<correctLineDatas>& type) {
    type.Field("_LineDatas", &correctLineDatas::_LineDatas);
}

void B10_Game::Describe(Engine::TypeBuilder<B10_Game>& type) {
    type.Base<MiniGame>()
        .Field("showLines", &B10_Game::showLines)
        .Field("lineObj", &B10_Game::lineObj)
        .Field("lineObj_N", &B10_Game::lineObj_N)
        .Field("currentLineIndex", &B10_Game::currentLineIndex)
        .Field("correctLineData", &B10_Game::correctLineData)
        .Field("points", &B10_Game::points)
        .Method("OnEndDrag", &B10_Game::OnEndDrag)
        .Method("ResetData", &B10_Game::ResetData);
}

// This and the overrides below run the base class first and then pass the event on; without main
// it goes no further.
void B10_Drager::OnPointerDown(const Engine::PointerEvent& eventData) {
    OrlimDragInput::OnPointerDown(eventData);
    if (main) {
        main->OnClickDown(GetWorldPos(eventData.position));
    }
}

void B10_Drager::OnPointerUp(const Engine::PointerEvent& eventData) {
    OrlimDragInput::OnPointerUp(eventData);
    if (main) {
        main->OnEndDrag();
    }
}

void B10_Drager::OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) {
    OrlimDragInput::OnDragBeginHandle(fingerPos, startPos);
    if (main) {
        main->StartDrag(GetWorldPos(fingerPos));
    }
}

void B10_Drager::OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) {
    OrlimDragInput::OnDragMoveHandle(fingerPos, delta);
    if (main) {
        main->OnDragging(GetWorldPos(fingerPos));
    }
}

void B10_Drager::OnDragEndHandle(glm::vec2 fingerPos) {
    OrlimDragInput::OnDragEndHandle(fingerPos);
    if (main) {
        main->OnEndDrag();
    }
}

void B10_Drager::Describe(Engine::TypeBuilder<B10_Drager>& type) {
    type.Base<OrlimDragInput>().Field("main", &B10_Drager::main);
}

} // namespace Quarrow
