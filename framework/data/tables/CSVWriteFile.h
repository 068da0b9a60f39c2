#pragma once

#include "framework/data/tables/CSV.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrlimGame {

/// Writes a parsed table back as CSV text, with the cells the editor changed. The rows are copied, so the table
/// itself stays as it was read.
class CSVWriteFile {
public:
    using Rows = OrderedDictionary<std::string, CSV::Row>;

    explicit CSVWriteFile(const CSV& csv);

    /// Only a cell the table already has changes; an unknown id or column changes nothing.
    void ChangeCellValue(const std::string& id, const std::string& column, std::string value);
    /// The header, the comment and type rows when the table has them, then every data row in file order; a
    /// repeated id is written each time with the cells of its last row. Lines end in LF, the last one without.
    std::string GetResultString() const;
    static std::string ToCSVLine(const std::vector<std::string>& cells);
    static std::optional<std::string> GetCsvCellValue(const Rows& rows, const std::string& id,
                                                      const std::string& column);

private:
    CSV _csv;
    Rows _csvDatas;
};

} // namespace OrlimGame
