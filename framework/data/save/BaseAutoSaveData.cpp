/*
 * Writes a store's changes without being asked. Initialising hooks the store into the driver's
 * frame update and the application's pause and shutdown events, and destroying unhooks it. A
 * change makes the store dirty; UpdateHandle then saves once the game clock reaches nextSaveTime,
 * while pause and shutdown save without waiting. A load or save sets nextSaveTime one interval
 * ahead.
 */
#include "framework/data/save/BaseAutoSaveData.h"

#include "engine/core/Application.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"

namespace OrlimGame {
namespace {

double GameClock() {
    Engine::Application* application = Engine::Application::Current();
    return application ? application->GetTime().Now() : 0;
}

} // namespace

void BaseAutoSaveData::OnInitHandle() {
    BaseSaveData::OnInitHandle();
    if (Engine::Ref<DriverManager> driver = Visitor::Driver()) {
        driver->AddFrameUpdate(Engine::Bind(this, &BaseAutoSaveData::UpdateHandle));
    }
    // Up to saveInterval seconds of changes would be lost to a kill while paused, or to the quit itself.
    if (Engine::Application* application = Engine::Application::Current()) {
        application->onPause += Engine::Bind(this, &BaseAutoSaveData::OnPause);
        application->onShutdown += Engine::Bind(this, &BaseAutoSaveData::SavePending);
    }
}

void BaseAutoSaveData::OnDestroyHandle() {
    if (Engine::Ref<DriverManager> driver = Visitor::Driver()) {
        driver->RemoveFrameUpdate(Engine::Bind(this, &BaseAutoSaveData::UpdateHandle));
    }
    if (Engine::Application* application = Engine::Application::Current()) {
        application->onPause -= Engine::Bind(this, &BaseAutoSaveData::OnPause);
        application->onShutdown -= Engine::Bind(this, &BaseAutoSaveData::SavePending);
    }
    BaseSaveData::OnDestroyHandle();
}

void BaseAutoSaveData::SetNextTime() {
    nextSaveTime = GameClock() + Setting()->saveInterval;
}

void BaseAutoSaveData::OnLoadDataSuccessHandle() {
    BaseSaveData::OnLoadDataSuccessHandle();
    isDirty = false;
    SetNextTime();
    SaveDataNow();
}

void BaseAutoSaveData::OnSaveDataNowHandle(const std::string& slotName,
                                           const std::shared_ptr<SlotSaveParam>& saveParam) {
    // A slot save leaves the main data set unwritten, so its changes stay to be saved.
    if (slotName.empty()) {
        // Cleared before the write, because a write that fails at once reports through
        // OnSaveFailHandle, which sets the flag again; clearing it afterwards would lose that.
        isDirty = false;
    }
    SetNextTime();
    OnSaveDataHandle(slotName, saveParam);
}

void BaseAutoSaveData::OnSaveFailHandle(const std::string& slotName) {
    BaseSaveData::OnSaveFailHandle(slotName);
    isDirty = true;
}

void BaseAutoSaveData::UpdateHandle() {
    // With an interval of 30 and a load at 100, the first check that can pass is at 130. A failed
    // save also waits a full interval, as OnSaveDataNowHandle moves the time on before writing.
    if (HasDataPrepared() && IsDirty() && !IsBusy() && GameClock() >= nextSaveTime) {
        SaveDataNow();
    }
    OnUpdateHandle();
}

// nextSaveTime is not consulted here, since a paused or closing game may get no later frame to
// save in.
void BaseAutoSaveData::SavePending() {
    if (HasDataPrepared() && IsDirty() && !IsBusy()) {
        SaveDataNow();
    }
}

void BaseAutoSaveData::OnPause(bool paused) {
    if (paused) {
        SavePending();
    }
}

} // namespace OrlimGame
