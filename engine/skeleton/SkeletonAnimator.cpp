/*
 * Keeps weak references to the players and advances the live ones in the order they were added.
 * Adding and removing may happen from inside a step, so the list never shrinks while one is
 * running.
 */
#include "engine/skeleton/SkeletonAnimator.h"

#include "engine/core/Application.h"
#include "engine/core/ScopeGuard.h"
#include "engine/skeleton/SkeletonPlayer.h"

#include <algorithm>

namespace Engine {

SkeletonAnimator* SkeletonAnimator::OfRunningApplication() {
    Application* application = Application::Current();
    return application ? application->FindService<SkeletonAnimator>() : nullptr;
}

void SkeletonAnimator::Add(const std::shared_ptr<SkeletonPlayer>& player) {
    for (const auto& existing : players) {
        // A player already listed keeps its place and is not advanced twice.
        if (existing.lock() == player) {
            return;
        }
    }
    players.push_back(player);
}

void SkeletonAnimator::Remove(const SkeletonPlayer& player) {
    for (auto& existing : players) {
        if (existing.lock().get() == &player) {
            // Left as a hole while stepping, so that the step's indices hold.
            existing.reset();
        }
    }
    if (!stepping) {
        std::erase_if(players, [](const auto& weak) { return weak.expired(); });
    }
}

void SkeletonAnimator::Step(float seconds) {
    {
        FlagScope guard(stepping);
        // The count is taken before the loop, so players added by a handler wait for the next
        // step. Indices survive the reallocation such an addition may cause; iterators would not.
        const size_t count = players.size();
        for (size_t i = 0; i < count; ++i) {
            // Held for the step: a handler may destroy the skeleton that called it.
            if (auto player = players[i].lock()) {
                player->Advance(seconds);
            }
        }
    }
    // Sweeps out the holes left during the step, and players destroyed without being removed.
    std::erase_if(players, [](const auto& weak) { return weak.expired(); });
}

size_t SkeletonAnimator::Count() const {
    return static_cast<size_t>(
        std::count_if(players.begin(), players.end(), [](const auto& w) { return !w.expired(); }));
}

} // namespace Engine
