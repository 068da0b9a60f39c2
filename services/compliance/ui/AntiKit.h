/*
 * Binds the shared window kit to the compliance module: a traits struct read at compile time,
 * aliases that give the kit's classes their module names, and extern declarations that leave the
 * instantiation of the four large templates to one source file.
 */
#pragma once

#include "services/compliance/ui/KitControl.h"

namespace OrlimGame::AntiAddiction {

/// Names the compliance module's window kit and says how it differs from the account login's.
struct AntiKitFamily {
    static constexpr std::string_view darkModalTemplate = "AntiDarkModal";
    static constexpr bool warnsWhenNotInitialised = true;
    // False makes the backdrop write its image's colour on every showing, even when the alpha
    // already matches.
    static constexpr bool setsAlphaOnlyWhenChanged = false;
};

using AntiBaseObject = WindowKit::KitObject<AntiKitFamily>;
using AntiScreen = WindowKit::Screen<AntiKitFamily>;
using AntiWindow = WindowKit::Window<AntiKitFamily>;
using AntiDarkModal = WindowKit::DarkModal<AntiKitFamily>;
using AntiGUIControl = WindowKit::GUIControl<AntiKitFamily>;
using ScreenHandle = AntiScreen::ScreenHandle;
using WindowKit::ScreenArgs;
using WindowKit::ScreenCacheCfg;

} // namespace OrlimGame::AntiAddiction

namespace OrlimGame::WindowKit {
extern template class Screen<AntiAddiction::AntiKitFamily>;
extern template class Window<AntiAddiction::AntiKitFamily>;
extern template class DarkModal<AntiAddiction::AntiKitFamily>;
extern template class GUIControl<AntiAddiction::AntiKitFamily>;
} // namespace OrlimGame::WindowKit
