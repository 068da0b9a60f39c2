#pragma once

#include <glm/glm.hpp>

#include <string_view>

/// Tests of the device's model and of the screen's shape, for the layouts that must know them.
namespace OrlimGame::OrlimUtils {

/// The device's model name names one of the phones with a notch across the top ("iPhone10,3" or "iPhone10,6").
bool IsIPhoneX();
bool IsIPhoneX(std::string_view model);
/// The screen's longer side over its shorter side, in single precision, is above 1.86.
bool IsFullDisplay();
bool IsFullDisplay(glm::vec2 screenSize);

} // namespace OrlimGame::OrlimUtils
