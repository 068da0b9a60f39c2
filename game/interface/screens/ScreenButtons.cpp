/*
 * Finds a button by part name, adds its click action and logs the screen's type and the name when
 * the part is missing.
 */
#include "game/interface/screens/ScreenButtons.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/core/TypeName.h"
#include "framework/core/logic/ReferenceCollector.h"

namespace Quarrow {

void ScreenButtons::ReportMissing(const std::type_info& screen, const std::string& btnName) {
    Engine::Log::Error("界面{} 找不到按钮 {}", OrlimGame::TypeName(screen), btnName);
}

Engine::Ref<Engine::Button> ScreenButtons::Bind(const std::type_info& screen,
                                                const Engine::Ref<OrlimGame::ReferenceCollector>& collector,
                                                const std::string& btnName, std::function<void()> onClick) {
    // A null collector counts as a missing button, so it is logged too.
    auto button = collector ? collector->Get<Engine::Button>(btnName) : Engine::Ref<Engine::Button>();
    if (!button) {
        ReportMissing(screen, btnName);
        return {};
    }
    // An empty std::function would throw when called, so it is not added; the button is still
    // returned.
    if (onClick) {
        button->OnClick().AddListener(std::move(onClick));
    }
    return button;
}

} // namespace Quarrow
