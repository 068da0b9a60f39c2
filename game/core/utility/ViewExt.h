#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace OrlimGame {
class BaseUIMotion;
class ViewManager;
class WindowManager;
} // namespace OrlimGame

namespace Quarrow {

/// Icons for the views, loaded from the pack, and the confirm window.
namespace ViewExt {

using IconHandle = Engine::Delegate<void(std::shared_ptr<Engine::Sprite>)>;

/// Calls the handle, once the texture at the path is loaded, with a sprite of the whole texture, centred; with
/// nothing when there is no texture there.
void LoadIcon(OrlimGame::ViewManager& views, const std::string& iconPath, IconHandle handle);
/// The same for the prop's icon under "Icon/Prop/".
void LoadPropIcon(OrlimGame::ViewManager& views, const std::string& iconName, IconHandle handle);
/// The sprite of the texture at the path; fails, raising, when there is none.
Engine::Task<std::shared_ptr<Engine::Sprite>> LoadIconAsync(OrlimGame::ViewManager& views, std::string iconPath);
/// Opens the confirm window with the question's text id; `showType` 0 shows both buttons, 1 only confirm, 2 only
/// cancel.
void ShowConfirm(OrlimGame::WindowManager& windows, const std::string& contentKey, std::function<void()> onConfirm,
                 std::shared_ptr<OrlimGame::BaseUIMotion> motion, int showType = 0);

} // namespace ViewExt

} // namespace Quarrow
