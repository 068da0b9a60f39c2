/*
 * Builds a whole application inside a unique temporary folder and takes both down again. The
 * constructor attaches the log listener before it registers types, so messages from the rest of
 * the setup reach the two lists, and it adds the data folder and resources before the loaders that
 * work on them.
 */
#include "tests/game/support/GameFixture.h"

#include "engine/AllTypes.h"
#include "engine/platform/DataFolder.h"
#include "engine/resources/Resources.h"
#include "framework/FrameworkTypes.h"
#include "framework/data/login/DefaultLoginFlow.h"
#include "game/GameTypes.h"
#include "services/compliance/ui/ComplianceTypes.h"
#include "services/online/ServicesTypes.h"

#include <stdlib.h>

namespace Quarrow::Testing {

GameFixture::GameFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-game-XXXXXX").string();
    // mkdtemp fills in the X characters in place, which is why the pattern is a writable string
    // and not a literal.
    root = ::mkdtemp(pattern.data());
    app.GetLogger().SetMinimum(Engine::LogLevel::Info);
    app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
        (level == Engine::LogLevel::Error ? errors : infos).emplace_back(text);
    });
    Engine::RegisterAllTypes(app.Types());
    OrlimGame::RegisterFrameworkTypes(app.Types());
    OrlimGame::AntiAddiction::RegisterComplianceTypes(app.Types());
    FennicGameService::RegisterServicesTypes(app.Types());
    RegisterGameTypes(app.Types());
    auto opened = Engine::DataFolder::Open(root / "data");
    app.AddService(std::make_shared<Engine::DataFolder>(std::move(*opened.folder)));
    // Write also creates the pack folder, so it exists before AddFolder gets its path.
    Write(root / "pack/OrlimSetting.yaml", "gameSetting: {defaultUserId: ''}\n");
    auto& resources = app.AddService(std::make_shared<Engine::Resources>());
    resources.AddFolder(root / "pack");
    OrlimGame::RegisterFrameworkLoaders(resources, app.Types());
    RegisterGameLoaders(resources, app.Types());
}

GameFixture::~GameFixture() {
    // The stores save at the end of the run, into the folder removed below.
    app.Shutdown();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void GameFixture::Login() {
    auto flow = Engine::Make<OrlimGame::DefaultLoginFlow>();
    flow->Init(true);
    bool done = false;
    flow->StartLogin([&] { done = true; }, [](const std::string& reason) { ADD_FAILURE() << reason; });
    // No frame runs after StartLogin, so the flow has to finish inside that call.
    ASSERT_TRUE(done);
}

} // namespace Quarrow::Testing
