/*
 * Makes tree files usable: one function names the task types for the registry, the other installs
 * a loader that reads a file into a node and then builds the asset from it with those types.
 */
#include "engine/behaviour/BehaviourTypes.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/Composites.h"
#include "engine/behaviour/Decorators.h"
#include "engine/behaviour/WaitTasks.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/Resources.h"

namespace Engine {

void RegisterBehaviourTypes(TypeRegistry& types) {
    // Bases come ahead of the types built on them: Selector, for one, precedes RandomSelector,
    // which declares it as its base.
    types.Register<BehaviourTask>("BehaviourTask");
    types.Register<ActionTask>("ActionTask");
    types.Register<ConditionTask>("ConditionTask");
    types.Register<CompositeTask>("CompositeTask");
    types.Register<DecoratorTask>("DecoratorTask");
    types.Register<SequenceTask>("Sequence");
    types.Register<SelectorTask>("Selector");
    types.Register<RandomSelectorTask>("RandomSelector");
    types.Register<ParallelTask>("Parallel");
    types.Register<InverterTask>("Inverter");
    types.Register<RepeaterTask>("Repeater");
    types.Register<WaitTask>("Wait");
    types.Register<IdleTask>("Idle");
    types.Register<BehaviourTree>("BehaviourTree");
}

void RegisterBehaviourTreeLoader(Resources& resources, const TypeRegistry& types) {
    AssetLoader loader;
    loader.extensions = {".tree.yaml"};
    loader.decode = [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
        auto node = ReadDataFile(file, error);
        return node ? std::make_shared<Node>(std::move(*node)) : nullptr;
    };
    // The registry is held by reference and so must outlive the loader. The cast checks nothing,
    // as a void pointer carries no type: it relies on decode having made a Node.
    loader.finish = [&types](std::shared_ptr<void> decoded, const std::string&) -> std::shared_ptr<Asset> {
        return ReadBehaviourTree(*std::static_pointer_cast<Node>(decoded), types);
    };
    resources.RegisterLoader<BehaviourTreeAsset>(std::move(loader));
}

} // namespace Engine
