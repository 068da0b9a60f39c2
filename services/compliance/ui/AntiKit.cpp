/*
 * Instantiates the four class templates of the window kit for the compliance family, so their code
 * is generated here once.
 */
#include "services/compliance/ui/AntiKit.h"

#include "services/compliance/ui/KitImplementation.h"

namespace OrlimGame::WindowKit {
template class Screen<AntiAddiction::AntiKitFamily>;
template class Window<AntiAddiction::AntiKitFamily>;
template class DarkModal<AntiAddiction::AntiKitFamily>;
template class GUIControl<AntiAddiction::AntiKitFamily>;
} // namespace OrlimGame::WindowKit
