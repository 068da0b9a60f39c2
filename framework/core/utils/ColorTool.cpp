/*
 * Finds the most frequent strong colour in a list, and the average of a list. The search filters
 * colours with Strong, groups near-equal ones with Same, sorts the groups by count and returns the
 * first.
 */
#include "framework/core/utils/ColorTool.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace OrlimGame::GameUtils::ColorTool {
namespace {

bool Strong(const Engine::Color& color, const Engine::Color& cutOut, float difference) {
    const float mean = (color.r + color.g + color.b) / 3;
    for (float channel : {color.r, color.g, color.b}) {
        // With a difference of 0.1, (0.9, 0.2, 0.1) has mean 0.4 and passes, while (0.9, 0.5, 0.1)
        // fails because green equals the mean of 0.5. The negated test also turns away NaN.
        if (!(std::abs(channel - mean) > difference)) {
            return false;
        }
    }
    return color.r >= cutOut.r && color.g >= cutOut.g && color.b >= cutOut.b && color.a >= cutOut.a;
}

bool Same(const Engine::Color& a, const Engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares squared distance, alpha included, so colours closer than about 0.00001 count as
    // one.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

} // namespace

Engine::Color GetCollectHeavyColors(const std::vector<Engine::Color>& colors, Engine::Color cutOut, float difference,
                                    std::vector<ColorWeight>* weights) {
    std::vector<ColorWeight> fresh;
    // Entries already in the caller's list compete too, so the result may be a colour that is not
    // in `colors`.
    std::vector<ColorWeight>& counted = weights ? *weights : fresh;
    for (const Engine::Color& color : colors) {
        if (!Strong(color, cutOut, difference)) {
            continue;
        }
        // Compares with the first colour of each group, which stays its representative.
        auto found = std::find_if(counted.begin(), counted.end(),
                                  [&](const ColorWeight& entry) { return Same(entry.color, color); });
        if (found != counted.end()) {
            found->weight += 1;
        } else {
            counted.push_back(ColorWeight{1, color});
        }
    }
    // The sort is not stable, so which of two equally frequent colours comes first is unspecified.
    std::sort(counted.begin(), counted.end(),
              [](const ColorWeight& a, const ColorWeight& b) { return a.weight > b.weight; });
    if (counted.empty()) {
        const char* message = "不存在该颜色,需要调整参数";
        Engine::Log::Error("{}", message);
        throw std::runtime_error(message);
    }
    return counted.front().color;
}

Engine::Color GetCollectHeavy(const std::vector<Engine::Color>& colors, float difference) {
    std::vector<ColorWeight> weights;
    return GetCollectHeavyColors(colors, {0, 0, 0, 0}, difference, &weights);
}

Engine::Color GetAverageColor(const std::vector<Engine::Color>& colors, float alpha) {
    if (colors.empty()) {
        throw std::invalid_argument("GetAverageColor needs at least one colour");
    }
    float r = 0, g = 0, b = 0;
    for (const Engine::Color& color : colors) {
        r += color.r;
        g += color.g;
        b += color.b;
    }
    const float count = static_cast<float>(colors.size());
    return {r / count, g / count, b / count, alpha};
}

} // namespace OrlimGame::GameUtils::ColorTool
