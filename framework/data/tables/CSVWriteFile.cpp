/*
 * Rebuilds CSV text from a parsed table and an editable copy of its rows keyed by id. Edits go
 * only to the copy; the result takes its row and column order from the untouched table and its
 * cell text from the copy. Cells are quoted one by one before commas join them, so a comma inside
 * a cell never splits it.
 */
#include "framework/data/tables/CSVWriteFile.h"

namespace OrlimGame {
namespace {

std::string WrittenLine(std::vector<std::string> cells) {
    for (std::string& cell : cells) {
        cell = CSV::ToCSVString(cell);
    }
    return CSVWriteFile::ToCSVLine(cells);
}

/// A marked row: the comment or type cells with the mark before the first one.
std::vector<std::string> Marked(std::vector<std::string> cells, char mark) {
    // A row without cells gets an empty one, so that the mark has a place to stand and is written
    // alone.
    if (cells.empty()) {
        cells.emplace_back();
    }
    // The cells "id" and "name" with the mark '#' become the line #id,name.
    cells.front().insert(cells.front().begin(), mark);
    return cells;
}

} // namespace

CSVWriteFile::CSVWriteFile(const CSV& csv) : _csv(csv) {
    for (const auto& [id, row] : csv.Datas()) {
        // The table's rows are shared and const, so their cells are copied here to be editable.
        _csvDatas[id] = *row;
    }
}

void CSVWriteFile::ChangeCellValue(const std::string& id, const std::string& column, std::string value) {
    auto row = _csvDatas.find(id);
    if (row == _csvDatas.end()) {
        return;
    }
    if (auto cell = row->second.find(column); cell != row->second.end()) {
        cell->second = std::move(value);
    }
}

std::string CSVWriteFile::GetResultString() const {
    const std::vector<std::string>& headers = _csv.Headers();
    std::vector<std::string> lines{WrittenLine(headers)};
    if (_csv.Comments()) {
        lines.push_back(WrittenLine(Marked(*_csv.Comments(), '#')));
    }
    if (_csv.HeaderTypes()) {
        lines.push_back(WrittenLine(Marked(*_csv.HeaderTypes(), '!')));
    }
    for (const CSV::RowRef& row : _csv.LineDatas()) {
        auto idCell = headers.empty() ? row->end() : row->find(headers.front());
        // The id is read from the row as parsed, not from the copy, so a row whose id cell was
        // edited is still found under its old key and is written with the new id.
        std::string id = idCell == row->end() ? "" : idCell->second;
        std::vector<std::string> cells;
        for (const std::string& column : headers) {
            // A cell the copy lacks is written empty, which keeps the later columns in place.
            cells.push_back(GetCsvCellValue(_csvDatas, id, column).value_or(""));
        }
        lines.push_back(WrittenLine(std::move(cells)));
    }
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i > 0 ? "\n" : "") + lines[i];
    }
    return text;
}

std::string CSVWriteFile::ToCSVLine(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        line += (i > 0 ? "," : "") + cells[i];
    }
    return line;
}

std::optional<std::string> CSVWriteFile::GetCsvCellValue(const Rows& rows, const std::string& id,
                                                         const std::string& column) {
    auto row = rows.find(id);
    if (row == rows.end()) {
        return std::nullopt;
    }
    auto cell = row->second.find(column);
    return cell == row->second.end() ? std::nullopt : std::optional(cell->second);
}

} // namespace OrlimGame
