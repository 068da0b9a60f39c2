#pragma once

#include "engine/resources/Resources.h"

namespace Engine {

/// How pictures load: decoded on the worker thread, made into a texture on the main thread. A picture's path
/// serves both kinds, and the sprite of a path shows the very texture loaded for that path.
struct PictureLoaders {
    AssetLoader texture;
    AssetLoader sprite;
};

/// Loaders that share one record of the textures they made, so that the two kinds agree.
PictureLoaders MakePictureLoaders();

/// Registers the loaders of Texture and Sprite.
void RegisterRenderLoaders(Resources& resources);

} // namespace Engine
