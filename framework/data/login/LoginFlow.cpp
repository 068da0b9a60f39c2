/*
 * Keeps one login step per run in the run state's HeldLoginFlow. CreateLoginFlow returns the held
 * step or makes a default one, InitLoginFlow initialises and stores a step, and Clean destroys and
 * drops it.
 */
#include "framework/data/login/LoginFlow.h"

#include "framework/core/RunState.h"
#include "framework/data/login/DefaultLoginFlow.h"

namespace OrlimGame {
namespace {

/// The held step, one per run.
struct HeldLoginFlow {
    std::shared_ptr<BaseLoginFlow> loginFlow;
};

} // namespace

std::shared_ptr<BaseLoginFlow>& LoginFlow::Held() {
    return RunState::Of().Single<HeldLoginFlow>()->loginFlow;
}

std::shared_ptr<BaseLoginFlow> LoginFlow::CurrentLoginFlow() {
    return Held();
}

std::shared_ptr<BaseLoginFlow> LoginFlow::CreateLoginFlow() {
    if (auto held = Held()) {
        return held;
    }
    auto step = Engine::Make<DefaultLoginFlow>();
    InitLoginFlow(step, true);
    return step;
}

void LoginFlow::InitLoginFlow(std::shared_ptr<BaseLoginFlow> loginFlow, bool enableSlot) {
    if (loginFlow) {
        loginFlow->Init(enableSlot);
    }
    Held() = std::move(loginFlow);
}

void LoginFlow::Clean() {
    // The local copy keeps the step alive through Destroy, even if its handler replaces or clears
    // the held one.
    if (auto held = Held()) {
        held->Destroy();
        Held().reset();
    }
}

} // namespace OrlimGame
