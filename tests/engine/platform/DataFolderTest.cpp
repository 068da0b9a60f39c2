/*
 * Checks how the data folder is chosen, created, locked and refused. Resolve() only works out a
 * path, from a given folder or from variables that the tests hand in as a function, so the real
 * environment plays no part. Open() makes the folder and holds a lock for as long as the
 * DataFolder it returns lives, or returns an error text and no folder. The failure cases also
 * check that the disk is left as it was.
 */
#include "engine/platform/DataFolder.h"

#include "tests/engine/platform/TestFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine {
namespace {

using Testing::TestFolder;

DataFolder::Environment Variables(std::map<std::string, std::string> variables) {
    // The map is moved into the function, which can therefore outlive this call. A name that is
    // not in the map gives nullopt, which differs from a variable set to empty text.
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST(DataFolder, ResolvesTheGivenFolderElseTheUserDataFolder) {
    struct Case {
        std::optional<std::filesystem::path> given;
        std::map<std::string, std::string> variables;
        std::optional<std::filesystem::path> expected;
    };
    // A given folder is used as it stands, even a relative one, and gets no "quarrow" added.
    // XDG_DATA_HOME counts only if it is an absolute path; otherwise HOME is used, and without a
    // HOME there is no answer.
    const Case cases[] = {
        {"/given", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/given"},
        {"relative/given", {}, "relative/given"},
        {std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/quarrow"},
        {std::nullopt, {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/quarrow"},
        {std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/quarrow"},
        {std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/quarrow"},
        {std::nullopt, {{"HOME", ""}}, std::nullopt},
        {std::nullopt, {}, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.given.value_or("(none)").string());
        EXPECT_EQ(DataFolder::Resolve(test.given, Variables(test.variables)), test.expected);
    }
}

TEST(DataFolder, CreatesTheMissingFoldersAndLocksTheFolder) {
    TestFolder root;

    // Neither "a" nor "b" exists yet, so three levels have to be made.
    DataFolderResult opened =
        DataFolder::Open(std::nullopt, Variables({{"XDG_DATA_HOME", (root.Path() / "a/b").string()}}));

    ASSERT_TRUE(opened.folder) << opened.error;
    EXPECT_EQ(opened.folder->Path(), root.Path() / "a/b/quarrow");
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "a/b/quarrow"));
    EXPECT_EQ(root.Names("a/b/quarrow"), std::vector<std::string>{DataFolder::LockFileName});
}

TEST(DataFolder, ASecondLockFailsUntilTheFirstIsReleased) {
    TestFolder root;
    // Takes the folder out of the temporary result, so that the lock lasts beyond this line.
    std::optional<DataFolder> first = DataFolder::Open(root.Path()).folder;
    ASSERT_TRUE(first);

    // Both opens are in one process, so the lock has to keep out a second holder there too.
    DataFolderResult second = DataFolder::Open(root.Path());
    EXPECT_FALSE(second.folder);
    EXPECT_NE(second.error.find("another copy"), std::string::npos) << second.error;

    // Moving the lock keeps it held.
    std::optional<DataFolder> moved = std::move(*first);
    // `first` still holds the moved-from object, and destroying that must not let go of the lock.
    first.reset();
    EXPECT_FALSE(DataFolder::Open(root.Path()).folder);

    moved.reset();
    DataFolderResult third = DataFolder::Open(root.Path());
    EXPECT_TRUE(third.folder) << third.error;
}

TEST(DataFolder, AFolderThatCannotBeMadeIsOneErrorAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::filesystem::path path;
    };
    TestFolder root;
    root.Write("file", "kept");
    const Case cases[] = {
        {"a file", root.Path() / "file"},
        {"under a file", root.Path() / "file/quarrow"},
        {"a name too long after a new folder", root.Path() / "new" / std::string(300, 'x')},
        {"an empty path", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);

        DataFolderResult opened = DataFolder::Open(test.path);

        EXPECT_FALSE(opened.folder);
        EXPECT_FALSE(opened.error.empty());
        // The message has to fit on a single line.
        EXPECT_EQ(opened.error.find('\n'), std::string::npos);
        // In the case of the long name, "new" can be made before the 300 letters fail, so it has
        // to be taken away again.
        EXPECT_EQ(root.Names(), std::vector<std::string>{"file"});
        EXPECT_EQ(root.Read("file"), "kept");
    }
}

TEST(DataFolder, AFolderThatIsNotWritableIsAnError) {
    TestFolder root;
    std::filesystem::create_directory(root.Path() / "locked");
    // Mode 0555 lets everyone list and enter the folder but not write to it.
    std::filesystem::permissions(root.Path() / "locked", std::filesystem::perms(0555));

    // The superuser is not bound by permission bits, so the opens run without those rights. No
    // value means that this could not be arranged, and the test is then skipped.
    std::optional<bool> refused = Testing::RunUnprivileged([&] {
        DataFolderResult existing = DataFolder::Open(root.Path() / "locked");
        DataFolderResult inside = DataFolder::Open(root.Path() / "locked/quarrow");
        return !existing.folder && existing.error.find("not writable") != std::string::npos && !inside.folder &&
               !inside.error.empty();
    });

    if (!refused) {
        GTEST_SKIP() << "file permissions cannot be made to bind here";
    }
    EXPECT_TRUE(*refused);
    // A refused open must not leave its lock file behind.
    EXPECT_TRUE(root.Names("locked").empty());
}

} // namespace
} // namespace Engine
