#pragma once

#include "framework/data/login/BaseLoginFlow.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace OrlimGame {

/// Holds the run's current login step, from its creation until Clean.
class LoginFlow {
public:
    LoginFlow() = delete;

    /// Null until a step is held.
    static std::shared_ptr<BaseLoginFlow> CurrentLoginFlow();
    /// The held step; when none is held, a new default step with slots enabled, then held.
    static std::shared_ptr<BaseLoginFlow> SmartLoginFlow() { return CreateLoginFlow(); }
    static std::shared_ptr<BaseLoginFlow> CreateLoginFlow();
    /// Initialises a step not yet initialised, then holds it; null holds none.
    static void InitLoginFlow(std::shared_ptr<BaseLoginFlow> loginFlow, bool enableSlot);
    /// The held step as a T, or a new T, initialised and held, when none is held. Raises std::logic_error when the
    /// held step is not a T.
    template <typename T>
    static std::shared_ptr<T> CreateCustomLoginFlow(bool enableSlot);
    /// Ends the held step and holds none.
    static void Clean();

private:
    static std::shared_ptr<BaseLoginFlow>& Held();
};

template <typename T>
std::shared_ptr<T> LoginFlow::CreateCustomLoginFlow(bool enableSlot) {
    if (auto held = CurrentLoginFlow()) {
        auto step = std::dynamic_pointer_cast<T>(held);
        if (!step) {
            throw std::logic_error("the login step held is a " + held->Label() + ", not the type asked for");
        }
        return step;
    }
    auto step = Engine::Make<T>();
    InitLoginFlow(step, enableSlot);
    return step;
}

} // namespace OrlimGame
