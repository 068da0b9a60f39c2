#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Node.h"
#include "engine/core/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Resources;

/// A tree as its file describes it, checked when it was read: the declared variables and the tasks with their
/// fields. Every BehaviourTree that runs it makes tasks and variables of its own from it.
class BehaviourTreeAsset final : public Asset {
public:
    enum class VariableKind { Bool, Int, Float, Text, Object };

    struct VariableShape {
        std::string name;
        VariableKind kind = VariableKind::Bool;
        /// For an object variable: the component type it holds, or null for a scene object.
        std::shared_ptr<const TypeInfo> component;
        /// The starting value; null for the type's default.
        Node value;
    };

    struct TaskShape {
        std::shared_ptr<const TypeInfo> type;
        /// The task's fields, without its children.
        Node fields;
        std::vector<size_t> children;
        std::string where;
    };

    BehaviourTreeAsset(std::vector<VariableShape> variables, std::vector<TaskShape> tasks, int faults)
        : variables(std::move(variables)), tasks(std::move(tasks)), faults(faults) {}

    const std::vector<VariableShape>& Variables() const { return variables; }
    /// Root first, then each task before its children, in the order of the file.
    const std::vector<TaskShape>& Tasks() const { return tasks; }
    /// How many faults the file had; each was logged with its file and line.
    int Faults() const { return faults; }

private:
    std::vector<VariableShape> variables;
    std::vector<TaskShape> tasks;
    int faults = 0;
};

/// Reads a tree from the contents of a tree file. Faults are logged with file and line, and what they spoil is left
/// out: an unknown task, or one without the children it needs, is dropped with its branch; an unknown field or a
/// bad value keeps the field's default. Gives nothing when no root task is left.
std::shared_ptr<BehaviourTreeAsset> ReadBehaviourTree(const Node& data, const TypeRegistry& types);

} // namespace Engine
