/*
 * Records the notes found and read, and shows a pop-up for each step. AddNote and OnTriggered
 * write to NoteSaveDate first and then post an event; the listeners set up by Init answer it by
 * looking up the note's row and opening the pop-up. Without Init the notes are still recorded, but
 * this class shows nothing.
 */
#include "game/core/progress/NoteManager.h"

#include "engine/core/Log.h"
#include "framework/core/EventCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/NoteCfg.h"
#include "game/core/progress/NoteSaveDate.h"
#include "game/interface/windows/collections/PopWindows.h"

#include <algorithm>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

NoteSaveDate& Record() {
    return *NoteSaveDate::Shared();
}

/// Whether there is an interface to show a pop-up on.
bool HasScreens() {
    return Visitor::Logic() && Visitor::Window();
}

/// The row a note's pop-up shows; an id without a row is logged and shows nothing.
const NoteVO* Row(const std::string& noteID) {
    const NoteVO* row = NoteCfg::Instance().Find(noteID);
    if (!row) {
        Engine::Log::Error("the note {} has no row in the note table", noteID);
    }
    return row;
}

} // namespace

// The guard keeps a second call from adding the listeners twice, which would show each pop-up
// twice. They capture this, so the manager has to outlive the events.
void NoteManager::Init() {
    if (inited) {
        return;
    }
    inited = true;
    auto& events = Visitor::EventCenter();
    events.AddListener(EventConst::OnNoteChange,
                       OrlimGame::EventHandle<std::string>([this](std::string id) { OnNoteChange(std::move(id)); }));
    events.AddListener(EventConst::OnNoteTriggered,
                       OrlimGame::EventHandle<std::string>([this](std::string id) { OnNoteTrigger(std::move(id)); }));
}

bool NoteManager::IsContainsNote(const std::string& noteID) const {
    return Record().Contains(noteID);
}

bool NoteManager::IsTriggered(const std::string& noteID) const {
    return Record().IsTriggered(noteID);
}

void NoteManager::AddNote(const std::string& noteID) {
    // A note already recorded keeps its read state, since SetNote with false would make it unread
    // again; the event is posted either way.
    if (!IsContainsNote(noteID)) {
        Record().SetNote(noteID, false);
    }
    Visitor::EventCenter().PostEvent(EventConst::OnNoteChange, noteID);
}

void NoteManager::OnTriggered(const std::string& noteID, bool isAddNote) {
    // The record is consulted before SetNote adds the id. For an unknown note with isAddNote false
    // the first call stores false, and a second call finds it recorded and stores true.
    Record().SetNote(noteID, IsContainsNote(noteID) || isAddNote);
    Visitor::EventCenter().PostEvent(EventConst::OnNoteTriggered, noteID);
}

// Counts the true values only: with one note read and another merely found this gives 1, while
// GetNoteCount gives 2.
int NoteManager::GetNoteIsTriggeredCount() const {
    const auto& notes = Record().Data();
    return static_cast<int>(std::count_if(notes.begin(), notes.end(), [](const auto& note) { return note.second; }));
}

int NoteManager::GetNoteCount() const {
    return static_cast<int>(Record().Data().size());
}

// Hands out the record's own map, not a copy, so later changes show through the reference.
const OrlimGame::OrderedDictionary<std::string, bool>& NoteManager::GetNotes() const {
    return Record().Data();
}

void NoteManager::OnNoteChange(std::string noteID) {
    const NoteVO* row = Row(noteID);
    if (row && HasScreens()) {
        NotePopWindow::Instance()->ShowNotePop(*row);
    }
}

void NoteManager::OnNoteTrigger(std::string noteID) {
    const NoteVO* row = Row(noteID);
    if (row && HasScreens()) {
        NotePopWindow::Instance()->ShowNotePop(*row, true);
    }
}

} // namespace Quarrow

namespace OrlimGame {

Quarrow::NoteManager& Visitor::Note() {
    return *RunState::Of().Single<Quarrow::NoteManager>();
}

} // namespace OrlimGame
