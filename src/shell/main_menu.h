// The main window's menu as data: menus and items in order with their names, shortcuts and
// separators. The window builds its menu bar from it; captions come from menu_captions.h.
#pragma once

#include <string>
#include <vector>

namespace doza {

struct MenuItemEntry {
    std::string name;      // objectName of the item, e.g. "mi_fileOpen"
    std::string shortcut;  // portable key text, e.g. "Ctrl+N"; empty for none
    bool separatorBefore = false;
    std::vector<MenuItemEntry> subItems;  // a sub-menu when not empty
};

struct MenuEntry {
    std::string name;  // objectName of the menu, e.g. "mi_file"
    std::vector<MenuItemEntry> items;
};

const std::vector<MenuEntry>& MainMenu();

// True when the core runs the item's command (RunMenuCommand); the window disables the others.
bool HasMenuCommand(const std::string& itemName);

}  // namespace doza
