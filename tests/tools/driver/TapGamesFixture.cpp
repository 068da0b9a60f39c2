/*
 * Supplies the room script that logs in and loads the save when a tap-games scene wakes.
 * RegisterTapGamesTypes makes it known to the application by name; on waking, TapRoom starts the
 * login flow, and the success callback registers the two mini-game records and logs that the save
 * is loaded.
 */
#include "TapGamesFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Script.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/login/DefaultLoginFlow.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/progress/MiniGameSaveData.h"

#include <utility>

namespace Quarrow::Testing {
namespace {

/// Whether this run has loaded its save.
struct RoomLogin {
    bool started = false;
};

/// Loads the save stores and the flag and input records when the room wakes, once a run.
class TapRoom : public Engine::Script {
public:
    static void Describe(Engine::TypeBuilder<TapRoom>& type) { type.Base<Engine::Script>(); }

protected:
    void Awake() override {
        auto login = OrlimGame::RunState::Of().Single<RoomLogin>();
        // The flag is set before the login starts, so a second TapRoom waking in the same run
        // returns here. It is kept in the run's state rather than in a static, because the login
        // has to happen again after a restart.
        if (std::exchange(login->started, true)) {
            return;
        }
        auto flow = Engine::Make<OrlimGame::DefaultLoginFlow>();
        flow->Init(true);
        flow->StartLogin(
            [] {
                auto store = OrlimGame::Visitor::SaveData()->Default();
                store->RegisterSubData(MiniGameSaveData::Shared());
                store->RegisterSubData(MiniGameInputSaveData::Shared());
                // The drive scripts wait for this exact text, after a restart too, so it must
                // change together with them and come after both records are registered.
                Engine::Log::Info("the room's save is loaded");
            },
            [](const std::string& reason) { Engine::Log::Error("the room's save did not load: {}", reason); });
    }
};

} // namespace

void RegisterTapGamesTypes(Engine::Application& app) {
    app.Types().Register<TapRoom>("TapRoom");
}

} // namespace Quarrow::Testing
