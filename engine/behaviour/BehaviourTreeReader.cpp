/*
 * Checks the contents of a tree file and turns them into a BehaviourTreeAsset. The reader takes
 * the variables first, so that task fields can refer to them, then reads the tasks recursively
 * into nested branches, dropping those that can't run, and last flattens what is left into one
 * list linked by indices. Trial variables and tasks are made along the way only to test the values
 * against real types; the asset keeps the descriptions. Faults gather in one shared context, whose
 * count goes into the asset.
 */
#include "engine/behaviour/BehaviourTask.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
namespace {

/// Checks a tree file's fields without an owner: variables are those declared, paths are checked for their form
/// only (they are found when a tree runs), and assets are loaded when a tree runs, so that a tree may name itself.
class CheckContext final : public TreeReadContext {
public:
    explicit CheckContext(const TypeRegistry& types) : types(types) {}

    std::shared_ptr<SharedVariable> FindVariable(const Node& at, std::string_view name) override {
        for (const auto& variable : variables) {
            if (variable->Name() == name) {
                return variable;
            }
        }
        Error(at, fmt::format("no variable ${} is declared under `variables`", name));
        return nullptr;
    }
    const TypeRegistry& Types() const override { return types; }
    // The path's target is not looked for, so the predicate goes unused and the field is given
    // null straight away.
    void ResolveObject(const Node& at, std::function<bool(const Object&)>,
                       std::function<void(std::shared_ptr<Object>)> assign) override {
        if (!at.IsNull() && !at.IsScalar()) {
            Error(at, "expected a path to an object, like ./Child, ../Sibling or /Root/Child");
        }
        assign(nullptr);
    }
    std::shared_ptr<Object> LoadAsset(const Node& at, std::type_index) override {
        if (!at.IsNull() && !at.IsScalar()) {
            Error(at, "expected the path of an asset");
        }
        return nullptr;
    }

    // Filled by the reader as it accepts declarations; FindVariable knows only what is here by
    // then.
    std::vector<std::shared_ptr<SharedVariable>> variables;

private:
    const TypeRegistry& types;
};

// A task with its children still nested. Indices can't be given out yet, because a branch may be
// dropped after its children have been read.
struct Branch {
    BehaviourTreeAsset::TaskShape shape;
    std::vector<Branch> children;
};

// Good for one file: Read moves the shapes out, and the context goes on counting faults from where
// it stood.
class Reader {
public:
    explicit Reader(const TypeRegistry& types) : types(types), context(types) {}

    std::shared_ptr<BehaviourTreeAsset> Read(const Node& data) {
        if (!data.IsMap()) {
            context.Error(data, "expected a tree: a map with `variables` and `tree`");
            return nullptr;
        }
        const Node* root = nullptr;
        for (const auto& [key, value] : data.Entries()) {
            if (key == "variables") {
                Variables(value);
            } else if (key == "tree") {
                // Only remembered here and read after the loop, so that a file may put `tree`
                // before `variables` and its tasks still find them.
                root = &value;
            } else {
                context.Error(value, "a tree file holds `variables` and `tree`, not `" + key + "`");
            }
        }
        if (!root) {
            context.Error(data, "the file has no `tree`, so no tree is loaded");
            return nullptr;
        }
        auto branch = Task(*root);
        if (!branch) {
            context.Error(*root, "no root task is left, so no tree is loaded");
            return nullptr;
        }
        std::vector<BehaviourTreeAsset::TaskShape> tasks;
        Flatten(*branch, tasks);
        return std::make_shared<BehaviourTreeAsset>(std::move(shapes), std::move(tasks), context.ErrorCount());
    }

private:
    void Variables(const Node& list) {
        if (list.IsNull()) {
            return;
        }
        if (!list.IsMap()) {
            context.Error(list, "expected the variables as a map, like `clicks: int` or `door: {object: ./Door}`");
            return;
        }
        for (const auto& [name, declaration] : list.Entries()) {
            BehaviourTreeAsset::VariableShape shape;
            shape.name = name;
            std::string typeName;
            // `clicks: int` gives just the type and leaves the starting value null; `door:
            // {object: ./Door}` gives the type "object" and the value "./Door".
            if (declaration.IsScalar()) {
                typeName = declaration.Scalar();
            } else if (declaration.IsMap() && declaration.Entries().size() == 1) {
                typeName = declaration.Entries().front().first;
                shape.value = declaration.Entries().front().second;
            } else {
                context.Error(declaration, "expected a variable as `name: type` or `name: {type: value}`");
                continue;
            }
            if (name.empty() || name.starts_with("$")) {
                context.Error(declaration, "a variable's name is declared without `$`, and is not empty");
                continue;
            }
            if (!Kind(typeName, shape)) {
                context.Error(declaration, "no variable type \"" + typeName +
                                               "\": bool, int, float, text, object or a component type");
                continue;
            }
            auto variable = MakeVariable(shape);
            // Reads the starting value into the trial variable so that a bad one is reported now.
            // The declaration is kept either way, so tasks that name the variable don't raise
            // further faults.
            ReadVariable(shape, *variable, context);
            context.variables.push_back(variable);
            shapes.push_back(std::move(shape));
        }
    }

    bool Kind(const std::string& name, BehaviourTreeAsset::VariableShape& shape) const {
        using K = BehaviourTreeAsset::VariableKind;
        // The plain words are tried before the registry, so a component type registered under one
        // of them could not be named here.
        static constexpr std::pair<std::string_view, K> plain[] = {
            {"bool", K::Bool}, {"int", K::Int}, {"float", K::Float}, {"text", K::Text}, {"object", K::Object}};
        for (const auto& [word, kind] : plain) {
            if (name == word) {
                shape.kind = kind;
                return true;
            }
        }
        auto type = types.Find(name);
        auto component = types.Find<Component>();
        if (!type || !component || !type->IsA(*component)) {
            return false;
        }
        shape.kind = K::Object;
        // This sets a variable of a component type apart from a plain `object`, which has the same
        // kind but leaves `component` null.
        shape.component = type;
        return true;
    }

    // Reads a task and everything below it, or gives nothing when the task must be left out. Its
    // parent then simply has one child fewer, which may in turn leave the parent with too few.
    std::optional<Branch> Task(const Node& node) {
        std::string name;
        const Node* value = nullptr;
        if (node.IsScalar()) {
            name = node.Scalar();
        } else if (node.IsMap() && node.Entries().size() == 1) {
            name = node.Entries().front().first;
            value = &node.Entries().front().second;
        }
        // The name is still empty for a list, for a map with more than one entry and for an empty
        // scalar, so all of these end here.
        if (name.empty()) {
            context.Error(node, "expected a task: `Name`, `Name: {fields}` or `Name: [tasks]`");
            return std::nullopt;
        }
        const Node* fields = nullptr;
        const Node* list = nullptr;
        if (value && value->IsList()) {
            list = value;
        } else if (value && value->IsMap()) {
            fields = value;
            // A task with both fields and children keeps the children under `do`; in the short
            // form the value is the list itself.
            list = value->Find("do");
            if (list && !list->IsList()) {
                context.Error(*list, "expected the tasks under `do` as a list");
                list = nullptr;
            }
        } else if (value && !value->IsNull()) {
            // The task is not dropped for this: it goes on as if only its name had been written,
            // with default fields and no children.
            context.Error(*value, "expected the fields of " + name + " as a map, or its tasks as a list");
        }
        // The children are read even when this task is left out, so that all of the file's faults are told.
        std::vector<Branch> children;
        if (list) {
            for (const Node& item : list->Items()) {
                if (auto child = Task(item)) {
                    children.push_back(std::move(*child));
                }
            }
        }
        auto type = types.Find(name);
        auto base = types.Find<BehaviourTask>();
        if (!type || !base || !type->IsA(*base)) {
            context.Error(node, (type ? "\"" + name + "\" is not a task" : "no task type \"" + name + "\"") +
                                    "; it is left out");
            return std::nullopt;
        }
        // A trial task, gone when this call returns. It is needed because the child limits are
        // virtual methods, and because the fields are tested by reading them into a real object.
        auto made = type->create ? std::dynamic_pointer_cast<BehaviourTask>(type->create()) : nullptr;
        if (!made) {
            context.Error(node, "\"" + name + "\" is a base of tasks and can't be made; it is left out");
            return std::nullopt;
        }
        // Counts only the children that could be read. A decorator given an unknown task and then
        // a good one has a single child here, so nothing is cut; given three good ones, it keeps
        // the first.
        if (children.size() > made->MaxChildren()) {
            const size_t most = made->MaxChildren();
            context.Error(list ? *list : node,
                          most == 0   ? name + " takes no tasks; they are left out"
                          : most == 1 ? name + " takes one task; the rest are left out"
                                      : fmt::format("{} takes {} tasks; the rest are left out", name, most));
            children.resize(made->MaxChildren());
        }
        // Faults can climb this way: a composite whose children were all left out goes too, then
        // perhaps its parent, up to the root, and then no tree is loaded.
        if (children.size() < made->MinChildren()) {
            context.Error(node, name + " needs a task to run; it is left out");
            return std::nullopt;
        }
        Branch branch;
        branch.shape.type = type;
        branch.shape.where = node.Where();
        if (fields) {
            branch.shape.fields = *fields;
            // Taken out of the copy, because `do` holds child tasks and is not a field of the
            // type.
            std::erase_if(branch.shape.fields.Entries(), [](const auto& entry) { return entry.first == "do"; });
            // The values land in the trial task and are lost with it; what counts is that bad ones
            // are reported with their place in the file. The asset stores the nodes.
            ReadFields(*type, type->Adjust(*made), branch.shape.fields, context);
        }
        branch.children = std::move(children);
        return branch;
    }

    // Puts a task before its children and returns its index. A root with children A and B, where A
    // has a child C, gives root 0, A 1, C 2, B 3; the root's children are then 1 and 3, and A's is
    // 2. The branch is emptied on the way.
    static size_t Flatten(Branch& branch, std::vector<BehaviourTreeAsset::TaskShape>& tasks) {
        size_t index = tasks.size();
        tasks.push_back(std::move(branch.shape));
        std::vector<size_t> children;
        for (Branch& child : branch.children) {
            children.push_back(Flatten(child, tasks));
        }
        // Reached by index, since the pushes made for the children may have moved the list's
        // storage and would leave a reference dangling.
        tasks[index].children = std::move(children);
        return index;
    }

    const TypeRegistry& types;
    CheckContext context;
    std::vector<BehaviourTreeAsset::VariableShape> shapes;
};

} // namespace

std::shared_ptr<BehaviourTreeAsset> ReadBehaviourTree(const Node& data, const TypeRegistry& types) {
    // A new reader for each file, so that variables and fault counts don't carry over from one to
    // the next.
    return Reader(types).Read(data);
}

} // namespace Engine
