/*
 * A collectable scene object that removes itself at start if its id is already recorded, and
 * otherwise waits for a tap. The tap starts a coroutine that turns on the first triggers and the
 * tween, waits pickDelay, records the piece, turns on the second triggers and then schedules the
 * object's destruction.
 */
#include "game/core/progress/collections/PuzzlePiece.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/progress/collections/AchievementPuzzleManager.h"
#include "game/core/scene/tweens/TweenBase.h"

namespace Quarrow {

void PuzzlePiece::OnAwake() {
    Clickable::OnAwake();
    _sr = Owner().GetComponentInChildren<Engine::SpriteRenderer>();
}

void PuzzlePiece::OnStart() {
    Clickable::OnStart();
    Check();
}

void PuzzlePiece::Check() {
    if (AchievementPuzzleManager::Instance().ContainsPuzzle(puzzleID)) {
        Engine::Application::Current()->GetWorld().Destroy(OwnerRef(), 0);
    }
}

void PuzzlePiece::OnClick() {
    // The pick-up spans several frames, so it is handed to the scheduler and the click handler
    // returns without waiting for it.
    Engine::Application::Current()->Scheduler().Start(PickUp(), {}, "the pick-up of a puzzle piece");
}

Engine::Task<> PuzzlePiece::PickUp() {
    if (_picked) {
        co_return;
    }
    // Set before the first wait, so a second tap during pickDelay starts a coroutine that returns
    // at once.
    _picked = true;
    OrlimGame::OrlimTool::TurnTriggers(onPickTriggers, true);
    // A missing tween is only logged; the piece is still recorded after the delay.
    if (tween) {
        tween->Play();
    } else {
        Engine::Log::Error("the puzzle piece {} has no tween", puzzleID);
    }
    co_await Engine::Delay(pickDelay);
    // The tap counts even when the scene was left meanwhile.
    AchievementPuzzleManager::Instance().PickUp(puzzleID);
    OrlimGame::OrlimTool::TurnTriggers(onPickedUpTriggers, true);
    // The application is looked up again after the wait instead of being assumed to exist still.
    if (auto* application = Engine::Application::Current()) {
        application->GetWorld().Destroy(OwnerRef(), destroyDelay);
    }
}

void PuzzlePiece::Describe(Engine::TypeBuilder<PuzzlePiece>& type) {
    type.Base<Clickable>()
        .Field("puzzleID", &PuzzlePiece::puzzleID)
        .Field("pickDelay", &PuzzlePiece::pickDelay)
        .Field("destroyDelay", &PuzzlePiece::destroyDelay)
        .Field("tween", &PuzzlePiece::tween)
        .Field("onPickTriggers", &PuzzlePiece::onPickTriggers)
        .Field("onPickedUpTriggers", &PuzzlePiece::onPickedUpTriggers)
        .Method("Check", &PuzzlePiece::Check);
}

} // namespace Quarrow
