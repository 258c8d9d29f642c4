#pragma once

#include <QAction>
#include <map>
#include <span>
#include <string>
#include <string_view>

class QMenuBar;

namespace sorbel::toolkit {

// One row per menu or item; "&" marks the access key. A row on the bar that no
// item names as its menu is a command on the bar itself.
struct MenuRow {
    std::string_view name;
    std::string_view caption;
    std::string_view menu;  // "" for the bar, else the name of a row above
};

class MenuSet {
public:
    // Every row's action (a menu's is the action that opens it), named after the row.
    QAction* Find(std::string_view name) const;
    void Add(std::string_view name, QAction* action) { actions_[std::string(name)] = action; }

private:
    std::map<std::string, QAction*, std::less<>> actions_;
};

MenuSet BuildMenuBar(QMenuBar* bar, std::span<const MenuRow> rows);

// The width `bar` needs to show every title, none behind its "»", in the
// font it has: call before its window is first shown.
int MenuBarWidth(QMenuBar* bar);

}  // namespace sorbel::toolkit
