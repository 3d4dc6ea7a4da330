/*
 * Checks reading, writing, appending, copying and moving of whole files in a fresh temporary
 * folder, then the replacement of a set of files as one step. The replacement tests start from
 * four old files and compare the folder's whole content with the old or the new set. Failures come
 * from a low file size limit and from faults injected at the nth operation, and a forked child
 * plays a process that dies halfway. After such a stop, FinishReplacingFiles has to run before the
 * files are judged.
 */
#include <veladraw/platform/files.h>

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/file_faults.h"

namespace vela {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Writes fail beyond a few bytes, as on a disk that runs full.
class ScopedFullDisk {
public:
    // The members are initialised before this body runs, so SIGXFSZ is already ignored when the
    // limit drops. With its default action the signal would end the test process; ignored, it lets
    // the write fail with an error. The hard limit stays as it was, because an unprivileged
    // process could not raise it again.
    ScopedFullDisk() {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit = {8, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit previous_ = {};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class Files : public testing::Test {
protected:
    TemporaryFolder folder;
    const CString file = folder.Path() + "file";
};

TEST_F(Files, FailedWriteLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(WriteWholeFile(file, "old"));
    bool written = true;
    bool appended = true;
    {
        // The limit holds for the whole process, so the results are kept in variables and checked
        // after this scope. The text has 14 bytes against a limit of 8; the append starts from 3
        // bytes, so a part of it could fit and must not stay behind.
        const ScopedFullDisk full;
        written = WriteWholeFile(file, "more than fits");
        appended = AppendToFile(file, "more than fits");
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(appended);
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("file"));
}

TEST_F(Files, ReplacingKeepsLinksAndPermissions) {
    const CString link = folder.Path() + "link";
    ASSERT_TRUE(WriteWholeFile(file, "old"));
    fs::permissions(file.Std(), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(file.Std(), link.Std());

    ASSERT_TRUE(WriteWholeFile(link, "new"));
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_TRUE(fs::is_symlink(link.Std()));
    EXPECT_EQ(fs::status(file.Std()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A named pipe without a peer blocks an ordinary open, so a mistake in that case can hang the test
// rather than fail it.
TEST_F(Files, OnlyRegularFilesAreReadOrWritten) {
    const CString pipe = folder.Path() + "pipe";
    ASSERT_EQ(mkfifo(pipe, 0600), 0);
    for (const CString& path : {CString(), folder.Path(), pipe, folder.Path() + "missing/file"}) {
        EXPECT_EQ(ReadWholeFile(path), std::nullopt) << path;
        EXPECT_FALSE(WriteWholeFile(path, "x")) << path;
        EXPECT_FALSE(AppendToFile(path, "x")) << path;
    }
}

TEST_F(Files, ReadIsBounded) {
    const std::string bytes("a\0b\xFF", 4);
    // The first append also creates the file. Twice 4 bytes, with a zero byte inside, make 8: a
    // bound of 8 still reads them, and 7 gives nothing rather than a shortened text.
    ASSERT_TRUE(AppendToFile(file, bytes) && AppendToFile(file, bytes));
    EXPECT_EQ(ReadWholeFile(file, 8), bytes + bytes);
    EXPECT_EQ(ReadWholeFile(file, 7), std::nullopt);
}

TEST_F(Files, BackslashesSeparateFolders) {
    ASSERT_TRUE(WriteWholeFile(file, "text"));
    ASSERT_TRUE(MakeFolder(folder.Path() + "a\\b\\"));
    EXPECT_TRUE(CopyFileTo(file, folder.Path() + "a\\b\\copy"));
    EXPECT_TRUE(MoveFileTo(file, folder.Path() + "a\\b\\moved"));

    EXPECT_THAT(ListFiles(folder.Path() + "a/b"), ElementsAre("copy", "moved"));
    EXPECT_EQ(ReadWholeFile(folder.Path() + "a/b/copy"), "text");
    EXPECT_FALSE(IsFile(file));
}

// Three files are replaced, one is removed and one is added, or none of them.
class Replacing : public Files {
protected:
    using Contents = std::map<CString, std::string>;

    Replacing() {
        for (const auto& [name, bytes] : kOld)
            EXPECT_TRUE(WriteWholeFile(folder.Path() + name, bytes));
        fs::permissions(file.Std(), fs::perms::owner_read | fs::perms::owner_write);
    }

    // The callback holds its own copy of the bytes and writes to the path it is handed, which need
    // not be the final one.
    static FileReplacement Writing(const CString& path, std::string bytes) {
        return {path, [bytes](const CString& at) { return WriteWholeFile(at, bytes); }};
    }

    // A null write callback stands for removal: "gone" is in kOld but not in kNew. The order
    // matters to the tests, as index 3 is the added file.
    std::vector<FileReplacement> NewSet() const {
        return {Writing(file, "new"),
                Writing(folder.Path() + "other", "new other"),
                {folder.Path() + "gone", nullptr},
                Writing(folder.Path() + "added", "added"),
                Writing(folder.Path() + "third", "new third")};
    }

    Contents Present() const {
        Contents contents;
        for (const CString& name : ListFiles(folder.Path()))
            contents[name] = ReadWholeFile(folder.Path() + name).value_or("unreadable");
        return contents;
    }

    void PutBackTheOldFiles() const {
        for (const CString& name : ListFiles(folder.Path()))
            ASSERT_TRUE(RemoveFile(folder.Path() + name));
        for (const auto& [name, bytes] : kOld)
            ASSERT_TRUE(WriteWholeFile(folder.Path() + name, bytes));
    }

    const Contents kOld = {{"file", "old"}, {"other", "old other"}, {"gone", "old gone"}, {"third", "old third"}};
    const Contents kNew = {{"file", "new"}, {"other", "new other"}, {"added", "added"}, {"third", "new third"}};
};

TEST_F(Replacing, FilesAreReplacedTogetherAndKeepTheirModes) {
    ASSERT_TRUE(ReplaceFiles(folder.Path(), NewSet()));
    EXPECT_EQ(Present(), kNew);
    EXPECT_EQ(fs::status(file.Std()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(FinishReplacingFiles(folder.Path()));
}

TEST_F(Replacing, ReplacementThatFailsChangesNothing) {
    std::vector<FileReplacement> failing = NewSet();
    failing[3].write = [](const CString& at) { return WriteWholeFile(at, "half") && false; };
    EXPECT_FALSE(ReplaceFiles(folder.Path(), failing));
    EXPECT_EQ(Present(), kOld);

    ASSERT_TRUE(MakeFolder(folder.Path() + "folder"));
    std::vector<FileReplacement> ontoAFolder = NewSet();
    ontoAFolder.push_back(Writing(folder.Path() + "folder", "x"));
    EXPECT_FALSE(ReplaceFiles(folder.Path(), ontoAFolder));
    EXPECT_EQ(Present(), kOld);
    ASSERT_TRUE(fs::remove(fs::path((folder.Path() + "folder").Std())));

    // Every write and every flush in turn, until there is none left to fail.
    int failed = 0;
    for (int nth = 1;; ++nth) {
        bool replaced = false;
        int count = 0;
        {
            // Fails the nth operation of one run. Once fewer than nth were counted, the fault was
            // not reached and the loop ends. A fault may also hit after the new set has taken
            // hold, so either outcome is allowed as long as it agrees with the return value.
            const test::ScopedFileFaults full(test::FileFault::Fail, nth);
            replaced = ReplaceFiles(folder.Path(), NewSet());
            count = full.Count();
        }
        EXPECT_EQ(Present(), replaced ? kNew : kOld) << nth;
        if (count < nth)
            break;
        failed += !replaced;
        PutBackTheOldFiles();
    }
    EXPECT_GT(failed, 10);
}

TEST_F(Replacing, ReplacementCutShortIsFinishedWholeOrNotAtAll) {
    bool sawNew = false;
    bool sawOld = false;
    for (int nth = 1;; ++nth) {
        const pid_t child = fork();
        if (child == 0) {
            const test::ScopedFileFaults killed(test::FileFault::Stop, nth);
            // _exit skips destructors and exit handlers, so the child does not delete the
            // temporary folder that the parent still needs.
            _exit(ReplaceFiles(folder.Path(), NewSet()) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Another status means that the child ran to its end before the nth operation, so the
        // earlier rounds have tried each stopping point.
        if (WEXITSTATUS(status) != test::kStoppedExit) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ASSERT_TRUE(FinishReplacingFiles(folder.Path())) << nth;
        // What a crash leaves beside the files is not read as one of them.
        Contents present = Present();
        std::erase_if(present, [](const auto& entry) { return entry.first.View().starts_with(".veladraw-"); });
        EXPECT_THAT(present, testing::AnyOf(kOld, kNew)) << nth;
        (present == kNew ? sawNew : sawOld) = true;
        PutBackTheOldFiles();
    }
    EXPECT_TRUE(sawOld && sawNew);
}

TEST_F(Replacing, JournalIsFollowedOnlyBesideEachFile) {
    const CString journal = folder.Path() + ".veladraw-replacing";
    const TemporaryFolder elsewhere;
    ASSERT_TRUE(WriteWholeFile(elsewhere.Path() + ".veladraw-1-0.new", "foreign"));
    ASSERT_TRUE(WriteWholeFile(folder.Path() + "plain.new", "foreign"));
    const auto entry = [](const CString& staged, const CString& target) {
        return staged.Std() + '\0' + target.Std() + '\0';
    };
    // An entry names a staged file and a target, both ended by a zero byte. The staged names are
    // in turn one in another folder, one without the prefix, an empty one and one that no file
    // here bears; none of them may change the target.
    for (const std::string& entries :
         {entry(elsewhere.Path() + ".veladraw-1-0.new", file), entry(folder.Path() + "plain.new", file),
          entry(CString(), file), entry(folder.Path() + ".veladraw-1-0.gone", file)}) {
        ASSERT_TRUE(WriteWholeFile(journal, "VelaDraw replacement 1\n" + entries));
        FinishReplacingFiles(folder.Path());
        EXPECT_EQ(ReadWholeFile(file), "old");
        ASSERT_TRUE(RemoveFile(journal) || !IsFile(journal));
    }
}

// Two dots inside a longer name are allowed; as the whole name they are not.
TEST(FileNames, PlainNameCannotLeaveItsFolder) {
    for (const char* name : {"", ".", "..", "../x", "a\\b", "/x", "c:x"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    EXPECT_TRUE(IsPlainFileName("n005930..vdb"));
}

TEST(TemporaryFolders, GoWithAllTheyHold) {
    CString path;
    {
        const TemporaryFolder folder;
        path = folder.Path();
        ASSERT_TRUE(MakeFolder(path + "inner") && WriteWholeFile(path + "inner/file", "x"));
    }
    EXPECT_FALSE(IsFolder(path));
}

}  // namespace
}  // namespace vela
