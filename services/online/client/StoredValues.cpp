#include "services/online/client/StoredValues.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStore.h"

namespace FennicGameService {
namespace {

Engine::Application& Running() {
    Engine::Application* app = Engine::Application::Current();
    if (!app) {
        throw std::logic_error("the client's stored values were used while no application runs");
    }
    return *app;
}

/// A token stored in the clear by an older build moves into the protected store and leaves the preferences.
void MovePlainToken(Engine::Preferences& preferences, Engine::ProtectedStore& store) {
    if (!preferences.HasKey(StoredValues::TokenKey)) {
        return;
    }
    std::string plain = preferences.GetString(StoredValues::TokenKey, "");
    if (!store.HasKey(StoredValues::TokenKey)) {
        store.SetString(StoredValues::TokenKey, plain);
    }
    preferences.DeleteKey(StoredValues::TokenKey);
    (void)preferences.Save();
}

} // namespace

std::string StoredValues::Token() {
    Engine::Application& app = Running();
    auto* store = app.FindService<Engine::ProtectedStore>();
    if (!store) {
        Engine::Log::Error("there is no protected store for the login token");
        return {};
    }
    if (auto* preferences = app.FindService<Engine::Preferences>()) {
        MovePlainToken(*preferences, *store);
    }
    return store->GetString(TokenKey, "");
}

void StoredValues::SetToken(std::string_view value) {
    Engine::Application& app = Running();
    auto* store = app.FindService<Engine::ProtectedStore>();
    if (!store) {
        Engine::Log::Error("there is no protected store for the login token");
        return;
    }
    if (auto* preferences = app.FindService<Engine::Preferences>()) {
        MovePlainToken(*preferences, *store);
    }
    store->SetString(TokenKey, value);
}

std::string StoredValues::ClientTag() {
    auto* preferences = Running().FindService<Engine::Preferences>();
    return preferences ? preferences->GetString(ClientTagKey, "") : std::string();
}

void StoredValues::SetClientTag(std::string_view value) {
    auto* preferences = Running().FindService<Engine::Preferences>();
    if (!preferences) {
        Engine::Log::Error("there are no preferences for the client tag");
        return;
    }
    preferences->SetString(ClientTagKey, value);
    (void)preferences->Save();
}

} // namespace FennicGameService
