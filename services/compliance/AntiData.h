#pragma once

#include <string>

namespace OrlimGame::AntiAddiction {

/// What a game tells the compliance module at its start: the size its interface was designed at, and the player.
struct AntiData {
    float devWidth = 1920;
    float devHeight = 1080;
    std::string userId;
};

} // namespace OrlimGame::AntiAddiction
