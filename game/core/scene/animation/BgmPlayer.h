#pragma once

#include "engine/scene/Script.h"

#include <string>

namespace Quarrow {

/// Changes the background music to its own when its object starts, unless that music already plays.
class BgmPlayer : public Engine::Script {
public:
    std::string audioId;

    /// Cross-fades the default music track to `audioId` over half a second, looping.
    void Play();

    static void Describe(Engine::TypeBuilder<BgmPlayer>& type);

protected:
    void Start() override { Play(); }
};

} // namespace Quarrow
