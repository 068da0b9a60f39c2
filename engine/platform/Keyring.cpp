/*
 * Keeps the blocking calls to the desktop keyring on one thread, while callers only queue changes
 * and collect answers. Run loads the library, opens a service, reads the stored values once
 * through Load and then hands the queued changes to Apply in order. One mutex guards the queue,
 * the answers and the flags; wake signals work or a stop to the thread, and answered signals the
 * end of loading or of the thread to the callers. Start comes first, and Stop may be called once,
 * since it joins or detaches the thread.
 */
#include "engine/platform/Keyring.h"

#include "engine/core/SharedLibrary.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <mutex>

namespace Engine::Detail {
namespace {

// Each function of the keyring library, and of the GLib libraries it stands on, that the keyring thread calls.
#define QUARROW_SECRET_FUNCTIONS(X)                                                                                    \
    X(serviceGetType, secret_service_get_type)                                                                         \
    X(serviceOpenSync, secret_service_open_sync)                                                                       \
    X(serviceSearchSync, secret_service_search_sync)                                                                   \
    X(serviceClearSync, secret_service_clear_sync)                                                                     \
    X(serviceStoreSync, secret_service_store_sync)                                                                     \
    X(itemGetAttributes, secret_item_get_attributes)                                                                   \
    X(itemGetSecret, secret_item_get_secret)                                                                           \
    X(itemGetModified, secret_item_get_modified)                                                                       \
    X(valueNew, secret_value_new)                                                                                      \
    X(valueGetText, secret_value_get_text)                                                                             \
    X(valueUnref, secret_value_unref)                                                                                  \
    X(proxySetDefaultTimeout, g_dbus_proxy_set_default_timeout)                                                        \
    X(objectUnref, g_object_unref)                                                                                     \
    X(hashTableNew, g_hash_table_new)                                                                                  \
    X(hashTableInsert, g_hash_table_insert)                                                                            \
    X(hashTableLookup, g_hash_table_lookup)                                                                            \
    X(hashTableUnref, g_hash_table_unref)                                                                              \
    X(strHash, g_str_hash)                                                                                             \
    X(strEqual, g_str_equal)                                                                                           \
    X(errorFree, g_error_free)                                                                                         \
    X(listFreeFull, g_list_free_full)

/// The keyring library and the GLib beneath it, loaded by the keyring's thread rather than with the program: they
/// are eight libraries that nothing before the first frame needs, and the thread waits on the desktop bus anyway.
struct SecretLibrary {
// The list above makes both these fields and the lookups in LoadSecretLibrary, so a function added
// there gets both. decltype takes the exact pointer type from the header without evaluating the
// function, so no link to the library is needed for it.
#define QUARROW_SECRET_FIELD(field, function) decltype(&::function) field = nullptr;
    QUARROW_SECRET_FUNCTIONS(QUARROW_SECRET_FIELD)
#undef QUARROW_SECRET_FIELD
};

/// The library, loaded once for the process; null, with why, when it can't be had.
const SecretLibrary* LoadSecretLibrary(std::string& error) {
    // These statics outlive each call, so a failed load is remembered too: later calls return the
    // same reason without trying again.
    static std::once_flag once;
    static SecretLibrary library;
    static std::string failure;
    std::call_once(once, [] {
        SharedLibrary shared("libsecret-1.so.0");
        bool found = shared.Loaded();
// Once one lookup fails, the && skips the rest, and a partly filled table is never returned
// because failure is then set.
#define QUARROW_SECRET_FIND(field, function) found = found && shared.Find(library.field, #function);
        QUARROW_SECRET_FUNCTIONS(QUARROW_SECRET_FIND)
#undef QUARROW_SECRET_FIND
        if (!found) {
            failure = "the keyring library is missing: " + shared.Error();
        }
    });
    if (!failure.empty()) {
        error = failure;
        return nullptr;
    }
    return &library;
}

/// The library, once the thread has loaded it and opened a service through it.
const SecretLibrary& Secret() {
    // The result is dereferenced unchecked, so this may be called only after a successful load.
    // Load and Apply keep to that: Run calls them only with a service, which it can't have without
    // the library.
    std::string ignored;
    return *LoadSecretLibrary(ignored);
}

// One schema for every value of the game: the key is the only attribute.
const SecretSchema ValueSchema = {
    "org.quarrow.ProtectedValue",
    SECRET_SCHEMA_NONE,
    {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// A call to the keyring that stalls ends after this, so that quitting is never held up for long.
constexpr int CallTimeoutMs = 10000;

// The one-entry attribute table that picks out a key's item, released at the end of its scope. The
// table is made without destroy functions and only borrows its strings, so the key passed in must
// outlive it. Copying is deleted because a copy would release the same table twice.
struct Attributes {
    Attributes(const SecretLibrary& lib, const std::string& key)
        : lib(lib), table(lib.hashTableNew(lib.strHash, lib.strEqual)) {
        // GLib takes untyped mutable pointers, hence the casts; the table neither changes nor
        // frees the strings.
        lib.hashTableInsert(table, const_cast<char*>("key"), const_cast<char*>(key.c_str()));
    }
    ~Attributes() { lib.hashTableUnref(table); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    const SecretLibrary& lib;
    GHashTable* table;
};

// Takes over the error: the text is copied before the error is freed, and the caller must not use
// the pointer afterwards. A null error gives the fallback text.
std::string TakeMessage(const SecretLibrary& lib, GError* error) {
    std::string message = error && error->message ? error->message : "no reason given";
    if (error) {
        lib.errorFree(error);
    }
    return message;
}

} // namespace

std::shared_ptr<Keyring> Keyring::Start() {
    auto keyring = std::make_shared<Keyring>();
    // The thread holds its own reference to the Keyring, so the object stays alive until Run
    // returns, even if Stop has detached the thread and the callers have let go.
    keyring->thread = std::thread([self = keyring] { self->Run(); });
    return keyring;
}

void Keyring::Store(std::string key, std::string value) {
    {
        std::lock_guard lock(mutex);
        // The value is queued, not yet stored. Changes are kept in order, so storing a key and
        // then clearing it leaves it cleared.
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
    // loadDone is set on failure as well and never reset, so a missing keyring ends the wait early
    // and a call after loading returns at once. Whether the time ran out shows only in the loaded
    // flag of the answers.
    answered.wait_for(lock, limit, [this] { return loadDone; });
}

Keyring::Answers Keyring::TakeAnswers() {
    std::lock_guard lock(mutex);
    // The load is reported once; later answers carry only failures.
    return std::exchange(answers, Answers{});
}

// Asks the thread to end once its queue is empty, then waits for ended rather than joining
// straight away, because a join has no time limit.
bool Keyring::Stop(std::chrono::milliseconds limit) {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so that it can't slip in between the thread's check of its condition
        // and its sleep, which would lose the wake-up.
        stopping = true;
    }
    wake.notify_one();
    std::unique_lock lock(mutex);
    if (answered.wait_for(lock, limit, [this] { return ended; })) {
        lock.unlock();
        // ended is the last state the thread sets, so this join waits only for Run to return.
        thread.join();
        return true;
    }
    lock.unlock();
    // A std::thread destroyed while still joinable ends the program, so it has to be detached
    // before the Keyring goes.
    thread.detach();
    return false;
}

void Keyring::Fail(std::string failure) {
    std::lock_guard lock(mutex);
    answers.failures.push_back(std::move(failure));
}

// The body of the thread. It reports the load exactly once, whether it worked or not, and then
// serves changes until it is told to stop and none are left.
void Keyring::Run() {
    std::string failure;
    const SecretLibrary* library = LoadSecretLibrary(failure);
    GError* error = nullptr;
    // A service of our own, not the library's shared one, so that it ends with the run.
    SecretService* service = library ? library->serviceOpenSync(library->serviceGetType(), nullptr,
                                                                SECRET_SERVICE_OPEN_SESSION, nullptr, &error)
                                     : nullptr;
    if (service) {
        library->proxySetDefaultTimeout(reinterpret_cast<GDBusProxy*>(service), CallTimeoutMs);
        Load(service);
    } else {
        std::lock_guard lock(mutex);
        answers.loaded = true;
        answers.available = false;
        // With the library present the reason comes from the failed opening of the service,
        // otherwise from the failed load.
        answers.reason = library ? TakeMessage(*library, error) : failure;
        loadDone = true;
    }
    answered.notify_all();

    for (;;) {
        Change change;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !changes.empty(); });
            // The wait ends on a stop or on a change, so an empty queue here means a stop. Changes
            // still queued at a stop are taken first, one per round.
            if (changes.empty()) {
                break;
            }
            // The change is moved out and the lock released before Apply, so Store and Clear don't
            // wait behind a slow call to the keyring.
            change = std::move(changes.front());
            changes.pop_front();
        }
        // Without a keyring the values live in the store's memory only.
        if (service) {
            // The queue is drained even when there is no service; otherwise Stop could not see the
            // thread end.
            Apply(service, change);
        }
    }
    if (service) {
        library->objectUnref(service);
    }
    {
        std::lock_guard lock(mutex);
        // Set after the service is released, so a caller that sees it knows the thread has
        // finished with the keyring.
        ended = true;
    }
    answered.notify_all();
}

// Reads each stored value into a local list and publishes the list under the lock at the end, so
// callers aren't blocked during the search. The service comes as void* because Keyring.h names no
// libsecret type.
void Keyring::Load(void* opaque) {
    const SecretLibrary& lib = Secret();
    auto* service = static_cast<SecretService*>(opaque);
    GError* error = nullptr;
    // An empty table adds no condition beyond the schema, so the search finds the values of every
    // key.
    GHashTable* none = lib.hashTableNew(lib.strHash, lib.strEqual);
    GList* items = lib.serviceSearchSync(
        service, &ValueSchema, none,
        static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), nullptr,
        &error);
    lib.hashTableUnref(none);

    std::vector<std::pair<std::string, std::string>> found;
    // Runs parallel to found: modified[i] is the change time of found[i], so the two must grow
    // together.
    std::vector<guint64> modified;
    std::string failure;
    if (error) {
        // A failed search is reported among the failures, while the keyring still counts as
        // available because the service did open.
        failure = "its values could not be read: " + TakeMessage(lib, error);
    }
    for (GList* entry = items; entry; entry = entry->next) {
        auto* item = static_cast<SecretItem*>(entry->data);
        GHashTable* attributes = lib.itemGetAttributes(item);
        const char* key = attributes ? static_cast<const char*>(lib.hashTableLookup(attributes, "key")) : nullptr;
        SecretValue* secret = lib.itemGetSecret(item);
        const char* text = secret ? lib.valueGetText(secret) : nullptr;
        // An item without a key attribute or without readable text is passed over, but its
        // references are still released below.
        if (key && text) {
            // The same key in two collections: the later change wins.
            const guint64 when = lib.itemGetModified(item);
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
            lib.valueUnref(secret);
        }
        if (attributes) {
            lib.hashTableUnref(attributes);
        }
    }
    // Frees the list and drops the reference held on each item; found holds its own copies of the
    // strings.
    lib.listFreeFull(items, lib.objectUnref);

    std::lock_guard lock(mutex);
    answers.loaded = true;
    answers.available = true;
    answers.values = std::move(found);
    if (!failure.empty()) {
        answers.failures.push_back(std::move(failure));
    }
    loadDone = true;
}

// Carries out one change on the keyring thread, without the lock. An error goes to Fail, to be
// collected with the next TakeAnswers, and the change is not tried again.
void Keyring::Apply(void* opaque, const Change& change) {
    const SecretLibrary& lib = Secret();
    auto* service = static_cast<SecretService*>(opaque);
    // Borrows change.key, which outlives it here as the caller holds the change.
    Attributes attributes(lib, change.key);
    GError* error = nullptr;
    if (change.clear) {
        lib.serviceClearSync(service, &ValueSchema, attributes.table, nullptr, &error);
        if (error) {
            Fail("\"" + change.key + "\" could not be removed: " + TakeMessage(lib, error));
        }
        return;
    }
    // The content type matters when reading back: secret_value_get_text, used by Load, gives text
    // only for text/plain.
    SecretValue* secret = lib.valueNew(change.value.data(), static_cast<gssize>(change.value.size()), "text/plain");
    const std::string label = "Quarrow: " + change.key;
    // An item in the default collection with the same attributes is updated, so storing a key
    // again doesn't add a second one there.
    lib.serviceStoreSync(service, &ValueSchema, attributes.table, SECRET_COLLECTION_DEFAULT, label.c_str(), secret,
                         nullptr, &error);
    lib.valueUnref(secret);
    if (error) {
        Fail("\"" + change.key + "\" could not be stored: " + TakeMessage(lib, error));
    }
}

} // namespace Engine::Detail
