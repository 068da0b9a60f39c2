#pragma once

#include "framework/data/tables/CSV.h"

#include <functional>
#include <string>
#include <string_view>

namespace OrlimGame {

/// The loading half of a configuration table: where its CSV resource is and the hooks that run around each parse.
/// A table named at construction reads its file on first use, since the subclass's hooks can't run from the base's
/// constructor.
class BaseConfig {
public:
    BaseConfig() = default;
    explicit BaseConfig(std::string fileName) : _fileName(std::move(fileName)), pendingRead(true) {}
    virtual ~BaseConfig() = default;
    BaseConfig(const BaseConfig&) = delete;
    BaseConfig& operator=(const BaseConfig&) = delete;

    virtual const std::string& FileName() const { return _fileName; }

    /// Forgets the records and reads them from the resource at that path.
    void LoadFile(std::string fileName);
    void Reload(std::string fileName) { LoadFile(std::move(fileName)); }
    void Reload();
    /// Forgets the records and reads them from a table already parsed.
    void LoadCSV(const CSV& csv);
    /// Reads the table's records without forgetting first, so a list handed out earlier stays as it was.
    void SetCSV(const CSV& csv);
    /// False for a table without a file; the names are compared exactly.
    bool IsSameFile(std::string_view fileName) const;
    /// For a watcher of the resource files: reloads when the changed path contains the table's file name.
    void OnCSVFileReload(std::string_view filePath);

protected:
    virtual void OnParserBeginHandle() {}
    virtual void OnParserHandle(const CSV& csv) = 0;
    virtual void OnParserResetHandle() {}
    virtual void OnParserEndHandle() {}

    /// Hands the table at the resource path to `handle`; a missing resource is logged and read as an empty table.
    static void ReadCSV(const std::string& name, const std::function<void(const CSV&)>& handle);
    void ReadCfgFinish(const CSV& csv);
    /// Reads the file named at construction if nothing was read since; lookups call it first.
    void EnsureRead();

private:
    std::string _fileName;
    bool pendingRead = false;
};

} // namespace OrlimGame
