#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace FennicGameService::UserLogin {

/// The account login's canvas, made once from the template "ALCanvas" and kept across scene loads: its "Window"
/// child is the layer the kit's windows open on, its "Top" child the layer above.
class ALCanvas {
public:
    /// The run's canvas, made on first use and not yet created.
    static ALCanvas& Instance();

    Engine::Ref<Engine::SceneObject> windowLayer;
    Engine::Ref<Engine::SceneObject> topLayer;
    Engine::Ref<Engine::SceneObject> sceneObject;

    /// Creates the canvas unless it has been.
    void CheckCreate(bool isLandscape);
    void CreateCanvas(bool isLandscape);
    /// Scales it to 1920 by 1080 (1080 by 1920 on a screen taller than wide), matching the width or the height by
    /// the game's orientation and the screen's aspect.
    void Adjust(bool isLandscape);
    bool IsCreated() const { return _isCreate; }

private:
    bool _isCreate = false;
};

} // namespace FennicGameService::UserLogin
