/*
 * Splits a cell text into values that a subclass reads by index, and joins the values it writes
 * back into text. Init must set the values before OnRead, which fetches them through GetString.
 * Writing goes the other way: GetTableStringData opens a list, OnWrite fills it through WriteData,
 * and the list is joined.
 */
#include "framework/data/tables/BaseKeyData.h"

namespace OrlimGame {

void BaseKeyData::Init(std::string text, ConfigUtil::ParserType parserType) {
    _text = std::move(text);
    _parserType = parserType;
    _values = ConfigUtil::ParserValueList(_text, parserType);
    OnRead();
}

bool BaseKeyData::HasData(int index) const {
    return _values && index >= 0 && static_cast<size_t>(index) < _values->size();
}

std::string BaseKeyData::GetString(int index) const {
    return HasData(index) ? (*_values)[static_cast<size_t>(index)] : "";
}

void BaseKeyData::WriteData(std::string_view value) const {
    if (_tempStrings) {
        _tempStrings->emplace_back(value);
    }
}

void BaseKeyData::WriteData(float value) const {
    WriteData(std::string_view(Engine::Detail::FormatNumber(value)));
}

void BaseKeyData::WriteData(int value) const {
    WriteData(std::string_view(std::to_string(value)));
}

void BaseKeyData::WriteData(const BaseKeyData& value) const {
    // The nested record collects into its own _tempStrings, so this record's list is not
    // disturbed.
    WriteData(std::string_view(value.GetTableStringData(ConfigUtil::ParserType::normal, true)));
}

std::string BaseKeyData::GetTableStringData(ConfigUtil::ParserType parserType, bool nesting) const {
    _tempStrings.emplace();
    OnWrite();
    std::vector<std::string> written = std::move(*_tempStrings);
    _tempStrings->clear();
    if (written.empty()) {
        // The text goes back exactly as read, whatever parserType and nesting ask for.
        return _text;
    }
    return ConfigUtil::ValueListToText(written, parserType, nesting).value_or("");
}

} // namespace OrlimGame
