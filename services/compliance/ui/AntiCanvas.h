#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

struct AntiData;

/// The compliance module's canvas, on its template "AntiCanvas": the layer its windows open on and the layer above.
class AntiCanvas : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> windowLayer;
    Engine::Ref<Engine::SceneObject> topLayer;

    /// Scales the canvas so that the game's design size fills the screen: by its height on a screen wider than tall,
    /// otherwise mostly by its width.
    void Adjust(const AntiData& antiData);

    static void Describe(Engine::TypeBuilder<AntiCanvas>& type);
};

} // namespace OrlimGame::AntiAddiction
