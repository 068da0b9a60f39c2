/*
 * Turns a loaded tree asset into the variables and tasks of one tree. Build makes the variables,
 * then the tasks, then links parents to children. It passes itself as the read context, so the
 * field readers call back into FindVariable, ResolveObject and LoadAsset while it runs. Object
 * paths are followed from the tree's owner, and what cannot be found there is logged for that
 * tree.
 */
#include "engine/behaviour/TreeBuilder.h"

#include "engine/behaviour/BehaviourTask.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace Engine {

using Kind = BehaviourTreeAsset::VariableKind;

// The class made here must match the casts in ReadVariable, which picks them by the same kind.
std::shared_ptr<SharedVariable> MakeVariable(const BehaviourTreeAsset::VariableShape& shape) {
    switch (shape.kind) {
    case Kind::Bool: return std::make_shared<ValueVariable<bool>>(shape.name);
    case Kind::Int: return std::make_shared<ValueVariable<int>>(shape.name);
    case Kind::Float: return std::make_shared<ValueVariable<float>>(shape.name);
    case Kind::Text: return std::make_shared<ValueVariable<std::string>>(shape.name);
    case Kind::Object: break;
    }
    return std::make_shared<ObjectVariable>(shape.name, shape.component);
}

namespace {

template <typename T>
void ReadValue(const Node& value, SharedVariable& variable, ReadContext& context) {
    // Unchecked cast: it holds only while the variable was made from the shape whose kind chose T.
    auto& typed = static_cast<ValueVariable<T>&>(variable);
    T read = typed.Value();
    Codec<T>::Read(value, read, context);
    typed.SetValue(std::move(read));
}

} // namespace

void ReadVariable(const BehaviourTreeAsset::VariableShape& shape, SharedVariable& variable, ReadContext& context) {
    // With no value in the file the variable keeps its initial one: false, zero, an empty text or
    // no object.
    if (shape.value.IsNull()) {
        return;
    }
    switch (shape.kind) {
    case Kind::Bool: ReadValue<bool>(shape.value, variable, context); return;
    case Kind::Int: ReadValue<int>(shape.value, variable, context); return;
    case Kind::Float: ReadValue<float>(shape.value, variable, context); return;
    case Kind::Text: ReadValue<std::string>(shape.value, variable, context); return;
    case Kind::Object: break;
    }
    auto& holder = static_cast<ObjectVariable&>(variable);
    auto kind = shape.component;
    // The assign callback keeps a reference to the variable, which must therefore still exist when
    // the context calls it. TreeBuilder calls it before ResolveObject returns.
    context.ResolveObject(
        shape.value,
        [kind](const Object& object) {
            if (!kind) {
                return dynamic_cast<const SceneObject*>(&object) != nullptr;
            }
            auto* component = dynamic_cast<const Component*>(&object);
            return component && component->Type() && component->Type()->IsA(*kind);
        },
        [&holder](std::shared_ptr<Object> object) { holder.SetValue(Ref<Object>(object)); });
}

void TreeBuilder::Build(const BehaviourTreeAsset& asset) {
    // Variables come first because a task field written as `$name` is bound to one while the
    // task's fields are read.
    for (const auto& shape : asset.Variables()) {
        auto variable = MakeVariable(shape);
        ReadVariable(shape, *variable, *this);
        variables.push_back(std::move(variable));
    }
    for (const auto& shape : asset.Tasks()) {
        auto task = shape.type->create ? std::dynamic_pointer_cast<BehaviourTask>(shape.type->create()) : nullptr;
        if (!task) {
            // The reader checked every type; a description that makes no task leaves a hole no tree can run with.
            Log::Error("{}: \"{}\" no longer makes a task, so the tree on {} does not run", shape.where,
                       shape.type->name, tree.Owner().Path());
            // Dropping the tasks already made leaves an empty list, not one whose indices stop
            // short of the asset's.
            tasks.clear();
            return;
        }
        task->tree = Ref<BehaviourTree>(&tree);
        task->typeName = shape.type->name;
        task->where = shape.where;
        if (shape.fields.IsMap()) {
            ReadFields(*shape.type, shape.type->Adjust(*task), shape.fields, *this);
        }
        tasks.push_back(std::move(task));
    }
    // Linking needs a second pass, since a child's index may lie beyond its parent's. Task i was
    // made from shape i, so children 1 and 2 of task 0 become tasks[1] and tasks[2].
    for (size_t i = 0; i < asset.Tasks().size(); ++i) {
        for (size_t child : asset.Tasks()[i].children) {
            tasks[i]->children.push_back(tasks[child]);
        }
    }
}

void TreeBuilder::Error(const Node&, const std::string&) {
    // The file's own faults were logged once, when it was read; each tree that runs it would only repeat them.
    ++errors;
}

void TreeBuilder::Report(const Node& at, const std::string& message) {
    ++errors;
    Log::Error("{}: {}, for the tree on {}", at.Where(), message, tree.Owner().Path());
}

// A miss gives null without a message, and the shared field being read then stays as it was.
std::shared_ptr<SharedVariable> TreeBuilder::FindVariable(const Node&, std::string_view name) {
    for (const auto& variable : variables) {
        if (variable->Name() == name) {
            return variable;
        }
    }
    return nullptr;
}

// Follows a slash-separated path from the owner, or from the scene's roots when it begins with a
// slash. While atRoots is set, `at` is null and the position is above all root objects. For an
// owner Lamp under House, `../Door` steps up to House and then asks it for Door. Any step that
// finds nothing ends the walk with null.
std::shared_ptr<SceneObject> TreeBuilder::Walk(std::string_view path) const {
    SceneObject& owner = tree.Owner();
    std::shared_ptr<SceneObject> at;
    // Above a root are the roots of its scene.
    bool atRoots = path.starts_with("/");
    if (atRoots) {
        path.remove_prefix(1);
    } else {
        at = std::static_pointer_cast<SceneObject>(owner.shared_from_this());
    }
    auto scene = owner.GetScene().Pin();
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Doubled slashes and dots are skipped, so `a//b` and `a/./b` lead where `a/b` does.
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            if (atRoots) {
                return nullptr;
            }
            at = at->Parent().Pin();
            // An object without a parent is a root, so `../Door` from it looks for Door among the
            // scene's roots.
            atRoots = !at;
            continue;
        }
        if (atRoots) {
            // Cleared before the search, so that a name no root bears leaves `at` null and fails
            // below.
            atRoots = false;
            if (scene) {
                for (const auto& root : scene->RootObjects()) {
                    if (root->Name() == part && !root->IsDestroyed()) {
                        at = root;
                        break;
                    }
                }
            }
        } else {
            at = at->Find(part).Pin();
        }
        if (!at) {
            return nullptr;
        }
    }
    // A path that stops above the roots, such as `/` alone, names no object.
    return atRoots ? nullptr : at;
}

// Calls assign exactly once on every path, with null when nothing fits. An empty or non-scalar
// value means no object and is not reported; a path that leads nowhere is.
void TreeBuilder::ResolveObject(const Node& at, std::function<bool(const Object&)> accepts,
                                std::function<void(std::shared_ptr<Object>)> assign) {
    if (!at.IsScalar() || at.Scalar().empty()) {
        assign(nullptr);
        return;
    }
    auto target = Walk(at.Scalar());
    if (!target) {
        Report(at, "no object at \"" + at.Scalar() + "\"");
        assign(nullptr);
        return;
    }
    // The object itself is offered first, then its components in order, and the first live one
    // accepted wins.
    if (accepts(*target)) {
        assign(target);
        return;
    }
    for (const auto& component : target->Components()) {
        if (!component->IsDestroyed() && accepts(*component)) {
            assign(component);
            return;
        }
    }
    Report(at, "the object at \"" + at.Scalar() + "\" has no component of the kind needed");
    assign(nullptr);
}

std::shared_ptr<Object> TreeBuilder::LoadAsset(const Node& at, std::type_index type) {
    if (!at.IsScalar()) {
        return nullptr;
    }
    Application* application = Application::Current();
    Resources* resources = application ? application->FindService<Resources>() : nullptr;
    auto asset = resources ? resources->Load(type, at.Scalar()) : nullptr;
    // A missing application or resource service ends here as well, with the same message as an
    // asset that did not load.
    if (!asset) {
        Report(at, "no asset \"" + at.Scalar() + "\" of the kind this field needs");
    }
    return asset;
}

} // namespace Engine
