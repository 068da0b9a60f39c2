#pragma once

namespace Engine {
class Application;
}

namespace Quarrow::Testing {

/// The types of the jigsaw's start scene (tests/fixtures/jigsaw): a script that, once the launcher has logged in and
/// entered the menu, enters the jigsaw mode as the menu's hidden button would.
void RegisterJigsawTypes(Engine::Application& app);

} // namespace Quarrow::Testing
