#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Script.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <vector>

namespace Quarrow {

/// Turns its triggers on when its object is destroyed.
class DestroyTrigger : public Engine::Script {
public:
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> trigger;

    static void Describe(Engine::TypeBuilder<DestroyTrigger>& type);

protected:
    void OnDestroy() override;
};

} // namespace Quarrow
