/*
 * Runs a line puzzle in stages, each drawn in one stroke. B6_1_Drager turns pointer events into
 * world positions for B6_1_Game, which picks a start point and leaves the tracing to the LineTrace
 * templates; for a new segment these call back DrawSegment and then CheckUnlock. A finished stage
 * moves currentLineIndex on and fades in the next picture, while a release before the last stage
 * is whole runs ResetData on the stage in play.
 */
#include "game/content/minigames/drawing/B6_1_Game.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/interaction/drawing/DrawLine.h"
#include "game/content/minigames/drawing/LineTrace.h"

#include <algorithm>

namespace Quarrow {
namespace {

constexpr float unlockDelay = 1.0f;
constexpr float fadeSeconds = 1.0f;

glm::vec4 SpriteColour(const Engine::SpriteRenderer& sprite) {
    const Engine::Color& colour = sprite.GetColor();
    return {colour.r, colour.g, colour.b, colour.a};
}

void SetSpriteColour(Engine::SpriteRenderer& sprite, glm::vec4 colour) {
    sprite.SetColor({colour.r, colour.g, colour.b, colour.a});
}

// A missing object counts as not shown, so an answer segment without a showLine keeps its stage
// from being finished.
bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveSelf();
}

} // namespace

// Points are compared by identity, in either direction; a segment lacking an end equals nothing.
bool B6_1_LineData::IsEqual(const B6_1_Point& a, const B6_1_Point& b) const {
    if (!pointA || !pointB) {
        return false;
    }
    return (&*pointA == &a && &*pointB == &b) || (&*pointA == &b && &*pointB == &a);
}

bool B6_1_LineData::IsEqual(const B6_1_LineData& other) const {
    return other.pointA && other.pointB && IsEqual(*other.pointA, *other.pointB);
}

void B6_1_Point::Init(B6_1_Game& game) {
    main = Engine::Ref<B6_1_Game>(game);
}

// Lighting plays the sound on each call, even for a point already lit; switching off is silent, so
// ResetData can clear a whole stage without noise.
void B6_1_Point::SetPointActivate(bool value) {
    isActivate = value;
    if (isActivatePoint) {
        isActivatePoint->SetActive(value);
    }
    if (value) {
        if (const auto& audio = OrlimGame::Visitor::Audio()) {
            audio->Sound().Play("B2_1_DrawTarget", false);
        }
    }
}

// Only stages with both points and an answer count: with 3 point lists and 2 answers, last is 1
// and an index of 2 gives 1. An empty list gives -1, which callers must test before indexing.
int B6_1_Game::Stage() const {
    const int last = static_cast<int>(std::min(points.size(), correctLineData.size())) - 1;
    return std::min(currentLineIndex, last);
}

void B6_1_Game::OnInit() {
    MiniGame::OnInit();
    for (auto& stage : points) {
        for (auto& point : stage._Points) {
            if (point) {
                point->Init(*this);
            }
        }
    }
    // With currentLineIndex 0 the first picture is opaque and the others have alpha 0, from which
    // CheckUnlock fades them in.
    for (size_t i = 0; i < baseLines.size(); ++i) {
        if (baseLines[i]) {
            baseLines[i]->SetColor({1, 1, 1, static_cast<int>(i) <= currentLineIndex ? 1.0f : 0.0f});
        }
    }
}

void B6_1_Game::OnEnable() {
    MiniGame::OnEnable();
    ResetData();
}

// A miss changes nothing: a point taken by the press still holds when the drag begins away from
// it, and without one isDraging stays false, so Drag ignores the moves.
void B6_1_Game::StartAt(glm::vec3 point) {
    const int stage = Stage();
    if (stage < 0) {
        return;
    }
    if (const auto& touched = LineTrace::Touched(points[static_cast<size_t>(stage)], point)) {
        isDraging = true;
        SetStartPoint(*touched);
    }
}

void B6_1_Game::OnClickDown(glm::vec3 point) {
    StartAt(point);
}

void B6_1_Game::StartDrag(glm::vec3 point) {
    StartAt(point);
}

void B6_1_Game::OnDragging(glm::vec3 point) {
    currentLineIndex = Stage();
    if (currentLineIndex < 0) {
        return;
    }
    LineTrace::Drag(*this, point, points[static_cast<size_t>(currentLineIndex)]);
}

// isCanUnlock is set once the last stage is whole, so the finished drawing survives a release
// during the unlock delay; otherwise the stroke is dropped.
void B6_1_Game::OnEndDrag() {
    isDraging = false;
    if (!isCanUnlock) {
        ResetData();
    }
}

void B6_1_Game::SetStartPoint(B6_1_Point& point) {
    LineTrace::SetStartPoint(*this, point);
}

void B6_1_Game::CheckPoint(B6_1_Point& point) {
    LineTrace::CheckPoint(*this, point);
}

// CheckPoint calls this before it moves LastPoint, which therefore still names the segment's other
// end. A connected pair outside the answer lights its point but shows no line. The point a stroke
// starts from stays unlit until the trace returns to it.
void B6_1_Game::DrawSegment(B6_1_Point& point) {
    point.SetPointActivate(true);
    const int stage = Stage();
    if (stage < 0 || !LastPoint) {
        return;
    }
    for (auto& answer : correctLineData[static_cast<size_t>(stage)]._LineDatas) {
        if (answer.IsEqual(*LastPoint, point) && answer.showLine) {
            answer.showLine->SetActive(true);
        }
    }
}

void B6_1_Game::CheckUnlock() {
    const int stage = Stage();
    // Once all stages are done the index lies past the clamped stage, for example 3 against 2 with
    // three stages.
    if (stage < 0 || currentLineIndex > stage) {
        return;
    }
    const auto& answer = correctLineData[static_cast<size_t>(stage)]._LineDatas;
    // The count rules out stray joins: with 4 answer segments, all 4 shown plus one wrong join
    // makes 5, and the stage stays open.
    if (currentLineData.size() != answer.size() ||
        !std::all_of(answer.begin(), answer.end(), [](const B6_1_LineData& line) { return Shown(line.showLine); })) {
        return;
    }
    // The index moves on before the finger lifts, so the reset on release clears the next stage
    // and the finished one keeps its lines.
    ++currentLineIndex;
    if (currentLineIndex < static_cast<int>(baseLines.size()) && baseLines[static_cast<size_t>(currentLineIndex)]) {
        auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>();
        tweens->To(*baseLines[static_cast<size_t>(currentLineIndex)], &SpriteColour, &SetSpriteColour, glm::vec4(1),
                   fadeSeconds);
    }
    DrawLine();
}

void B6_1_Game::DrawLine() {
    isCanUnlock = false;
    if (correctLineData.empty()) {
        return;
    }
    // The first hidden line ends the loop with the flag false, and an empty answer never sets it.
    for (const auto& line : correctLineData.back()._LineDatas) {
        isCanUnlock = Shown(line.showLine);
        if (!isCanUnlock) {
            break;
        }
    }
    if (isCanUnlock) {
        InvokeLater("CheckCanUnlock", unlockDelay, [this] { CheckCanUnlock(); });
    }
}

void B6_1_Game::ResetData() {
    LastPoint = {};
    currentLineData.clear();
    if (lineObj_N) {
        lineObj_N->Clean();
    }
    const int stage = Stage();
    if (lineObj) {
        lineObj->SetPositionCount(0);
        // A stage without a colour of its own leaves the band in the colour it had.
        if (stage >= 0 && stage < static_cast<int>(lineColors.size())) {
            lineObj->SetStartColor(lineColors[static_cast<size_t>(stage)]);
            lineObj->SetEndColor(lineColors[static_cast<size_t>(stage)]);
        }
    }
    if (stage < 0) {
        return;
    }
    for (auto& point : points[static_cast<size_t>(stage)]._Points) {
        if (point) {
            point->SetPointActivate(false);
        }
    }
    for (auto& line : correctLineData[static_cast<size_t>(stage)]._LineDatas) {
        if (line.showLine) {
            line.showLine->SetActive(false);
        }
    }
}

void B6_1_Game::OnUnlock() {
    isDraging = false;
    const int stage = Stage();
    if (lineObj && stage >= 0) {
        const int count = static_cast<int>(correctLineData[static_cast<size_t>(stage)]._LineDatas.size());
        lineObj->SetPositionCount(std::max(0, count - 1));
    }
    MiniGame::OnUnlock();
}

void B6_1_Point::Describe(Engine::TypeBuilder<B6_1_Point>& type) {
    type.Base<Clickable>()
        .Field("ConnectPoint", &B6_1_Point::ConnectPoint)
        .Field("isActivatePoint", &B6_1_Point::isActivatePoint)
        .Field("isActivate", &B6_1_Point::isActivate)
        .Field("main", &B6_1_Point::main);
}

void B6_1_LineData::Describe(Engine::TypeBuilder<B6_1_LineData>& type) {
    type.Field("pointA", &B6_1_LineData::pointA)
        .Field("pointB", &B6_1_LineData::pointB)
        .Field("showLine", &B6_1_LineData::showLine);
}

void B6_1_Points::Describe(Engine::TypeBuilder<B6_1_Points>& type) {
    type.Field("_Points", &B6_1_Points::_Points);
}

void B6_1correctLineDatas::Describe(Engine::TypeBuilder<B6_1correctLineDatas>& type) {
    type.Field("_LineDatas", &B6_1correctLineDatas::_LineDatas);
}

void B6_1_Game::Describe(Engine::TypeBuilder<B6_1_Game>& type) {
    type.Base<MiniGame>()
        .Field("baseLines", &B6_1_Game::baseLines)
        .Field("lineColors", &B6_1_Game::lineColors)
        .Field("lineObj", &B6_1_Game::lineObj)
        .Field("lineObj_N", &B6_1_Game::lineObj_N)
        .Field("currentLineIndex", &B6_1_Game::currentLineIndex)
        .Field("correctLineData", &B6_1_Game::correctLineData)
        .Field("points", &B6_1_Game::points)
        .Method("OnEndDrag", &B6_1_Game::OnEndDrag)
        .Method("ResetData", &B6_1_Game::ResetData);
}

// The press itself can start the trace, without waiting for a drag to begin.
void B6_1_Drager::OnPointerDown(const Engine::PointerEvent& eventData) {
    OrlimDragInput::OnPointerDown(eventData);
    if (main) {
        main->OnClickDown(GetWorldPos(eventData.position));
    }
}

void B6_1_Drager::OnPointerUp(const Engine::PointerEvent& eventData) {
    OrlimDragInput::OnPointerUp(eventData);
    if (main) {
        main->OnEndDrag();
    }
}

void B6_1_Drager::OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) {
    OrlimDragInput::OnDragBeginHandle(fingerPos, startPos);
    if (main) {
        main->StartDrag(GetWorldPos(fingerPos));
    }
}

void B6_1_Drager::OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) {
    OrlimDragInput::OnDragMoveHandle(fingerPos, delta);
    if (main) {
        main->OnDragging(GetWorldPos(fingerPos));
    }
}

// Release and drag end both lead to OnEndDrag, which may run again on a stroke already cleared.
void B6_1_Drager::OnDragEndHandle(glm::vec2 fingerPos) {
    OrlimDragInput::OnDragEndHandle(fingerPos);
    if (main) {
        main->OnEndDrag();
    }
}

void B6_1_Drager::Describe(Engine::TypeBuilder<B6_1_Drager>& type) {
    type.Base<OrlimDragInput>().Field("main", &B6_1_Drager::main);
}

} // namespace Quarrow
