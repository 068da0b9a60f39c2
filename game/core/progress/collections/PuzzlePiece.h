#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/core/scene/clickables/Clickable.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Quarrow {

class TweenBase;

/// A piece of the achievement puzzle lying in a scene: a tap plays its tween and, a moment later, records the piece
/// and takes it away. A piece found before is gone when the scene starts.
class PuzzlePiece : public Clickable {
public:
    std::string puzzleID;
    float pickDelay = 1;
    float destroyDelay = 0;
    Engine::Ref<TweenBase> tween;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onPickTriggers;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onPickedUpTriggers;
    Engine::Ref<Engine::SpriteRenderer> _sr;
    bool _picked = false;

    /// Gone when the piece is recorded already.
    virtual void Check();
    Engine::Task<> PickUp();

    static void Describe(Engine::TypeBuilder<PuzzlePiece>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnClick() override;
};

} // namespace Quarrow
