#pragma once

#include <memory>
#include <vector>

namespace Engine {

class SkeletonPlayer;

/// Advances every enabled skeleton of a run once a frame, in the order they were enabled: a service of the
/// application, whose Step the run calls in FramePhase::Animate after the tweens. A skeleton enabled while no
/// animator exists does not advance by itself.
class SkeletonAnimator {
public:
    /// The running application's animator, or null.
    static SkeletonAnimator* OfRunningApplication();

    void Add(const std::shared_ptr<SkeletonPlayer>& player);
    void Remove(const SkeletonPlayer& player);
    /// Advances each skeleton by `seconds` of game time. Skeletons enabled during the step begin with the next.
    void Step(float seconds);
    size_t Count() const;

private:
    std::vector<std::weak_ptr<SkeletonPlayer>> players;
    bool stepping = false;
};

} // namespace Engine
