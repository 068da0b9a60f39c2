#pragma once

#include "framework/core/EventCenter.h"
#include "game/content/minigames/tap/ClickableGameItem.h"
#include "game/core/progress/MiniGame.h"

#include <vector>

namespace Quarrow {

/// What the sequence locks share: their buttons post numbers on the game's event, and the lock opens when the
/// numbers pressed since it was last switched on begin with its answer. A wrong sequence, once as long as the
/// answer, plays the lock's failure and starts over.
class SequenceLock : public MiniGame {
public:
    /// The answer, set in the scene.
    std::vector<int> numbers;
    /// Pressed since the lock was last switched on.
    std::vector<int> inputNumbers;

    static void Describe(Engine::TypeBuilder<SequenceLock>& type);

protected:
    /// The bus event the lock's buttons post their numbers on.
    virtual const char* ButtonEvent() const = 0;
    virtual void PlayFailure() = 0;
    /// Whether a right sequence may open the lock now.
    virtual bool AcceptsAnswer() { return true; }
    /// After a number was taken, before the check.
    virtual void OnPressed() {}

    bool CanUnlock() override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The failure of the punched locks: the lock shakes.
    void ShakeLock();

private:
    void OnBtnClick(OrlimGame::AnyValue value);
};

/// Posts a button's number on a lock's event, typed, for listeners that take any value.
void PostNumber(const char* eventName, int number);
/// The press of the punched locks' buttons: a short knock down.
void PunchButton(ClickableGameItem& button);

} // namespace Quarrow
