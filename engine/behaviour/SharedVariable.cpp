#include "engine/behaviour/SharedVariable.h"

namespace Engine {

bool ObjectVariable::Fits(std::type_index wanted, const TypeRegistry& types) const {
    // A scene object can give any component it has, and everything is an object.
    if (!kind || wanted == typeid(Object) || wanted == typeid(SceneObject)) {
        return true;
    }
    for (const TypeInfo* type = kind.get(); type; type = type->base.get()) {
        if (type->type == wanted) {
            return true;
        }
    }
    // A field may want a narrower component than the variable is declared with.
    auto info = types.Find(wanted);
    return info && info->IsA(*kind);
}

namespace Detail {

std::shared_ptr<SharedVariable> SharedSource(const Node& at, ReadContext& context, bool& named, Node& escaped) {
    named = false;
    if (!at.IsScalar() || !at.Scalar().starts_with("$")) {
        return nullptr;
    }
    if (at.Scalar().starts_with("$$")) {
        escaped = Node::Text(at.Scalar().substr(1), at.GetHint());
        escaped.SetOrigin(at.File(), at.Line());
        return nullptr;
    }
    named = true;
    auto* tree = dynamic_cast<TreeReadContext*>(&context);
    if (!tree) {
        context.Error(at, "a variable can only be named in a tree file");
        return nullptr;
    }
    return tree->FindVariable(at, std::string_view(at.Scalar()).substr(1));
}

} // namespace Detail
} // namespace Engine
