#include <veladraw/platform/form.h>

#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "tests/qt/screen.h"

namespace vela {
namespace {

class QtForms : public testing::Test {
protected:
    QtForms() { SetInterfaceLanguage(InterfaceLanguage::English); }

    QtDesktop desktop;
    Form form{"Settings"};
};

TEST_F(QtForms, LeaveNoRoomForHiddenSections) {
    int value = 0;
    form.Page("First");
    for (int section = 0; section < 30; ++section) {
        form.Section("Look");
        form.Integer("Width", value).ShownIf([section] { return section == 0; });
    }
    form.Page("Second");
    WhenModal([](QDialog& dialog) {
        EXPECT_LT(dialog.height(), 300);
        Press(Qt::Key_Escape);
    });
    form.DoModal();
}

TEST_F(QtForms, AreFilledByKeyboardInTheOrderOfDeclaration) {
    int width = 1, style = 0;
    double price = 0;
    bool fill = false;
    COLORREF colour = kRed;
    CString password;
    std::vector<bool> columns;
    form.Integer("Width", width, 1, 10);
    form.Choice("Style", style, {"Solid", "Dash"}).Beside();
    form.Colour("Colour", colour).EnabledIf([&] { return fill; });
    form.Column();
    form.Section("Order");
    form.Number("Price", price);
    form.Switch("Fill", fill);
    form.Text("Password", password).Masked();
    form.MultiChoice("Columns", columns, {"Open", "Close"});

    WhenModal([](QDialog& dialog) {
        Type("3\t");
        Press(Qt::Key_Down);
        Type("\t1.05\t \tsecret\t");
        Press(Qt::Key_Down);
        Press(Qt::Key_Space);
        EXPECT_TRUE(Labelled<QPushButton>(dialog, "Colour").isEnabled());
        EXPECT_FALSE(Labelled<QLineEdit>(dialog, "Password").displayText().contains("secret"));
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(style, 1);
    EXPECT_EQ(price, 1.05);
    EXPECT_TRUE(fill);
    EXPECT_EQ(password, "secret");
    EXPECT_EQ(columns, (std::vector{false, true}));
}

TEST_F(QtForms, ABadValueBringsItsPageToTheFrontAndEscapeUndoesEverything) {
    int width = 1, period = 20;
    form.Page("Line");
    form.Integer("Width", width);
    form.Page("Variables");
    form.Integer("기간"_kr, period, 1, 99);
    form.StartOnPage(1);

    WhenModal([](QDialog& dialog) {
        auto& periodEdit = Labelled<QLineEdit>(dialog, "기간");
        EXPECT_TRUE(periodEdit.isVisible());
        QTest::keyClicks(&periodEdit, "500");
        dialog.findChild<QTabWidget*>()->setCurrentIndex(0);
        QTest::keyClicks(&Labelled<QLineEdit>(dialog, "Width"), "5\r");

        EXPECT_TRUE(periodEdit.isVisible() && periodEdit.hasFocus());
        EXPECT_EQ(dialog.findChild<QLabel*>("problem")->text(), "기간: Enter a value from 1 to 99.");
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(period, 20);
}

TEST_F(QtForms, AButtonRefillsAListAndPointsAtAnErrorBehindKoreanText) {
    CString formula = "종가 +\r\n시가 * ?"_kr;
    std::vector<CString> names;
    int chosen = -1;
    TextField& lines = form.Lines("Formula", formula);
    form.List("Names", chosen, [&] { return names; }).OnActivate([&] { form.Confirm(); });
    form.Button("Check", [&] {
        names = {"MACD", "RSI"};
        lines.MarkError(formula.Find('?'));
    });

    WhenModal([](QDialog& dialog) {
        Labelled<QPushButton>(dialog, "Check").click();
        const auto marks = Labelled<QPlainTextEdit>(dialog, "Formula").extraSelections();
        EXPECT_EQ(marks.value(0).cursor.selectedText(), "?");

        const auto& list = Labelled<QListWidget>(dialog, "Names");
        const QPoint second = list.visualItemRect(list.item(1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(formula, "종가 +\r\n시가 * ?"_kr);
}

TEST_F(QtForms, ADescriptionThatAppearsLeavesTheButtonsWhereTheyAre) {
    const std::vector<CString> names = {"Short", "Long"};
    const std::vector<CString> descriptions = {"One line.",
                                               "A description that runs on for a while, long enough to be wrapped "
                                               "onto a second and a third line of the dialog that shows it."};
    int chosen = -1;
    form.List("Names", chosen, names);
    form.Readout({}, [&] { return chosen < 0 ? CString() : descriptions[chosen]; });

    WhenModal([](QDialog& dialog) {
        const auto buttons = dialog.findChildren<QPushButton*>();
        const QPushButton& ok = **std::ranges::find(buttons, "OK", &QPushButton::text);
        const QPoint before = ok.mapToGlobal(QPoint());
        const auto& list = Labelled<QListWidget>(dialog, "Names");
        for (const int row : {0, 1}) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
            QTest::qWait(50);
            EXPECT_EQ(ok.mapToGlobal(QPoint()), before) << row;
        }
        Press(Qt::Key_Escape);
    });
    form.DoModal();
}

TEST_F(QtForms, ColoursAndFontsComeBackFromTheirPickers) {
    COLORREF colour = RGB(1, 2, 3);
    LOGFONT font = CFont("Arial", 9).GetLogFont();
    form.Colour("Colour", colour);
    form.Font("Font", font);

    WhenModal([](QDialog& dialog) {
        WhenModal([](QDialog& picker) {
            EXPECT_EQ(static_cast<QColorDialog&>(picker).currentColor(), QColor(1, 2, 3));
            static_cast<QColorDialog&>(picker).setCurrentColor(QColor(200, 100, 50));
            picker.accept();
        });
        Labelled<QPushButton>(dialog, "Colour").click();
        WhenModal([](QDialog& picker) {
            static_cast<QFontDialog&>(picker).setCurrentFont(QFont("Liberation Serif", 14, QFont::Bold));
            picker.accept();
        });
        Labelled<QPushButton>(dialog, "Font").click();
        dialog.accept();
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(colour, RGB(200, 100, 50));
    EXPECT_EQ(font, CFont("Liberation Serif", 14, FW_BOLD).GetLogFont());
}

TEST_F(QtForms, ATableOfAMillionRowsIsAskedOnlyForWhatIsInView) {
    constexpr int kRows = 1000000;
    int asked = 0, selected = kRows - 1;
    std::map<int, CString> edits;
    const auto cell = [&](int row, int) { return ++asked, edits.contains(row) ? edits[row] : Formatted("%d", row); };
    const auto store = [&](int row, int, const CString& text) { return edits[row] = text, ""; };
    form.Table(
            "Bars", {"Close"}, [] { return kRows; }, cell)
        .Editable(store)
        .Selects(selected);

    WhenModal([](QDialog& dialog) {
        Press(Qt::Key_Up);
        Type("7\r");
        QApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(selected, kRows - 2);
    EXPECT_EQ(edits, (std::map<int, CString>{{kRows - 2, "7"}}));
    EXPECT_LT(asked, 5000);
}

class Notices : public CDialog {
public:
    CString text = "first";
    std::function<void()> onDismiss;

private:
    void Declare(Form& form) override {
        form.Table(
            "Notices", {"Text"}, [] { return 1; }, [this](int, int) { return text; });
        form.Button("Dismiss", onDismiss);
    }
};

TEST_F(QtForms, AModelessDialogFollowsItsMembersAndMayBeDeletedByItsOwnButton) {
    auto notices = std::make_unique<Notices>();
    notices->onDismiss = [&] { notices.reset(); };
    notices->Create(nullptr);
    notices->ShowWindow(SW_SHOW);
    const QPointer dialog = desktop.WidgetOf(notices.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    dialog->close();
    EXPECT_FALSE(notices->IsWindowVisible());
    notices->text = "second";
    notices->ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Labelled<QTableView>(*dialog, "Notices").model()->index(0, 0).data(), "second");

    Labelled<QPushButton>(*dialog, "Dismiss").click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog; }));
}

}  // namespace
}  // namespace vela
