/*
 * Exercises Preferences on a real folder: values are set in memory, written to preferences.json by
 * Save and read back by a second object built on the same folder. One helper collects logged
 * errors, and another wraps the file steps to count opens and to make renames fail on demand. The
 * tests cover typed reads, saves skipped when nothing changed, damaged files moved aside under a
 * new name, and failed saves that lose neither the old file nor the pending changes.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "tests/engine/platform/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

using Testing::TestFolder;

/// Collects the errors logged while it lives.
struct LoggedErrors {
    Logger logger;
    // Declared after the logger it refers to, because members are destroyed in reverse order and
    // the scope has to end first.
    Logger::Scope scope{logger};
    std::vector<std::string> lines;

    LoggedErrors() {
        // The listener holds this, so the object has to stay where it was built.
        logger.AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                lines.emplace_back(text);
            }
        });
    }
};

/// File steps whose rename fails while failing is set, and which count the files opened.
struct FaultyDisk {
    bool failing = false;
    int opened = 0;

    // The returned steps point back to this object, so it has to outlive the Preferences that uses
    // them. In return, changing failing takes effect at the next rename.
    FileSteps Steps() {
        FileSteps steps = FileSteps::System();
        steps.open = [this, real = steps.open](const std::filesystem::path& path) {
            ++opened;
            return real(path);
        };
        steps.rename = [this, real = steps.rename](const std::filesystem::path& from, const std::filesystem::path& to) {
            return failing ? (errno = EIO, -1) : real(from, to);
        };
        return steps;
    }
};

// Gives the contents of the copies, in the order of their file names.
std::vector<std::string> DamagedCopies(const TestFolder& folder) {
    std::vector<std::string> copies;
    for (const std::string& name : folder.Names()) {
        if (name.starts_with("preferences.json.damaged-")) {
            copies.push_back(folder.Read(name));
        }
    }
    return copies;
}

TEST(Preferences, KeepsTypesOrderAndAnyKeyAcrossASave) {
    TestFolder folder;
    // The length is given because the string would otherwise end at the zero byte and hold just
    // "nul".
    const std::string nulKey("nul\0key", 7);
    const std::string oddKey = "名前 \"quoted\" \\ / .dots.\n";
    {
        Preferences preferences(folder.Path());
        preferences.SetFloat("volume", 0.1f);
        preferences.SetInt("window.width", 1280);
        preferences.SetString("", "empty key");
        preferences.SetString(oddKey, "Tuck 鹪鹩");
        preferences.SetBool(nulKey, true);
        preferences.SetFloat("whole", 1.0f);
        preferences.SetInt("lowest", std::numeric_limits<int>::min());
        // Setting a key again replaces 1280 but keeps the key's first place, which the order
        // checks below rely on.
        preferences.SetInt("window.width", 1920);
        preferences.SetString("gone", "soon");
        preferences.DeleteKey("gone");
        ASSERT_TRUE(preferences.Save().Ok());
    }

    std::string text = folder.Read("preferences.json");
    // 0.1f has to be written in its short form and not with the digits of its nearest double. A
    // whole float keeps its ".0", as it would otherwise load as an int.
    EXPECT_NE(text.find("\"volume\": 0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"whole\": 1.0,"), std::string::npos) << text;
    EXPECT_LT(text.find("volume"), text.find("window.width"));
    EXPECT_LT(text.find("window.width"), text.find("empty key"));
    EXPECT_LT(text.find("whole"), text.find("lowest"));

    Preferences loaded(folder.Path());
    EXPECT_EQ(loaded.GetFloat("volume", 0), 0.1f);
    EXPECT_EQ(loaded.GetInt("window.width", 0), 1920);
    EXPECT_EQ(loaded.GetString("", ""), "empty key");
    EXPECT_EQ(loaded.GetString(oddKey, ""), "Tuck 鹪鹩");
    EXPECT_TRUE(loaded.GetBool(nulKey, false));
    // A key cut off at its zero byte would be found under this name.
    EXPECT_FALSE(loaded.HasKey("nul"));
    EXPECT_EQ(loaded.GetFloat("whole", 0), 1.0f);
    EXPECT_EQ(loaded.GetInt("lowest", 0), std::numeric_limits<int>::min());
    EXPECT_FALSE(loaded.HasKey("gone"));
}

TEST(Preferences, AValueReadAsAnotherTypeGivesTheDefault) {
    TestFolder folder;
    folder.Write("preferences.json", R"({"int": 3, "negative": -3, "float": 1.5, "text": "7", "bool": true})");
    Preferences preferences(folder.Path());

    EXPECT_EQ(preferences.GetInt("int", -1), 3);
    EXPECT_EQ(preferences.GetInt("negative", -1), -3);
    EXPECT_EQ(preferences.GetFloat("float", -1), 1.5f);
    EXPECT_EQ(preferences.GetString("text", "default"), "7");
    EXPECT_TRUE(preferences.GetBool("bool", false));

    // Types aren't converted, even where the value would fit: 3 is no float, 1.5 isn't rounded,
    // "7" isn't parsed and true isn't 1.
    EXPECT_EQ(preferences.GetFloat("int", -1), -1);
    EXPECT_EQ(preferences.GetInt("float", -1), -1);
    EXPECT_EQ(preferences.GetInt("text", -1), -1);
    EXPECT_EQ(preferences.GetInt("bool", -1), -1);
    EXPECT_FALSE(preferences.GetBool("int", false));
    EXPECT_EQ(preferences.GetString("int", "default"), "default");
    EXPECT_EQ(preferences.GetInt("missing", -1), -1);
}

TEST(Preferences, SavesOnlyWhenSomethingChanged) {
    TestFolder folder;
    FaultyDisk disk;
    Preferences preferences(folder.Path(), disk.Steps());

    // Nothing has been set, so Save succeeds without creating a file.
    EXPECT_TRUE(preferences.Save().Ok());
    EXPECT_TRUE(folder.Names().empty());

    preferences.SetInt("a", 1);
    EXPECT_TRUE(preferences.Save().Ok());
    EXPECT_TRUE(preferences.Save().Ok());
    // Setting an equal value and deleting an absent key change nothing, so the opens stay at one
    // after four saves.
    preferences.SetInt("a", 1);
    preferences.DeleteKey("absent");
    EXPECT_TRUE(preferences.Save().Ok());
    EXPECT_EQ(disk.opened, 1);

    // The number is the same but the type isn't, and that counts as a change.
    preferences.SetFloat("a", 1.0f);
    EXPECT_TRUE(preferences.Save().Ok());
    EXPECT_EQ(disk.opened, 2);
    // This second object uses its own file steps, so it doesn't add to the count.
    EXPECT_EQ(Preferences(folder.Path()).GetFloat("a", 0), 1.0f);

    preferences.DeleteKey("a");
    EXPECT_TRUE(preferences.Save().Ok());
    EXPECT_EQ(disk.opened, 3);
    EXPECT_FALSE(Preferences(folder.Path()).HasKey("a"));

    preferences.SetInt("b", 2);
    EXPECT_TRUE(preferences.Save().Ok());
    preferences.DeleteAll();
    EXPECT_TRUE(preferences.Save().Ok());
    // Two more writes, one for setting b and one for deleting everything: 3 + 2 = 5.
    EXPECT_EQ(disk.opened, 5);
    EXPECT_FALSE(Preferences(folder.Path()).HasKey("b"));
}

TEST(Preferences, ADamagedFileIsLoggedAndKeptAsideAndNeverWrittenOver) {
    // Each entry is broken JSON, not an object, or an object with a value of no supported type or
    // range. 2147483648 and -2147483649 lie one past the limits of int, 1e39 is beyond the largest
    // float of about 3.4e38, and the byte ff can't occur in UTF-8.
    const char* damaged[] = {
        "",
        "not json",
        R"({"a": 1,)",
        "[1, 2]",
        R"("text")",
        R"({"a": null})",
        R"({"a": [1]})",
        R"({"a": {"b": 1}})",
        R"({"a": 2147483648})",
        R"({"a": -2147483649})",
        R"({"a": 1e39})",
        "{\"a\": \"\xff\"}",
    };
    for (const char* contents : damaged) {
        SCOPED_TRACE(contents);
        TestFolder folder;
        folder.Write("preferences.json", contents);
        LoggedErrors errors;

        Preferences preferences(folder.Path());

        EXPECT_FALSE(errors.lines.empty());
        EXPECT_FALSE(preferences.HasKey("a"));
        // The copy is there before anything is saved, so loading alone moves the file aside.
        EXPECT_EQ(DamagedCopies(folder), std::vector<std::string>{contents});
        preferences.SetInt("a", 1);
        EXPECT_TRUE(preferences.Save().Ok());
        EXPECT_EQ(DamagedCopies(folder), std::vector<std::string>{contents});
        EXPECT_EQ(Preferences(folder.Path()).GetInt("a", 0), 1);
    }
}

TEST(Preferences, EachDamagedFileKeepsItsOwnCopy) {
    TestFolder folder;
    folder.Write("preferences.json", "first");
    Preferences first(folder.Path());
    // Loading moved the first file away, so this makes a new one, whose copy needs another name or
    // it would replace the first.
    folder.Write("preferences.json", "second");
    Preferences second(folder.Path());

    std::vector<std::string> copies = DamagedCopies(folder);
    // Copies come in the order of their names, which needn't be the order of their making.
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"first", "second"}));
}

TEST(Preferences, ADamagedFileThatCannotBeMovedAsideIsNotWrittenOver) {
    TestFolder folder;
    folder.Write("preferences.json", "damaged");
    // Renames fail from the start, so the constructor can't move the damaged file aside.
    FaultyDisk disk{.failing = true};
    Preferences preferences(folder.Path(), disk.Steps());
    preferences.SetInt("a", 1);

    // Writing now would destroy the sole copy of the damaged bytes, so Save has to fail and leave
    // the file alone.
    EXPECT_FALSE(preferences.Save().Ok());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"preferences.json"});
    EXPECT_EQ(folder.Read("preferences.json"), "damaged");

    disk.failing = false;
    // This one call has to move the damaged file aside and then write the value set before the
    // failure.
    EXPECT_TRUE(preferences.Save().Ok());
    EXPECT_EQ(DamagedCopies(folder), std::vector<std::string>{"damaged"});
    EXPECT_EQ(Preferences(folder.Path()).GetInt("a", 0), 1);
}

TEST(Preferences, AFailedSaveKeepsTheOldFileAndTheChangesForTheNextSave) {
    TestFolder folder;
    folder.Write("preferences.json", R"({"a": 1})");
    FaultyDisk disk{.failing = true};
    Preferences preferences(folder.Path(), disk.Steps());
    preferences.SetInt("a", 2);

    FileResult failed = preferences.Save();
    EXPECT_FALSE(failed.Ok());
    EXPECT_FALSE(failed.Reason().empty());
    // A fresh object reads the disk, where the value is still 1, while the first object goes on
    // holding 2.
    EXPECT_EQ(Preferences(folder.Path()).GetInt("a", 0), 1);

    disk.failing = false;
    // Nothing is set between the two saves, so the failed one must have left the change marked as
    // unsaved.
    EXPECT_TRUE(preferences.Save().Ok());
    EXPECT_EQ(Preferences(folder.Path()).GetInt("a", 0), 2);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"preferences.json"});
}

TEST(Preferences, ValuesThatJsonCannotHoldAreRefused) {
    TestFolder folder;
    LoggedErrors errors;
    Preferences preferences(folder.Path());
    preferences.SetFloat("volume", 0.5f);

    // Each of these four calls is refused with one error: JSON has no NaN or infinity, the byte c3
    // needs a continuation byte that 28 isn't, and ff can't occur in UTF-8. The refused NaN leaves
    // the earlier 0.5 in place.
    preferences.SetFloat("volume", std::nanf(""));
    preferences.SetFloat("gamma", std::numeric_limits<float>::infinity());
    preferences.SetString("name", "\xc3\x28");
    preferences.SetInt("\xff", 1);

    EXPECT_EQ(errors.lines.size(), 4u);
    EXPECT_EQ(preferences.GetFloat("volume", 0), 0.5f);
    EXPECT_FALSE(preferences.HasKey("gamma"));
    EXPECT_FALSE(preferences.HasKey("name"));
    EXPECT_FALSE(preferences.HasKey("\xff"));
    EXPECT_TRUE(preferences.Save().Ok());
    EXPECT_EQ(Preferences(folder.Path()).GetFloat("volume", 0), 0.5f);
    EXPECT_TRUE(DamagedCopies(folder).empty());
}

} // namespace
} // namespace Engine
