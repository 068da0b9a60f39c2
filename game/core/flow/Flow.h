#pragma once

#include "game/core/flow/IFlow.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Quarrow {

/// The base of the game's flows: from its creation until it is left it is stepped every frame.
class Flow : public IFlow {
public:
    void OnInit() override;
    void OnEnter() override {}
    void OnLeave() override;
    void OnShutDown() override {}

    static void Describe(Engine::TypeBuilder<Flow>& type);

protected:
    virtual void OnUpdate() {}

private:
    void Update() { OnUpdate(); }
};

} // namespace Quarrow

/// A flow of its own that keeps whatever scene is loaded: entering it only leaves the flow before. Outside the
/// game's namespace, as behaviour trees name it.
class FlowAnyScene : public Quarrow::Flow {
public:
    static void Describe(Engine::TypeBuilder<FlowAnyScene>& type);
};
