#pragma once

#include "../save/SaveTestFixture.h"
#include "engine/AllTypes.h"
#include "engine/platform/DataFolder.h"
#include "engine/resources/Resources.h"
#include "framework/FrameworkTypes.h"

namespace OrlimGame::Testing {

/// A run whose data folder is a fresh temporary one, with the framework's types and a settings asset in a pack.
struct LoginFixture : SaveFixture {
    LoginFixture() {
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        auto opened = Engine::DataFolder::Open(root);
        app.AddService(std::make_shared<Engine::DataFolder>(std::move(*opened.folder)));
        Settings("gameSetting: {defaultUserId: ''}\n");
        auto& resources = app.AddService(std::make_shared<Engine::Resources>());
        resources.AddFolder(root / "pack");
        RegisterFrameworkLoaders(resources, app.Types());
    }
    // The stores save at the end of the run, into the folder that the base removes.
    ~LoginFixture() override { app.Shutdown(); }

    /// The settings asset's text, read at the first login.
    void Settings(std::string_view yaml) const { Write(root / "pack/OrlimSetting.yaml", yaml); }
};

} // namespace OrlimGame::Testing
