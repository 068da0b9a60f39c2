/*
 * Runs the protected store where no keyring can be reached and checks that it then keeps values
 * for one run and leaves nothing on disk. The fixture points the home, data, config, cache and
 * runtime folders into a new temporary folder, which has to happen before a test builds its
 * Application. Log listeners are added ahead of the store, so that whatever adding it logs is
 * heard too. Once the first Application has ended, a second one and a search through the home show
 * whether anything outlived it.
 */
#include "engine/platform/ProtectedStore.h"

#include "Environment.h"
#include "engine/core/Application.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine::Testing {
namespace {

using testing::HasSubstr;

/// A home of its own with no session bus in it, so that no keyring can answer.
class ProtectedStoreTest : public testing::Test {
protected:
    ProtectedStoreTest() {
        // mkdtemp writes the chosen name over the six X's, so it needs a writable string and not a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-store-XXXXXX").string();
        home = ::mkdtemp(pattern.data());
        environment.Set("HOME", home.string());
        environment.Set("XDG_DATA_HOME", (home / "data").string());
        environment.Set("XDG_CONFIG_HOME", (home / "config").string());
        environment.Set("XDG_CACHE_HOME", (home / "cache").string());
        environment.Set("XDG_RUNTIME_DIR", (home / "runtime").string());
        // Nothing creates a socket at this path, so a connection fails here and does not reach the
        // bus of whoever runs the tests.
        environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string());
        environment.Set("DISPLAY", std::nullopt);
    }
    ~ProtectedStoreTest() override { std::filesystem::remove_all(home); }

    /// Every file under the home, and whether any holds `text`.
    bool AnyFileHolds(const std::string& text, int& files) const {
        files = 0;
        bool found = false;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
            if (entry.is_regular_file()) {
                ++files;
                std::ifstream in(entry.path(), std::ios::binary);
                // After a match no further file is read, but the loop goes on so that `files` is
                // still the full count.
                found = found || std::string(std::istreambuf_iterator<char>(in), {}).find(text) != std::string::npos;
            }
        }
        return found;
    }

    EnvironmentScope environment;
    std::filesystem::path home;
};

TEST_F(ProtectedStoreTest, WithoutAKeyringValuesLastForTheRunOnlyAndNoFileIsWritten) {
    const std::string token = "token-5f3a9c-unique";
    {
        // The braces end the first run before the next begins, so the second store is asked when
        // the first is gone.
        Application app;
        std::vector<std::pair<LogLevel, std::string>> lines;
        app.GetLogger().AddListener([&](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
        ProtectedStore& store = AddProtectedStore(app);
        store.SetString("FennicGame_Token", token);
        store.SetString("AccountSystem_AccountSystem_password", "pässwörd");
        EXPECT_EQ(store.GetString("FennicGame_Token"), token);
        EXPECT_EQ(store.GetString("AccountSystem_AccountSystem_password"), "pässwörd");
        EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
        EXPECT_TRUE(store.Ready().IsDone());
        EXPECT_FALSE(store.Persistent());

        // An empty value is not a missing key: the key stays, and GetString gives the empty text
        // and not the fallback "x".
        store.SetString("FennicGame_Token", "");
        EXPECT_TRUE(store.HasKey("FennicGame_Token"));
        EXPECT_EQ(store.GetString("FennicGame_Token", "x"), "");
        store.DeleteKey("AccountSystem_AccountSystem_password");
        EXPECT_FALSE(store.HasKey("AccountSystem_AccountSystem_password"));
        // Puts the token back, so that the run ends with a value the search below could find.
        store.SetString("FennicGame_Token", token);
        app.Frame(0.016f);

        // One line of information says so; nothing is an error.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, LogLevel::Info);
        EXPECT_THAT(lines[0].second, HasSubstr("this run only"));
    }
    Application next;
    ProtectedStore& store = AddProtectedStore(next);
    EXPECT_FALSE(store.HasKey("FennicGame_Token"));
    EXPECT_EQ(store.GetString("FennicGame_Token"), "");
    int files = 0;
    EXPECT_FALSE(AnyFileHolds(token, files));
    EXPECT_EQ(files, 0);
}

TEST_F(ProtectedStoreTest, RefusesValuesThatAreNotText) {
    Application app;
    // Only errors count, since adding a store without a keyring also logs a line of information.
    int errors = 0;
    std::string logged;
    app.GetLogger().AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            ++errors;
            logged += text;
        }
    });
    ProtectedStore& store = AddProtectedStore(app);
    store.SetString("key", "kept");
    // The length 7 takes in the zero byte; without it the string would be just "se".
    store.SetString("key", std::string("se\0cret", 7));
    // These two bytes occur nowhere in valid UTF-8.
    store.SetString("key", "\xff\xfe");
    // Keys are held to the same rule as values, which makes this the third error.
    store.SetString(std::string("k\0ey", 4), "value");
    EXPECT_EQ(store.GetString("key"), "kept");
    EXPECT_EQ(errors, 3);
    // The refused value is a secret, and stays out of the log.
    EXPECT_THAT(logged, testing::Not(HasSubstr("cret")));
}

} // namespace
} // namespace Engine::Testing
