/*
 * Holds the trees that want ticks and drives them in passes. A tree enters at the end of the list,
 * is ticked in list order, and leaves in the sweep after a pass once it is gone or no longer
 * running.
 */
#include "engine/behaviour/BehaviourTrees.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"

#include <algorithm>

namespace Engine {

void BehaviourTrees::Add(Ref<BehaviourTree> tree) {
    trees.push_back(std::move(tree));
}

void BehaviourTrees::Tick() {
    // A call made from within a tree's own tick returns at once.
    if (ticking) {
        return;
    }
    {
        FlagScope scope(ticking);
        // Trees added during the pass are appended and ticked in it; the list is read by index for that reason.
        for (size_t i = 0; i < trees.size(); ++i) {
            // Copied, because a tree added during this tick may make the vector reallocate, which
            // would leave a reference dangling.
            Ref<BehaviourTree> tree = trees[i];
            auto pinned = tree.Pin();
            if (!pinned || pinned->IsDestroyed()) {
                continue;
            }
            try {
                pinned->Tick();
            } catch (const std::exception& error) {
                Log::Error("{}: the tree's tick failed: {}", pinned->Label(), error.what());
            }
        }
    }
    // Erasing waits for the end of the pass, since removal inside it would shift the indices.
    std::erase_if(trees, [](const Ref<BehaviourTree>& tree) {
        BehaviourTree* alive = tree.TryGet();
        if (alive && alive->IsRunning()) {
            return false;
        }
        if (alive) {
            alive->listed = false;
        }
        return true;
    });
}

size_t BehaviourTrees::Count() const {
    return static_cast<size_t>(std::count_if(trees.begin(), trees.end(), [](const Ref<BehaviourTree>& tree) {
        BehaviourTree* alive = tree.TryGet();
        return alive && alive->IsRunning();
    }));
}

} // namespace Engine
