#pragma once

#include "framework/core/tools/OrderedDictionary.h"
#include "game/core/states/Fsm.h"

#include <optional>
#include <string>

namespace Quarrow {

/// The machine keyed by the state's name. Misuse is logged and changes nothing.
class ITarvoFsm {
public:
    virtual ~ITarvoFsm() = default;

    virtual IFsmState* Current() const = 0;
    virtual int StateCount() const = 0;
    /// Keeps the state under the name, running none of its hooks; a name already kept is logged and the first stays.
    virtual void AddState(const std::string& stateName, IFsmState& state) = 0;
    /// Leaves the current state and enters the named one, even when it is the current one.
    virtual void Change(const std::string& stateName) = 0;
    virtual void RemoveState(const std::string& stateName) = 0;
    virtual IFsmState* GetState(const std::string& stateName) const = 0;
    virtual bool Contains(const std::string& stateName) const = 0;
    /// Shuts every state down and forgets them all, without leaving the current one.
    virtual void ShutDown() = 0;
};

class TarvoFsm : public Engine::Object, public ITarvoFsm {
public:
    IFsmState* Current() const override { return _current ? _current->Get() : nullptr; }
    int StateCount() const override { return static_cast<int>(_states.size()); }
    void AddState(const std::string& stateName, IFsmState& state) override;
    void Change(const std::string& stateName) override;
    void RemoveState(const std::string& stateName) override { _states.erase(stateName); }
    IFsmState* GetState(const std::string& stateName) const override;
    bool Contains(const std::string& stateName) const override { return _states.contains(stateName); }
    void ShutDown() override;

private:
    OrlimGame::OrderedDictionary<std::string, HeldState> _states;
    std::optional<HeldState> _current;
};

} // namespace Quarrow
