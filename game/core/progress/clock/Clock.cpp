/*
 * Holds the game clock as three numbers in the run's state and mirrors them as JSON in the
 * chapter's store. Setters and CurrentTime go through InternalCheck, which loads the saved time or
 * draws a new one when the state is not marked as loaded. WatchedStore finds the current store and
 * hangs a small listener on it, which clears that mark when the store is loaded or deleted.
 * SetTime and the plain getters skip the load.
 */
#include "game/core/progress/clock/Clock.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/core/tools/TextTools.h"
#include "framework/data/save/ISubSaveData.h"
#include "framework/data/save/SaveDataManager.h"

#include <exception>
#include <memory>

namespace Quarrow {
namespace {

/// The clock's state for the run.
struct ClockState {
    bool _initialized = false;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
};

ClockState& State() {
    return *OrlimGame::RunState::Of().Single<ClockState>();
}

/// Rides along with the chapter's save, so that the clock reads the time again once another slot's data, or none,
/// stands in it. It writes nothing of its own.
class ClockReload : public OrlimGame::ISubSaveData {
public:
    void Internal_Init(OrlimGame::BaseSaveData&) override {}
    void Internal_SaveDataBefore(const std::string&) override {}
    void Internal_SaveDataAfter(const std::string&) override {}
    // Only the mark is cleared: the three numbers stay as they were until InternalCheck runs
    // again, and Hour, Minute and Second return them meanwhile.
    void Internal_LoadDataAfter(const std::string&) override { State()._initialized = false; }
    void Internal_DataDeleted() override { State()._initialized = false; }
    bool IsDirty() const override { return false; }
};

/// The reload watch and the store it rides with.
struct ClockWatch {
    std::shared_ptr<ClockReload> reload = std::make_shared<ClockReload>();
    // Weak, so that the watch does not keep a replaced store alive.
    std::weak_ptr<OrlimGame::BaseSaveData> store;
};

/// Registers the watch with the store that holds the chapter now; a store met for the first time drops what the
/// clock held.
const std::shared_ptr<OrlimGame::BaseSaveData>& WatchedStore() {
    const auto& store = OrlimGame::Visitor::SaveData()->Default();
    auto watch = OrlimGame::RunState::Of().Single<ClockWatch>();
    // An expired store locks to null, which differs from the live one, so a new store is noticed
    // even after the old one is gone. The same reload object is registered with each new store.
    if (watch->store.lock() != store) {
        watch->store = store;
        State()._initialized = false;
        store->RegisterSubData(watch->reload);
    }
    return store;
}

// Brings any value into 0 to modulo - 1. The % operator keeps the sign of the value, so -1 with
// modulo 60 gives a rest of -1, and adding 60 makes it 59.
int Wrap(int value, int modulo) {
    const int rest = value % modulo;
    return rest < 0 ? rest + modulo : rest;
}

} // namespace

std::string ToString(const ClockTime& time) {
    return OrlimGame::OrlimTool::FillZero(time.Hour, 2) + ":" + OrlimGame::OrlimTool::FillZero(time.Minute, 2) + ":" +
           OrlimGame::OrlimTool::FillZero(time.Second, 2);
}

int Clock::Hour() {
    return State()._hour;
}

int Clock::Minute() {
    return State()._minute;
}

int Clock::Second() {
    return State()._second;
}

void Clock::SetHour(int value) {
    // SaveTime writes all three numbers, so the other two must be loaded before one is changed, or
    // stale values would replace the saved ones.
    InternalCheck();
    // On a twelve-hour dial 13 becomes 1, -1 becomes 11, and both 0 and 12 become 12.
    const int hour = Wrap(value, 12);
    State()._hour = hour == 0 ? 12 : hour;
    SaveTime();
}

void Clock::SetMinute(int value) {
    InternalCheck();
    State()._minute = Wrap(value, 60);
    SaveTime();
}

void Clock::SetSecond(int value) {
    InternalCheck();
    State()._second = Wrap(value, 60);
    SaveTime();
}

void Clock::SetTime(int hour, int minute, int second) {
    // The loaded mark is not set here: if the clock was not loaded yet, the next InternalCheck
    // reads back the text this call saves.
    auto& state = State();
    state._hour = hour;
    state._minute = minute;
    state._second = second;
    SaveTime();
}

void Clock::SetTime(const ClockTime& time) {
    SetTime(time.Hour, time.Minute, time.Second);
}

ClockTime Clock::CurrentTime() {
    InternalCheck();
    const auto& state = State();
    return {state._hour, state._minute, state._second};
}

void Clock::InternalCheck() {
    // Must come before the test of the mark, because meeting a new store clears it.
    const auto& store = WatchedStore();
    auto& state = State();
    if (state._initialized) {
        return;
    }
    // Marked first: the save below must not load again.
    state._initialized = true;
    const std::string text = store->GetString(_saveKey, "");
    if (!text.empty()) {
        try {
            if (auto time = OrlimGame::JsonUtil::FromJson<ClockTime>(text)) {
                state._hour = time->Hour;
                state._minute = time->Minute;
                state._second = time->Second;
                return;
            }
        } catch (const std::exception& error) {
            Engine::Log::Warning("the clock's saved time is unreadable, so it starts at a new time: {}", error.what());
        }
    }
    // Reached when the text is empty, gives no time or throws. Saving the drawn time at once lets
    // the next load find the same one.
    Engine::Random& random = Engine::Application::Current()->GetRandom();
    state._hour = random.Range(1, 13);
    state._minute = random.Range(0, 60);
    state._second = 0;
    SaveTime();
}

void Clock::SaveTime() {
    // WatchedStore may clear the loaded mark on the way, but it leaves the three numbers alone, so
    // the values written are those held when the save was asked for.
    const auto& state = State();
    WatchedStore()->SetString(_saveKey,
                              OrlimGame::JsonUtil::ToJson(ClockTime{state._hour, state._minute, state._second}));
}

} // namespace Quarrow
