// The menus, as tables that need no window. Each is made anew whenever it opens, so it shows the present
// language, formulas and switches.
#pragma once

#include <veladraw/foundation/language.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/terminal.h"

namespace vela::host {

// {"확대", "Zoom in"}, or a text that is in the right language already.
struct MenuText {
    CString text;

    MenuText(const char* korean, const char* english) : MenuText(LangText(korean, english)) {}
    MenuText(LangText both) : text(both.c_str()) {}
    MenuText(const CString& ready) : text(ready) {}
};

struct MenuItem {
    CString text;  // empty for a separator
    std::function<void()> action;
    std::optional<bool> checked;
    const char* keys = "";
    std::vector<MenuItem> items;
};
using Menu = std::vector<MenuItem>;

MenuItem Command(const MenuText& text, std::function<void()> action);
// With a shortcut, such as "Ctrl+O".
MenuItem Command(const MenuText& text, const char* keys, std::function<void()> action);
// One of several, ticked when it is the present one.
MenuItem Choice(const MenuText& text, bool chosen, std::function<void()> action);
// `set` is given the opposite of `on`.
MenuItem Switch(const MenuText& text, bool on, std::function<void(int)> set);
// For a setting that takes effect at the next redraw.
MenuItem Switch(const MenuText& text, int& setting);
MenuItem Submenu(const MenuText& text, Menu items);
MenuItem Separator();

// Runs the item and then calculates and draws. An InputError becomes a message box.
void Choose(Terminal& terminal, const MenuItem& item);

Menu FileMenu(Terminal& terminal);
Menu ChartMenu(Terminal& terminal);
Menu IndexMenu(Terminal& terminal);
Menu DrawMenu(Terminal& terminal);
Menu ViewMenu(Terminal& terminal);
Menu ReadoutMenu(Terminal& terminal);
Menu TicksMenu(Terminal& terminal);
Menu ResearchMenu(Terminal& terminal);
Menu SystemMenu(Terminal& terminal);
Menu OrdersMenu(Terminal& terminal);
Menu SettingsMenu(Terminal& terminal);
// For the right button, at a point of the chart window.
Menu MenuAt(Terminal& terminal, CPoint at);

struct MenuBarEntry {
    LangText title;
    Menu (*make)(Terminal&);
};

// clang-format off
inline constexpr MenuBarEntry kMenuBar[] = {
    {{"파일", "File"}, FileMenu},
    {{"차트", "Chart"}, ChartMenu},
    {{"지표", "Indices"}, IndexMenu},
    {{"시스템", "Systems"}, SystemMenu},
    {{"그리기", "Draw"}, DrawMenu},
    {{"보기", "View"}, ViewMenu},
    {{"값 읽기", "Read-outs"}, ReadoutMenu},
    {{"실시간", "Ticks"}, TicksMenu},
    {{"주문", "Orders"}, OrdersMenu},
    {{"설정", "Settings"}, SettingsMenu},
    {{"분석", "Research"}, ResearchMenu},
};
// clang-format on

// Asks for a file and, unless the user cancels, hands its path on.
void WithFileToOpen(Terminal& terminal, const char* pattern, const std::function<void(const std::string&)>& use);
void WithFileToSave(Terminal& terminal, const char* name, const std::function<void(const std::string&)>& use);

}  // namespace vela::host
