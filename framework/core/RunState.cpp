/*
 * Keeps the run's state as a service of the running application: the first lookup adds it, later
 * ones find the same object, and a new application starts with none.
 */
#include "framework/core/RunState.h"

#include "engine/core/Application.h"

#include <stdexcept>

namespace OrlimGame {

RunState* RunState::Find() {
    Engine::Application* application = Engine::Application::Current();
    if (!application) {
        return nullptr;
    }
    if (RunState* state = application->FindService<RunState>()) {
        return state;
    }
    return &application->AddService(std::make_shared<RunState>());
}

RunState& RunState::Of() {
    RunState* state = Find();
    if (!state) {
        throw std::logic_error("the framework was used while no application runs");
    }
    return *state;
}

} // namespace OrlimGame
