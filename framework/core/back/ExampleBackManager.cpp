/*
 * Each frame, asks the current application's input service whether back was pressed and calls
 * Back; without either of them it does nothing.
 */
#include "framework/core/back/ExampleBackManager.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace OrlimGame {

void ExampleBackManager::OnUpdate() {
    Engine::Application* application = Engine::Application::Current();
    Engine::Input* input = application ? application->FindService<Engine::Input>() : nullptr;
    if (input && input->BackPressed()) {
        Back();
    }
}

} // namespace OrlimGame
