#include "engine/platform/Keyring.h"

#include <libsecret/secret.h>

#include <algorithm>

namespace Engine::Detail {
namespace {

// One schema for every value of the game: the key is the only attribute.
const SecretSchema ValueSchema = {
    "org.quarrow.ProtectedValue",
    SECRET_SCHEMA_NONE,
    {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// A call to the keyring that stalls ends after this, so that quitting is never held up for long.
constexpr int CallTimeoutMs = 10000;

struct Attributes {
    explicit Attributes(const std::string& key) : table(g_hash_table_new(g_str_hash, g_str_equal)) {
        g_hash_table_insert(table, const_cast<char*>("key"), const_cast<char*>(key.c_str()));
    }
    ~Attributes() { g_hash_table_unref(table); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    GHashTable* table;
};

std::string TakeMessage(GError* error) {
    std::string message = error && error->message ? error->message : "no reason given";
    if (error) {
        g_error_free(error);
    }
    return message;
}

} // namespace

std::shared_ptr<Keyring> Keyring::Start() {
    auto keyring = std::make_shared<Keyring>();
    keyring->thread = std::thread([self = keyring] { self->Run(); });
    return keyring;
}

void Keyring::Store(std::string key, std::string value) {
    {
        std::lock_guard lock(mutex);
        changes.push_back({std::move(key), std::move(value), false});
    }
    wake.notify_one();
}

void Keyring::Clear(std::string key) {
    {
        std::lock_guard lock(mutex);
        changes.push_back({std::move(key), {}, true});
    }
    wake.notify_one();
}

void Keyring::WaitForLoad(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    answered.wait_for(lock, limit, [this] { return loadDone; });
}

Keyring::Answers Keyring::TakeAnswers() {
    std::lock_guard lock(mutex);
    // The load is reported once; later answers carry only failures.
    return std::exchange(answers, Answers{});
}

bool Keyring::Stop(std::chrono::milliseconds limit) {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    std::unique_lock lock(mutex);
    if (answered.wait_for(lock, limit, [this] { return ended; })) {
        lock.unlock();
        thread.join();
        return true;
    }
    lock.unlock();
    thread.detach();
    return false;
}

void Keyring::Fail(std::string failure) {
    std::lock_guard lock(mutex);
    answers.failures.push_back(std::move(failure));
}

void Keyring::Run() {
    GError* error = nullptr;
    // A service of our own, not the library's shared one, so that it ends with the run.
    SecretService* service =
        secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (service) {
        g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(service), CallTimeoutMs);
        Load(service);
    } else {
        std::lock_guard lock(mutex);
        answers.loaded = true;
        answers.available = false;
        answers.reason = TakeMessage(error);
        loadDone = true;
    }
    answered.notify_all();

    for (;;) {
        Change change;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !changes.empty(); });
            if (changes.empty()) {
                break;
            }
            change = std::move(changes.front());
            changes.pop_front();
        }
        // Without a keyring the values live in the store's memory only.
        if (service) {
            Apply(service, change);
        }
    }
    if (service) {
        g_object_unref(service);
    }
    {
        std::lock_guard lock(mutex);
        ended = true;
    }
    answered.notify_all();
}

void Keyring::Load(void* opaque) {
    auto* service = static_cast<SecretService*>(opaque);
    GError* error = nullptr;
    GHashTable* none = g_hash_table_new(g_str_hash, g_str_equal);
    GList* items = secret_service_search_sync(
        service, &ValueSchema, none,
        static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), nullptr,
        &error);
    g_hash_table_unref(none);

    std::vector<std::pair<std::string, std::string>> found;
    std::vector<guint64> modified;
    std::string failure;
    if (error) {
        failure = "its values could not be read: " + TakeMessage(error);
    }
    for (GList* entry = items; entry; entry = entry->next) {
        auto* item = static_cast<SecretItem*>(entry->data);
        GHashTable* attributes = secret_item_get_attributes(item);
        const char* key = attributes ? static_cast<const char*>(g_hash_table_lookup(attributes, "key")) : nullptr;
        SecretValue* secret = secret_item_get_secret(item);
        const char* text = secret ? secret_value_get_text(secret) : nullptr;
        if (key && text) {
            // The same key in two collections: the later change wins.
            const guint64 when = secret_item_get_modified(item);
            auto same =
                std::find_if(found.begin(), found.end(),
                             [key](const std::pair<std::string, std::string>& pair) { return pair.first == key; });
            if (same == found.end()) {
                found.emplace_back(key, text);
                modified.push_back(when);
            } else if (when > modified[static_cast<size_t>(same - found.begin())]) {
                same->second = text;
                modified[static_cast<size_t>(same - found.begin())] = when;
            }
        }
        if (secret) {
            secret_value_unref(secret);
        }
        if (attributes) {
            g_hash_table_unref(attributes);
        }
    }
    g_list_free_full(items, g_object_unref);

    std::lock_guard lock(mutex);
    answers.loaded = true;
    answers.available = true;
    answers.values = std::move(found);
    if (!failure.empty()) {
        answers.failures.push_back(std::move(failure));
    }
    loadDone = true;
}

void Keyring::Apply(void* opaque, const Change& change) {
    auto* service = static_cast<SecretService*>(opaque);
    Attributes attributes(change.key);
    GError* error = nullptr;
    if (change.clear) {
        secret_service_clear_sync(service, &ValueSchema, attributes.table, nullptr, &error);
        if (error) {
            Fail("\"" + change.key + "\" could not be removed: " + TakeMessage(error));
        }
        return;
    }
    SecretValue* secret = secret_value_new(change.value.data(), static_cast<gssize>(change.value.size()), "text/plain");
    const std::string label = "Quarrow: " + change.key;
    secret_service_store_sync(service, &ValueSchema, attributes.table, SECRET_COLLECTION_DEFAULT, label.c_str(), secret,
                              nullptr, &error);
    secret_value_unref(secret);
    if (error) {
        Fail("\"" + change.key + "\" could not be stored: " + TakeMessage(error));
    }
}

} // namespace Engine::Detail
