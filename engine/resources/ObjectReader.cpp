/*
 * Builds object trees from parsed data and deep-copies them. Read hands each root to one Builder,
 * which creates objects, components and children and reads their fields through a FileContext
 * shared by the whole file. Object references are queued there, while assets load at once. When
 * the roots stand, Resolve walks the queued paths, and then NotifyLoaded runs over the trees, so
 * that its hooks see finished references. A template instance starts as a CloneTree copy, on which
 * the entry's own fields and then its overrides are laid.
 */
#include "engine/resources/ObjectReader.h"

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace Engine {
namespace {

// An object reference waiting for the whole file: where its path was written, the object it starts
// from, a test for the target and the setter for the field.
struct Fixup {
    std::pair<const void*, std::string> field;
    // Points into the parsed data, which must therefore stay alive and unmoved until Resolve has
    // run.
    const Node* at;
    std::weak_ptr<SceneObject> from;
    std::function<bool(const Object&)> accepts;
    std::function<void(std::shared_ptr<Object>)> assign;
};

/// Reads fields for objects of one file, holding back references until the file is whole.
class FileContext final : public ReadContext {
public:
    FileContext(Resources& resources) : resources(resources) {}

    void ResolveObject(const Node& at, std::function<bool(const Object&)> accepts,
                       std::function<void(std::shared_ptr<Object>)> assign) override {
        // An empty reference needs no lookup, so it is assigned at once. It also holds as an
        // override, because EnterField has already dropped the path queued for the earlier value.
        if (at.IsNull() || (at.IsScalar() && at.Scalar().empty())) {
            assign(nullptr);
            return;
        }
        if (!at.IsScalar()) {
            Error(at, "expected a path to an object, like ./Child or /Root/Child");
            return;
        }
        fixups.push_back({field, &at, current, std::move(accepts), std::move(assign)});
    }

    // Only the outermost call names the field; nested calls just raise the depth. References asked
    // for in nested calls are thus filed under the outer field, and reading that field again drops
    // them together.
    void EnterField(const void* owner, const std::string& name) override {
        if (depth++ == 0) {
            // A field read again replaces what it held, so the references it asked for before are dropped.
            field = {owner, name};
            std::erase_if(fixups, [&](const Fixup& fixup) { return fixup.field == field; });
        }
    }
    // Each EnterField needs its LeaveField: with one missing, the depth never returns to 0 and
    // later references are filed under the wrong field.
    void LeaveField() override {
        if (--depth == 0) {
            field = {};
        }
    }

    std::shared_ptr<Object> LoadAsset(const Node& at, std::type_index type) override {
        if (!at.IsScalar()) {
            Error(at, "expected the path of an asset");
            return nullptr;
        }
        auto asset = resources.Load(type, at.Scalar());
        if (!asset) {
            Error(at, "no asset \"" + at.Scalar() + "\" of the kind this field needs");
        }
        return asset;
    }

    // Fills in the queued references. A path names an object, but the field may want a component,
    // so the object itself is offered first and then its components in order; the first accepted
    // wins. A path that fails is reported and its field is not assigned.
    void Resolve(const std::vector<std::shared_ptr<SceneObject>>& roots) {
        for (Fixup& fixup : fixups) {
            auto from = fixup.from.lock();
            std::shared_ptr<SceneObject> target = Walk(fixup.at->Scalar(), from, roots);
            if (!target) {
                Error(*fixup.at, "no object at \"" + fixup.at->Scalar() + "\"");
                continue;
            }
            if (fixup.accepts(*target)) {
                fixup.assign(target);
                continue;
            }
            std::shared_ptr<Object> found;
            for (const auto& component : target->Components()) {
                if (fixup.accepts(*component)) {
                    found = component;
                    break;
                }
            }
            if (!found) {
                Error(*fixup.at, "the object at \"" + fixup.at->Scalar() + "\" has no component of the kind needed");
                continue;
            }
            fixup.assign(found);
        }
        fixups.clear();
    }

    // The object whose fields are being read, where relative paths start. Builder sets it before a
    // component's fields and before each override.
    std::weak_ptr<SceneObject> current;

private:
    // Follows a path from `from`, or from a named root when it begins with a slash. For
    // "/Root/Child" the slash is removed, "Root" is matched against the roots, and the loop then
    // looks for "Child" under it. An unknown name gives null.
    static std::shared_ptr<SceneObject> Walk(const std::string& path, std::shared_ptr<SceneObject> from,
                                             const std::vector<std::shared_ptr<SceneObject>>& roots) {
        std::string_view rest = path;
        std::shared_ptr<SceneObject> at;
        if (rest.starts_with("/")) {
            rest.remove_prefix(1);
            size_t slash = rest.find('/');
            std::string_view head = rest.substr(0, slash);
            for (const auto& root : roots) {
                if (root->Name() == head) {
                    at = root;
                    break;
                }
            }
            // Without the test, npos + 1 would wrap to 0 and give the whole text back: "/Root"
            // would go on to look for "Root" inside Root.
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        } else {
            at = from;
        }
        // Above a root are the file's other roots.
        bool atRoots = false;
        while ((at || atRoots) && !rest.empty()) {
            size_t slash = rest.find('/');
            std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            // Stays where it is, so "./Child", "A//B" and a trailing slash work.
            if (part == "." || part.empty()) {
                continue;
            }
            if (part == "..") {
                if (atRoots) {
                    return nullptr;
                }
                // From the root Main, "../Other" first goes above the roots, leaving `at` null,
                // and then finds Other among them. A second ".." there has nowhere to go, and a
                // path that ends there names no object.
                auto above = at->Parent().Pin();
                atRoots = !above;
                at = above;
                continue;
            }
            if (atRoots) {
                // Cleared before the search, so that an unmatched name ends the loop with null.
                atRoots = false;
                for (const auto& root : roots) {
                    if (root->Name() == part) {
                        at = root;
                        break;
                    }
                }
                continue;
            }
            at = at->Find(part).Pin();
        }
        return at;
    }

    Resources& resources;
    std::vector<Fixup> fixups;
    std::pair<const void*, std::string> field;
    int depth = 0;
};

// Turns one file's data into objects, with Object and Children calling each other down the tree. A
// child gets its parent after it is built, so a path upward can't be followed while its fields are
// read.
class Builder {
public:
    Builder(const TypeRegistry& types, Resources& resources, const Layers& layers, FileContext& context)
        : types(types), resources(resources), layers(layers), context(context) {}

    // Applies the keys in the order written, except that `use` comes first, to supply the object
    // they act on, and `set` last, so that overrides can reach components and children added by
    // this entry. An unknown key is reported and the rest are still read.
    std::shared_ptr<SceneObject> Object(const Node& data) {
        if (!data.IsMap()) {
            context.Error(data, "expected an object: a map with a name, components and children");
            return nullptr;
        }
        std::shared_ptr<SceneObject> object;
        const bool fromTemplate = data.Find("use") != nullptr;
        if (const Node* use = data.Find("use")) {
            object = Instance(*use);
            if (!object) {
                return nullptr;
            }
        } else {
            object = std::make_shared<SceneObject>();
        }
        auto objectType = types.Find<SceneObject>();
        for (const auto& [key, value] : data.Entries()) {
            if (key == "use" || key == "set") {
                continue;
            }
            if (key == "components") {
                Components(*object, value, fromTemplate);
            } else if (key == "children") {
                // A known layer name is set here; other values of `layer` go to the field lookup
                // below.
                Children(object, value);
            } else if (key == "layer" && value.IsScalar() && layers.Find(value.Scalar())) {
                object->SetLayer(*layers.Find(value.Scalar()));
            } else {
                void* owner = object.get();
                const FieldInfo* field = objectType ? objectType->FindField(key, owner) : nullptr;
                if (!field) {
                    context.Error(value, "an object has no field \"" + key + "\"");
                    continue;
                }
                field->read(owner, value, context);
            }
        }
        if (const Node* overrides = data.Find("set")) {
            Overrides(*object, *overrides);
        }
        return object;
    }

private:
    std::shared_ptr<SceneObject> Instance(const Node& use) {
        if (!use.IsScalar()) {
            context.Error(use, "expected the path of a template");
            return nullptr;
        }
        // Load refuses a template that is already being loaded, so a template using itself gets
        // nothing here instead of recursing forever.
        auto original = resources.Load<Template>(use.Scalar());
        if (!original || !original->Root()) {
            context.Error(use, "no template \"" + use.Scalar() + "\"");
            return nullptr;
        }
        // The loaded template is shared through the cache, so each instance is a copy that can be
        // changed by itself.
        return CloneTree(*original->Root(), types);
    }

    void Components(SceneObject& object, const Node& list, bool fromTemplate) {
        if (!list.IsList()) {
            context.Error(list, "expected a list of components");
            return;
        }
        // Components already taken by an entry. If the template has one Light and the list names
        // Light twice, the first entry sets the template's and the second adds another.
        std::vector<const Component*> claimed;
        for (const Node& item : list.Items()) {
            if (!item.IsMap() || item.Entries().size() != 1) {
                context.Error(item, "expected a component as `TypeName: {fields}`");
                continue;
            }
            const auto& [typeName, fields] = item.Entries().front();
            auto type = types.Find(typeName);
            if (!type || !type->create) {
                context.Error(item, "no component type \"" + typeName + "\"");
                continue;
            }
            // A template instance may already have the component: then the fields are set on it, each of the
            // template's components taken once. Anything else adds a component, so two entries make two.
            Ref<Component> component;
            if (fromTemplate) {
                for (const auto& existing : object.Components()) {
                    if (existing->Type() && existing->Type()->IsA(*type) &&
                        std::find(claimed.begin(), claimed.end(), existing.get()) == claimed.end()) {
                        component = Ref<Component>(existing);
                        break;
                    }
                }
            }
            if (!component) {
                component = object.AddComponent(type);
            }
            // An added component is claimed too, since it now stands among the object's components
            // and a later entry would otherwise set it instead of adding its own.
            if (component) {
                claimed.push_back(component.Get());
            }
            if (!component) {
                context.Error(item, "\"" + typeName + "\" is not a component");
                continue;
            }
            if (!fields.IsNull()) {
                context.current = std::static_pointer_cast<SceneObject>(object.shared_from_this());
                ReadFields(*type, type->Adjust(*component.Get()), fields, context);
            }
        }
    }

    void Children(const std::shared_ptr<SceneObject>& parent, const Node& list) {
        if (!list.IsList()) {
            context.Error(list, "expected a list of child objects");
            return;
        }
        for (const Node& item : list.Items()) {
            // A child that can't be built is left out; its siblings still load.
            if (auto child = Object(item)) {
                child->SetParent(Ref<SceneObject>(parent), false);
            }
        }
    }

    // Keys are "Component.field" on the object itself, or "Child/Path:Component.field" below it.
    void Overrides(SceneObject& root, const Node& overrides) {
        if (!overrides.IsMap()) {
            context.Error(overrides, "expected a map of overrides, like `JumpScene.targetLevel: Level_P3`");
            return;
        }
        for (const auto& [key, value] : overrides.Entries()) {
            std::string_view rest = key;
            Ref<SceneObject> target(&root);
            // "Hinge/Panel:Quarrow.Door.speed" splits at the colon into the path "Hinge/Panel" and
            // "Quarrow.Door.speed", then at the last dot into the type "Quarrow.Door" and the
            // field "speed". Without a colon the target stays the root.
            if (size_t colon = rest.find(':'); colon != std::string_view::npos) {
                target = root.Find(rest.substr(0, colon));
                rest = rest.substr(colon + 1);
            }
            // Type names may hold dots ("Quarrow.Door"); field names never do.
            size_t dot = rest.rfind('.');
            if (!target || dot == std::string_view::npos) {
                context.Error(value, "no object or field for the override \"" + key + "\"");
                continue;
            }
            Ref<Component> component = target->GetComponent(rest.substr(0, dot));
            void* owner = component && component->Type() ? component->Type()->Adjust(*component.Get()) : nullptr;
            const FieldInfo* field =
                component && component->Type() ? component->Type()->FindField(rest.substr(dot + 1), owner) : nullptr;
            if (!field) {
                context.Error(value, "no component or field for the override \"" + key + "\"");
                continue;
            }
            // A relative path in an override starts at the object it changes, not at the
            // instance's root.
            context.current = target.Pin();
            // Entering the field drops a reference queued for it by the components list; otherwise
            // Resolve would assign both.
            context.EnterField(owner, std::string(rest.substr(dot + 1)));
            field->read(owner, value, context);
            context.LeaveField();
        }
    }

    const TypeRegistry& types;
    Resources& resources;
    const Layers& layers;
    FileContext& context;
};

/// Makes the copy's objects and components, noting each original's copy as it goes, so that a component that
/// can't be copied leaves no gap between the pairs.
std::shared_ptr<SceneObject> Shape(const SceneObject& original, const TypeRegistry& types, CopyContext& context,
                                   std::vector<std::pair<Component*, Component*>>& pairs) {
    auto copy = std::make_shared<SceneObject>(original.Name());
    // Noted for CopyFields, so that references to the original can become references to the copy.
    context.remap[&original] = copy;
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.ActiveSelf());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        const Component& each = *component;
        auto type = component->Type() ? component->Type() : types.Find(std::type_index(typeid(each)));
        Ref<Component> made = type ? copy->AddComponent(type) : Ref<Component>();
        if (!made) {
            Log::Error("{}: a component of an undescribed type can't be copied", original.Path());
            continue;
        }
        context.remap[component.get()] = made.Pin();
        pairs.emplace_back(component.get(), made.Get());
    }
    for (const auto& child : original.Children()) {
        Shape(*child.Pin(), types, context, pairs)->SetParent(Ref<SceneObject>(copy), false);
    }
    return copy;
}

// Parents are told before their children. A component of a template instance is told more than
// once: by CloneTree, before the instance's own fields are read, and again by Read at the end.
void NotifyLoaded(SceneObject& object) {
    for (const auto& component : object.Components()) {
        component->OnAfterLoad();
    }
    for (const auto& child : object.Children()) {
        NotifyLoaded(*child.Pin());
    }
}

} // namespace

std::vector<std::shared_ptr<SceneObject>> ObjectReader::Read(const Node& data, int* errors) {
    FileContext context(resources);
    Builder builder(types, resources, layers, context);
    std::vector<std::shared_ptr<SceneObject>> roots;
    if (data.IsList()) {
        for (const Node& item : data.Items()) {
            if (auto object = builder.Object(item)) {
                roots.push_back(object);
            }
        }
    } else if (auto object = builder.Object(data)) {
        roots.push_back(object);
    }
    // Needs every root in place: the first root may refer to "/Second", and ".." leads to a parent
    // once Children has attached the child.
    context.Resolve(roots);
    for (const auto& root : roots) {
        NotifyLoaded(*root);
    }
    if (errors) {
        *errors = context.ErrorCount();
    }
    return roots;
}

// Reads into an existing asset. A non-empty object path ends as a counted error, since there are
// neither roots nor a current object to search from.
int ReadAssetFields(const Node& data, const TypeInfo& type, Object& asset, Resources& resources) {
    FileContext context(resources);
    ReadFields(type, type.Adjust(asset), data, context);
    // A settings file has no objects to point at.
    context.Resolve({});
    return context.ErrorCount();
}

// Copies in two passes: Shape makes the objects and components first, then the fields are copied.
// A field may refer to something later in the tree, whose copy would not yet be in the remap in a
// single pass.
std::shared_ptr<SceneObject> CloneTree(const SceneObject& original, const TypeRegistry& types) {
    CopyContext context;
    std::vector<std::pair<Component*, Component*>> pairs;
    auto copy = Shape(original, types, context, pairs);
    for (auto& [from, to] : pairs) {
        if (to->Type()) {
            CopyFields(*to->Type(), to->Type()->Adjust(*from), to->Type()->Adjust(*to), context);
        }
    }
    NotifyLoaded(*copy);
    return copy;
}

} // namespace Engine
