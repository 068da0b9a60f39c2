#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Where positioned sources are heard from: the object of the first listener switched on. Without one, sounds are
/// heard from the world's origin.
class AudioListener : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
