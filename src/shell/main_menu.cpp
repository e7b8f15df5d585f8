// The main window's menu as data.
#include "shell/main_menu.h"

#include "shell/menu_captions.h"

namespace doza {

namespace {

// Builds one menu entry with no sub-items. separatorBefore defaults to false, so most rows below
// give only a name and a shortcut, and an empty shortcut leaves the item without a key.
MenuItemEntry Item(const std::string& name, const std::string& shortcut, bool separatorBefore = false) {
    MenuItemEntry item;
    item.name = name;
    item.shortcut = shortcut;
    item.separatorBefore = separatorBefore;
    return item;
}

// Starts from a plain entry with no shortcut and no separator, then moves the given items into
// subItems. Because that list is then not empty, the entry is a sub-menu. The Help menu's language
// list is the one sub-menu built here.
MenuItemEntry SubMenu(const std::string& name, std::vector<MenuItemEntry> items) {
    MenuItemEntry item = Item(name, "");
    item.subItems = std::move(items);
    return item;
}

}  // namespace

// The table is built once, on the first call, by a function-local static filled from an
// immediately invoked lambda. The language guarantees that this first initialisation runs once
// even with concurrent callers, and every later call returns the same vector.
const std::vector<MenuEntry>& MainMenu() {
    static const std::vector<MenuEntry> menu = [] {
        // The language sub-menu takes its item names from LanguageItemName for 1..kLanguageCount,
        // so it follows the order of the language table in menu_captions.cpp: nine items, language
        // 1 first.
        std::vector<MenuItemEntry> languages;
        for (int language = 1; language <= kLanguageCount; ++language)
            languages.push_back(Item(LanguageItemName(language), ""));
        // Menus and items stand in display order, and a true third argument puts a separator above
        // that item. Items the core has no command for are still listed; HasMenuCommand tells the
        // window which of them to disable.
        return std::vector<MenuEntry>{
            {"mi_file",
             {Item("mi_fileNew", "Ctrl+N"),
              Item("mi_fileOpen", "Ctrl+O"),
              Item("mi_fileOpenTable", ""),
              Item("mi_FileSave", "Ctrl+S", true),
              Item("mi_FileSaveAs", ""),
              Item("mi_fileprint", "Ctrl+P", true),
              Item("mi_filePrinterSetup", ""),
              Item("mi_fileConfig", "", true),
              // The recent files stand directly above Exit, behind their own separator.
              Item("mi_file1", "Shift+F1", true),
              Item("mi_file2", "Shift+F2"),
              Item("mi_file3", "Shift+F3"),
              Item("mi_file4", "Shift+F4"),
              Item("mi_fileexit", "", true)}},
            {"mi_edit",
             {Item("mi_EditQuick", ""), Item("mi_EditText", ""), Item("mi_EditMaterial", ""), Item("mi_editabmess", ""),
              Item("mi_editAuslegen", "", true)}},
            {"mi_view",
             {Item("mi_ViewStandard", ""),
              Item("mi_ViewQuick1", "", true),
              Item("mi_viewfs", ""),
              Item("mi_viewFL", ""),
              Item("mi_ViewDrawing3D", "", true),
              Item("mi_viewdrawing2D", ""),
              Item("mi_viewfertigungszeichnung", ""),
              Item("mi_viewErrorMessages", "", true),
              Item("mi_viewAnalyse", "")}},
            {"mi_cad",
             {Item("mi_cadworkingplan", ""), Item("mi_cadfeder3D", ""), Item("mi_cadfeder2D", ""), Item("mi_caddiagrams", "")}},
            {"mi_dbf", {Item("mi_dbfmaterial", "")}},
            {"mi_docu",
             {Item("mi_docdrawinginfo", ""),
              Item("mi_docuShowChanges1", "", true),
              Item("mi_docuPrintChanges", ""),
              Item("mi_docuNewChange", ""),
              Item("mi_docuModifyChanges", ""),
              Item("mi_docudeleteChange", ""),
              Item("mi_Document1", "", true),
              Item("mi_Document2", ""),
              Item("mi_Document3", ""),
              Item("mi_Document4", ""),
              Item("mi_Document5", ""),
              Item("mi_DocumentSetup", "", true)}},
            {"mi_ole",
             {Item("mi_OleStartExcel", ""),
              Item("mi_OleExportExcel", ""),
              Item("mi_OleImportExcel", ""),
              Item("mi_OlePrintoutExcel", "")}},
            {"mi_help",
             {Item("mi_HelpHilfebild", ""),
              Item("mi_helpErrorMessages", ""),
              Item("mi_helphistory", "", true),
              SubMenu("mi_helplanguage", languages),
              Item("mi_helpwww", "", true),
              Item("mi_helpemail", ""),
              Item("mi_HelpAbout", "", true)}},
        };
    }();
    // The vector lives until program exit, so callers may keep the returned reference.
    return menu;
}

}  // namespace doza
