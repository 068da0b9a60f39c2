/*
 * Passes scalar draws to the shared generator and builds vector draws from them, so the number and
 * order of draws here affect what later callers get.
 */
#include "framework/core/utils/GameRandom.h"

#include "engine/core/Random.h"
#include "framework/core/tools/ListTools.h"

namespace OrlimGame::GameUtils::Random {

int Range(int min, int max) {
    return OrlimTool::SharedRandom().Range(min, max);
}

float Range(float min, float max) {
    return OrlimTool::SharedRandom().Range(min, max);
}

glm::vec3 Range(const glm::vec3& min, const glm::vec3& max) {
    const float x = Range(min.x, max.x);
    const float y = Range(min.y, max.y);
    const float z = Range(min.z, max.z);
    return {x, y, z};
}

glm::vec3 RangeEdge(const glm::vec3& min, const glm::vec3& max) {
    glm::vec3 point(0);
    // The upper bound is excluded, so `default` handles 3. The lengths of the edges play no part
    // in the choice.
    switch (Range(0, 4)) {
    case 0: point = {Range(min.x, max.x), max.y, 0}; break;
    case 1: point = {Range(min.x, max.x), min.y, 0}; break;
    case 2: point = {min.x, Range(min.y, max.y), 0}; break;
    default: point = {max.x, Range(min.y, max.y), 0}; break;
    }
    point.z = Range(min.z, max.z);
    return point;
}

} // namespace OrlimGame::GameUtils::Random
