/*
 * Parses CSV text into rows that can be found by their first cell or scanned in file order. Init
 * strips a byte order mark, takes the first row as headers and sorts the rest into comments, types
 * and data. Each data row object is shared between the id map and the ordered list. Lookups only
 * read these, and a failed one gives null or an empty string.
 */
#include "framework/data/tables/CSV.h"

#include "engine/core/Log.h"
#include "framework/data/tables/TextResource.h"

#include <algorithm>

namespace OrlimGame {

CSV::CSV(const TextResource& resource) : CSV(resource.Path(), resource.Text()) {}

CSV::CSV(std::string assetName, std::string text) : content(std::move(text)), assetName(std::move(assetName)) {
    Init();
}

CSV::CSV(std::string assetName, const std::vector<std::uint8_t>& bytes)
    : CSV(std::move(assetName), std::string(bytes.begin(), bytes.end())) {}

CSV CSV::Empty(std::string assetName) {
    CSV table;
    table.assetName = std::move(assetName);
    return table;
}

bool CSV::HasIllegalSymbol(std::string_view value) {
    return std::ranges::any_of(quotedChars, [&](char ch) { return value.find(ch) != std::string_view::npos; });
}

std::string CSV::ToCSVString(std::string_view value) {
    if (!HasIllegalSymbol(value)) {
        return std::string(value);
    }
    std::string quoted = "\"";
    for (char ch : value) {
        quoted += ch;
        // Inner quotes are doubled: when quoting applies, a"b becomes "a""b".
        if (ch == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::vector<std::string> CSV::CheckRemoveBlank(const std::vector<std::string>& cells) {
    std::vector<std::string> kept;
    // Only zero-length cells are dropped; a cell holding a space stays.
    std::ranges::copy_if(cells, std::back_inserter(kept), [](const std::string& cell) { return !cell.empty(); });
    return kept;
}

void CSV::Init() {
    if (content.size() < 3) {
        Engine::Log::Error("【CSV信息】表结构错误:{}", assetName);
        return;
    }
    std::string_view text = content;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
        Engine::Log::Info("【CSV信息】文件{}含有BOM文件头，已自动去除！", assetName);
    }
    CsvParser::Rows rows = CsvParser::Parse(text);
    // A text that was only a byte order mark has no header row at all: it counts as an empty one.
    _headers = rows.empty() ? std::vector<std::string>() : CheckRemoveBlank(rows.front());
    if (_headers.size() < 2) {
        // The names that were found stay, but no row is read.
        Engine::Log::Error("【CSV错误】{}不是正确的csv文件！CSV文件必须包含至少两列！", assetName);
        return;
    }
    std::optional<std::vector<std::string>> typeCells;
    for (size_t i = 1; i < rows.size(); ++i) {
        std::vector<std::string>& cells = rows[i];
        // The first cell is the row's id, so a row without one is skipped.
        if (cells.empty() || cells.front().empty()) {
            continue;
        }
        // The first such row becomes the comments, without its mark; later ones are skipped and
        // never become data.
        if (cells.front().starts_with('#')) {
            cells.front().erase(0, 1);
            if (!_comments) {
                _comments = CheckRemoveBlank(cells);
            }
            continue;
        }
        // Held until all rows are read, so the type row may stand anywhere below the header. A row
        // of !int,string gives the types int and string.
        if (cells.front().starts_with('!')) {
            cells.front().erase(0, 1);
            if (!typeCells) {
                typeCells = CheckRemoveBlank(cells);
            }
            continue;
        }
        auto row = std::make_shared<Row>();
        for (size_t j = 0; j < _headers.size(); ++j) {
            // A header starting with '#' leaves its column out of the row. A short row is filled
            // up: with headers id, name, price and cells 7, Axe, the price is "".
            if (!_headers[j].starts_with('#')) {
                (*row)[_headers[j]] = j < cells.size() ? cells[j] : std::string();
            }
        }
        const std::string& id = cells.front();
        if (_csvDatas.contains(id)) {
            Engine::Log::Error("{}表里有数据重复，重复值为{}，请检查.", assetName, id);
        }
        // With two rows of id 7, GetLineText returns the later one, while the list keeps both and
        // a column search for that id finds the earlier. The map must get its copy of the pointer
        // before the list takes the original by move.
        _csvDatas.insert_or_assign(id, row);
        _csvLineDatas.push_back(std::move(row));
    }
    if (typeCells) {
        _headerTypes.emplace();
        for (size_t j = 0; j < _headers.size(); ++j) {
            // Columns past the end of the type row count as string: int, string under id, name,
            // price makes price a string.
            std::string type = j < typeCells->size() && !(*typeCells)[j].empty() ? (*typeCells)[j] : "string";
            _headerTypes->push_back(type);
            // For a repeated header the map keeps the first type, while _headerTypes still gets
            // one entry per header, so its indexes match _headers.
            if (_headerTypeDatas.contains(_headers[j])) {
                Engine::Log::Error("文件{}有key重复:{}", assetName, _headers[j]);
            } else {
                _headerTypeDatas[_headers[j]] = std::move(type);
            }
        }
    }
}

CSV::RowRef CSV::GetLineText(std::string_view id) const {
    auto found = _csvDatas.find(std::string(id));
    return found == _csvDatas.end() ? nullptr : found->second;
}

std::string CSV::GetValueByLineAndRow(std::string_view line, std::string_view column) const {
    RowRef row = GetLineText(line);
    // An unknown line, an unknown column and an empty cell all give "", so a caller can't tell
    // them apart here.
    if (!row) {
        return "";
    }
    auto cell = row->find(std::string(column));
    return cell == row->end() ? "" : cell->second;
}

CSV::RowRef CSV::GetDataByNameAndValue(const std::string& name, const std::string& value) const {
    return GetDataByNameAndValue(std::vector<std::string>{name}, std::vector<std::string>{value});
}

CSV::RowRef CSV::GetDataByNameAndValue(const std::vector<std::string>& names,
                                       const std::vector<std::string>& values) const {
    if (names.size() != values.size()) {
        return nullptr;
    }
    // Rows are tried in file order and the first match wins. Two empty lists match the first row,
    // and a column the row lacks fails even against an empty value.
    for (const RowRef& row : _csvLineDatas) {
        bool matches = true;
        for (size_t i = 0; i < names.size() && matches; ++i) {
            auto cell = row->find(names[i]);
            matches = cell != row->end() && cell->second == values[i];
        }
        if (matches) {
            return row;
        }
    }
    return nullptr;
}

} // namespace OrlimGame
