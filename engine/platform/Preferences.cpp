/*
 * Holds typed settings in memory and carries them to and from one JSON file. The constructor loads
 * the file; getters and setters then work on entries alone, and Save writes them back through
 * ReplaceFile when dirty is set. Loading is all or nothing: one unusable value makes the whole
 * file count as damaged, and it is moved aside. If that move fails, damagedInPlace makes Save try
 * it again before it writes anything.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// The contents of a file, or why it has none.
struct Reading {
    // True only when the file does not exist. error is filled in then too, so this has to be
    // checked first.
    bool missing = false;
    std::string contents;
    std::string error;
};

// Reads to the end of the file in pieces. If a read fails midway, contents holds the part read so
// far and error is set, so contents counts only when error is empty.
Reading ReadWhole(const std::filesystem::path& path) {
    Reading reading;
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor == -1) {
        reading.missing = errno == ENOENT;
        reading.error = std::generic_category().message(errno);
        return reading;
    }
    char buffer[16384];
    for (;;) {
        ::ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            reading.contents.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            reading.error = std::generic_category().message(errno);
            break;
        }
    }
    ::close(descriptor);
    return reading;
}

// The float's shortest decimal form, so that 0.1f is written as 0.1 and reads back as the same float.
double ToJsonNumber(float value) {
    std::string text = fmt::format("{}", value);
    double number = 0.0;
    // Widened directly, 0.1f would be written as 0.10000000149011612. Parsing its short text gives
    // the double 0.1 instead; if the text is not parsed to its end, the widened value is used.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : static_cast<double>(value);
}

// Expects a JSON integer. Values outside int give nothing: 3000000000 is above 2147483647, so it
// is refused rather than wrapped.
std::optional<int> ToInt(const Json& json) {
    // The parser keeps non-negative integers as unsigned. They are compared as such, because
    // 18446744073709551615 read as a signed 64-bit number would turn into -1.
    if (json.is_number_unsigned()) {
        auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    auto number = json.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// dump throws on a string that is not valid UTF-8, so a trial dump serves as the check.
bool IsText(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

std::string DateStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    ::localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so January is written as 01. The fixed widths
    // make the names sort by time.
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

} // namespace

Preferences::Preferences(const std::filesystem::path& folder, FileSteps steps)
    : file(folder / FileName), steps(std::move(steps)) {
    // Runs after the members are set, since loading may need steps to move a damaged file.
    Load();
}

void Preferences::Load() {
    Reading reading = ReadWhole(file);
    if (reading.missing) {
        return;
    }
    // A file that exists but can't be read is treated like a damaged one.
    std::string damage = reading.error.empty() ? std::string() : "it cannot be read: " + reading.error;
    // Filled apart from entries, so that a bad value found late leaves no half-loaded settings
    // behind.
    std::vector<std::pair<std::string, Value>> loaded;
    if (damage.empty()) {
        // The false turns exceptions off: broken text comes back as a discarded value.
        Json json = Json::parse(reading.contents, nullptr, false);
        if (json.is_discarded()) {
            damage = "it is not JSON";
        } else if (!json.is_object()) {
            damage = "it is not a JSON object";
        }
        // Testing damage first stops the loop at the first bad value, and keeps it from asking for
        // keys when the JSON is not an object.
        for (auto item = json.begin(); damage.empty() && item != json.end(); ++item) {
            const Json& value = item.value();
            std::optional<Value> typed;
            if (value.is_boolean()) {
                typed = value.get<bool>();
            } else if (value.is_number_integer()) {
                // An integer outside the range of int leaves typed empty, and so counts as damage.
                if (auto number = ToInt(value)) {
                    typed = *number;
                }
            } else if (value.is_number_float()) {
                auto number = value.get<double>();
                // Checked before the cast, because converting a double beyond the range of float
                // is undefined; 1e39 is refused here.
                if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max()) {
                    typed = static_cast<float>(number);
                }
            } else if (value.is_string()) {
                typed = value.get<std::string>();
            }
            if (typed) {
                loaded.emplace_back(item.key(), std::move(*typed));
            } else {
                damage = fmt::format("the value of \"{}\" is not a bool, an int, a float or a string", item.key());
            }
        }
    }
    if (damage.empty()) {
        entries = std::move(loaded);
        return;
    }
    Log::Error("the preferences file {} is damaged ({}); the preferences start empty", file.string(), damage);
    if (FileResult moved = MoveDamagedAside(); !moved) {
        Log::Error("{}; it is left in place and will not be written over", moved.Reason());
        damagedInPlace = true;
    }
}

FileResult Preferences::MoveDamagedAside() {
    std::string stem = fmt::format("{}.damaged-{}", file.filename().string(), DateStamp());
    for (int attempt = 1; attempt <= 100; ++attempt) {
        // The first try uses the plain stem, and the later ones add "-2" up to "-100" when names
        // made within the same second are taken.
        std::filesystem::path aside = file.parent_path() / (attempt == 1 ? stem : fmt::format("{}-{}", stem, attempt));
        std::error_code error;
        // A rename would replace an existing file, so the name must be free. symlink_status looks
        // at a link itself, so a dangling link counts as taken, and so does a name whose status
        // can't be read.
        if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found) {
            continue;
        }
        if (steps.rename(file, aside) == -1) {
            return FileResult::Failure(fmt::format("cannot move the damaged preferences file {} aside: {}",
                                                   file.string(), std::generic_category().message(errno)));
        }
        Log::Error("the damaged preferences file is kept as {}", aside.string());
        return FileResult::Success();
    }
    return FileResult::Failure(
        fmt::format("cannot move the damaged preferences file {} aside: no free name beside it", file.string()));
}

FileResult Preferences::Save() {
    if (!dirty) {
        return FileResult::Success();
    }
    FileResult result = FileResult::Success();
    if (damagedInPlace) {
        result = MoveDamagedAside();
        // While the move keeps failing, the flag stays set, nothing is written and dirty remains
        // for the next Save.
        damagedInPlace = !result;
    }
    if (result) {
        // Starts as an object because a default Json is null: with no entries it would be written
        // as "null", which Load takes for damage.
        Json json = Json::object();
        for (auto& entry : entries) {
            std::visit(
                [&](auto& held) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(held)>, float>) {
                        // The number stays a double, so 1.0f is written as 1.0 and loads as a
                        // float again, not as an int.
                        json[entry.first] = ToJsonNumber(held);
                    } else {
                        json[entry.first] = held;
                    }
                },
                entry.second);
        }
        // dump can't fail on the text here, as Set and the JSON parser both refuse strings that
        // are not valid UTF-8.
        result = ReplaceFile(file, json.dump(4) + "\n", steps);
    }
    if (!result) {
        Log::Error("the preferences are not saved: {}", result.Reason());
        return result;
    }
    dirty = false;
    return result;
}

// All four setters end here. The check comes before any change, since a bad string let in would
// make every later Save throw.
void Preferences::Set(std::string_view key, Value value) {
    if (!IsText(key) || (std::holds_alternative<std::string>(value) && !IsText(std::get<std::string>(value)))) {
        Log::Error("a preference whose key or text is not valid UTF-8 is not stored");
        return;
    }
    auto found = std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.first == key; });
    if (found == entries.end()) {
        entries.emplace_back(std::string(key), std::move(value));
        dirty = true;
    } else if (found->second != value) {
        found->second = std::move(value);
        dirty = true;
    }
}

// The pointer leads into entries, so it holds only until an entry is added or removed.
const Preferences::Value* Preferences::Find(std::string_view key) const {
    auto found = std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.first == key; });
    return found == entries.end() ? nullptr : &found->second;
}

template <typename T>
T Preferences::Get(std::string_view key, T fallback) const {
    const Value* value = Find(key);
    // get_if gives null when the entry holds another type, so a wrong type and a missing key both
    // lead to the fallback.
    const T* held = value != nullptr ? std::get_if<T>(value) : nullptr;
    return held != nullptr ? *held : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get<int>(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key, std::string(fallback));
}

bool Preferences::GetBool(std::string_view key, bool fallback) const {
    return Get<bool>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN: they would be written as null, and the next load would
    // take the whole file for damaged.
    if (!std::isfinite(value)) {
        Log::Error("the preference \"{}\" is not stored: {} is not a finite number", key, value);
        return;
    }
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::SetBool(std::string_view key, bool value) {
    Set(key, value);
}

// True whatever the type, so a getter for another type may still return its fallback.
bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    // The |= keeps an earlier unsaved change marked when this key is not found.
    dirty |= std::erase_if(entries, [&](auto& entry) { return entry.first == key; }) > 0;
}

void Preferences::DeleteAll() {
    // Has to come before the clear, which would make the list look empty already.
    dirty |= !entries.empty();
    entries.clear();
}

} // namespace Engine
