/*
 * Makes the menu items that the menu tables are built from, runs a chosen item, and asks for files
 * on behalf of the commands. The shorter forms of Command and Switch pass on to the fuller ones,
 * and an item's unset fields tell a plain command from a tick, a submenu or a separator.
 */
#include "host/menus/menu.h"

#include <string_view>
#include <utility>

#include "host/error.h"

namespace vela::host {

MenuItem Command(const MenuText& text, std::function<void()> action) {
    return Command(text, "", std::move(action));
}

MenuItem Command(const MenuText& text, const char* keys, std::function<void()> action) {
    // The shortcut is kept as a bare pointer, so it must be a literal or outlive the item. Leaving
    // the tick unset differs from false, which marks an unticked choice.
    return {.text = text.text, .action = std::move(action), .keys = keys};
}

MenuItem Choice(const MenuText& text, bool chosen, std::function<void()> action) {
    return {.text = text.text, .action = std::move(action), .checked = chosen};
}

MenuItem Switch(const MenuText& text, bool on, std::function<void(int)> set) {
    // The state is the one at building time: an item built with true calls set(0).
    return Choice(text, on, [on, set = std::move(set)] { set(!on); });
}

MenuItem Switch(const MenuText& text, int& setting) {
    // A nonzero setting counts as on, so 3 becomes 0 when chosen. The setting is held by reference
    // and must outlive the item.
    return Switch(text, setting, [&setting](int on) { setting = on; });
}

MenuItem Submenu(const MenuText& text, Menu items) {
    return {.text = text.text, .items = std::move(items)};
}

MenuItem Separator() {
    return {};
}

void Choose(Terminal& terminal, const MenuItem& item) {
    try {
        // The item needs an action; calling an empty one, as a separator or submenu has, throws
        // std::bad_function_call.
        item.action();
    } catch (const InputError& error) {
        AfxMessageBox(FromUtf8(error.what()));
    }
    // This also runs after a caught InputError, since the action may have changed something before
    // it threw.
    terminal.Refresh();
}

namespace {

constexpr struct {
    std::string_view pattern;
    LangText name;
} kFileKinds[] = {
    {"*.csv", {"CSV 파일", "CSV files"}},           {"*.dat", {"계좌 파일", "Account files"}},
    {"*.panel", {"차트 파일", "Panel files"}},      {"n*.vdb", {"이력 파일", "Histories"}},
    {"*.ini", {"수식 목록 파일", "Formula lists"}}, {"00000.lst", {"종목 목록", "Symbol lists"}},
};

CString FileKindName(const char* pattern) {
    for (const auto& kind : kFileKinds)
        if (kind.pattern == pattern)
            return kind.name.c_str();
    // A pattern that is not in the table is shown as its own name.
    return pattern;
}

}  // namespace

void WithFileToOpen(Terminal& terminal, const char* pattern, const std::function<void(const std::string&)>& use) {
    if (const auto path =
            ChooseFile({.owner = &terminal.ChartWindow(), .filterName = FileKindName(pattern), .pattern = pattern}))
        use(*path);
}

void WithFileToSave(Terminal& terminal, const char* name, const std::function<void(const std::string&)>& use) {
    if (const auto path = ChooseFile({.owner = &terminal.ChartWindow(), .save = true, .initial = name}))
        use(*path);
}

}  // namespace vela::host
