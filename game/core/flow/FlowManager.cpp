/*
 * Keeps one instance of each flow type and moves the game from one to the next. A flow is found by
 * its type or created on first use, given `OnInit` once, stored, and then passed to `Enter`, which
 * leaves the old flow and enters the new. Later changes reuse the stored instance, so its members
 * keep their values between visits. The `Visitor` functions at the end keep the machine in a slot
 * of the run state.
 */
#include "game/core/flow/FlowManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "framework/core/RunState.h"
#include "framework/core/TypeName.h"
#include "framework/core/Visitor.h"

#include <algorithm>

namespace Quarrow {

void FlowManager::Register(std::shared_ptr<IFlow> flow) {
    if (!flow) {
        return;
    }
    const IFlow& given = *flow;
    // Taken from the object and not the pointer, so the key is the concrete flow class. A second
    // flow of that class is refused and the first one stays.
    const std::type_index type = typeid(given);
    if (Contains(type)) {
        Engine::Log::Error("重复注册的流程 {}", OrlimGame::TypeName(typeid(given)));
        return;
    }
    // `OnInit` runs before storing, so within that hook `Get` does not yet find the flow.
    flow->OnInit();
    Store(type, flow);
}

// For a type already registered, logs an error and returns the existing flow without calling
// `create`.
std::shared_ptr<IFlow> FlowManager::RegisterNew(std::type_index type, Factory create) {
    if (auto found = Get(type)) {
        const IFlow& registered = *found;
        Engine::Log::Error("重复注册的流程 {}", OrlimGame::TypeName(typeid(registered)));
        return found;
    }
    auto flow = create();
    flow->OnInit();
    Store(type, flow);
    return flow;
}

std::shared_ptr<IFlow> FlowManager::Get(std::type_index type) const {
    auto found = std::find_if(_flows.begin(), _flows.end(), [&](const auto& entry) { return entry.first == type; });
    return found == _flows.end() ? nullptr : found->second;
}

bool FlowManager::Contains(std::type_index type) const {
    return Get(type) != nullptr;
}

void FlowManager::ChangeTo(std::type_index type, Factory create) {
    auto flow = Get(type);
    if (!flow) {
        flow = create();
        flow->OnInit();
        Store(type, flow);
    }
    Enter(flow);
}

void FlowManager::Change(const Engine::TypeInfo& type) {
    auto* app = Engine::Application::Current();
    auto flowType = app ? app->Types().Find<IFlow>() : nullptr;
    // Needs a registered `IFlow`, a type derived from it and a way to create it; otherwise the
    // current flow stays.
    if (!flowType || !type.IsA(*flowType) || !type.create) {
        Engine::Log::Error("{} is not assigned from {}", type.name, flowType ? flowType->name : "Quarrow.IFlow");
        return;
    }
    auto flow = Get(type.type);
    if (!flow) {
        flow = std::dynamic_pointer_cast<IFlow>(type.create());
        if (!flow) {
            Engine::Log::Error("{} is not assigned from {}", type.name, flowType->name);
            return;
        }
        flow->OnInit();
        Store(type.type, flow);
    }
    Enter(flow);
}

void FlowManager::Enter(const std::shared_ptr<IFlow>& flow) {
    // Changing to the current flow does nothing: its hooks do not run and its scene is not loaded
    // again.
    if (flow == _current) {
        return;
    }
    // Held here: the flow left may replace the flow machine, or the flow entered may change again inside its hook.
    auto previous = _current;
    if (previous) {
        previous->OnLeave();
    }
    // Set before `OnEnter`, so a nested change leaves the right flow. If A changes to B and B's
    // `OnEnter` changes to C, the order is A leaves, B enters, B leaves, C enters, and then the
    // rest of B's `OnEnter` runs.
    _current = flow;
    flow->OnEnter();
}

bool FlowManager::Remove(std::type_index type) {
    auto found = std::find_if(_flows.begin(), _flows.end(), [&](const auto& entry) { return entry.first == type; });
    if (found == _flows.end()) {
        return false;
    }
    auto flow = found->second;
    flow->OnShutDown();
    // Searches again by flow, since the shutdown hook may have changed the list and made `found`
    // invalid.
    std::erase_if(_flows, [&](const auto& entry) { return entry.second == flow; });
    return true;
}

void FlowManager::ShutDown() {
    // The list is moved out first, so a hook that registers or removes flows cannot disturb the
    // loop.
    auto flows = std::move(_flows);
    _flows.clear();
    for (const auto& [type, flow] : flows) {
        flow->OnShutDown();
    }
    _current.reset();
}

void FlowManager::Store(std::type_index type, const std::shared_ptr<IFlow>& flow) {
    _flows.emplace_back(type, flow);
}

} // namespace Quarrow

namespace OrlimGame {

Quarrow::FlowManager& Visitor::Flow() {
    auto& slot = RunState::Of().Slot<Quarrow::FlowManager>();
    if (!slot) {
        slot = std::make_shared<Quarrow::FlowManager>();
    }
    return *slot;
}

void Visitor::SetFlow(std::shared_ptr<Quarrow::FlowManager> value) {
    auto& slot = RunState::Of().Slot<Quarrow::FlowManager>();
    // The old machine is held while it shuts down, so that a flow's hook may still reach the registry.
    if (auto previous = slot; previous && previous != value) {
        previous->ShutDown();
    }
    slot = std::move(value);
}

} // namespace OrlimGame
