/*
 * Runs one login at a time. StartLogin keeps both callbacks, marks the step busy and calls the
 * derived OnLoginHandle, which reports through LoginSuccessHandle or LoginFailHandle; either one
 * clears the busy mark and calls its callback. Visitor's accessors at the end read and replace the
 * step held in a slot of the run state.
 */
#include "framework/data/login/BaseLoginFlow.h"

#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"

namespace OrlimGame {

void BaseLoginFlow::Init(bool enableSlot) {
    if (isInit) {
        return;
    }
    isInit = true;
    isEnableSlot = enableSlot;
    OnInitHandle();
}

void BaseLoginFlow::StartLogin(SuccessHandle successHnadle, FailHandle failHandle) {
    if (isBusy) {
        return;
    }
    this->successHnadle = std::move(successHnadle);
    this->failHandle = std::move(failHandle);
    isBusy = true;
    auto pin = shared_from_this();
    try {
        OnLoginHandle();
    } catch (...) {
        // A step that raised has ended: left busy, it would refuse every later login.
        isBusy = false;
        this->successHnadle = {};
        this->failHandle = {};
        throw;
    }
}

void BaseLoginFlow::LoginSuccessHandle() {
    isSuccess = true;
    isBusy = false;
    // Both members are emptied before the call and the busy mark is already off, so the callback
    // may start the next login without its new callbacks being cleared afterwards.
    SuccessHandle call = std::move(successHnadle);
    successHnadle = {};
    failHandle = {};
    if (call) {
        call();
    }
}

void BaseLoginFlow::LoginFailHandle(const std::string& reason) {
    isSuccess = false;
    isBusy = false;
    FailHandle call = std::move(failHandle);
    successHnadle = {};
    failHandle = {};
    if (call) {
        call(reason);
    }
}

const std::shared_ptr<BaseLoginFlow>& Visitor::LoginFlow() {
    return RunState::Of().Slot<BaseLoginFlow>();
}

void Visitor::SetLoginFlow(std::shared_ptr<BaseLoginFlow> value) {
    RunState::Of().Slot<BaseLoginFlow>() = std::move(value);
}

} // namespace OrlimGame
