// The caption table of the main menu: one row per menu or item, one column per language.
#include "shell/menu_captions.h"

#include <array>
#include <map>

namespace doza {

namespace {

// Columns: German, English, French, Italian, Swedish, Portuguese, Romanian, Korean, Spanish.
// An empty cell falls back to German. Every caption keeps a keyboard mnemonic ("&").
using CaptionRow = std::array<const char*, kLanguageCount>;

const std::map<std::string, CaptionRow>& CaptionTable() {
    static const std::map<std::string, CaptionRow> table = {
        // clang-format off
        {"mi_file",            {"&Datei", "&File", "", "", "", "", "", "", ""}},
        {"mi_fileNew",         {"&Neu...", "&New...", "", "", "", "", "", "", ""}},
        {"mi_fileOpen",        {"Ö&ffnen...", "&Open...", "", "", "", "", "", "", ""}},
        {"mi_fileOpenTable",   {"Ö&ffnen... (&Tabelle)", "&Open... (&Table)", "", "", "", "", "", "", ""}},
        {"mi_FileSave",        {"&Speichern...", "&Save...", "", "", "", "", "", "", ""}},
        {"mi_FileSaveAs",      {"Speichern &Unter...", "Save &As...", "", "", "", "", "", "", ""}},
        {"mi_fileprint",       {"&Drucken...", "&Print...", "", "", "", "", "", "", ""}},
        {"mi_filePrinterSetup",{"D&ruckereinstellung", "Printer Set&up", "", "", "", "", "", "", ""}},
        {"mi_fileConfig",      {"E&instellungen", "Se&ttings", "", "", "", "", "", "", ""}},
        {"mi_fileexit",        {"&Beenden", "E&xit", "", "", "", "", "", "", ""}},
        {"mi_edit",            {"&Bearbeiten", "&Edit", "", "", "", "", "", "", ""}},
        {"mi_EditQuick",       {"&Quick", "&Quick", "", "", "", "", "", "", ""}},
        {"mi_EditText",        {"Te&xt", "Te&xt", "", "", "", "", "", "", ""}},
        {"mi_EditMaterial",    {"&Werkstoff", "&Material", "", "", "", "", "", "", ""}},
        {"mi_editabmess",      {"&Abmessungen", "&Dimensions", "", "", "", "", "", "", ""}},
        {"mi_view",            {"&Ansicht", "&View", "", "", "", "", "", "", ""}},
        {"mi_ViewStandard",    {"&Ausdruck", "&Printout", "", "", "", "", "", "", ""}},
        {"mi_ViewQuick1",      {"&Quick", "&Quick", "", "", "", "", "", "", ""}},
        {"mi_viewfs",          {"&Federkennlinie F-s", "&Load deflection curve of spring F-s", "", "", "", "", "", "", ""}},
        {"mi_viewFL",          {"&Federkennlinie F-L", "&Load deflection curve of spring F-L", "", "", "", "", "", "", ""}},
        {"mi_ViewDrawing3D",   {"&Zeichnung 3D", "&Drawing 3D", "", "", "", "", "", "", ""}},
        {"mi_viewdrawing2D",   {"&Zeichnung 2D", "&Drawing 2D", "", "", "", "", "", "", ""}},
        {"mi_viewfertigungszeichnung", {"&Fertigungszeichnung", "&Production drawing", "", "", "", "", "", "", ""}},
        {"mi_viewErrorMessages", {"&Fehlermeldungen", "&Error messages", "", "", "", "", "", "", ""}},
        {"mi_cad",             {"&CAD", "&CAD", "", "", "", "", "", "", ""}},
        {"mi_cadworkingplan",  {"&Fertigungszeichnung", "&Production drawing", "", "", "", "", "", "", ""}},
        {"mi_cadfeder3D",      {"&Zeichnung 3D", "&Drawing 3D", "", "", "", "", "", "", ""}},
        {"mi_cadfeder2D",      {"&Zeichnung 2D", "&Drawing 2D", "", "", "", "", "", "", ""}},
        {"mi_caddiagrams",     {"&...", "&...", "", "", "", "", "", "", ""}},
        {"mi_dbf",             {"Datenban&k", "&Database", "", "", "", "", "", "", ""}},
        {"mi_dbfmaterial",     {"&Werkstoff", "&Material", "", "", "", "", "", "", ""}},
        {"mi_docu",            {"D&okument", "D&ocument", "", "", "", "", "", "", ""}},
        {"mi_docdrawinginfo",  {"&Zeichnungsdaten", "&Drawing data", "", "", "", "", "", "", ""}},
        {"mi_docuShowChanges1",{"Änderungen - &Info", "Modifications - &Info", "", "", "", "", "", "", ""}},
        {"mi_docuPrintChanges",{"Änderungen - &Ausdruck", "Modifications - &Printout", "", "", "", "", "", "", ""}},
        {"mi_docuNewChange",   {"&Neue Änderung", "Modification - &New", "", "", "", "", "", "", ""}},
        {"mi_docuModifyChanges", {"Letzte Änderung &bearbeiten", "&Edit previous modification", "", "", "", "", "", "", ""}},
        {"mi_docudeleteChange",{"Letzte Änderung &löschen", "&Delete previous modification", "", "", "", "", "", "", ""}},
        {"mi_Document1",       {"D&okument &1", "D&ocument &1", "", "", "", "", "", "", ""}},
        {"mi_Document2",       {"D&okument &2", "D&ocument &2", "", "", "", "", "", "", ""}},
        {"mi_Document3",       {"D&okument &3", "D&ocument &3", "", "", "", "", "", "", ""}},
        {"mi_Document4",       {"D&okument &4", "D&ocument &4", "", "", "", "", "", "", ""}},
        {"mi_Document5",       {"D&okument &5", "D&ocument &5", "", "", "", "", "", "", ""}},
        {"mi_DocumentSetup",   {"Dokument &Setup", "Document &Setup", "", "", "", "", "", "", ""}},
        {"mi_help",            {"&Hilfe", "&Help", "", "", "", "", "", "", ""}},
        {"mi_HelpHilfebild",   {"&Hilfebild", "&Auxiliary images", "", "", "", "", "", "", ""}},
        {"mi_helpErrorMessages", {"&Fehlermeldungen", "&Error messages", "", "", "", "", "", "", ""}},
        {"mi_helplanguage",    {"Menü &Sprache", "Menu &Language", "", "", "", "", "", "", ""}},
        // Not translated: the spreadsheet items, history, web, e-mail and About.
        {"mi_ole",             {"O&LE", "", "", "", "", "", "", "", ""}},
        {"mi_OleStartExcel",   {"Excel &Start", "", "", "", "", "", "", "", ""}},
        {"mi_OleExportExcel",  {"Excel &Export", "", "", "", "", "", "", "", ""}},
        {"mi_OleImportExcel",  {"Excel &Import", "", "", "", "", "", "", "", ""}},
        {"mi_OlePrintoutExcel",{"Excel &Ausdruck", "", "", "", "", "", "", "", ""}},
        {"mi_helphistory",     {"Hi&story", "", "", "", "", "", "", "", ""}},
        {"mi_helpwww",         {"&www", "", "", "", "", "", "", "", ""}},
        {"mi_helpemail",       {"&E-Mail", "", "", "", "", "", "", "", ""}},
        {"mi_HelpAbout",       {"&Info...", "", "", "", "", "", "", "", ""}},
        // clang-format on
    };
    return table;
}

struct LanguageItem {
    const char* name;
    const char* caption;
};
constexpr std::array<LanguageItem, kLanguageCount> kLanguageItems{{
    {"mi_helplanguageDeutsch", "&Deutsch"},
    {"mi_helplanguageEnglish", "&English"},
    {"mi_helplanguageFrancais", "&Francais"},
    {"mi_helplanguageItaliano", "&Italiano"},
    {"mi_helplanguageSvensk", "&Svensk"},
    {"mi_helplanguagePortugues", "&Portugues"},
    {"mi_helplanguageRoman", "&Roman"},
    {"mi_helplanguageKorea", "&Korea"},
    {"mi_helplanguageEspa", "&Español"},
}};

}  // namespace

std::string MenuCaption(int language, const std::string& name) {
    if (int item = LanguageOfItem(name)) return kLanguageItems[item - 1].caption;
    const auto& table = CaptionTable();
    auto it = table.find(name);
    if (it == table.end()) return name;
    const CaptionRow& row = it->second;
    if (language >= 1 && language <= kLanguageCount && row[language - 1][0] != '\0') return row[language - 1];
    return row[0];
}

std::string LanguageItemName(int language) {
    if (language < 1 || language > kLanguageCount) return {};
    return kLanguageItems[language - 1].name;
}

int LanguageOfItem(const std::string& name) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (name == kLanguageItems[i].name) return i + 1;
    return 0;
}

}  // namespace doza
