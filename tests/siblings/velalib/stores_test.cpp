/*
 * Writes ini and record files to a temporary folder, reopens them and checks order, encoding,
 * deletion and the handling of damaged files. The last two tests cover where formula files lie,
 * which depends on a folder set for the whole program, the kind of formula and the language.
 */
#include <veladraw/platform/files.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/record_file.h>

#include <gmock/gmock.h>

#include "tests/support/scoped_language.h"

namespace vela {
namespace {

using testing::ElementsAre;

class Stores : public testing::Test {
protected:
    // The folder set with SetIndexDir outlives a test, so it is set again after each one.
    ~Stores() override { SetIndexDir(""); }

    static void WriteNames(const CString& file, std::initializer_list<const char*> names) {
        // The second argument 0 opens the file for editing; with 1, as in the tests below, Save
        // fails.
        DB database(file, 0);
        for (const char* name : names) {
            database.AddNew();
            database.SetStr("Name", name);
        }
        ASSERT_TRUE(database.Save());
    }

    // Serves both DB and DDB. The cursor is taken by value, so the walk does not move the
    // caller's. Field names ignore case: Name is written, name is read.
    template <class Cursor>
    static std::vector<CString> NamesIn(Cursor cursor) {
        cursor.SetExtension(".vdb");
        std::vector<CString> names;
        for (cursor.MoveFirst(); !cursor.Eof(); cursor.MoveNext())
            names.push_back(cursor.GetStr("name") + (cursor.Deleted() ? " (deleted)" : ""));
        return names;
    }

    TemporaryFolder folder;
    const CString path = folder.Path() + "store.vdb";
};

TEST_F(Stores, IniKeepsOrderAndWhatWasNotTouched) {
    // Changes gather in memory until SaveIniFile. Sections and keys keep the order of their first
    // writing, and a rewritten key keeps its place.
    CIniMemFile first(path);
    first.WriteInt("z", "width", 2);
    first.WriteDouble("a", "level", 0.238);
    first.WriteString("a", "gone", "x");
    first.WriteString("a", "file", "c:\\new");
    EXPECT_TRUE(first.DeleteKey("a", "gone"));
    first.WriteString("a", "file", "c:\\temp");
    ASSERT_TRUE(first.SaveIniFile());
    // Writes straight to the file, which must keep the entries saved before.
    ASSERT_TRUE(CIniFile(path).WriteString("z", "added", "1"));

    CIniMemFile second(path);
    EXPECT_THAT(second.GetSections(), ElementsAre("z", "a"));
    EXPECT_THAT(second.GetKeys("a"), ElementsAre("level", "file"));
    EXPECT_EQ(second.ReadInt("z", "width", 0), 2);
    EXPECT_EQ(second.ReadDouble("a", "level", 0), 0.238);
    EXPECT_STREQ(second.ReadString("a", "file"), "c:\\temp");
}

TEST_F(Stores, IniOfAnotherProgramIsReadInEitherEncoding) {
    const std::string utf8 = "[추세]\r\n; note\r\n 이동평균 \r\nfile = c:\\new\r\n";
    // The same text as UTF-8, as UTF-8 with a byte order mark and in the encoding that FromUtf8
    // yields. A line without an equals sign still counts as a key, and blanks around names and
    // values are dropped.
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, FromUtf8(utf8).Std()}) {
        ASSERT_TRUE(WriteWholeFile(path, bytes));
        const CIniFile ini(path);
        EXPECT_THAT(ini.GetKeys("추세"_kr), ElementsAre("이동평균"_kr, "file"));
        EXPECT_STREQ(ini.ReadString("추세"_kr, "file"), "c:\\new");
    }
}

TEST_F(Stores, RecordsAreFoundChangedAndDeleted) {
    WriteNames(path, {"a", "b", "a", ""});
    DB editor(path, 0);
    ASSERT_TRUE(editor.FindFirst("Name", "a"));
    editor.Delete();
    // Finds the second a, since the search passes over deleted records. The deleted one stays in
    // the file and is still met when walking it.
    ASSERT_TRUE(editor.FindFirst("Name", "a"));
    editor.SetStr("Expression", "x\t+\r\ny ");
    ASSERT_TRUE(editor.Save());

    DB reader(path, 1);
    EXPECT_THAT(NamesIn(reader), ElementsAre("a (deleted)", "b", "a", ""));
    ASSERT_TRUE(reader.FindFirst("Name", "a"));
    EXPECT_STREQ(reader.GetStr("Expression"), "x\t+\r\ny ");
    ASSERT_TRUE(reader.FindFirst("Name", "b"));
    EXPECT_STREQ(reader.GetStr("Expression"), "");
    EXPECT_FALSE(reader.FindFirst("Name", "c"));
    EXPECT_FALSE(reader.Save());
}

TEST_F(Stores, StockRecordsComeBeforeTheUsers) {
    WriteNames(folder.Path() + "stock.vdb", {"a", "b"});
    WriteNames(path, {"c"});
    EXPECT_THAT(NamesIn(DDB(folder.Path() + "stock", path, 1)), ElementsAre("a", "b", "c"));
    EXPECT_THAT(NamesIn(DDB(folder.Path() + "missing", path, 1)), ElementsAre("c"));
}

TEST_F(Stores, DamagedFileReadsAsEmptyAndIsNotOverwritten) {
    WriteNames(path, {"a", "b"});
    const std::string whole = *ReadWholeFile(path);
    // A file cut short, foreign text and four zero bytes. Saving has to fail as well, because
    // writing out the empty state would destroy what is left.
    for (const std::string& bytes : {whole.substr(0, whole.size() - 3), std::string("text"), std::string(4, '\0')}) {
        ASSERT_TRUE(WriteWholeFile(path, bytes));
        EXPECT_THAT(NamesIn(DB(path, 1)), ElementsAre());
        EXPECT_FALSE(DB(path, 0).Save());
        EXPECT_EQ(ReadWholeFile(path), bytes);
    }
    EXPECT_FALSE(CIniFile(path).WriteString("section", "key", "value"));
}

// Backslashes become slashes. The number picks the kind of formula, a leading e marks English
// names and a u at the end of the name the user's record file. Kind 5 has no user file, hence the
// empty path.
TEST_F(Stores, FormulaPathsFollowFolderKindAndLanguage) {
    const ScopedLanguage english(kEnglish);
    EXPECT_EQ(getIndexDir(), ProgramFolder() + "Index/");
    SetIndexDir("data\\formulas");
    EXPECT_STREQ(getIndexDBFileName(4), "data/formulas/efunction.vdb");
    EXPECT_EQ(getIndexDir() + getIndexDBName(4) + getIndexDBExt(4), getIndexDBFileName(4));
    EXPECT_STREQ(getUserDBFileName(3, kKorean), "data/formulas/systemu.vdb");
    EXPECT_STREQ(getIndexIniName(3, 0), "data/formulas/eusersys.ini");
    EXPECT_STREQ(getIndexIniName(1, 1), "data/formulas/esearch.ini");
    EXPECT_STREQ(getUserDBFileName(5), "");
}

TEST_F(Stores, CreatingUserFilesSparesThoseThatExist) {
    SetIndexDir(folder.Path() + "new");
    ASSERT_TRUE(CreateUserFiles());
    EXPECT_EQ(ListFiles(getIndexDir()).size(), 20U);

    // Puts a record into one of the created files; the second call would lose it if it wrote the
    // files anew.
    WriteNames(getUserDBFileName(0), {"mine"});
    ASSERT_TRUE(CreateUserFiles());
    EXPECT_THAT(NamesIn(DB(getUserDBFileName(0), 1)), ElementsAre("mine"));
}

}  // namespace
}  // namespace vela
