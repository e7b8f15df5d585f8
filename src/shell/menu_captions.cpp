// The caption table of the main menu: one row per menu or item, one column per language.
#include "shell/menu_captions.h"

#include <array>
#include <map>

namespace doza {

namespace {

// Columns: German, English, French, Italian, Swedish, Portuguese, Romanian, Korean, Spanish.
// An empty cell falls back to German. Every caption keeps a keyboard mnemonic ("&").
using CaptionRow = std::array<const char*, kLanguageCount>;

// The rows sit in a std::map keyed by object name, so each lookup is logarithmic. If a name
// appeared twice in the initialiser, only its first row would be kept.
const std::map<std::string, CaptionRow>& CaptionTable() {
    // Built on the first call and kept for the whole run; the cells are string literals and live
    // as long as the table. Every row spells out all kLanguageCount cells, and an untranslated
    // cell is written as "" rather than left out, because MenuCaption reads the first character of
    // whichever cell it picks. View and CAD items that show the same text still have rows of their
    // own, so each can be retranslated alone. Korean cells put the mnemonic letter in parentheses
    // after the text.
    static const std::map<std::string, CaptionRow> table = {
        // clang-format off
        {"mi_file",            {"&Datei", "&File", "&Fichier", "&File", "&Arkiv", "&Arquivo", "&Fișier", "파일(&F)", "&Archivo"}},
        {"mi_fileNew",         {"&Neu...", "&New...", "&Nouveau...", "&Nuovo...", "&Nytt...", "&Novo...", "&Nou...", "새로 만들기(&N)...", "&Nuevo..."}},
        {"mi_fileOpen",        {"Ö&ffnen...", "&Open...", "&Ouvrir...", "&Apri...", "Ö&ppna...", "&Abrir...", "&Deschidere...", "열기(&O)...", "&Abrir..."}},
        {"mi_fileOpenTable",   {"Ö&ffnen... (&Tabelle)", "&Open... (&Table)", "Ouvrir... (&tableau)", "Apri... (&tabella)", "Öppna... (&tabell)", "Abrir... (&tabela)", "Deschidere... (&tabel)", "테이블 열기(&T)...", "Abrir... (&tabla)"}},
        {"mi_FileSave",        {"&Speichern...", "&Save...", "&Enregistrer...", "&Salva...", "&Spara...", "&Salvar...", "&Salvare...", "저장(&S)...", "&Guardar..."}},
        {"mi_FileSaveAs",      {"Speichern &Unter...", "Save &As...", "Enregistrer &sous...", "Salva &con nome...", "Spara so&m...", "Salvar &como...", "Salvare &ca...", "다른 이름으로 저장(&A)...", "Guardar c&omo..."}},
        {"mi_fileprint",       {"&Drucken...", "&Print...", "&Imprimer...", "Stam&pa...", "Skriv &ut...", "&Imprimir...", "Im&primare...", "인쇄(&P)...", "&Imprimir..."}},
        {"mi_filePrinterSetup",{"D&ruckereinstellung", "Printer Set&up", "&Configuration de l'imprimante", "&Impostazione stampante", "S&krivarinställningar", "Configurar im&pressora", "Configurare i&mprimantă", "프린터 설정(&U)", "Configurar im&presora"}},
        {"mi_fileConfig",      {"E&instellungen", "Se&ttings", "&Paramètres", "Imp&ostazioni", "&Inställningar", "C&onfigurações", "S&etări", "설정(&E)", "&Configuración"}},
        {"mi_fileexit",        {"&Beenden", "E&xit", "&Quitter", "&Esci", "&Avsluta", "Sai&r", "&Ieșire", "끝내기(&X)", "&Salir"}},
        {"mi_edit",            {"&Bearbeiten", "&Edit", "É&dition", "&Modifica", "R&edigera", "&Editar", "&Editare", "편집(&E)", "&Edición"}},
        {"mi_EditQuick",       {"&Quick", "&Quick", "&Quick", "&Quick", "&Quick", "&Quick", "&Quick", "Quick(&Q)", "&Quick"}},
        {"mi_EditText",        {"Te&xt", "Te&xt", "Te&xte", "&Testo", "Te&xt", "Te&xto", "Te&xt", "텍스트(&X)", "Te&xto"}},
        {"mi_EditMaterial",    {"&Werkstoff", "&Material", "&Matériau", "&Materiale", "&Material", "&Material", "&Material", "재료(&M)", "&Material"}},
        {"mi_editabmess",      {"&Abmessungen", "&Dimensions", "&Dimensions", "&Dimensioni", "&Dimensioner", "&Dimensões", "&Dimensiuni", "치수(&D)", "&Dimensiones"}},
        {"mi_editAuslegen",    {"Aus&legen...", "De&sign...", "&Conception...", "&Progettazione...", "Dime&nsionering...", "&Projeto...", "&Proiectare...", "설계(&G)...", "D&iseño..."}},
        {"mi_view",            {"&Ansicht", "&View", "&Affichage", "&Visualizza", "&Visa", "E&xibir", "&Vizualizare", "보기(&V)", "&Ver"}},
        {"mi_ViewStandard",    {"&Ausdruck", "&Printout", "&Impression", "&Stampa", "&Utskrift", "&Impressão", "&Imprimare", "인쇄물(&P)", "&Impresión"}},
        {"mi_ViewQuick1",      {"&Quick", "&Quick", "&Quick", "&Quick", "&Quick", "&Quick", "&Quick", "Quick(&Q)", "&Quick"}},
        {"mi_viewfs",          {"&Federkennlinie F-s", "&Load deflection curve of spring F-s", "Caractéristique du ressort F-&s", "&Caratteristica della molla F-s", "Fjäderkarakteristik F-&s", "Característica da mola F-&s", "Caracteristica arcului F-&s", "스프링 특성 곡선 F-s(&S)", "Característica del resorte F-&s"}},
        {"mi_viewFL",          {"&Federkennlinie F-L", "&Load deflection curve of spring F-L", "Caractéristique du ressort F-&L", "Caratteristica della molla F-&L", "Fjäderkarakteristik F-&L", "Característica da mola F-&L", "Caracteristica arcului F-&L", "스프링 특성 곡선 F-L(&L)", "Característica del resorte F-&L"}},
        {"mi_ViewDrawing3D",   {"&Zeichnung 3D", "&Drawing 3D", "&Dessin 3D", "&Disegno 3D", "&Ritning 3D", "&Desenho 3D", "&Desen 3D", "3D 도면(&D)", "&Dibujo 3D"}},
        {"mi_viewdrawing2D",   {"&Zeichnung 2D", "&Drawing 2D", "Dessi&n 2D", "Dis&egno 2D", "R&itning 2D", "D&esenho 2D", "Dese&n 2D", "2D 도면(&W)", "Dib&ujo 2D"}},
        {"mi_viewfertigungszeichnung", {"&Fertigungszeichnung", "&Production drawing", "Dessin de &fabrication", "Disegno di &fabbricazione", "&Tillverkningsritning", "Desenho de &fabricação", "Desen de &execuție", "제작 도면(&M)", "Plano de &fabricación"}},
        {"mi_viewErrorMessages", {"&Fehlermeldungen", "&Error messages", "&Messages d'erreur", "&Messaggi di errore", "&Felmeddelanden", "&Mensagens de erro", "&Mesaje de eroare", "오류 메시지(&E)", "&Mensajes de error"}},
        {"mi_viewAnalyse",     {"A&nalyse", "A&nalysis", "Anal&yse", "A&nalisi", "A&nalys", "A&nálise", "An&aliză", "분석(&N)", "A&nálisis"}},
        {"mi_cad",             {"&CAD", "&CAD", "&CAD", "&CAD", "&CAD", "&CAD", "&CAD", "CAD(&C)", "&CAD"}},
        {"mi_cadworkingplan",  {"&Fertigungszeichnung", "&Production drawing", "Dessin de &fabrication", "Disegno di &fabbricazione", "&Tillverkningsritning", "Desenho de &fabricação", "Desen de &execuție", "제작 도면(&M)", "Plano de &fabricación"}},
        {"mi_cadfeder3D",      {"&Zeichnung 3D", "&Drawing 3D", "&Dessin 3D", "&Disegno 3D", "&Ritning 3D", "&Desenho 3D", "&Desen 3D", "3D 도면(&D)", "&Dibujo 3D"}},
        {"mi_cadfeder2D",      {"&Zeichnung 2D", "&Drawing 2D", "Dessi&n 2D", "Dis&egno 2D", "R&itning 2D", "D&esenho 2D", "Dese&n 2D", "2D 도면(&W)", "Dib&ujo 2D"}},
        {"mi_caddiagrams",     {"&...", "&...", "&...", "&...", "&...", "&...", "&...", "&...", "&..."}},
        {"mi_dbf",             {"Datenban&k", "&Database", "&Base de données", "&Database", "&Databas", "&Banco de dados", "&Bază de date", "데이터베이스(&D)", "&Base de datos"}},
        {"mi_dbfmaterial",     {"&Werkstoff", "&Material", "&Matériau", "&Materiale", "&Material", "&Material", "&Material", "재료(&M)", "&Material"}},
        {"mi_docu",            {"D&okument", "D&ocument", "D&ocument", "D&ocumento", "D&okument", "&Documento", "&Document", "문서(&O)", "&Documento"}},
        {"mi_docdrawinginfo",  {"&Zeichnungsdaten", "&Drawing data", "&Données du dessin", "&Dati del disegno", "&Ritningsdata", "&Dados do desenho", "&Date desen", "도면 데이터(&A)", "&Datos del dibujo"}},
        {"mi_docuShowChanges1",{"Änderungen - &Info", "Modifications - &Info", "Modifications - &Info", "Revisioni - &Info", "Ändringar - &Info", "Alterações - &Info", "Modificări - &Info", "변경 사항 - 정보(&I)", "Cambios - &Info"}},
        {"mi_docuPrintChanges",{"Änderungen - &Ausdruck", "Modifications - &Printout", "Modifications - Im&pression", "Revisioni - &Stampa", "Ändringar - &Utskrift", "Alterações - Im&pressão", "Modificări - Im&primare", "변경 사항 - 인쇄(&P)", "Cambios - Im&presión"}},
        {"mi_docuNewChange",   {"&Neue Änderung", "Modification - &New", "&Nouvelle modification", "&Nuova revisione", "&Ny ändring", "&Nova alteração", "Modificare &nouă", "새 변경 사항(&N)", "&Nuevo cambio"}},
        {"mi_docuModifyChanges", {"Letzte Änderung &bearbeiten", "&Edit previous modification", "&Modifier la dernière modification", "&Modifica ultima revisione", "R&edigera senaste ändring", "&Editar última alteração", "Ultima modificare - &Editare", "마지막 변경 사항 편집(&E)", "&Editar último cambio"}},
        {"mi_docudeleteChange",{"Letzte Änderung &löschen", "&Delete previous modification", "&Supprimer la dernière modification", "&Elimina ultima revisione", "&Ta bort senaste ändring", "E&xcluir última alteração", "Ultima modificare - Ș&tergere", "마지막 변경 사항 삭제(&D)", "E&liminar último cambio"}},
        {"mi_Document1",       {"D&okument &1", "D&ocument &1", "Document &1", "Documento &1", "Dokument &1", "Documento &1", "Document &1", "문서 1(&1)", "Documento &1"}},
        {"mi_Document2",       {"D&okument &2", "D&ocument &2", "Document &2", "Documento &2", "Dokument &2", "Documento &2", "Document &2", "문서 2(&2)", "Documento &2"}},
        {"mi_Document3",       {"D&okument &3", "D&ocument &3", "Document &3", "Documento &3", "Dokument &3", "Documento &3", "Document &3", "문서 3(&3)", "Documento &3"}},
        {"mi_Document4",       {"D&okument &4", "D&ocument &4", "Document &4", "Documento &4", "Dokument &4", "Documento &4", "Document &4", "문서 4(&4)", "Documento &4"}},
        {"mi_Document5",       {"D&okument &5", "D&ocument &5", "Document &5", "Documento &5", "Dokument &5", "Documento &5", "Document &5", "문서 5(&5)", "Documento &5"}},
        {"mi_DocumentSetup",   {"Dokument &Setup", "Document &Setup", "&Configuration des documents", "Im&postazioni documenti", "&Dokumentinställningar", "&Configuração dos documentos", "&Configurare documente", "문서 설정(&S)", "&Configuración de documentos"}},
        {"mi_help",            {"&Hilfe", "&Help", "A&ide", "&Guida", "&Hjälp", "Aj&uda", "&Ajutor", "도움말(&H)", "Ay&uda"}},
        {"mi_HelpHilfebild",   {"&Hilfebild", "&Auxiliary images", "Images d'&aide", "Immagini di &aiuto", "&Hjälpbilder", "Imagens de &ajuda", "Imagini de &ajutor", "도움말 그림(&A)", "Imágenes de &ayuda"}},
        {"mi_helpErrorMessages", {"&Fehlermeldungen", "&Error messages", "&Messages d'erreur", "&Messaggi di errore", "&Felmeddelanden", "&Mensagens de erro", "&Mesaje de eroare", "오류 메시지(&R)", "&Mensajes de error"}},
        {"mi_helplanguage",    {"Menü &Sprache", "Menu &Language", "&Langue du menu", "&Lingua del menu", "Menys&pråk", "I&dioma do menu", "&Limba meniului", "메뉴 언어(&L)", "I&dioma del menú"}},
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
    // Returns the one shared table; callers only read it.
    return table;
}

// Pairs a language item's object name with its caption. The caption is the same in every menu
// language, since MenuCaption returns it before it looks at the caption table.
struct LanguageItem {
    // Object name as it appears in the language sub-menu built by MainMenu.
    const char* name;
    // Shown unchanged whatever the current language is.
    const char* caption;
};
// Entry i belongs to language i + 1, in the same order as the CaptionRow columns.
// LanguageItemName, LanguageOfItem and the first branch of MenuCaption all depend on this order.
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

// The lookup goes language item first, then caption table, then the name itself. For example,
// MenuCaption(2, "mi_helpwww") finds the row, sees that column 1 is empty and returns the German
// cell "&www". MenuCaption(3, "mi_helplanguageEnglish") returns "&English" without reading the
// table. An unknown name comes back as it was passed.
std::string MenuCaption(int language, const std::string& name) {
    // LanguageOfItem returns 0, which is false here, for every name that is not a language item.
    // This branch therefore only sees 1..kLanguageCount, and item - 1 stays inside kLanguageItems.
    if (int item = LanguageOfItem(name)) return kLanguageItems[item - 1].caption;
    const auto& table = CaptionTable();
    auto it = table.find(name);
    // An unknown name is returned as it stands, so a missing row shows the object name in the menu
    // instead of an empty caption.
    if (it == table.end()) return name;
    const CaptionRow& row = it->second;
    // A language outside 1..kLanguageCount, such as 0 or 10, goes straight to German. So does an
    // empty cell, found by its first character being the terminator. For example, language 5 with
    // "mi_ole" finds an empty cell at index 4 and falls through to "O&LE".
    if (language >= 1 && language <= kLanguageCount && row[language - 1][0] != '\0') return row[language - 1];
    // Column 0 is German, the fallback for every row.
    return row[0];
}

// Returns an empty string for a language outside 1..kLanguageCount. MainMenu only asks for
// languages in that range.
std::string LanguageItemName(int language) {
    if (language < 1 || language > kLanguageCount) return {};
    return kLanguageItems[language - 1].name;
}

// A linear, case-sensitive search over the nine entries, returning the 1-based language of the
// first exact match.
int LanguageOfItem(const std::string& name) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (name == kLanguageItems[i].name) return i + 1;
    // 0 marks any name that is not a language item; callers such as MenuCaption treat it as false.
    return 0;
}

}  // namespace doza
