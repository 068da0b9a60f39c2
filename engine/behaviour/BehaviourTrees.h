#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

class BehaviourTree;

/// The run's behaviour trees that want ticks: a service of the application, whose Tick runs in the frame's animate
/// phase. Trees tick in the order they were first asked to start; a tree started by another tree during the pass
/// gets its first tick in the same pass.
class BehaviourTrees {
public:
    void Tick();
    /// Trees waiting for their first tick or running.
    size_t Count() const;

private:
    friend class BehaviourTree;
    void Add(Ref<BehaviourTree> tree);

    std::vector<Ref<BehaviourTree>> trees;
    bool ticking = false;
};

} // namespace Engine
