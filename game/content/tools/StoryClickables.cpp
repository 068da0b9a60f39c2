/*
 * Two tappable objects that record story progress through the Visitor's services. The note asks
 * the note service at its start and again at the press; the other object hands over its flag id at
 * each click and keeps no state of its own about it.
 */
#include "game/content/tools/StoryClickables.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/NoteManager.h"
#include "game/core/utility/GameAttributes.h"

namespace Quarrow {

using OrlimGame::Visitor;

void ClickNewNote::OnStart() {
    Clickable::OnStart();
    // A note found earlier is hidden as soon as its object starts.
    if (Visitor::Note().IsContainsNote(noteID)) {
        Owner().SetActive(false);
    }
}

void ClickNewNote::OnClickDown() {
    Clickable::OnClickDown();
    // A press on a note already held adds nothing and leaves the object as it is.
    if (Visitor::Note().IsContainsNote(noteID)) {
        return;
    }
    Visitor::Note().AddNote(noteID);
    Owner().SetActive(false);
}

void ClickNewNote::Describe(Engine::TypeBuilder<ClickNewNote>& type) {
    type.Base<Clickable>().Field("noteID", &ClickNewNote::noteID);
}

void M_c3_Click::OnClick() {
    Clickable::OnClick();
    Visitor::MiniGame().TryUnlock(unlockMiniGame);
}

void M_c3_Click::Describe(Engine::TypeBuilder<M_c3_Click>& type) {
    type.Base<Clickable>()
        .Field("unlockMiniGame", &M_c3_Click::unlockMiniGame)
        .Attribute(FlagIdAttribute())
        .Field("interactionFinishShowObj", &M_c3_Click::interactionFinishShowObj);
}

} // namespace Quarrow
