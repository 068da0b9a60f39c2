#pragma once

#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/SharedVariable.h"

#include <memory>
#include <vector>

namespace Engine {

class BehaviourTask;
class BehaviourTree;

/// The variable a declaration asks for, holding its type's default.
std::shared_ptr<SharedVariable> MakeVariable(const BehaviourTreeAsset::VariableShape& shape);
/// Reads a declaration's starting value, when it has one, into the variable made for it.
void ReadVariable(const BehaviourTreeAsset::VariableShape& shape, SharedVariable& variable, ReadContext& context);

/// Makes the tasks and variables of one tree from its asset. Objects named in the file are found from the tree's
/// owner: `./Child`, `../Sibling`, or `/Root/Child` from the roots of the owner's scene. The faults of the file were
/// reported when it was read; only what depends on the owner is reported here.
class TreeBuilder final : public TreeReadContext {
public:
    TreeBuilder(BehaviourTree& tree, const TypeRegistry& types) : tree(tree), types(types) {}

    void Build(const BehaviourTreeAsset& asset);
    std::vector<std::shared_ptr<SharedVariable>> variables;
    std::vector<std::shared_ptr<BehaviourTask>> tasks;

    void Error(const Node& at, const std::string& message) override;
    std::shared_ptr<SharedVariable> FindVariable(const Node& at, std::string_view name) override;
    const TypeRegistry& Types() const override { return types; }
    void ResolveObject(const Node& at, std::function<bool(const Object&)> accepts,
                       std::function<void(std::shared_ptr<Object>)> assign) override;
    std::shared_ptr<Object> LoadAsset(const Node& at, std::type_index type) override;

private:
    void Report(const Node& at, const std::string& message);
    std::shared_ptr<SceneObject> Walk(std::string_view path) const;

    BehaviourTree& tree;
    const TypeRegistry& types;
};

} // namespace Engine
