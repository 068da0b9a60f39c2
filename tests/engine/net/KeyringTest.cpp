/*
 * Tests that ProtectedStore keeps its values in a desktop keyring across several lives of an
 * Application. SetUp points the environment at a temporary home, then starts a session bus and,
 * once its socket exists, a keyring daemon. The test then creates one Application after another,
 * each of which can learn the earlier values only from what was stored. TearDown ends the daemons
 * before it deletes the home.
 */
#include "ChildProcess.h"
#include "Environment.h"
#include "engine/core/Application.h"
#include "engine/platform/ProtectedStore.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace Engine::Testing {
namespace {

/// A session bus and a desktop keyring of the test's own, in a home of its own; skipped where neither is installed.
class KeyringTest : public testing::Test {
protected:
    void SetUp() override {
        // Skipping leaves SetUp at once and the test body does not run, but TearDown still does,
        // with `home` empty and no daemons.
        if (!FindProgram("dbus-daemon") || !FindProgram("dbus-send") || !FindProgram("gnome-keyring-daemon")) {
            GTEST_SKIP() << "no session bus or keyring programs here";
        }
        // mkdtemp replaces the six X characters in place, so it needs a string it may write to.
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-keyring-XXXXXX").string();
        home = ::mkdtemp(pattern.data());
        std::filesystem::create_directory(home / "runtime");
        // The runtime directory is meant for its owner alone, and programs may reject one that
        // others can open.
        std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
        const std::string bus = "unix:path=" + (home / "bus").string();
        // All of this is set before the daemons start, since a process receives its environment at
        // its start.
        environment.Set("HOME", home.string());
        environment.Set("XDG_DATA_HOME", (home / "data").string());
        environment.Set("XDG_CONFIG_HOME", (home / "config").string());
        environment.Set("XDG_RUNTIME_DIR", (home / "runtime").string());
        environment.Set("DBUS_SESSION_BUS_ADDRESS", bus);
        // Without a display, no program started here can open a window on the X desktop of whoever
        // runs the tests.
        environment.Set("DISPLAY", std::nullopt);

        busDaemon = std::make_unique<ChildProcess>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--address=" + bus});
        // Up to about 2 seconds for the bus to create its socket, which the keyring daemon needs
        // in order to connect.
        for (int i = 0; i < 200 && !std::filesystem::exists(home / "bus"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // With --unlock the daemon takes the password from its standard input, so no one is asked
        // for it.
        keyringDaemon = std::make_unique<ChildProcess>(
            std::vector<std::string>{"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
            "test-password");
        // A running daemon is not enough: the store can reach it only once it has taken its name
        // on the bus.
        for (int i = 0; i < 100 && !KeyringOnBus(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(KeyringOnBus());
    }
    void TearDown() override {
        // The keyring goes before the bus it is connected to, and the home last, as both keep
        // files there.
        keyringDaemon.reset();
        busDaemon.reset();
        if (!home.empty()) {
            std::filesystem::remove_all(home);
        }
    }

    // Asks the bus itself whether the name has an owner. If the bus cannot be reached the expected
    // text is missing, which counts as no, so the loop in SetUp simply tries again.
    static bool KeyringOnBus() {
        std::string reply;
        ChildProcess ask({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                          "string:org.freedesktop.secrets"},
                         {}, &reply);
        return reply.find("boolean true") != std::string::npos;
    }

    // Finds the text only where it stands unbroken as plain bytes. Only regular files are opened,
    // since the home also holds the socket of the bus.
    bool AnyFileHolds(const std::string& text) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                if (std::string(std::istreambuf_iterator<char>(in), {}).find(text) != std::string::npos) {
                    return true;
                }
            }
        }
        return false;
    }

    // Declared first and so destroyed last: the old environment returns after the other members
    // are gone.
    EnvironmentScope environment;
    std::filesystem::path home;
    std::unique_ptr<ChildProcess> busDaemon;
    std::unique_ptr<ChildProcess> keyringDaemon;
};

// The blocks end one Application before the next begins, so a value held only in memory would be
// lost between them.
TEST_F(KeyringTest, KeepsValuesInTheKeyringFromRunToRun) {
    const std::string token = "token-7d41e0-unique";
    {
        Application app;
        ProtectedStore& store = AddProtectedStore(app);
        // Written before the keyring's values arrive, and at once before quitting: neither may be lost.
        store.SetString("FennicGame_Token", token);
        // Holds characters outside ASCII, which must come back byte for byte.
        store.SetString("AccountSystem_AccountSystem_password", "pässwörd");
        store.SetString("gone", "soon");
        EXPECT_EQ(store.GetString("FennicGame_Token"), token);
        EXPECT_TRUE(store.Persistent());
        // Set and deleted in the same run: the deletion must win, or the key would reappear in the
        // next one.
        store.DeleteKey("gone");
    }
    {
        Application app;
        ProtectedStore& store = AddProtectedStore(app);
        EXPECT_EQ(store.GetString("FennicGame_Token"), token);
        EXPECT_EQ(store.GetString("AccountSystem_AccountSystem_password"), "pässwörd");
        EXPECT_FALSE(store.HasKey("gone"));
        // This block runs no frame, so the store must be ready without one once values have been
        // read.
        EXPECT_TRUE(store.Ready().IsDone());
        // An empty value is still a value; the last part checks that it is not taken for a missing
        // key.
        store.SetString("FennicGame_Token", "");
    }
    Application app;
    ProtectedStore& store = AddProtectedStore(app);
    EXPECT_TRUE(store.HasKey("FennicGame_Token"));
    // A missing key would give the default "x".
    EXPECT_EQ(store.GetString("FennicGame_Token", "x"), "");
    // The keyring's own file is sealed: the token is in no file as plain text.
    EXPECT_FALSE(AnyFileHolds(token));
}

} // namespace
} // namespace Engine::Testing
