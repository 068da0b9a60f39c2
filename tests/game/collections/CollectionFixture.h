#pragma once

#include "game/core/progress/NoteManager.h"
#include "tests/game/interface/ScreenFixture.h"

#include <memory>
#include <string>

namespace Engine {
class BehaviourTree;
}

namespace Quarrow::Testing {

/// The shipped windows and pop-ups over the game's records, with the behaviour trees ticking, the chapter's records
/// registered and the achievements kept in the Global save as the login keeps them.
struct CollectionFixture : ScreenFixture {
    CollectionFixture();

    /// Makes `chapter` the current one.
    void Chapter(const std::string& chapter);
    /// Runs the tree text on a new object of the test scene until it ends, or for `seconds`.
    Engine::Ref<Engine::BehaviourTree> RunTree(const std::string& text, float seconds = 0.2f);
    int unlocks = 0;
};

} // namespace Quarrow::Testing
