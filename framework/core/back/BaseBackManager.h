#pragma once

#include "engine/core/Object.h"
#include "framework/core/EventDispatcher.h"

#include <memory>

namespace OrlimGame {

/// The back-key service: polls for the back key every frame on the frame hub and hands it to the application hub,
/// posting "CUSTOM_BACK" on itself when no window or view took it.
class BaseBackManager : public EventDispatcher {
public:
    /// Makes the service and subscribes it to the frame hub for the rest of the run.
    template <typename T = BaseBackManager>
    static std::shared_ptr<T> Create() {
        auto manager = Engine::Make<T>();
        manager->Init();
        return manager;
    }

    void Back();

protected:
    virtual void OnInit();
    virtual void OnUpdate() {}

private:
    void Init() { OnInit(); }
};

} // namespace OrlimGame
