#pragma once

#include "engine/platform/FileReplace.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// The player's settings: typed values by key, kept in one JSON file in the data folder and written when asked.
class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    /// Loads the file in folder. A missing file gives an empty store. A damaged one (not JSON, not an object, a value
    /// of an unknown type) is logged and moved aside to a dated name beside it, and the store starts empty; should that
    /// move fail, Save refuses to write over the damaged file.
    explicit Preferences(const std::filesystem::path& folder, FileSteps steps = FileSteps::System());

    /// A getter returns fallback when the key is missing or holds a value of another type: an int is never read as a
    /// float or a bool, nor the other way round.
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;

    /// A setter replaces the key's value, whatever its type, in the key's place. A key or text that is not UTF-8, or a
    /// float that is not finite, cannot be written as JSON: it is logged and nothing changes.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file, whole, when anything changed since it was loaded or last saved, and does nothing otherwise. A
    /// failure is logged and returned, and the changes stay to be saved again.
    FileResult Save();

    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<int, float, std::string, bool>;

    void Load();
    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    template <typename T>
    T Get(std::string_view key, T fallback) const;
    /// Keeps the damaged file under a new name, so that saving cannot destroy what the player had.
    FileResult MoveDamagedAside();

    std::filesystem::path file;
    FileSteps steps;
    std::vector<std::pair<std::string, Value>> entries;
    bool dirty = false;
    bool damagedInPlace = false;
};

} // namespace Engine
