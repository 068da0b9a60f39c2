#pragma once

namespace Engine {
class Application;
}

namespace Quarrow::Testing {

/// The types of the tap games' rooms (tests/fixtures/tap-games): the room script that loads the chapter's save as
/// the game's login does, in place of the launcher.
void RegisterTapGamesTypes(Engine::Application& app);

} // namespace Quarrow::Testing
