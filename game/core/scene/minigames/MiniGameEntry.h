#pragma once

#include "game/core/scene/clickables/Clickable.h"

namespace Quarrow {

class MiniGameRoot;

/// The object of a scene that opens a mini-game's panel when tapped; hidden for good once the game is solved.
class MiniGameEntry : public Clickable {
public:
    Engine::Ref<MiniGameRoot> miniGameRoot;
    bool hideIfGameUnlocked = true;

    /// As a tap, for bindings in the scenes.
    void ShowGame();
    void Hide();

    static void Describe(Engine::TypeBuilder<MiniGameEntry>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnClick() override;

private:
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
    /// The flag of the panel's game, or empty when it has none.
    std::string GameID() const;
    bool listening = false;
};

} // namespace Quarrow
