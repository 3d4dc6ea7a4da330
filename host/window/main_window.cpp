/*
 * Builds the main window around the terminal and connects the two. The terminal reports back
 * through callbacks, which list notices, show tool tips, open the context menu and close the
 * window. Menus are filled from plain descriptions, again each time one is about to show, and a
 * chosen item acts on the terminal before the titles are renewed.
 */
#include "host/window/main_window.h"

#include <veladraw/velacalc/formula_store.h>

#include <QApplication>
#include <QBoxLayout>
#include <QDockWidget>
#include <QMenuBar>
#include <QTime>
#include <QToolTip>

namespace vela::host {
namespace {

constexpr LangText kNoticesTitle{"받은 알림", "Notices received"};
constexpr int kMaxNotices = 1000;
constexpr int kNoticeListHeight = 90;
constexpr int kSliderWidth = 180;

// Its size hint gives the dock its height at the start; the width is left to the layout.
class NoticeList : public QListWidget {
public:
    QSize sizeHint() const override { return {0, kNoticeListHeight}; }
};

// A single ampersand would mark a shortcut.
QString MenuTitle(const char* text) {
    return ToQt(text).replace('&', "&&");
}

}  // namespace

MainWindow::MainWindow(QtDesktop& desktop, const Options& options)
    : terminal_(options.size), noticeDock_(new QDockWidget(this)), notices_(new NoticeList) {
    notices_->setFocusPolicy(Qt::NoFocus);
    notices_->setUniformItemSizes(true);
    noticeDock_->setWidget(notices_);
    addDockWidget(Qt::BottomDockWidgetArea, noticeDock_);

    // Set before Open, so that whatever the terminal reports while opening is already listed. The
    // notice list must exist by then.
    terminal_.onNotice = [this](const CString& line) { ListNotice(line); };
    terminal_.onToolTip = [this](const CString& text) { QToolTip::showText(QCursor::pos(), ToQt(text), this); };
    terminal_.onContextMenu = [this](CPoint at) { ShowContextMenu(at); };
    terminal_.onClose = [this] { close(); };
    terminal_.Open(options);

    setCentralWidget(MakeChart(desktop));
    MakeMenus();
    ShowTitles();
    resize(sizeHint());
}

QWidget* MainWindow::MakeChart(QtDesktop& desktop) {
    QWidget* chart = desktop.CreateWidget(terminal_.ChartWindow());
    QWidget* slider = desktop.CreateWidget(terminal_.Slider());
    slider->setFixedWidth(kSliderWidth);
    // The keyboard stays with the chart when the slider or the grid is clicked.
    slider->setFocusPolicy(Qt::NoFocus);

    QWidget* grid = desktop.CreateWidget(terminal_.DataGrid());
    grid->setFixedHeight(terminal_.DataGrid().Placement().Height());
    grid->setFocusPolicy(Qt::NoFocus);

    auto* controls = new QHBoxLayout;
    controls->addWidget(desktop.CreateWidget(terminal_.ScrollBar()), 1);
    controls->addWidget(slider);

    auto* whole = new QWidget;
    auto* column = new QVBoxLayout(whole);
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(chart, 1);
    column->addLayout(controls);
    column->addWidget(grid);
    chart->setFocus();
    return whole;
}

void MainWindow::MakeMenus() {
    for (const MenuBarEntry& entry : kMenuBar) {
        QMenu* menu = menus_.emplace_back(menuBar()->addMenu(QString()));
        // The entry is captured by reference, so kMenuBar has to outlive the window. The menus are
        // kept in its order, by which ShowTitles pairs them with their titles.
        const auto refill = [this, menu, &entry] { Refill(*menu, entry.make(terminal_)); };
        connect(menu, &QMenu::aboutToShow, this, refill);
        // The keys work before a menu was ever opened.
        refill();
    }
}

void MainWindow::Refill(QMenu& menu, const Menu& items) {
    menu.clear();
    // Clearing removes the entries but not the submenus, which are children of this menu and would
    // pile up with each refill.
    qDeleteAll(menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu.setEnabled(!items.empty());
    for (const MenuItem& item : items) {
        // An item without text is a separator, one with text but no action is a submenu, and the
        // rest are commands.
        if (item.text.IsEmpty()) {
            menu.addSeparator();
        } else if (!item.action) {
            Refill(*menu.addMenu(MenuTitle(item.text)), item.items);
        } else {
            QAction* action = menu.addAction(MenuTitle(item.text));
            action->setShortcut(QKeySequence(item.keys));
            action->setCheckable(item.checked.has_value());
            action->setChecked(item.checked.value_or(false));
            // The item is captured by value, because the list it comes from is gone once the
            // refill ends. The choice may change what the titles show, so they are set again after
            // it.
            connect(action, &QAction::triggered, this, [this, item] {
                Choose(terminal_, item);
                ShowTitles();
            });
        }
    }
}

void MainWindow::ShowContextMenu(CPoint at) {
    QMenu menu(this);
    Refill(menu, MenuAt(terminal_, at));
    if (!menu.isEmpty())
        menu.exec(QCursor::pos());
}

void MainWindow::ShowTitles() {
    setWindowTitle(ToQt(terminal_.History().symbol.name) + " - VelaDraw");
    noticeDock_->setWindowTitle(ToQt(kNoticesTitle));
    for (std::size_t n = 0; n < menus_.size(); ++n)
        menus_[n]->setTitle(MenuTitle(kMenuBar[n].title));
}

void MainWindow::ListNotice(const CString& line) {
    notices_->addItem(QTime::currentTime().toString("HH:mm:ss  ") + ToQt(line));
    // One line comes in per call, so dropping the oldest one keeps the limit. The list gives up
    // ownership of an item that is taken out, hence the delete.
    if (notices_->count() > kMaxNotices)
        delete notices_->takeItem(0);
    notices_->scrollToBottom();
}

int RunWindow(const Options& options) {
    // Qt is kept from the command line, which is all ours.
    int count = 1;
    // Qt keeps referring to the count and the arguments, so both live here as long as the
    // application does.
    char name[] = "veladraw-host";
    char* arguments[] = {name, nullptr};
    const QApplication application(count, arguments);
    QApplication::setApplicationName("VelaDraw");

    QtDesktop desktop;
    // Before the window, whose constructor already opens the panel.
    InstallStockFormulas();
    MainWindow window(desktop, options);
    window.show();
    return QApplication::exec();
}

}  // namespace vela::host
