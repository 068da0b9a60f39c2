#include "services/compliance/store/KeyValueStore.h"

#include "engine/core/Application.h"
#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace OrlimGame::KeyValueStore::Detail {
namespace {

/// The current files of the families, one slot each, for the life of the application.
struct CurrentFiles {
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots;
};

Engine::Application& Running() {
    Engine::Application* app = Engine::Application::Current();
    if (!app) {
        throw std::logic_error("a key-value store was used while no application runs");
    }
    return *app;
}

Engine::Preferences& Stored() {
    return Running().Service<Engine::Preferences>();
}

} // namespace

std::string JoinKey(std::string_view prefix, std::string_view account, std::string_view key) {
    std::string joined(prefix);
    if (!account.empty()) {
        joined.append(account).append("_");
    }
    return joined.append(key);
}

void SetPreference(const std::string& key, std::string_view value) {
    Stored().SetString(key, value);
}

void SetPreference(const std::string& key, float value) {
    Stored().SetFloat(key, value);
}

void SetPreference(const std::string& key, int value) {
    Stored().SetInt(key, value);
}

std::string GetPreference(const std::string& key, std::string_view fallback) {
    return Stored().GetString(key, fallback);
}

float GetPreference(const std::string& key, float fallback) {
    return Stored().GetFloat(key, fallback);
}

int GetPreference(const std::string& key, int fallback) {
    return Stored().GetInt(key, fallback);
}

void SavePreferences() {
    // A failure is logged by the preferences, which keep the values to write them again later.
    (void)Stored().Save();
}

std::string NumberText(float value) {
    return Engine::Detail::FormatNumber(value);
}

std::string NumberText(int value) {
    return std::to_string(value);
}

float ParseFloat(const std::string& text) {
    double value = 0;
    return Engine::Detail::ParseDouble(text, value) ? static_cast<float>(value) : 0.0f;
}

int ParseInt(const std::string& text) {
    long long value = 0;
    if (!Engine::Detail::ParseInteger(text, value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(value);
}

std::shared_ptr<void>& CurrentFileSlot(const std::type_info& family) {
    Engine::Application& app = Running();
    CurrentFiles* files = app.FindService<CurrentFiles>();
    if (!files) {
        files = &app.AddService(std::make_shared<CurrentFiles>());
    }
    return files->slots[std::type_index(family)];
}

} // namespace OrlimGame::KeyValueStore::Detail
