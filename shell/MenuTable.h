// MenuTable: the main window's menus as one table. Each row is an item of a menu (identified,
// as the users' manuals do, by its menu and index), with its caption, the guard checked on every
// click and the screen it opens in its window mode. The main window builds its menu bar from
// this table and dispatches every click through it.
#pragma once

#include <QString>
#include <vector>

namespace kevra {

enum class MenuGroup { Gen, Maintain, SalMod, Reports, SalReports, Hlp };

enum class MenuGuard {
    None,          // every user
    Right,         // CheckUserRight with `right`
    Administrator, // CheckAdministrator with `refusal`
    Welcome,       // KevraWelcome, else `refusal`
};

enum class MenuAction {
    Separator,
    Submenu,     // the Sale Report submenu
    OpenChild,   // child window in the MDI area; an open one is only activated
    OpenModal,   // modal dialog over the main window
    ShowWelcome, // the start screen
    BackUp,      // start the back-up program and close without asking
    Exit,        // close the main window (which asks the back-up question)
};

struct MenuItemSpec {
    MenuGroup group;
    int index;
    QString caption;
    MenuGuard guard;
    int right;       // for MenuGuard::Right
    QString refusal; // for Administrator and Welcome
    MenuAction action;
    QString screen;  // the screen's system name, for OpenChild and OpenModal
};

// Every item of every menu, in menu order.
const std::vector<MenuItemSpec> &menuTable();
// The item of a menu by its index, or nullptr.
const MenuItemSpec *findMenuItem(MenuGroup group, int index);
// The menu bar's captions and the names of the menu controls.
QString menuCaption(MenuGroup group);
QString menuControlName(MenuGroup group);

} // namespace kevra
