/*
 * Checks how the panel fills its lists of account numbers, names, passwords and selections from a
 * file of fixed-width records, from text or from arrays. The fixture writes the file into a
 * temporary module folder, which must exist before a test asks for it. The lists are filled
 * separately, so after some calls their lengths differ.
 */
#include <veladraw/platform/files.h>
#include <veladraw/velalib/passwords.h>
#include <veladraw/velalib/paths.h>

#include "tests/support/panel_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Record(std::string group, std::string number, std::string password, std::string name) {
    // resize fills with zero bytes and cuts what is too long, so a record has 20 + 11 + 8 + 30 +
    // 17 = 86 bytes.
    group.resize(20);
    number.resize(11);
    password.resize(8);
    name.resize(30);
    return group + number + password + name + std::string(17, 'x');
}

class Accounts : public PanelTest {
public:
    Accounts() {
        SetModuleDir(folder.Path());
        MakeFolder(folder.Path() + "Data");
        // Only the first and fourth records count: "group0" differs in case, "GROUP01" is another
        // group, and the last record is one byte short. Blanks behind the group name do not
        // matter.
        EXPECT_TRUE(WriteWholeFile(folder.Path() + "Data/AccList.dat",
                                   Record("GROUP0   ", "12345678901", "abcdefgh", "홍길동"_kr) +
                                       Record("group0", "2", "b", "Small") + Record("GROUP01", "3", "c", "Other") +
                                       Record("GROUP0", " 44 ", " d ", " Kim ") +
                                       Record("GROUP0", "5", "e", "Short").substr(0, 85)));
    }
    // Module folder and decoder are set outside this object and would carry over into later tests.
    ~Accounts() override {
        SetModuleDir("");
        SetPasswordDecoder({});
    }

    TemporaryFolder folder;
};

TEST_F(Accounts, FileReplacesTheListsWithTheWholeRecordsOfItsFirstGroup) {
    SetPasswordDecoder([](const CString& field) { return "<" + field + ">"; });
    panel.SetAccountList("9\tOld", "1");
    panel.SetAccountListFromFile("");
    EXPECT_THAT(panel.accountList, ElementsAre("12345678901", "44"));
    EXPECT_THAT(panel.accountNameList, ElementsAre("홍길동"_kr, "Kim"));
    // The decoder gets the field without its blanks: " d " arrives as "d".
    EXPECT_THAT(panel.accountPasswordList, ElementsAre("<abcdefgh>", "<d>"));
    EXPECT_THAT(panel.accountSelectionList, ElementsAre("0", "0"));

    // A file that cannot be found empties all four lists and shows no message.
    panel.SetAccountListFromFile(folder.Path() + "missing.dat");
    for (const auto& list :
         {panel.accountList, panel.accountNameList, panel.accountPasswordList, panel.accountSelectionList})
        EXPECT_TRUE(list.IsEmpty());
    EXPECT_THAT(MessageBoxes(), IsEmpty());
}

TEST_F(Accounts, PasswordsAreEmptyWithoutADecoder) {
    panel.SetAccountListFromFile("");
    EXPECT_THAT(panel.accountPasswordList, ElementsAre("", ""));
}

TEST_F(Accounts, TextAppendsAndArraysReplace) {
    panel.SetAccountList("1\tA\r\n2\tB\n", "1");
    panel.SetAccountList("3", "0");
    // Lines end at the line feed alone, so a carriage return stays in the entry. The tab becomes a
    // blank, which "3" gets too although it has none.
    EXPECT_THAT(panel.accountList, ElementsAre("1 A\r", "2 B", "3 "));
    EXPECT_TRUE(panel.accountNameList.IsEmpty());

    CStringArray numbers{"7", "8"};
    CStringArray names{"Seven"};
    panel.SetAccountList(numbers, names);
    EXPECT_THAT(panel.accountList, ElementsAre("7", "8"));
    EXPECT_THAT(panel.accountNameList, ElementsAre("Seven"));
    // The arrays leave the selections alone: two lines came with "1" and one with "0", so there
    // are three for two accounts.
    EXPECT_THAT(panel.accountSelectionList, ElementsAre("1", "1", "0"));

    CUIntArray positions{9};
    panel.GetAccountIndexList(3, positions);
    // Positions 0 and 1 are those selected with "1"; the 9 that was in the array is gone.
    EXPECT_THAT(positions, ElementsAre(0, 1));
}

TEST_F(Accounts, DialogListsNumbersAndNamesOnlyAndLeavesThePanelAlone) {
    std::vector<CString> cells;
    // Runs while the dialog is open and copies the cells out, since the table is only reached
    // through the form.
    host.GetDesktop().ScriptForm([&](FormUser& user) {
        const TableField& table = user.SelectRow("Accounts", 1).Table("Accounts");
        for (int row = 0; row < table.Rows(); ++row)
            for (int column = 0; column < std::ssize(table.Columns()); ++column)
                cells.push_back(table.Cell(row, column));
    });
    panel.ShowFrmSelAccListDlg();
    EXPECT_THAT(cells, ElementsAre("12345678901", "홍길동"_kr, "44", "Kim"));
    EXPECT_TRUE(panel.accountList.IsEmpty());
    EXPECT_EQ(panel.systemAcctPosition, -1);
}

}  // namespace
}  // namespace vela::test
