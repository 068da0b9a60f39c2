#pragma once

#include "framework/core/tools/OrderedDictionary.h"

#include <string>

namespace Quarrow {

/// The notes of the chapter being played: found, then read, each step saved at once and announced.
class NoteManager {
public:
    /// Follows "OnNoteChange" and "OnNoteTriggered" from now on; once at start-up.
    void Init();

    bool IsContainsNote(const std::string& noteID) const;
    bool IsTriggered(const std::string& noteID) const;
    /// Records the note as found and unread unless it is recorded, then announces it on "OnNoteChange".
    void AddNote(const std::string& noteID);
    /// A recorded note becomes read; an unrecorded one is recorded, read when `isAddNote`. Then announced on
    /// "OnNoteTriggered".
    void OnTriggered(const std::string& noteID, bool isAddNote);
    int GetNoteIsTriggeredCount() const;
    int GetNoteCount() const;
    const OrlimGame::OrderedDictionary<std::string, bool>& GetNotes() const;

private:
    void OnNoteChange(std::string noteID);
    void OnNoteTrigger(std::string noteID);

    bool inited = false;
};

} // namespace Quarrow
