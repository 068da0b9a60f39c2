#include "framework/data/tables/RecordRow.h"

#include "framework/core/tools/JsonUtil.h"

namespace OrlimGame::RecordRow {
namespace {

std::string ScalarText(const Engine::Node& node) {
    if (node.GetHint() == Engine::Node::Hint::Bool) {
        return node.Scalar() == "true" ? "True" : "False";
    }
    return node.Scalar();
}

} // namespace

std::optional<std::string> CellText(const Engine::Node& field) {
    if (field.IsScalar()) {
        return ScalarText(field);
    }
    if (!field.IsList()) {
        return std::nullopt;
    }
    std::string text;
    bool first = true;
    for (const Engine::Node& item : field.Items()) {
        if (!first) {
            text += ';';
        }
        first = false;
        text += item.IsScalar() ? ScalarText(item) : item.IsNull() ? std::string() : JsonUtil::ToJson(item);
    }
    return text;
}

CSV::Row ToRow(const RecordHandle& record) {
    CSV::Row row;
    if (!record || !record.type) {
        return row;
    }
    record.type->ForEachField(record.value.get(), [&](const Engine::FieldInfo& field, void* owner) {
        if (auto text = CellText(field.write(owner))) {
            row[field.name] = std::move(*text);
        }
    });
    return row;
}

std::optional<std::string> FieldText(const RecordHandle& record, std::string_view name) {
    if (!record || !record.type) {
        return std::nullopt;
    }
    void* owner = record.value.get();
    const Engine::FieldInfo* field = record.type->FindField(name, owner);
    if (!field) {
        return std::nullopt;
    }
    return CellText(field->write(owner)).value_or("");
}

std::string TypeLabel(const RecordHandle& record) {
    if (record.type && !record.type->name.empty()) {
        return record.type->name;
    }
    return record.typeName;
}

} // namespace OrlimGame::RecordRow
