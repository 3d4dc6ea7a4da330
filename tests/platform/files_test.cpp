#include <veladraw/platform/files.h>

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

namespace vela {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Writes fail beyond a few bytes, as on a disk that runs full.
class ScopedFullDisk {
public:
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
