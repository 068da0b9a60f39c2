#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace OrlimGame {
class ViewManager;
}

namespace Quarrow {

/// Icons for the views, loaded from the pack.
namespace ViewExt {

using IconHandle = Engine::Delegate<void(std::shared_ptr<Engine::Sprite>)>;

/// Calls the handle, once the texture at the path is loaded, with a sprite of the whole texture, centred; with
/// nothing when there is no texture there.
void LoadIcon(OrlimGame::ViewManager& views, const std::string& iconPath, IconHandle handle);
/// The same for the prop's icon under "Icon/Prop/".
void LoadPropIcon(OrlimGame::ViewManager& views, const std::string& iconName, IconHandle handle);
/// The sprite of the texture at the path; fails, raising, when there is none.
Engine::Task<std::shared_ptr<Engine::Sprite>> LoadIconAsync(OrlimGame::ViewManager& views, std::string iconPath);

} // namespace ViewExt

} // namespace Quarrow
