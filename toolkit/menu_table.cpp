/*
 * Fills a menu bar from a table of rows in one pass, giving back the actions by name, and measures
 * the width the bar needs to show every title.
 */
#include "toolkit/menu_table.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "toolkit/text.h"

namespace sorbel::toolkit {

// Null for a name no action was added under, so callers must check.
QAction* MenuSet::Find(std::string_view name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

MenuSet BuildMenuBar(QMenuBar* bar, std::span<const MenuRow> rows) {
    MenuSet set;
    std::map<std::string_view, QMenu*> menus;
    // Looks through the whole table, since a menu's items come after its title: a title row "file"
    // opens a menu if some row has "file" as its menu, else it is a plain command.
    const auto hasItems = [rows](std::string_view name) {
        return std::any_of(rows.begin(), rows.end(), [name](const MenuRow& r) { return r.menu == name; });
    };
    for (const MenuRow& row : rows) {
        const QString name = ToQString(row.name);
        QAction* action = nullptr;
        if (row.menu.empty() && hasItems(row.name)) {
            QMenu* menu = bar->addMenu(ToQString(row.caption));
            menu->setObjectName(name);
            menus[row.name] = menu;
            action = menu->menuAction();
        } else if (row.menu.empty()) {
            action = bar->addAction(ToQString(row.caption));
        } else {
            const auto parent = menus.find(row.menu);
            // Only title rows enter `menus`, so an item listed before its title, or under another
            // item, ends here.
            if (parent == menus.end()) throw std::logic_error("menu not built yet: " + std::string(row.menu));
            action = parent->second->addAction(ToQString(row.caption));
        }
        action->setObjectName(name);
        set.Add(row.name, action);
    }
    return set;
}

int MenuBarWidth(QMenuBar* bar) {
    // Qt lays the titles out in the width of the bar's window, and leaves
    // out what does not fit there: so as if the window were very wide.
    QWidget* window = bar->parentWidget();
    // A window on screen is not resized, so its bar is measured at the present width.
    if (window == nullptr || window->isVisible()) return bar->sizeHint().width();
    const QSize was = window->size();
    window->resize(1 << 14, was.height());
    const int width = bar->sizeHint().width();
    window->resize(was);
    return width;
}

}  // namespace sorbel::toolkit
