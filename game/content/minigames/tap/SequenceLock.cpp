/*
 * Collects the numbers that buttons post and compares them with the answer after each one.
 * OnBtnClick stores the number, lets the derived lock react through OnPressed, then asks for the
 * check that ends in CanUnlock.
 */
#include "game/content/minigames/tap/SequenceLock.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/content/minigames/tap/TapTweens.h"

#include <algorithm>

namespace Quarrow {

void SequenceLock::OnAwake() {
    MiniGame::OnAwake();
    MiniGame::AddListener(ButtonEvent(),
                          OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(this, &SequenceLock::OnBtnClick)));
}

void SequenceLock::OnEnable() {
    MiniGame::OnEnable();
    inputNumbers.clear();
}

void SequenceLock::OnDestroy() {
    MiniGame::OnDestroy();
    MiniGame::RemoveListener(
        ButtonEvent(), OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(this, &SequenceLock::OnBtnClick)));
}

void SequenceLock::OnBtnClick(OrlimGame::AnyValue value) {
    // The cast needs exactly an int, which is what PostNumber wraps; any other type is ignored.
    const int* number = std::any_cast<int>(&value);
    if (!number) {
        return;
    }
    inputNumbers.push_back(*number);
    OnPressed();
    CheckCanUnlock();
}

// More than a query: a wrong full sequence plays the failure and empties the input. Tries don't
// overlap: with the answer 3, 1, 2, pressing 1, 3, 1 fails, and a following 2 starts a new try.
bool SequenceLock::CanUnlock() {
    if (inputNumbers.size() < numbers.size()) {
        return false;
    }
    if (std::equal(numbers.begin(), numbers.end(), inputNumbers.begin()) && AcceptsAnswer()) {
        return true;
    }
    PlayFailure();
    inputNumbers.clear();
    return false;
}

void SequenceLock::ShakeLock() {
    TapTweens::ShakePosition(Owner(), {0.15f, 0.15f, 0}, 0.3f, 10);
}

void SequenceLock::Describe(Engine::TypeBuilder<SequenceLock>& type) {
    type.Base<MiniGame>().Field("numbers", &SequenceLock::numbers).Field("inputNumbers", &SequenceLock::inputNumbers);
}

void PostNumber(const char* eventName, int number) {
    MiniGame::PostEvent(eventName, OrlimGame::AnyValue(number));
}

void PunchButton(ClickableGameItem& button) {
    TapTweens::PunchPosition(button.Owner(), {0, -0.15f, 0}, 0.15f, 10, 1);
}

} // namespace Quarrow
