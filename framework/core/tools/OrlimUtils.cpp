/*
 * Tests the device model and screen proportions; the forms without arguments fetch the current
 * value and pass it to those that take one.
 */
#include "framework/core/tools/OrlimUtils.h"

#include "engine/platform/Device.h"
#include "framework/core/tools/ScreenTools.h"

#include <algorithm>

namespace OrlimGame::OrlimUtils {

bool IsIPhoneX() {
    return IsIPhoneX(Engine::Device::Model());
}

bool IsIPhoneX(std::string_view model) {
    return model.find("iPhone10,3") != std::string_view::npos || model.find("iPhone10,6") != std::string_view::npos;
}

bool IsFullDisplay() {
    return IsFullDisplay(OrlimTool::ScreenSize());
}

bool IsFullDisplay(glm::vec2 screenSize) {
    // Ordering the sides makes portrait and landscape agree: 1920 by 1080 gives about 1.78, which
    // is not enough.
    const float longer = std::max(screenSize.x, screenSize.y);
    const float shorter = std::min(screenSize.x, screenSize.y);
    return longer / shorter > 1.86f;
}

} // namespace OrlimGame::OrlimUtils
