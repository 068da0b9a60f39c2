#pragma once

#include "framework/core/BaseObject.h"

namespace Quarrow {

/// Lets the game run as fast as the screen refreshes: no wait for the refresh, and a target of its rate.
class FPSMgr : public OrlimGame::BaseObject {
public:
    static void Describe(Engine::TypeBuilder<FPSMgr>& type);

protected:
    void OnStart() override;
};

} // namespace Quarrow
