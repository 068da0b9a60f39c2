/*
 * Opens a mini-game's panel on a tap, and takes the tapped object out of the scene once that
 * game's flag is set. OnStart settles whether the entry hides at once, waits for the unlock event
 * or does neither, and `listening` carries that choice to OnDestroy.
 */
#include "game/core/scene/minigames/MiniGameEntry.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGame.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/scene/minigames/MiniGameRoot.h"

#include <any>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

// Adding and removing both build their handle here, so the two name the same object and method.
OrlimGame::EventHandle<OrlimGame::AnyValue> UnlockListener(MiniGameEntry* entry,
                                                           void (MiniGameEntry::*method)(OrlimGame::AnyValue)) {
    return OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(entry, method));
}

} // namespace

std::string MiniGameEntry::GameID() const {
    return miniGameRoot && miniGameRoot->miniGame ? miniGameRoot->miniGame->miniGameID : std::string();
}

void MiniGameEntry::OnStart() {
    Clickable::OnStart();
    // The panel fills miniGame in its own OnAwake, so it must have woken before this runs for the
    // entry to hide or listen.
    if (!hideIfGameUnlocked || !miniGameRoot || !miniGameRoot->miniGame) {
        return;
    }
    if (Visitor::MiniGame().IsUnlock(GameID())) {
        Hide();
        return;
    }
    Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock,
                                       UnlockListener(this, &MiniGameEntry::OnMiniGameUnlock));
    listening = true;
}

void MiniGameEntry::OnDestroy() {
    Clickable::OnDestroy();
    // An entry that hid at once or returned early added no listener, so it has none to remove.
    if (listening) {
        Visitor::EventCenter().RemoveListener(EventConst::OnMiniGameUnlock,
                                              UnlockListener(this, &MiniGameEntry::OnMiniGameUnlock));
    }
}

void MiniGameEntry::OnMiniGameUnlock(OrlimGame::AnyValue id) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const auto* flag = std::any_cast<std::string>(&id);
    if (flag && *flag == GameID()) {
        Hide();
    }
}

void MiniGameEntry::OnClick() {
    Clickable::OnClick();
    ShowGame();
}

void MiniGameEntry::ShowGame() {
    if (miniGameRoot) {
        miniGameRoot->Show();
    }
}

void MiniGameEntry::Hide() {
    Owner().SetActive(false);
}

void MiniGameEntry::Describe(Engine::TypeBuilder<MiniGameEntry>& type) {
    type.Base<Clickable>()
        .Field("miniGameRoot", &MiniGameEntry::miniGameRoot)
        .Field("hideIfGameUnlocked", &MiniGameEntry::hideIfGameUnlocked)
        .Method("ShowGame", &MiniGameEntry::ShowGame)
        .Method("Hide", &MiniGameEntry::Hide);
}

} // namespace Quarrow
