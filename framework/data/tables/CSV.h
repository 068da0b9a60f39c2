#pragma once

#include "framework/core/tools/OrderedDictionary.h"
#include "framework/data/tables/CsvParser.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrlimGame {

class TextResource;

/// One parsed table: its column names, its optional comment and type rows, and its data rows keyed by their first
/// cell. Faults of the text are logged, never raised; a table that can't be read has no rows.
class CSV {
public:
    /// Column name to cell text, in header order.
    using Row = OrderedDictionary<std::string, std::string>;
    using RowRef = std::shared_ptr<const Row>;

    /// The characters that make a written cell need quotes.
    static constexpr std::array<char, 5> quotedChars{',', ';', '\n', '\r', '"'};

    explicit CSV(const TextResource& resource);
    CSV(std::string assetName, std::string text);
    CSV(std::string assetName, const std::vector<std::uint8_t>& bytes);
    /// A table without text and without rows, for a resource that is missing; logs nothing.
    static CSV Empty(std::string assetName);

    static CsvParser::Rows ParseCSV(std::string_view text) { return CsvParser::Parse(text); }
    /// The value as a written cell: quoted, with its quotes doubled, when it holds one of `quotedChars`.
    static std::string ToCSVString(std::string_view value);
    static bool HasIllegalSymbol(std::string_view value);
    static std::vector<std::string> CheckRemoveBlank(const std::vector<std::string>& cells);

    /// The row of that id, or null.
    RowRef GetLineText(std::string_view id) const;
    RowRef GetLineText(int id) const { return GetLineText(std::to_string(id)); }
    /// "" when the row or the column is missing.
    std::string GetValueByLineAndRow(std::string_view line, std::string_view column) const;
    std::string GetValueByLineAndRow(int line, std::string_view column) const {
        return GetValueByLineAndRow(std::to_string(line), column);
    }
    /// The data row at that place in file order; raises std::out_of_range outside 0 to Count() - 1.
    const RowRef& GetDataByLine(int index) const { return _csvLineDatas.at(static_cast<size_t>(index)); }
    /// The first row in file order whose cell of every named column equals the value at the same place; null when
    /// none does, or when the lists differ in length.
    RowRef GetDataByNameAndValue(const std::string& name, const std::string& value) const;
    RowRef GetDataByNameAndValue(const std::vector<std::string>& names, const std::vector<std::string>& values) const;

    const OrderedDictionary<std::string, RowRef>& Datas() const { return _csvDatas; }
    const std::vector<RowRef>& LineDatas() const { return _csvLineDatas; }
    const OrderedDictionary<std::string, std::string>& HeaderTypeData() const { return _headerTypeDatas; }
    const std::vector<std::string>& Headers() const { return _headers; }
    const std::optional<std::vector<std::string>>& Comments() const { return _comments; }
    const std::optional<std::vector<std::string>>& HeaderTypes() const { return _headerTypes; }
    const std::string& Content() const { return content; }
    const std::string& AssetName() const { return assetName; }
    int Count() const { return static_cast<int>(_csvLineDatas.size()); }

private:
    CSV() = default;
    void Init();

    std::string content;
    std::string assetName;
    OrderedDictionary<std::string, RowRef> _csvDatas;
    std::vector<RowRef> _csvLineDatas;
    OrderedDictionary<std::string, std::string> _headerTypeDatas;
    std::vector<std::string> _headers;
    std::optional<std::vector<std::string>> _comments;
    std::optional<std::vector<std::string>> _headerTypes;
};

} // namespace OrlimGame
