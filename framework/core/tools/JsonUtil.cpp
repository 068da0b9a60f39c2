/*
 * Turns described values into JSON text and back, with a node tree as the step between. Reading
 * first parses the text into a tree, then fills a value from it under a context that stops at the
 * first fault. Parse faults and misfits both go through one function that logs and then throws, so
 * a caller catching JsonError need not log again. TryFromJson stays outside that path and hands
 * its fault back to the caller.
 */
#include "framework/core/tools/JsonUtil.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/core/tools/JsonErrorLog.h"

#include <fmt/core.h>

#include <vector>

namespace OrlimGame::JsonUtil {
namespace {

using Engine::Node;

[[noreturn]] void Raise(const std::string& message) {
    JsonErrorLog().Trace(JsonErrorLog::TraceLevel::Error, message, nullptr);
    throw JsonError(message);
}

/// Reports the first fault with the path of members that led to it, and raises it.
class JsonReadContext final : public Engine::ReadContext {
public:
    void Error(const Node&, const std::string& message) override {
        ++errors;
        std::string path;
        // Joins the open fields with dots: inside "b" within "a", the message ends in " (at a.b)".
        for (const std::string& field : fields) {
            path += path.empty() ? field : "." + field;
        }
        Raise(path.empty() ? message : fmt::format("{} (at {})", message, path));
    }
    void EnterField(const void*, const std::string& field) override { fields.push_back(field); }
    void LeaveField() override { fields.pop_back(); }
    bool LenientFields() const override { return true; }

private:
    std::vector<std::string> fields;
};

} // namespace

std::string ToJson(const Node& tree) {
    return Engine::JsonText::Write(tree);
}

std::string ToJson(const Engine::TypeInfo& type, const void* owner) {
    return ToJson(Engine::WriteFields(type, owner));
}

Node FromJson(std::string_view text) {
    // A blank text holds no value, as the text null does. The program's own texts are logged whole when they fail.
    std::string fault, detail;
    std::optional<Node> tree = Engine::JsonText::Read(text, fault, &detail);
    if (!tree) {
        // Raise never returns, so the tree is present when it is moved out below.
        Raise(detail);
    }
    return std::move(*tree);
}

std::optional<Node> TryFromJson(std::string_view text, std::string& fault) {
    return Engine::JsonText::Read(text, fault);
}

std::shared_ptr<Engine::Object> FromJson(std::string_view text, const Engine::TypeInfo& type) {
    Node tree = FromJson(text);
    // Tested before the type's creator, so the text null gives nothing without a log line even for
    // a type that can't be made.
    if (tree.IsNull()) {
        return nullptr;
    }
    if (!type.create) {
        Engine::Log::Error("[{}]{} can't be made from its description",
                           JsonErrorLog::LevelName(JsonErrorLog::TraceLevel::Error), type.name);
        return nullptr;
    }
    std::shared_ptr<Engine::Object> made = type.create();
    // A misfit throws out of here, so the caller never receives a half-filled object.
    Detail::ReadTree(
        [&](Engine::ReadContext& context) { Engine::ReadFields(type, type.Adjust(*made), tree, context); });
    return made;
}

namespace Detail {

void ReadTree(const std::function<void(Engine::ReadContext&)>& read) {
    // Each read gets a fresh context, so field names left on the stack by a throw can't leak into
    // the next path.
    JsonReadContext context;
    read(context);
}

} // namespace Detail
} // namespace OrlimGame::JsonUtil
