/*
 * Joins the rules of all areas into one ordered list and holds the helpers they share. Checks
 * calls each area's factory on first use and keeps the result, so the order in its loop is also
 * the order of the indices by which the tests pick a rule. The helpers turn type and field names
 * into live components and values through the type descriptions, and At gives breaches their
 * common form.
 */
#include "PackCheck.h"
#include "engine/core/Application.h"
#include "engine/core/Type.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/tables/CSV.h"

namespace Quarrow::PackCheck {
namespace {

using namespace Engine;

/// Every error logged while a file loaded: a broken reference, an unknown type, field or value, a missing picture,
/// sound or template, a fault of a tree, a skeleton or a table.
void LoadsCleanly(const LoadedPack& pack, Breaches& breaches) {
    breaches.insert(breaches.end(), pack.faults.begin(), pack.faults.end());
}

/// The settings the framework looks for by name, which log on every use when they are missing.
void SettingsExist(const LoadedPack&, Breaches& breaches) {
    const auto& resources = Application::Current()->Service<Resources>();
    for (const char* name : {"RichTagSettings", "AudioSystemSetting"}) {
        if (!resources.Locate(name, {".yaml"})) {
            breaches.push_back(std::string(name) + ".yaml: missing; the game needs it");
        }
    }
}

} // namespace

std::vector<Check> LoadChecks() {
    return {{"loads without errors", LoadsCleanly}, {"the settings exist", SettingsExist}};
}

const std::vector<Check>& Checks() {
    static const std::vector<Check> all = [] {
        std::vector<Check> checks;
        for (auto part :
             {LoadChecks, IdChecks, TextChecks, StartSceneChecks, ScreenChecks, SceneChecks, BubbleChecks}) {
            auto more = part();
            checks.insert(checks.end(), more.begin(), more.end());
        }
        return checks;
    }();
    return all;
}

// The children are pinned into a vector of the same type as the roots so that the function can
// call itself; an empty vector ends the recursion.
void ForEachObject(const std::vector<std::shared_ptr<SceneObject>>& roots,
                   const std::function<void(const SceneObject&)>& visit) {
    for (const auto& root : roots) {
        visit(*root);
        std::vector<std::shared_ptr<SceneObject>> children;
        for (const auto& child : root->Children()) {
            children.push_back(child.Pin());
        }
        ForEachObject(children, visit);
    }
}

// A language row without a "file" cell stays in the list as the bare "Config/", so the language
// still counts; a cell "lang_en" gives "Config/lang_en".
std::vector<std::string> TextTables(const LoadedPack& pack) {
    std::vector<std::string> tables;
    if (const auto* languages = pack.Table("Config/language")) {
        for (const auto& [id, row] : languages->Datas()) {
            auto file = row->find("file");
            tables.push_back("Config/" + (file == row->end() ? std::string() : file->second));
        }
    }
    return tables;
}

bool HasType(std::string_view typeName) {
    return Application::Current()->Types().Find(typeName) != nullptr;
}

// HasType is asked first, so an unregistered name gives null without reaching GetComponent.
Component* ComponentOf(const SceneObject& object, std::string_view typeName) {
    return HasType(typeName) ? object.GetComponent(typeName).TryGet() : nullptr;
}

std::optional<Node> FieldValue(const Component& component, std::string_view field) {
    if (!component.Type()) {
        return std::nullopt;
    }
    // The description works on a mutable pointer, hence the const_cast; the field is only written
    // out to a node here.
    void* owner = component.Type()->Adjust(const_cast<Component&>(component));
    const FieldInfo* info = component.Type()->FindField(field, owner);
    return info ? std::optional(info->write(owner)) : std::nullopt;
}

// A list or map field gives nothing, just as a missing field does; a caller that must tell them
// apart needs FieldValue.
std::optional<std::string> FieldText(const Component& component, std::string_view field) {
    auto value = FieldValue(component, field);
    return value && value->IsScalar() ? std::optional(value->Scalar()) : std::nullopt;
}

// The tests cut a breach at its first colon to get the file, so the file name has to come first.
std::string At(const ObjectFile& file, const SceneObject& object, const std::string& what) {
    return file.file.Name() + ": " + object.Path() + ": " + what;
}

} // namespace Quarrow::PackCheck
