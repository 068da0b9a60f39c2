#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "game/core/progress/clock/Clock.h"

#include <string>
#include <vector>

namespace Quarrow {

class MiniGameRoot;

/// A time that a wall clock watches for, and the flag it may unlock there.
struct B1ClockWatcher {
    /// A note for the scene's author.
    std::string desc;
    bool isUnlockGame = false;
    std::string gameID;
    ClockTime time;
    /// Kept for the scenes; the game does not read it.
    bool canFistcloseGameRoot = false;

    static void Describe(Engine::TypeBuilder<B1ClockWatcher>& type);
};

using P2_1_ClockWatcher = B1ClockWatcher;

/// Checks the game clock against the watched times one second after the hands came to rest: the first match may
/// unlock its flag and close the clock's panel, and always posts "ClockTimeNotify" with its time.
class B1ClockNotifier : public OrlimGame::BaseObject {
public:
    /// In priority order.
    std::vector<B1ClockWatcher> timeWatchers;
    Engine::Ref<MiniGameRoot> miniGameRoot;
    float _notifyTime = 0;
    bool _notifyFlag = false;

    /// A hand moved: the check runs again a second from now.
    void ResetNotifier();
    void TryNotifyTime();

    static void Describe(Engine::TypeBuilder<B1ClockNotifier>& type);

protected:
    void Update() override;
    /// After a match has acted, with the watcher's index.
    virtual void OnWatcherMatched(size_t index);
};

/// The notifier of the clock of P2_1, which grants no achievements.
class P2_1ClockNotifier : public B1ClockNotifier {
public:
    static void Describe(Engine::TypeBuilder<P2_1ClockNotifier>& type);

protected:
    void OnWatcherMatched(size_t) override {}
};

} // namespace Quarrow
