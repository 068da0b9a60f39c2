/*
 * Counts pages and draws random numbers for the list helpers, along two separate paths.
 * SharedRandom and SharedIndex use the running application's generator, whose state carries on
 * from draw to draw. The RandomRange pair builds a new generator in each drawing call instead,
 * seeded by the caller or, for a seed of 0, from the clock through DefaultSeed.
 */
#include "framework/core/tools/ListTools.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/tools/TimeTools.h"

#include <random>
#include <stdexcept>

namespace OrlimGame::OrlimTool {

Engine::Random& SharedRandom() {
    Engine::Application* application = Engine::Application::Current();
    if (!application) {
        throw std::logic_error("random draws need a running application");
    }
    return application->GetRandom();
}

namespace Detail {

int SharedIndex(int count) {
    return SharedRandom().Range(0, count);
}

} // namespace Detail

int GetListPageCount(size_t count, int countPerPage) {
    if (countPerPage < 1) {
        Engine::Log::Error("GetListPageCount: the count per page must be at least 1, not {}", countPerPage);
        return 0;
    }
    // Adding one less than the page size rounds the division up: 10 entries at 4 a page give (10 +
    // 3) / 4 = 3, and 0 entries give 0.
    return static_cast<int>((count + static_cast<size_t>(countPerPage) - 1) / static_cast<size_t>(countPerPage));
}

int RandomRange(int min, int max, int seed) {
    if (max < min) {
        Engine::Log::Error("RandomRange: the top {} lies below the bottom {}", max, min);
        return min;
    }
    if (max == min) {
        return min;
    }
    std::mt19937 generator(static_cast<std::mt19937::result_type>(seed != 0 ? seed : DefaultSeed()));
    // The standard distribution includes both ends, so the top is lowered by one; `max` > `min`
    // holds here, so max - 1 can't overflow or fall below `min`.
    return std::uniform_int_distribution<int>(min, max - 1)(generator);
}

float RandomRange(float min, float max, int seed) {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(seed != 0 ? seed : DefaultSeed()));
    float unit = std::generate_canonical<float, 24>(generator);
    // Rounding can bring a draw just below 1 up to 1; the range stays open at the top.
    if (unit >= 1.0f) {
        unit = std::nextafter(1.0f, 0.0f);
    }
    return (max - min) * unit + min;
}

int DefaultSeed() {
    constexpr long long secondsToUnixEpoch = 62135596800LL;
    auto micros = LocalNow().time_since_epoch().count();
    unsigned long long ticks = static_cast<unsigned long long>(micros + secondsToUnixEpoch * 1000000LL) * 10ULL;
    return static_cast<int>(static_cast<uint32_t>((ticks >> 32) | ticks));
}

} // namespace OrlimGame::OrlimTool
