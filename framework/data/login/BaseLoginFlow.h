#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

#include <string>

namespace OrlimGame {

/// The base of a start-up step that prepares the player's data: initialised once, started with a success and a
/// failure callback, deaf to a start while it runs, and reporting each run's outcome once. Made with Engine::Make.
class BaseLoginFlow : public Engine::Object {
public:
    using SuccessHandle = Engine::Delegate<void()>;
    using FailHandle = Engine::Delegate<void(const std::string& reason)>;

    /// The first call takes the slot choice; later calls change nothing.
    void Init(bool enableSlot);
    /// Ignored while a login runs, and its callbacks are then never called.
    void StartLogin(SuccessHandle successHnadle, FailHandle failHandle);
    void LoginSuccessHandle();
    void LoginFailHandle(const std::string& reason);
    void Destroy() { OnDestroyHandle(); }

    bool IsEnableSlot() const { return isEnableSlot; }
    bool IsSuccess() const { return isSuccess; }
    bool IsBusy() const { return isBusy; }
    bool IsInit() const { return isInit; }

protected:
    virtual void OnInitHandle() {}
    /// The step's work; it ends by reporting success or failure.
    virtual void OnLoginHandle() = 0;
    virtual void OnDestroyHandle() {}

private:
    SuccessHandle successHnadle;
    FailHandle failHandle;
    bool isBusy = false;
    bool isInit = false;
    bool isEnableSlot = false;
    bool isSuccess = false;
};

} // namespace OrlimGame
