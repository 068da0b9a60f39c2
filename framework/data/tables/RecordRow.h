#pragma once

#include "engine/core/Node.h"
#include "framework/data/tables/CSV.h"
#include "framework/data/tables/ObjectEditorItem.h"

#include <optional>
#include <string>

/// Writes a described record back as the cells of one table row.
namespace OrlimGame::RecordRow {

/// The cell text of one written field: a list joined by ";" ("" when empty), a number or text as it is, a truth
/// value as True or False, an enumeration as its number, key data as its cell text. Nothing for the kinds a cell
/// can't hold (nested records, references, absent values).
std::optional<std::string> CellText(const Engine::Node& field);
/// One cell per field of the record's type, base fields first, in their described order.
CSV::Row ToRow(const RecordHandle& record);
/// The cell text of the named field; nothing when the type has no such field.
std::optional<std::string> FieldText(const RecordHandle& record, std::string_view field);
/// The type's registered name, else its C++ name.
std::string TypeLabel(const RecordHandle& record);

} // namespace OrlimGame::RecordRow
