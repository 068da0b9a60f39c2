/*
 * Answers an editor item's questions about its table and tracks whether its value changed. The
 * item holds its table weakly, so each method that needs the table locks it first, which keeps it
 * alive for the call, and gives an empty result when it is gone. The change flag is set by
 * OnValueChanged and cleared by EndChangeCheck or by a new state.
 */
#include "framework/data/tables/ConfigEditorItem.h"

#include "engine/core/Log.h"
#include "framework/data/tables/RecordRow.h"

#include <regex>

namespace OrlimGame {
namespace {

std::string RemoveAll(std::string text, std::string_view part) {
    // The part must not be empty, since an empty one is found at every position and the loop would
    // never end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

} // namespace

std::optional<std::string> ConfigEditorItem::FileName() const {
    auto config = CsvConfig.lock();
    if (!config) {
        Engine::Log::Error("CsvConfig 文件不存在: {}", displayName);
        return std::nullopt;
    }
    return config->FileName();
}

std::optional<std::string> ConfigEditorItem::ConfigName() const {
    auto name = FileName();
    return name ? std::optional(RemoveAll(*name, "Config/")) : std::nullopt;
}

std::optional<std::string> ConfigEditorItem::IdName() const {
    auto config = CsvConfig.lock();
    return config ? std::optional(config->IdName()) : std::nullopt;
}

// The table is passed in rather than taken from CsvConfig, so items that were only listed, without
// a link to their table, can still give their id.
std::string ConfigEditorItem::GetIdValue(IConfig& config) const {
    std::string idName = config.IdName();
    auto text = RecordRow::FieldText(data, idName);
    if (!text) {
        Engine::Log::Error("{} 未找到成员变量：{}", RecordRow::TypeLabel(data), idName);
        return "";
    }
    return *text;
}

std::string ConfigEditorItem::IdValue() const {
    auto config = CsvConfig.lock();
    return config ? GetIdValue(*config) : "";
}

std::string ConfigEditorItem::GetTreePath() const {
    // The match is lazy, so "<b>Sword</b>" gives "Sword"; a greedy one would remove the whole
    // text.
    static const std::regex tag("<(.*?)>");
    return RemoveAll(FileName().value_or(""), "Config") + "/" + std::regex_replace(displayName, tag, "");
}

void ConfigEditorItem::SetModifyState(ConfigEditorItemState state) {
    // Setting the same state again leaves a pending change flag in place.
    if (state != _modifyState) {
        _modifyState = state;
        isValueChanged = false;
    }
}

void ConfigEditorItem::OnValueChanged() {
    // Set before the callback runs, so the callback already sees the change and may clear it.
    isValueChanged = true;
    // A copy, since the callback may replace itself.
    if (auto action = OnValueChangedAction) {
        action(*this);
    }
}

bool ConfigEditorItem::EndChangeCheck() {
    bool changed = isValueChanged;
    isValueChanged = false;
    return changed;
}

CSV::Row ConfigEditorItem::GetTableData() const {
    auto config = CsvConfig.lock();
    return config ? config->GetTableData(data) : CSV::Row();
}

std::shared_ptr<ConfigEditorItem> ConfigEditorItem::Clone() const {
    auto config = CsvConfig.lock();
    if (!config) {
        return nullptr;
    }
    auto clone = config->Clone(*this);
    // Built last because the path uses the display name, which the table sets while cloning.
    clone->treePath = clone->GetTreePath();
    return clone;
}

} // namespace OrlimGame
