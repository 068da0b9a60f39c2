#pragma once

#include "engine/core/Object.h"

namespace Quarrow {

/// One top-level state of the game: the flow machine creates it once, enters and leaves it at every change, and
/// shuts it down when it is removed.
class IFlow : public Engine::Object {
public:
    virtual void OnInit() = 0;
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void OnShutDown() = 0;
};

} // namespace Quarrow
