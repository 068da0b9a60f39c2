/*
 * Drives ReplaceFile through a set of system calls in which single ones are swapped for calls that
 * fail, write too little or are interrupted. After each run the tests look at the reported result,
 * the names left in the folder and the bytes of the file, so a forgotten temporary file fails a
 * test just as damaged contents do. The last two tests use the real calls on a missing folder and
 * on one that can't be written to.
 */
#include "engine/platform/FileReplace.h"

#include "tests/engine/platform/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace Engine {
namespace {

using Testing::TestFolder;

enum class Step { Open, Write, WriteNoProgress, Sync, Close, Rename, SyncFolder };

// Real system calls, but for one step that fails as the system would.
FileSteps FailingAt(Step step) {
    // The other steps stay real, so what happens before the failing one truly reaches the disk and
    // has to be cleaned up.
    FileSteps steps = FileSteps::System();
    switch (step) {
    // The comma sets errno first and then gives -1 as the result, which is how a failing system
    // call reports.
    case Step::Open: steps.open = [](const std::filesystem::path&) { return errno = EACCES, -1; }; break;
    case Step::Write:
        // Part of the contents reaches the temporary file before the disk fills.
        steps.write = [real = steps.write, calls = 0](int descriptor, const char* data,
                                                      std::size_t size) mutable -> std::ptrdiff_t {
            // The first call writes at most 5 bytes, "the n" of the new contents, and later ones
            // report a full disk.
            if (calls++ == 0) {
                return real(descriptor, data, std::min<std::size_t>(size, 5));
            }
            return errno = ENOSPC, -1;
        };
        break;
    // No bytes written and no error either: a loop that checked just for -1 would go round
    // forever.
    case Step::WriteNoProgress: steps.write = [](int, const char*, std::size_t) -> std::ptrdiff_t { return 0; }; break;
    case Step::Sync: steps.sync = [](int) { return errno = EIO, -1; }; break;
    case Step::Close:
        steps.close = [real = steps.close](int descriptor) {
            // The descriptor is really closed, so the test doesn't leak it; the failure is in the
            // result alone.
            real(descriptor);
            return errno = EIO, -1;
        };
        break;
    case Step::Rename:
        steps.rename = [](const std::filesystem::path&, const std::filesystem::path&) { return errno = EXDEV, -1; };
        break;
    case Step::SyncFolder: steps.syncFolder = [](const std::filesystem::path&) { return errno = EIO, -1; }; break;
    }
    return steps;
}

TEST(ReplaceFile, AFailingStepLeavesOneWholeFileAndIsReported) {
    struct Case {
        const char* name;
        Step step;
        // True for the folder sync, which comes after the rename: by then the name already stands
        // for the new contents.
        bool newFileStands;
    };
    const Case cases[] = {
        {"open", Step::Open, false},
        {"write", Step::Write, false},
        {"write no progress", Step::WriteNoProgress, false},
        {"sync", Step::Sync, false},
        {"close", Step::Close, false},
        {"rename", Step::Rename, false},
        {"sync folder", Step::SyncFolder, true},
    };
    const std::string newContents = "the new contents, longer than the old ones";
    for (const Case& test : cases) {
        for (bool oldFileExists : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, old file {}", test.name, oldFileExists ? "exists" : "missing"));
            TestFolder folder;
            if (oldFileExists) {
                folder.Write("save.json", "old");
            }

            FileResult result = ReplaceFile(folder.Path() / "save.json", newContents, FailingAt(test.step));

            EXPECT_FALSE(result.Ok());
            EXPECT_FALSE(result.Reason().empty());
            if (test.newFileStands) {
                // Comparing the whole list of names also shows that no temporary file is left.
                EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
                EXPECT_EQ(folder.Read("save.json"), newContents);
            } else if (oldFileExists) {
                EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
                EXPECT_EQ(folder.Read("save.json"), "old");
            } else {
                EXPECT_TRUE(folder.Names().empty());
            }
        }
    }
}

TEST(ReplaceFile, WritesEveryByteThroughShortAndInterruptedWrites) {
    TestFolder folder;
    folder.Write("save.json", "old");
    std::string contents;
    // Holds every byte value, zero and line ends included, so text handling or a stop at a zero
    // byte would show.
    for (int i = 0; i < 100000; ++i) {
        contents.push_back(static_cast<char>(i % 256));
    }
    FileSteps steps = FileSteps::System();
    steps.write = [real = steps.write, calls = 0](int descriptor, const char* data,
                                                  std::size_t size) mutable -> std::ptrdiff_t {
        // Calls 0, 2, 4 write and calls 1, 3, 5 are interrupted and have to be tried again.
        if (calls++ % 2 == 1) {
            return errno = EINTR, -1;
        }
        // 4093 is no multiple of 256, so going on from a wrong offset shifts the repeating pattern
        // and shows in the comparison; with 4096 every piece would start alike.
        return real(descriptor, data, std::min<std::size_t>(size, 4093));
    };

    FileResult result = ReplaceFile(folder.Path() / "save.json", contents, steps);

    EXPECT_TRUE(result.Ok()) << result.Reason();
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
    EXPECT_EQ(folder.Read("save.json"), contents);
}

TEST(ReplaceFile, AMissingFolderIsAnError) {
    TestFolder folder;

    FileResult result = ReplaceFile(folder.Path() / "missing" / "save.json", "new");

    EXPECT_FALSE(result.Ok());
    // The words come from the system's message for ENOENT, so the reason has to carry the error of
    // the failed call.
    EXPECT_NE(result.Reason().find("No such file"), std::string::npos) << result.Reason();
    EXPECT_TRUE(folder.Names().empty());
}

TEST(ReplaceFile, AReadOnlyFolderIsAnError) {
    TestFolder folder;
    std::filesystem::create_directory(folder.Path() / "locked");
    folder.Write("locked/save.json", "old");
    // 0555 allows reading and entering the folder but not adding or renaming files in it.
    std::filesystem::permissions(folder.Path() / "locked", std::filesystem::perms(0555));

    // Root isn't bound by permission bits, so the replacement runs in a child process; its effect
    // on the disk is what the parent checks below.
    std::optional<bool> refused =
        Testing::RunUnprivileged([&] { return !ReplaceFile(folder.Path() / "locked" / "save.json", "new").Ok(); });

    if (!refused) {
        GTEST_SKIP() << "file permissions cannot be made to bind here";
    }
    EXPECT_TRUE(*refused);
    EXPECT_EQ(folder.Names("locked"), std::vector<std::string>{"save.json"});
    EXPECT_EQ(folder.Read("locked/save.json"), "old");
}

} // namespace
} // namespace Engine
