/*
 * Declares the machine that stores flows by type and tracks the one entered last; the public calls
 * look up or create a flow, and the private `Enter` does the switch.
 */
#pragma once

#include "game/core/flow/IFlowManager.h"

#include <string>
#include <utility>
#include <vector>

namespace Quarrow {

/// The game's flow machine, made by `Visitor::Flow()` and kept for the run.
class FlowManager : public IFlowManager {
public:
    const std::shared_ptr<IFlow>& Current() const override { return _current; }
    using IFlowManager::Change;
    using IFlowManager::Register;
    // The using-declarations around the overrides keep the base's other overloads visible, which
    // an override of the same name would hide.
    void Register(std::shared_ptr<IFlow> flow) override;
    using IFlowManager::Get;
    std::shared_ptr<IFlow> Get(std::type_index type) const override;
    void Change(const Engine::TypeInfo& type) override;
    using IFlowManager::Contains;
    bool Contains(std::type_index type) const override;
    using IFlowManager::Remove;
    bool Remove(std::type_index type) override;
    void ShutDown() override;

protected:
    void ChangeTo(std::type_index type, Factory create) override;
    std::shared_ptr<IFlow> RegisterNew(std::type_index type, Factory create) override;

private:
    void Enter(const std::shared_ptr<IFlow>& flow);
    void Store(std::type_index type, const std::shared_ptr<IFlow>& flow);

    // In the order of registration, which shutting down follows.
    std::vector<std::pair<std::type_index, std::shared_ptr<IFlow>>> _flows;
    // Null until the first change and again after `ShutDown`.
    std::shared_ptr<IFlow> _current;
};

} // namespace Quarrow
