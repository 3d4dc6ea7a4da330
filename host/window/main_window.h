// The terminal on the screen: menus, the chart above its scroll bar and slider, and the notices received.
#pragma once

#include <veladraw/qt/desktop.h>

#include <QListWidget>
#include <QMainWindow>
#include <QMenu>

#include <vector>

#include "host/menus/menu.h"
#include "host/options.h"
#include "host/terminal.h"

namespace vela::host {

class MainWindow : public QMainWindow {
public:
    // Throws InputError.
    MainWindow(QtDesktop& desktop, const Options& options);

    Terminal& GetTerminal() { return terminal_; }

private:
    QWidget* MakeChart(QtDesktop& desktop);
    void MakeMenus();
    void Refill(QMenu& menu, const Menu& items);
    void ShowContextMenu(CPoint at);
    void ShowTitles();
    void ListNotice(const CString& line);

    Terminal terminal_;
    std::vector<QMenu*> menus_;  // as kMenuBar
    QDockWidget* noticeDock_;
    QListWidget* notices_;
};

// Answers the program's exit code.
int RunWindow(const Options& options);

}  // namespace vela::host
