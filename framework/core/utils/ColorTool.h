#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace OrlimGame {

/// How many of a set of colours were one colour.
struct ColorWeight {
    float weight = 0;
    Engine::Color color{0, 0, 0, 0};
};

} // namespace OrlimGame

/// The colour that stands out of a set of colours, and their mean.
namespace OrlimGame::GameUtils::ColorTool {

/// The most frequent strongly coloured colour: one counts when each of r, g and b is more than `difference` from
/// their mean and every channel is at least the cut-out's. Counts go into `weights` when given (kept and added to),
/// which ends sorted heaviest first. With none counted, logs and raises std::runtime_error "不存在该颜色,需要调整参数".
Engine::Color GetCollectHeavyColors(const std::vector<Engine::Color>& colors, Engine::Color cutOut = {0, 0, 0, 0},
                                    float difference = 0.1f, std::vector<ColorWeight>* weights = nullptr);
/// The same with no cut-out and a fresh count.
Engine::Color GetCollectHeavy(const std::vector<Engine::Color>& colors, float difference = 0.01f);
/// The mean r, g and b with the given alpha; raises std::invalid_argument for no colours.
Engine::Color GetAverageColor(const std::vector<Engine::Color>& colors, float alpha = 1);

} // namespace OrlimGame::GameUtils::ColorTool
