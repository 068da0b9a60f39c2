#include "engine/platform/ProtectedStore.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Keyring.h"
#include "engine/text/Utf8.h"

#include <chrono>

namespace Engine {
namespace {

// Long enough for a keyring on the session bus to answer, short enough that a missing one costs one frame.
constexpr auto FirstReadWait = std::chrono::milliseconds(1000);
// At quit, the keyring's time to take the last changes.
constexpr auto LastWritesWait = std::chrono::milliseconds(2000);

// The keyring holds text: valid UTF-8 without a nul, which would cut the value short.
bool IsStorable(std::string_view text) {
    bool valid = false;
    DecodeUtf8(text, &valid);
    return valid && text.find('\0') == std::string_view::npos;
}

} // namespace

ProtectedStore::ProtectedStore() : keyring(Detail::Keyring::Start()) {}

ProtectedStore::~ProtectedStore() {
    if (!keyring->Stop(LastWritesWait)) {
        Log::Warning("the keyring did not take the last changes in time; they may be lost");
    }
}

void ProtectedStore::TakeAnswers() const {
    auto answers = keyring->TakeAnswers();
    if (answers.loaded && !loaded) {
        loaded = true;
        persistent = answers.available;
        if (answers.available) {
            for (auto& [key, value] : answers.values) {
                if (!changed.contains(key)) {
                    values[key] = std::move(value);
                }
            }
        } else {
            Log::Info("no keyring answered ({}); protected values last for this run only", answers.reason);
        }
        changed.clear();
        ready.SetResult();
    }
    for (const auto& failure : answers.failures) {
        Log::Error("the keyring: {}", failure);
    }
}

std::string ProtectedStore::GetString(std::string_view key, std::string_view fallback) const {
    if (!loaded) {
        keyring->WaitForLoad(FirstReadWait);
    }
    TakeAnswers();
    auto found = values.find(std::string(key));
    return found == values.end() ? std::string(fallback) : found->second;
}

bool ProtectedStore::HasKey(std::string_view key) const {
    if (!loaded) {
        keyring->WaitForLoad(FirstReadWait);
    }
    TakeAnswers();
    return values.contains(std::string(key));
}

void ProtectedStore::SetString(std::string_view key, std::string_view value) {
    if (!IsStorable(key) || !IsStorable(value)) {
        // The value is a secret: only the key may be named, and only when it can be printed.
        Log::Error("a protected value was not stored: its key or value is not UTF-8 text{}",
                   IsStorable(key) ? fmt::format(" (key \"{}\")", key) : std::string());
        return;
    }
    std::string name(key);
    values[name] = std::string(value);
    if (!loaded) {
        changed.insert(name);
    }
    keyring->Store(std::move(name), std::string(value));
}

void ProtectedStore::DeleteKey(std::string_view key) {
    if (!IsStorable(key)) {
        return;
    }
    std::string name(key);
    values.erase(name);
    if (!loaded) {
        changed.insert(name);
    }
    keyring->Clear(std::move(name));
}

Completion<>& ProtectedStore::Ready() {
    TakeAnswers();
    return ready;
}

bool ProtectedStore::Persistent() const {
    TakeAnswers();
    return persistent;
}

void ProtectedStore::Step() {
    TakeAnswers();
}

ProtectedStore& AddProtectedStore(Application& app) {
    ProtectedStore& store = app.AddService(std::make_shared<ProtectedStore>());
    app.AddFrameStep(FramePhase::Platform, [&store] { store.Step(); });
    return store;
}

} // namespace Engine
