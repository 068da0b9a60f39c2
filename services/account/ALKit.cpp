/*
 * Compiles the four kit templates for the account login here, where their bodies are included, for
 * other sources to link against.
 */
#include "services/account/ALKit.h"

#include "services/compliance/ui/KitImplementation.h"

namespace OrlimGame::WindowKit {
template class Screen<FennicGameService::UserLogin::ALKitFamily>;
template class Window<FennicGameService::UserLogin::ALKitFamily>;
template class DarkModal<FennicGameService::UserLogin::ALKitFamily>;
template class GUIControl<FennicGameService::UserLogin::ALKitFamily>;
} // namespace OrlimGame::WindowKit
