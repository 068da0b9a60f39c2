/*
 * Finds types in the running application's registry and accesses described fields by name. The
 * lookups fetch the registry anew on each call and come back empty without an application; the
 * field functions work from the given type information instead.
 */
#include "framework/core/utils/TypeTool.h"

#include "engine/core/Application.h"

namespace OrlimGame::GameUtils::TypeTool {
namespace {

// The pointer refers into the application and is not owned; callers here use it only within their
// own call.
const Engine::TypeRegistry* RunningTypes() {
    Engine::Application* application = Engine::Application::Current();
    return application ? &application->Types() : nullptr;
}

} // namespace

TypePointer GetType(std::string_view typeName) {
    const Engine::TypeRegistry* types = RunningTypes();
    return types ? types->Find(typeName) : nullptr;
}

TypePointer FindType(std::type_index type) {
    const Engine::TypeRegistry* types = RunningTypes();
    return types ? types->Find(type) : nullptr;
}

std::vector<TypePointer> GetSubTypes(std::type_index type) {
    const Engine::TypeRegistry* types = RunningTypes();
    TypePointer base = types ? types->Find(type) : nullptr;
    // A base that was found also proves that `types` is not null, which the next call relies on.
    if (!base) {
        return {};
    }
    std::vector<TypePointer> derived = types->DerivedFrom(*base);
    std::erase(derived, base);
    return derived;
}

} // namespace OrlimGame::GameUtils::TypeTool

namespace OrlimGame::GameUtils::TypeTool::TypeEx {

std::optional<Engine::Node> GetFieldValue(const Engine::TypeInfo& type, Engine::Object& target,
                                          std::string_view field) {
    // Field access takes an untyped pointer, so the object must first be adjusted to the part that
    // `type` describes.
    void* owner = type.Adjust(target);
    const Engine::FieldInfo* found = type.FindField(field, owner);
    if (!found) {
        return std::nullopt;
    }
    // Named from the data's side: `write` produces a node from the field, and `read` fills the
    // field from one.
    return found->write(owner);
}

bool SetFieldValue(const Engine::TypeInfo& type, Engine::Object& target, std::string_view field,
                   const Engine::Node& value) {
    void* owner = type.Adjust(target);
    const Engine::FieldInfo* found = type.FindField(field, owner);
    if (!found) {
        return false;
    }
    // A fresh context makes the error count cover this one read.
    Engine::ReadContext context;
    found->read(owner, value, context);
    return context.ErrorCount() == 0;
}

} // namespace OrlimGame::GameUtils::TypeTool::TypeEx
