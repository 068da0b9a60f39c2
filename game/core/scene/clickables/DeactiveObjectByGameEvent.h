#pragma once

#include "engine/scene/Script.h"

#include <string>

namespace Quarrow {

/// Hides its object when the scene starts while a story flag is not yet set; a later unlock does not show it.
class DeactiveObjectByGameEvent : public Engine::Script {
public:
    std::string requireMiniGameUnlock;
    bool hideIfGameNotUnlock = true;

    static void Describe(Engine::TypeBuilder<DeactiveObjectByGameEvent>& type);

protected:
    void Start() override;
};

} // namespace Quarrow
