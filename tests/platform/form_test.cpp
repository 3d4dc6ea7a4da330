/*
 * Declares forms over local variables and drives them without a screen, as a user would. Run()
 * hands a script to the headless desktop and opens the form, and the script acts through a
 * FormUser. A script that leaves the form open ends in IDOK if the values pass and in IDCANCEL if
 * one is refused. The tests then compare the bound variables, the texts shown and the problems
 * reported.
 */
#include <veladraw/platform/form.h>
#include <veladraw/platform/headless_desktop.h>

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Forms : public testing::Test {
protected:
    // Messages are compared in English, so the language is switched for each test and set to
    // Korean after it for the tests that follow.
    Forms() { SetInterfaceLanguage(InterfaceLanguage::English); }
    ~Forms() override { SetInterfaceLanguage(InterfaceLanguage::Korean); }

    int Run(HeadlessDesktop::FormScript script) {
        desktop.ScriptForm(std::move(script));
        return form.DoModal();
    }
    std::string LastProblem() const { return desktop.Asked().forms.back().problem.Std(); }

    HeadlessDesktop desktop;
    Form form{"Settings"};
};

enum class Style { Solid = 0, Dotted = 7 };

// Some defaults are values that a field could easily alter just by showing them: a price with
// three decimals in a field of one, a switch at 2 and an empty set of columns. Confirming without
// edits must leave them as they are.
struct Record {
    int width = 1;
    double price = 100.125;
    Style style = Style::Solid;
    int filled = 2;
    COLORREF colour = kBlue;
    CString face = "Arial";
    int points = 9;
    std::vector<bool> columns;

    friend bool operator==(const Record&, const Record&) = default;
};

TEST_F(Forms, ConfirmingKeepsEveryEditAndCancellingNone) {
    Record record;
    form.Integer("Width", record.width, 1, 10);
    form.Number("Price", record.price).Decimals(1);
    form.Choice("Style", record.style, {"Solid", "Dotted"}).Codes({0, 7});
    form.Switch("Filled", record.filled);
    form.Colour("Colour", record.colour);
    form.Font("Font", record.face, record.points);
    form.MultiChoice("Columns", record.columns, {"Open", "Close"});
    // The price has spaces and a plus sign and is still read as 2.5. "Dotted" is the second choice
    // and takes the second code, 7.
    const auto fill = [](FormUser& user) {
        user.Set("Width", 3).Set("Price", " +2.5 ").Set("Style", "Dotted").Set("Filled", false);
        user.SetColour("Colour", kRed).SetFont("Font", CFont("Serif", 14).GetLogFont()).Tick("Columns", "Close");
    };

    // Without a script DoModal() cancels, while a null script confirms.
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(Run([&](FormUser& user) { fill(user), user.Cancel(); }), IDCANCEL);
    EXPECT_EQ(Run(nullptr), IDOK);
    EXPECT_EQ(record, Record());

    EXPECT_EQ(Run(fill), IDOK);
    EXPECT_EQ(record, (Record{3, 2.5, Style::Dotted, 0, kRed, "Serif", 14, {false, true}}));
}

TEST_F(Forms, ABadValueKeepsTheFormOpenAndNamesItsField) {
    int width = 1, count = 1, time = 0;
    double price = 1, day = 20240131;
    CString name = "MA";
    form.Integer("Width", width, 1, 10);
    form.Integer("Count", count, 0).Check([&] { return count % 2 ? "" : "Odd only."; });
    form.Number("Price", price);
    form.Date("Day", day);
    form.Time("Time", time);
    form.Text("Name", name).Required().MaxBytes(4);

    const struct {
        const char *label, *typed, *problem;
    } cases[] = {
        {"Width", "11", "Enter a value from 1 to 10."},
        {"Width", "1.5", "Enter a whole number."},
        {"Count", "-1", "Enter a value of at least 0."},
        {"Count", "3000000001", "Enter a value from 0 to 2147483647."},
        {"Count", "4", "Odd only."},
        {"Price", "", "Enter a number."},
        {"Price", "1,5", "Enter a number."},
        {"Price", "nan", "Enter a number."},
        {"Price", "1e999", "Enter a number."},
        {"Day", "2023/02/29", "Enter a date such as 2024/01/31"},
        {"Day", "2024/01/", "Enter a date such as 2024/01/31"},
        {"Day", "2024/01/31 09:00", "Enter a date such as 2024/01/31"},
        {"Time", "09:60", "Enter a time such as 09:30:00"},
        {"Name", "  ", "Enter a text."},
        {"Name", "매수가"_kr, "Enter at most 4 bytes."},
    };
    // The script leaves the refused text in place, so the form cannot be confirmed after it and
    // ends in IDCANCEL. The variables keep their valid values, which lets the last run confirm.
    for (const auto& bad : cases) {
        const int result = Run([&](FormUser& user) {
            EXPECT_FALSE(user.Set(bad.label, bad.typed).Confirm());
            EXPECT_EQ(user.Text(bad.label), bad.typed);
            EXPECT_EQ(form.ProblemField(), &user.Find(bad.label));
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(LastProblem(), std::string(bad.label) + ": " + bad.problem);
    }
    EXPECT_EQ(Run(nullptr), IDOK);
}

TEST_F(Forms, ADateKeepsTheFormOfItsKey) {
    const struct {
        double key;
        const char *shown, *typed;
        double stored;
    } cases[] = {
        {20240131, "2024/01/31", "2024-2-29", 20240229},
        {20240131, "2024/01/31", "20250102", 20250102},
        {20240131093005.01, "2024/01/31 09:30:05", "2024/02/01 15:45", 20240201154500},
        {0, "", "2024/02/01", 20240201},
        {12.5, "12.5", "-3", -3},
    };
    // The copy is needed because the field writes to its key. A date of 8 digits stays one of 8
    // digits, and a date with a time keeps 14: 15:45 becomes 154500, with zero seconds. A key of
    // 12.5 is no date, so it is shown and read as a plain number.
    for (auto each : cases) {
        Form dated;
        dated.Date("At", each.key);
        FormUser user(dated);
        EXPECT_EQ(user.Text("At"), each.shown);
        EXPECT_TRUE(user.Set("At", each.typed).Confirm()) << each.typed;
        EXPECT_EQ(each.key, each.stored);
    }
}

TEST_F(Forms, ActionsSeeEditsAndFieldsFollowActions) {
    std::vector<CString> names;
    CString name;
    int chosen = -1, period = 5;
    form.Text("Name", name);
    form.Integer("Period", period, 1).EnabledIf([&] { return !names.empty(); });
    form.List("Names", chosen, [&] { return names; }).Required().OnActivate([&] { form.Confirm(); });
    // The action finds the typed name already in the variable, and the field shows the emptied
    // variable afterwards.
    form.Button("Add", [&] { names.push_back(std::exchange(name, {})); });
    form.Button("Defaults", [&] { period = 20; });

    const int result = Run([&](FormUser& user) {
        EXPECT_THROW(user.Set("Period", 3), std::invalid_argument);
        user.Set("Name", "MACD").Press("Add");
        EXPECT_EQ(user.Text("Name"), "");
        EXPECT_FALSE(user.Confirm());
        EXPECT_EQ(user.Set("Period", "x").Press("Defaults").Text("Period"), "20");
        // A double click selects row 0 and then activates it, which confirms the form from inside
        // the script.
        user.DoubleClick("Names", "MACD");
        EXPECT_FALSE(form.IsOpen());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(chosen, 0);
}

TEST_F(Forms, AFieldThatIsSwitchedOffShowsTheValueThatCounts) {
    bool stop = true;
    int ticks = 5;
    form.Switch("Stop", stop);
    form.Integer("Ticks", ticks, 1, 99).EnabledIf([&] { return stop; });
    // 150 is outside 1 to 99, but switching the field off drops it: the field shows 5 again and no
    // longer blocks the form.
    EXPECT_EQ(Run([](FormUser& user) { EXPECT_EQ(user.Set("Ticks", 150).Set("Stop", false).Text("Ticks"), "5"); }),
              IDOK);
}

TEST_F(Forms, RepeatedLabelsAreToldApartByPageOrSection) {
    int widths[3] = {};
    form.Section("Line 1");
    form.Integer("Width", widths[0]);
    form.Page("More");
    form.Integer("Width", widths[1]);
    form.Section("Line 1");
    form.Integer("Width", widths[2]);
    Run([](FormUser& user) {
        user.Set("Width", 1).In("More").Set("Width", 2).In("Line 1").Set("Width", 3);
        EXPECT_THROW(user.In("Line 2").Set("Width", 4), std::invalid_argument);
    });
    EXPECT_THAT(widths, ElementsAre(1, 2, 3));
}

TEST_F(Forms, ARefusedCellBlocksTheFormUntilItIsMended) {
    std::vector<CString> closes{"10", "11"};
    const auto cell = [&](int row, int column) { return column == 0 ? "day" : closes[row]; };
    const auto store = [&](int row, int, const CString& text) {
        return text == "x" ? "No price." : (closes[row] = text, "");
    };
    form.Table(
            "Bars", {"Date", "Close"}, [] { return 2; }, cell)
        .Editable(store, 1);

    const int result = Run([](FormUser& user) {
        EXPECT_THROW(user.SetCell("Bars", 0, 0, "night"), std::invalid_argument);
        EXPECT_FALSE(user.SetCell("Bars", 1, 1, "x").Confirm());
        // The row counts from 1 in the message, so index 1 becomes (2). The cell goes on showing
        // the refused "x" while closes[1] is still "11".
        EXPECT_EQ(user.Problem(), "Bars: Close (2): No price.");
        EXPECT_EQ(user.Table("Bars").Cell(1, 1), "x");
        user.SetCell("Bars", 1, 1, "12");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(closes, ElementsAre("10", "12"));
}

class Alerts : public CDialog {
public:
    CString text;
    std::function<void()> onDismiss;

private:
    // onDismiss is read when the form is declared, so it has to be set by then, while the text is
    // fetched through a callback and may change later.
    void Declare(Form& form) override {
        form.Readout("Last", [this] { return text; });
        form.Button("Dismiss", onDismiss);
        form.CloseOnly();
    }
};

TEST_F(Forms, AModelessDialogHidesComesBackAndMayBeDeletedByItsOwnButton) {
    auto alerts = std::make_unique<Alerts>();
    // The button's own action destroys the dialog while Press() is still running, so nothing that
    // follows the action may use the dialog.
    alerts->onDismiss = [&] { alerts.reset(); };
    ASSERT_TRUE(alerts->Create(nullptr));
    EXPECT_THAT(desktop.OpenDialogs(), IsEmpty());

    FormUser user(alerts->GetForm());
    alerts->ShowWindow(SW_SHOW);
    // Cancelling hides the dialog but leaves the object alive, so user stays usable.
    user.Cancel();
    EXPECT_THAT(desktop.OpenDialogs(), IsEmpty());

    alerts->text = "Pivot crossed";
    alerts->ShowWindow(SW_SHOW);
    EXPECT_THAT(desktop.OpenDialogs(), ElementsAre(alerts.get()));
    EXPECT_EQ(user.Text("Last"), "Pivot crossed");
    user.Press("Dismiss");
    EXPECT_THAT(desktop.OpenDialogs(), IsEmpty());
}

}  // namespace
}  // namespace vela
