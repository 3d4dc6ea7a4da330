/*
 * Checks how the panel reads number files and price histories, exports formulas, and takes over a
 * user's formulas from an old folder. Relative names fall into a temporary current folder, while
 * the user's formulas lie in the host's folder, so a conversion goes from the one to the other.
 * The conversion tests set up both sides in their constructors, convert, and compare the files and
 * the formulas that can be read afterwards. The last suite also breaks the conversion off at each
 * file operation in turn and puts the files back between the rounds.
 */
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/record_file.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "tests/support/current_folder.h"
#include "tests/support/file_faults.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using Record = std::vector<std::pair<const char*, const char*>>;

class DataFiles : public PanelTest {
protected:
    // Returns nothing because ASSERT_TRUE leaves the function with a plain return; a failure ends
    // this helper, not the calling test.
    static void Write(const CString& path, const std::string& text) { ASSERT_TRUE(WriteWholeFile(path, text)); }

    // The last record is marked deleted.
    static void WriteRecords(const CString& path, const std::vector<Record>& records) {
        DB file(path, 0);
        for (const Record& record : records) {
            // Starts a new record, which the SetStr calls then fill. Fields that are not named
            // stay empty.
            file.AddNew();
            for (const auto& [field, value] : record)
                file.SetStr(field, value);
        }
        // Marks the record added last. Callers that want all of theirs alive therefore put an
        // empty one, {}, at the end.
        file.Delete();
        ASSERT_TRUE(file.Save());
    }

    TemporaryCurrentFolder here;
};

class NumberFiles : public DataFiles {
protected:
    static constexpr double kUntouched = -7.0;

    NumberFiles() {
        // The readers take an array of row pointers. They point into the table, so its rows must
        // not be resized after this.
        for (auto& row : table)
            rows.push_back(row.data());
    }

    // Each row has one cell more than a reader may fill. It keeps the untouched value unless a
    // reader runs past the end.
    std::vector<std::vector<double>> table{kMaxFileRows, std::vector<double>(kMaxValuesPerRow + 1, kUntouched)};
    std::vector<double*> rows;
    SString name = "before";
    double tick = kUntouched;
};

TEST_F(NumberFiles, HeaderGivesNameAndTickAndALongLineIsOneBoundedRow) {
    std::string longLine;
    // Twice as many values as a row holds. The surplus has to be dropped, neither written past the
    // row nor carried into the next one.
    for (int n = 0; n < 2 * kMaxValuesPerRow; ++n)
        longLine += std::to_string(1000 + n) + ',';
    // Mixes both kinds of line end and leaves the last line without any; all three lines after the
    // header must still count as rows.
    Write("a.csv", "ACME,0.05\r\n1,2.5\r\n" + longLine + "\n3");
    // A value to be seen changing: the missing file leaves it at 50, while a file that is read
    // sets the symbol's tick size back to 1 and hands the header's 0.05 to the caller.
    panel.SetTickSize(0, 50.0);

    EXPECT_EQ(panel.FileRead("missing.csv", rows.data(), name, tick), 0);
    EXPECT_EQ(name, "before");
    EXPECT_EQ(Prices().tickSize, 50.0);

    ASSERT_EQ(panel.FileRead("a.csv", rows.data(), name, tick), 3);
    EXPECT_EQ(name, "ACME");
    EXPECT_EQ(tick, 0.05);
    EXPECT_EQ(Prices().tickSize, 1.0);
    EXPECT_EQ(table[0][1], 2.5);
    // Value n is 1000 + n, so the last one that fits, n = kMaxValuesPerRow - 1, is 999 +
    // kMaxValuesPerRow.
    EXPECT_EQ(table[1][kMaxValuesPerRow - 1], 999 + kMaxValuesPerRow);
    EXPECT_EQ(table[1][kMaxValuesPerRow], kUntouched);
    EXPECT_EQ(table[2][0], 3.0);
}

TEST_F(NumberFiles, BarSeparatedFileHasNoHeaderAndEndsWithTheTable) {
    std::string text;
    // Five rows more than the table has; reading must stop at its end and still report a full
    // table.
    for (int n = 0; n < kMaxFileRows + 5; ++n)
        text += "1|" + std::to_string(n) + "|\n";
    Write("b.txt", text);
    ASSERT_EQ(panel.FileRead2("b.txt", rows.data(), name, tick), kMaxFileRows);
    // Without a header the file's own name serves as the name, and the tick is 10.
    EXPECT_EQ(name, "b.txt");
    EXPECT_EQ(tick, 10.0);
    EXPECT_EQ(table.back()[1], kMaxFileRows - 1);
}

TEST_F(DataFiles, HistoryReplacesTheBarsUnlessItsCodeLeavesTheFolder) {
    ShowBars(30);
    ASSERT_TRUE(MakeFolder("History"));
    // The file is found by the code with an "n" in front. The last record is marked deleted and
    // must not become a bar, and the second repeats the date of the first, so its key is nudged to
    // 20240102.01. Fields that it lacks, such as the volume, read as 0.
    WriteRecords("History/n005930.vdb",
                 {{{"date", "20240102"}, {"Close", "4"}, {"open", "2"}, {"high", "5"}, {"low", "1"}, {"volume", "9"}},
                  {{"date", "20240102"}, {"Close", "6"}},
                  {{"date", "20240104"}, {"Close", "8"}}});

    // Codes that climb out of the folder, with either kind of slash, are refused before the
    // present bars are touched.
    for (const char* code : {"/../../x", "\\..\\x"})
        EXPECT_FALSE(panel.ReadDB(code, "Other"));
    EXPECT_EQ(panel.totalCount, 30);
    EXPECT_NE(Prices().symbolName, "Other");

    ASSERT_TRUE(panel.ReadDB("005930", "ACME"));
    EXPECT_EQ(Prices().symbolName, "ACME");
    EXPECT_THAT(ValuesOf(panel.dateAxis), ElementsAre(20240102, testing::DoubleEq(20240102.01)));
    EXPECT_THAT(ValuesOf(Prices().close), ElementsAre(4, 6));
    EXPECT_THAT(ValuesOf(Prices().volume), ElementsAre(9, 0));
    EXPECT_THAT((std::vector{Prices().open[0], Prices().high[0], Prices().low[0]}), ElementsAre(2, 5, 1));

    // A history that does not exist still clears the bars of the symbol shown before.
    panel.ReadDB("missing", "None");
    EXPECT_EQ(Prices().GetBarCount(), 0);
}

TEST_F(DataFiles, FormulasAreExportedOneALineWithoutWhatAPasswordGuards) {
    // Four cases: a name with spaces around it, which are trimmed, a blank name, which is skipped,
    // a formula with a password, and a deleted record.
    WriteRecords("own.vdb",
                 {{{"IndexName", " Mine "}, {"Expression1", "a\r\nb|c"}, {"VarName0", "N"}, {"VarValue0", "5"}},
                  {{"IndexName", "  "}},
                  {{"IndexName", "Guarded"}, {"Expression0", "C*2"}, {"Protection", "pw"}, {"VarName1", "M"}},
                  {{"IndexName", "Gone"}}});
    ASSERT_TRUE(panel.WriteIndexDBToFile("own", 0, "own.txt"));
    // The line break inside the expression becomes two spaces, so that a formula stays on one
    // line, while the bar inside it is written as it is. The guarded formula keeps its name and
    // its parameter's name but loses its expression.
    EXPECT_EQ(ReadWholeFile("own.txt"), "Mine||a  b|c||||N|5|" + std::string(18, '|') + "\n" + "Guarded" +
                                            std::string(8, '|') + "M" + std::string(18, '|') + "\n");
    EXPECT_FALSE(panel.WriteIndexDBToFile("own", 0, "no/such/folder.txt"));

    ASSERT_TRUE(panel.WriteAllExpression());
    EXPECT_THAT(ListFiles("."),
                ElementsAre("Function.txt", "Index.txt", "Search.txt", "System.txt", "own.txt", "own.vdb"));
    EXPECT_THAT(*ReadWholeFile("Index.txt"), testing::HasSubstr("\nMACD|"));
}

TEST_F(DataFiles, ExportOfADatabaseThatCannotBeReadFailsAndLeavesTheFileAsItWas) {
    WriteRecords("whole.vdb", {{{"IndexName", "Mine"}, {"Expression0", "C"}}, {}});
    const std::string whole = *ReadWholeFile("whole.vdb");
    // Cuts the file off just before its closing line. Without that line a database counts as
    // incomplete, even if all its records are there.
    Write("cut.vdb", whole.substr(0, whole.rfind("end of file")));
    Write("foreign.vdb", "IndexName\tMine\n");
    ASSERT_TRUE(MakeFolder("folder.vdb"));
    for (const char* database : {"missing", "cut", "foreign", "folder"}) {
        // Written anew for each case, so that a file emptied or removed by a failed export would
        // show.
        Write("out.txt", "before");
        EXPECT_FALSE(panel.WriteIndexDBToFile(database, 0, "out.txt")) << database;
        EXPECT_EQ(ReadWholeFile("out.txt"), "before") << database;
    }

    // The other three are still written.
    Write(getIndexDBFileName(static_cast<int>(IndexKind::Search)), "foreign");
    Write("Search.txt", "before");
    EXPECT_FALSE(panel.WriteAllExpression());
    // The kind that failed keeps its earlier export, although the call as a whole reports failure.
    EXPECT_EQ(ReadWholeFile("Search.txt"), "before");
    EXPECT_THAT(*ReadWholeFile("System.txt"), testing::Not(testing::IsEmpty()));
}

class Conversion : public DataFiles {
protected:
    Conversion() {
        MakeFolder("old");
        // The empty record at the end takes the deletion mark, so "Old" stays alive.
        WriteRecords("old/eindexu.vdb", {{{"IndexName", "Old"}, {"Expression0", "C"}}, {}});
        // The catalogue also names a formula that the database does not hold; the conversion must
        // get past it.
        Write("old/euserindex.ini", "[Mine]\nOld=\nUnknown=\n");
        SIndex present("Present");
        present.SetExpression(0, "H");
        // EXPECT rather than ASSERT, as the latter returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(SaveUserFormula(present));
    }

    // Looks in the store with a new index each time, in the language that is set at the moment.
    static bool Has(const char* formula) { return SIndex().ReadExpression(formula, "", ""); }

    std::vector<CString> Backups() const {
        std::vector<CString> folders;
        for (const auto& entry : std::filesystem::directory_iterator(host.Folder().Std()))
            if (entry.path().filename().string().starts_with("Old_"))
                folders.push_back(AsFolder(entry.path().string()));
        // A folder is listed in no particular order; sorted by name, the backup of the first
        // conversion comes first.
        std::ranges::sort(folders, {}, [](const CString& folder) { return folder.Std(); });
        return folders;
    }
};

TEST_F(Conversion, OldFormulasTakeThePlaceOfBackedUpOnesInTheirOwnLanguage) {
    const auto before = ReadWholeFile(getUserDBFileName(0));
    {
        // The old files here are the English ones. They must arrive as English formulas although
        // Korean is set meanwhile, and the setting itself must survive.
        const ScopedLanguage korean(kKorean);
        ASSERT_TRUE(panel.ConvertUserIndex("old\\", host.Folder()));
        // A second conversion has to make a backup folder of its own. The first one must still
        // hold the database from before both.
        ASSERT_TRUE(panel.ConvertUserIndex("old\\", host.Folder()));
        EXPECT_EQ(GetLangType(), kKorean);
        EXPECT_FALSE(Has("Old"));
    }
    EXPECT_TRUE(Has("Old"));
    EXPECT_FALSE(Has("Present"));
    ASSERT_EQ(Backups().size(), 2u);
    EXPECT_EQ(ReadWholeFile(Backups()[0] + "eindexu.vdb"), before);
}

TEST_F(Conversion, LoneCatalogueIsBackedUpBeforeItIsReplaced) {
    const auto before = ReadWholeFile(host.Folder() + "euserindex.ini");
    // With the database gone only the catalogue is left to lose, and that alone must be reason
    // enough for a backup.
    ASSERT_TRUE(RemoveFile(getUserDBFileName(0)));
    ASSERT_TRUE(panel.ConvertUserIndex("old/", host.Folder()));
    EXPECT_EQ(ReadWholeFile(Backups().at(0) + "euserindex.ini"), before);
}

TEST_F(Conversion, OldDatabaseWithoutItsCatalogueIsTakenOverByTheUsersOwn) {
    ASSERT_TRUE(RemoveFile("old/euserindex.ini"));
    // The old folder has no catalogue now, so the user's own stays in use. It names both formulas,
    // but the database that arrives holds just "Old".
    Write(host.Folder() + "euserindex.ini", "[Mine]\nOld=\nPresent=\n");
    const auto before = ReadWholeFile(getUserDBFileName(0));
    ASSERT_TRUE(panel.ConvertUserIndex("old/", host.Folder()));
    EXPECT_TRUE(Has("Old"));
    EXPECT_FALSE(Has("Present"));
    EXPECT_EQ(ReadWholeFile(Backups().at(0) + "eindexu.vdb"), before);
}

TEST_F(Conversion, FolderIsNotConvertedIntoItselfUnderAnotherName) {
    // The same folder spelt differently; comparing the two names as text would not notice.
    EXPECT_FALSE(panel.ConvertUserIndex(host.Folder() + "./", host.Folder()));
    EXPECT_TRUE(Has("Present"));
}

TEST_F(Conversion, NothingIsReplacedWhenTheBackupFails) {
    // A file too large to be copied; it takes no room on the disk.
    std::filesystem::resize_file(getUserDBFileName(3).Std(), kMaxFileSize + 1);
    // The oversized file is of kind 3, while the old folder holds only kind 0. The backup covers
    // the user's other kinds too, and its failure stops everything.
    EXPECT_FALSE(panel.ConvertUserIndex("old/", host.Folder()));
    EXPECT_TRUE(Has("Present"));
    EXPECT_FALSE(Has("Old"));
}

TEST_F(Conversion, OldFileThatCannotBeReadChangesNothing) {
    const std::string whole = *ReadWholeFile("old/eindexu.vdb");
    // Three ways to be unreadable: a database without its first line, one without its closing
    // line, and a catalogue with a zero byte in it.
    const std::vector<std::pair<CString, std::string>> cases = {
        {"old/eindexu.vdb", "IndexName\tOld\n"},
        {"old/eindexu.vdb", whole.substr(0, whole.rfind("end of file"))},
        {"old/euserindex.ini", std::string("[Mine]\nOld=\n") + '\0'},
    };
    const CString database = getUserDBFileName(0);
    const CString catalogue = getIndexIniName(0, 0);
    const auto before = std::pair(ReadWholeFile(database), ReadWholeFile(catalogue));
    for (const auto& [file, text] : cases) {
        const auto old = ReadWholeFile(file);
        Write(file, text);
        EXPECT_FALSE(panel.ConvertUserIndex("old/", host.Folder())) << file;
        EXPECT_EQ(std::pair(ReadWholeFile(database), ReadWholeFile(catalogue)), before) << file;
        // The old files are examined before anything is done, so not even a backup folder appears.
        EXPECT_THAT(Backups(), testing::IsEmpty()) << file;
        // Mends the file again, so that each case has a single bad file.
        Write(file, *old);
    }
    EXPECT_TRUE(Has("Present"));
}

TEST_F(Conversion, KindThatDoesNotArriveKeepsTheUsersOwn) {
    // A formula of a kind for which the old folder has no files; a conversion that cleared all
    // kinds would lose it.
    SIndex system("Mine", IndexKind::System);
    system.SetExpression(0, "C > O");
    ASSERT_TRUE(SaveUserFormula(system));
    ASSERT_TRUE(panel.ConvertUserIndex("old/", host.Folder()));
    EXPECT_TRUE(Has("Old"));
    EXPECT_TRUE(SIndex("", IndexKind::System).ReadExpression("Mine", "", ""));
}

TEST_F(Conversion, EachNamedFormulaArrivesAsItsFirstLiveRecordHasIt) {
    // A minus marks a deleted record and a plus a live one. For A the 1 is deleted, so 2 is the
    // first live expression and wins over the later 4.
    Write("old/eindexu.vdb",
          "VelaDraw records 1\nfields\tIndexName\tExpression0\n"
          "-\tA\t1\n+\tA\t2\n+\tB\t3\n+\tA\t4\nend of file\n");
    // B is listed before A, and A in two groups, so neither the order nor the repetition may
    // change which record is taken.
    Write("old/euserindex.ini", "[One]\nB=\nA=\n[Two]\nA=\n");
    ASSERT_TRUE(panel.ConvertUserIndex("old/", host.Folder()));
    SIndex a("", IndexKind::Technical);
    SIndex b("", IndexKind::Technical);
    ASSERT_TRUE(a.ReadExpression("A", "", "") && b.ReadExpression("B", "", ""));
    EXPECT_EQ(a.expression[0], "2");
    EXPECT_EQ(b.expression[0], "3");
}

// Both languages arrive, into the formula folder or into another user folder, which has formulas of its own.
class ConversionOnTheWay : public Conversion, public testing::WithParamInterface<bool> {
protected:
    using Files = std::map<CString, std::optional<std::string>>;

    ConversionOnTheWay() {
        // The base class has laid out the old files in English; these are their Korean
        // counterparts.
        WriteRecords("old/indexu.vdb", {{{"IndexName", "Old"}, {"Expression0", "O"}}, {}});
        Write("old/userindex.ini", "[Mine]\nOld=\n");
        if (!GetParam())
            return;
        MakeFolder(user);
        for (const int language : {kKorean, kEnglish}) {
            // Members are initialised before the constructor's body runs, so the folder's name can
            // be used here although it is declared last.
            Write(user + UserIniName(0, language), "[Mine]\nTheirs=\n");
            WriteRecords(user + UserDBName(0, language), {{{"IndexName", "Theirs"}, {"Expression0", "L"}}, {}});
        }
    }

    bool Convert() { return panel.ConvertUserIndex("old/", user); }

    // When both are the same folder it is listed once, or its files would be gone through twice.
    std::vector<CString> Folders() const { return GetParam() ? std::vector{store, user} : std::vector{store}; }

    // Whatever the folders hold, backups aside.
    Files Everything() const {
        Files files;
        for (const CString& folder : Folders())
            for (const CString& name : ListFiles(folder))
                files[folder + name] = ReadWholeFile(folder + name);
        return files;
    }

    static std::vector<CString> Differences(const Files& one, const Files& other) {
        std::vector<CString> paths;
        for (const auto& [path, bytes] : one) {
            // Finds files that are missing or changed on the other side. The second loop adds
            // those that exist only there, so no path is listed twice.
            if (!other.contains(path) || other.at(path) != bytes)
                paths.push_back(path);
        }
        for (const auto& [path, bytes] : other) {
            if (!one.contains(path))
                paths.push_back(path);
        }
        return paths;
    }

    // Each catalogue and its database, by the catalogue's path.
    std::map<CString, std::pair<Files::mapped_type, Files::mapped_type>> Pairs(const Files& files) const {
        std::map<CString, std::pair<Files::mapped_type, Files::mapped_type>> pairs;
        // An absent file becomes nullopt, so a catalogue without its database compares as a state
        // of its own.
        const auto of = [&](const CString& path) { return files.contains(path) ? files.at(path) : std::nullopt; };
        for (const CString& folder : Folders())
            for (const int language : {kKorean, kEnglish})
                for (int kind = 0; kind < kFormulaKindCount; ++kind)
                    pairs[folder + UserIniName(kind, language)] = {of(folder + UserIniName(kind, language)),
                                                                   of(folder + UserDBName(kind, language))};
        return pairs;
    }

    void PutBack(const Files& files) const {
        const Files present = Everything();
        // First removes what has been added, then rewrites only what differs, which spares most of
        // the writing in the long loops below.
        for (const auto& [path, bytes] : present) {
            if (!files.contains(path)) {
                ASSERT_TRUE(RemoveFile(path)) << path;
            }
        }
        for (const auto& [path, bytes] : files) {
            if (!present.contains(path) || present.at(path) != bytes)
                Write(path, bytes.value());
        }
    }

    // The files before and after a conversion that ran to its end.
    std::pair<Files, Files> OldAndNew() {
        // Converts once undisturbed to learn what a finished conversion looks like, then puts the
        // old files back for the rounds to come.
        Files old = Everything();
        EXPECT_TRUE(Convert());
        Files converted = Everything();
        PutBack(old);
        return {old, converted};
    }

    const CString store = host.Folder();
    const CString user = GetParam() ? CString("user/") : host.Folder();
};

TEST_P(ConversionOnTheWay, FailedConversionLeavesEveryFileAsItWas) {
    const auto [old, converted] = OldAndNew();
    // If converting changed nothing, the old and the new state would be the same and the rounds
    // below could not fail.
    ASSERT_THAT(Differences(old, converted), testing::Not(testing::IsEmpty()));
    // Every write and every flush in turn, until there is none left to fail.
    int failed = 0;
    for (int nth = 1;; ++nth) {
        bool worked = false;
        int count = 0;
        {
            // The faults must end with this block, since comparing and putting back use files too
            // and would otherwise be hit or counted.
            const ScopedFileFaults full(FileFault::Fail, nth);
            worked = Convert();
            count = full.Count();
        }
        // A conversion may get over a fault and still report success; then all files must be the
        // converted ones, and otherwise all the old ones.
        EXPECT_THAT(Differences(Everything(), worked ? converted : old), testing::IsEmpty()) << nth;
        // Fewer operations than nth means that this round met no fault, so every one of them has
        // had its turn.
        if (count < nth)
            break;
        failed += !worked;
        PutBack(old);
    }
    // Guards against a loop that ends at once, as it would if the faults did not reach the
    // conversion.
    EXPECT_GT(failed, 10);
}

TEST_P(ConversionOnTheWay, ConversionCutShortLeavesEachDatabaseWithItsCatalogue) {
    const auto [old, converted] = OldAndNew();
    const auto oldPairs = Pairs(old);
    const auto newPairs = Pairs(converted);
    int stops = 0;
    for (int nth = 1;; ++nth) {
        // The conversion is cut off in a child process, as a crash would do it: nothing is tidied
        // up, and the parent examines the files left behind.
        const pid_t child = fork();
        if (child == 0) {
            const ScopedFileFaults killed(FileFault::Stop, nth);
            // Leaves without running destructors, which would remove the temporary folders that
            // the parent still needs.
            _exit(Convert() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Any other status means that the child got through before its nth operation; the
        // conversion must then have succeeded, and the rounds are over.
        if (WEXITSTATUS(status) != kStoppedExit) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ++stops;
        // As the next run finds them: through the formulas that it reads.
        static_cast<void>(ListFormulas(IndexKind::Technical));
        const Files present = Everything();
        // Some pairs may be new and others still old, but a new catalogue beside an old database,
        // or the reverse, is an error.
        for (const auto& [catalogue, pair] : Pairs(present))
            EXPECT_TRUE(pair == oldPairs.at(catalogue) || pair == newPairs.at(catalogue)) << catalogue << " " << nth;
        for (const auto& [path, bytes] : present) {
            if (path.View().ends_with(".vdb")) {
                EXPECT_TRUE(DB(path, 1).IsReadable()) << path << " " << nth;
            }
        }
        PutBack(old);
    }
    EXPECT_GT(stops, 10);
}

// False converts into the formula folder itself, true into "user/", which starts out with formulas
// of its own.
INSTANTIATE_TEST_SUITE_P(IntoTheFormulaFolderOrAnother, ConversionOnTheWay, testing::Bool());

}  // namespace
}  // namespace vela::test
