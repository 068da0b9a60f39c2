/*
 * Sets up the account login's version of the shared window kit. ALKitFamily is the template
 * argument that carries its settings as compile-time constants, and the aliases give the resulting
 * types short names for the rest of the login code.
 */
#pragma once

#include "services/compliance/ui/KitControl.h"

namespace FennicGameService::UserLogin {

/// Names the account login's window kit, the twin of the compliance module's, and says how it differs.
struct ALKitFamily {
    static constexpr std::string_view darkModalTemplate = "ALDarkModal";
    static constexpr bool warnsWhenNotInitialised = false;
    static constexpr bool setsAlphaOnlyWhenChanged = true;
};

using ALBaseObject = OrlimGame::WindowKit::KitObject<ALKitFamily>;
using ALScreen = OrlimGame::WindowKit::Screen<ALKitFamily>;
using ALWindow = OrlimGame::WindowKit::Window<ALKitFamily>;
using ALDarkModal = OrlimGame::WindowKit::DarkModal<ALKitFamily>;
using ScreenHandle = ALScreen::ScreenHandle;
using OrlimGame::WindowKit::ScreenArgs;
using OrlimGame::WindowKit::ScreenCacheCfg;

} // namespace FennicGameService::UserLogin

namespace OrlimGame::WindowKit {
// These stop including sources from instantiating the classes themselves; each line needs its
// matching definition in ALKit.cpp, or linking fails.
extern template class Screen<FennicGameService::UserLogin::ALKitFamily>;
extern template class Window<FennicGameService::UserLogin::ALKitFamily>;
extern template class DarkModal<FennicGameService::UserLogin::ALKitFamily>;
extern template class GUIControl<FennicGameService::UserLogin::ALKitFamily>;
} // namespace OrlimGame::WindowKit
