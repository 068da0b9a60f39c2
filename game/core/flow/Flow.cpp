/*
 * Keeps Flow::Update among the driver's frame updates from OnInit until OnLeave. Both build the
 * same binding of object and method, so a change to one must be made in the other.
 */
#include "game/core/flow/Flow.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"

namespace Quarrow {

using OrlimGame::Visitor;

void Flow::OnInit() {
    if (auto driver = Visitor::Driver()) {
        driver->AddFrameUpdate(Engine::Bind(this, &Flow::Update));
    }
}

void Flow::OnLeave() {
    if (auto driver = Visitor::Driver()) {
        driver->RemoveFrameUpdate(Engine::Bind(this, &Flow::Update));
    }
}

void Flow::Describe(Engine::TypeBuilder<Flow>& type) {
    type.Base<IFlow>();
}

} // namespace Quarrow

void FlowAnyScene::Describe(Engine::TypeBuilder<FlowAnyScene>& type) {
    type.Base<Quarrow::Flow>();
}
