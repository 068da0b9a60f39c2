#include "services/account/LoginMemory.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStore.h"
#include "services/account/AccountSystemSaveSystem.h"

namespace FennicGameService::UserLogin {
namespace {

Engine::ProtectedStore* Store() {
    auto* app = Engine::Application::Current();
    auto* store = app ? app->FindService<Engine::ProtectedStore>() : nullptr;
    if (!store) {
        Engine::Log::Error("there is no protected store for the remembered password");
    }
    return store;
}

/// A password kept in the clear by an older build moves into the protected store and leaves the preferences.
void MovePlainPassword(Engine::ProtectedStore& store, const std::string& key) {
    auto* app = Engine::Application::Current();
    auto* preferences = app ? app->FindService<Engine::Preferences>() : nullptr;
    if (!preferences || !preferences->HasKey(key)) {
        return;
    }
    std::string plain = preferences->GetString(key, "");
    if (!plain.empty() && store.GetString(key, "").empty()) {
        store.SetString(key, plain);
    }
    preferences->DeleteKey(key);
    (void)preferences->Save();
}

} // namespace

std::string LoginMemory::Account() {
    return AccountSystemSaveSystem::GetString(AccountKey, "");
}

void LoginMemory::SetAccount(std::string_view account) {
    AccountSystemSaveSystem::SetString(AccountKey, account);
    AccountSystemSaveSystem::Save();
}

std::string LoginMemory::StoredPasswordKey() {
    return AccountSystemSaveSystem::SaveFile()->ExchangeKey(PasswordKey);
}

std::string LoginMemory::Password() {
    Engine::ProtectedStore* store = Store();
    if (!store) {
        return {};
    }
    const std::string key = StoredPasswordKey();
    MovePlainPassword(*store, key);
    return store->GetString(key, "");
}

void LoginMemory::SetPassword(std::string_view password) {
    Engine::ProtectedStore* store = Store();
    if (!store) {
        return;
    }
    const std::string key = StoredPasswordKey();
    MovePlainPassword(*store, key);
    if (password.empty()) {
        store->DeleteKey(key);
    } else {
        store->SetString(key, password);
    }
}

} // namespace FennicGameService::UserLogin
