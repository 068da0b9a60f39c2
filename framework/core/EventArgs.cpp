/*
 * Lists the fields of the event records for the type registry, so they can be reached by name.
 * Each string is separate from the member's C++ name and stays as it is when the member is
 * renamed.
 */
#include "framework/core/EventArgs.h"

#include "engine/core/TypeBuilder.h"

namespace OrlimGame {

void ClockTime::Describe(Engine::TypeBuilder<ClockTime>& type) {
    type.Field("Hour", &ClockTime::Hour).Field("Minute", &ClockTime::Minute).Field("Second", &ClockTime::Second);
}

void PropGetPickedArgs::Describe(Engine::TypeBuilder<PropGetPickedArgs>& type) {
    type.Field("pos", &PropGetPickedArgs::pos).Field("propId", &PropGetPickedArgs::propId);
}

void PuzzleDragArgs::Describe(Engine::TypeBuilder<PuzzleDragArgs>& type) {
    type.Field("puzzleID", &PuzzleDragArgs::puzzleID).Field("index", &PuzzleDragArgs::index);
}

void UsePropInputArgs::Describe(Engine::TypeBuilder<UsePropInputArgs>& type) {
    type.Field("useAreaPosition", &UsePropInputArgs::useAreaPosition);
}

} // namespace OrlimGame
