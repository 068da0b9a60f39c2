/*
 * Supplies two number locks whose buttons answer on the press with a knock and a posted number.
 * Each button posts on the event name of its own lock, and SequenceLock collects and checks the
 * numbers.
 */
#include "game/content/minigames/tap/PunchLocks.h"

#include "engine/core/TypeBuilder.h"

namespace Quarrow {

void D3_btn::OnClickDown() {
    PunchButton(*this);
    PostNumber(D3_boxGame::EventName::OnBtnDown, number);
}

void D3_btn::Describe(Engine::TypeBuilder<D3_btn>& type) {
    type.Base<ClickableGameItem>().Field("number", &D3_btn::number);
}

void D3_boxGame::Describe(Engine::TypeBuilder<D3_boxGame>& type) {
    type.Base<SequenceLock>();
}

void P2Btn::OnClickDown() {
    PunchButton(*this);
    PostNumber(P2DoorGame::EventName::OnBtnDown, number);
}

void P2Btn::Describe(Engine::TypeBuilder<P2Btn>& type) {
    type.Base<ClickableGameItem>().Field("number", &P2Btn::number);
}

void P2DoorGame::Describe(Engine::TypeBuilder<P2DoorGame>& type) {
    type.Base<SequenceLock>();
}

} // namespace Quarrow
