// The one interface through which the core asks the user: boxes, questions, dialogs, forms.
// Every text crossing it is in the DOS code page (CP850); implementations convert for display.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace doza {

struct AppContext;
struct PrintSettingsForm;
struct ProjectTable;

enum class Answer { Yes, No, Cancel };
enum class ErrorWindowAnswer { Unchanged, Changed, Cancel };
// How a form ended: OK, Abbrechen (or Escape), or the window's close box.
enum class FormEnd { Ok, Cancel, Closed };

class Ui {
public:
    virtual ~Ui() = default;

    // Plain message box (caption: the program title).
    virtual void ShowMessage(const std::string& text) = 0;
    // Error box, caption "Fehler : ".
    virtual void ShowError(const std::string& text) = 0;
    // Information box, caption "Meldung:".
    virtual void ShowInformation(const std::string& text) = 0;
    // Yes/No/Cancel question, caption: the program title.
    virtual Answer AskYesNoCancel(const std::string& question) = 0;
    // Text input box; `value` holds the proposal and receives the answer (cut to maxLength).
    // Returns false on Cancel.
    virtual bool InputText(const std::string& caption, const std::string& prompt, std::string& value,
                           int maxLength) = 0;

    // The shared choice dialog: one of `entries` (at most 65 characters each), `current`
    // preselected (1-based; 0 or beyond the count means 1); `helpNumber` serves its help
    // buttons. Returns the chosen entry (1-based), nothing on Cancel.
    virtual std::optional<int> ChooseEntry(const std::string& /*prompt*/,
                                           const std::vector<std::string>& /*entries*/, int /*current*/,
                                           int /*helpNumber*/) {
        return std::nullopt;
    }

    // File and folder choice. `filter` is of the form "*.z13|*.z13"; `proposal` may be empty.
    // Nothing on Cancel.
    virtual std::optional<std::string> ChooseOpenFile(const std::string& /*caption*/,
                                                      const std::string& /*filter*/,
                                                      const std::string& /*directory*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> ChooseSaveFile(const std::string& /*caption*/,
                                                      const std::string& /*filter*/,
                                                      const std::string& /*directory*/,
                                                      const std::string& /*proposal*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> ChooseFolder(const std::string& /*caption*/,
                                                    const std::string& /*directory*/) {
        return std::nullopt;
    }

    // Shows a text file (CP1252) in the text viewer.
    virtual void ShowTextFile(const std::string& /*path*/, const std::string& /*caption*/) {}

    // Starts an external program without waiting (argv[0] is the program). False when it
    // could not be started.
    virtual bool StartProgram(const std::vector<std::string>& argv);

    // Named forms that core procedures open in the middle of their work are declared below,
    // each with a default that answers Cancel (false), so batch runs never wait.

    // The error window: shows the message line read-only and lets the user edit the cause and
    // the remedy. OK answers Unchanged or Changed (any edit of either field
    // counts); closing it otherwise answers Cancel. Asking whether to save is the caller's part.
    virtual ErrorWindowAnswer ShowErrorWindow(const std::string& /*message*/, std::string& /*cause*/,
                                              std::string& /*remedy*/) {
        return ErrorWindowAnswer::Cancel;
    }

    // The table browse window on the open table (AppContext::table), modal. `caption` in the
    // DOS code page; `closeOption` "CLOSE" closes it after the first cell click or search;
    // `mode` 1 selection only, other full editing. True for OK, the chosen record current.
    virtual bool BrowseTable(AppContext& /*ctx*/, const std::string& /*caption*/,
                             const std::string& /*closeOption*/, int /*mode*/) {
        return false;
    }

    // The table of project files, modal, on `table` as BeginProjectTable left it: reads the
    // files with their progress shown (Escape stops the reading; the rows read stay), sorts by
    // a click on a column title, opens the file of a chosen row (OpenProjectTableRow) and stays
    // open until its close box, OK, Cancel or File -> Exit. The default shows nothing.
    virtual void ShowProjectTable(AppContext& /*ctx*/, ProjectTable& /*table*/) {}

    // The shared yes/no dialog (caption "Eingabe"): a prompt with the options "ja" and "nein",
    // `current` preselected; `helpNumber` serves its help buttons. Nothing on Cancel.
    virtual std::optional<bool> ChooseYesNo(const std::string& /*prompt*/, bool /*current*/,
                                            int /*helpNumber*/) {
        return std::nullopt;
    }
    // The shared text dialog (caption "Eingabe"): a prompt and one edit field holding
    // `proposal`, at most `maxLength` characters. Nothing on Cancel.
    virtual std::optional<std::string> EnterText(const std::string& /*prompt*/,
                                                 const std::string& /*proposal*/, int /*maxLength*/,
                                                 int /*helpNumber*/) {
        return std::nullopt;
    }

    // The diagram limits form ("TEinDiagramLimits"): caption the chart title, labels the axis
    // titles; the four edits start with `edits` (x min, y min, x max, y max as text); the
    // "Calculate" button puts `computed` into them; "&Hilfetext" shows help text `helpNumber`.
    // OK answers true with the edited texts in `edits`.
    struct DiagramLimitsForm {
        std::string caption;
        std::string xTitle;
        std::string yTitle;
        std::array<std::string, 4> edits;
        std::array<std::string, 4> computed;
        int helpNumber = 0;
    };
    virtual bool EditDiagramLimits(DiagramLimitsForm& /*form*/) { return false; }

    // The drawing texts form ("TEingabetext1"): name, second name line, number and two remark
    // lines, each edit limited to its width. OK answers true with the edited texts.
    struct DrawingTextsForm {
        std::string caption;
        std::string name, name2, number, remark1, remark2;
        int nameLimit = 25, name2Limit = 30, numberLimit = 18, remarkLimit = 65;
    };
    // Closing it by the window's close box stores the texts like OK.
    virtual bool EditDrawingTexts(DrawingTextsForm& /*form*/) { return false; }

    // The geometry dialog on the spring of `ctx` (see spring/geometry_input.h): OK stores the
    // fields; its unit switch stores them and toggles the unit while it is open.
    virtual FormEnd EditGeometry(AppContext& /*ctx*/) { return FormEnd::Cancel; }

    // The coordinate-system form ("TForm_cadutil8", caption "Coordinate System"): the direction
    // angles of the x, y and z axes in the drawing plane, in degrees, as edit texts; -360 switches
    // an axis off. The form's buttons set the presets "xy", "xz", "yz" and "<" (the defaults);
    // "&Hilfetext" shows help text `helpNumber`. OK answers true with the edited texts.
    struct CoordinateSystemForm {
        std::array<std::string, 3> angles;
        int helpNumber = 0;
    };
    virtual bool EditCoordinateSystem(CoordinateSystemForm& /*form*/) { return false; }

    // The configuration dialog ("Tconfig") on the settings of `ctx`: OK applies the edited
    // settings, "&Speichern" applies them and writes the configuration file, Abbrechen leaves
    // them. True when it ended with OK.
    virtual bool EditConfiguration(AppContext& /*ctx*/) { return false; }

    // Prints a text report on the system printer: the print dialog offers pages 1..pages.size(),
    // the line height is the printable height divided by `linesPerPage`. Lines in the DOS code
    // page. The default prints nothing.
    struct TextPrintJob {
        std::string fileName;
        std::vector<std::vector<std::string>> pages;
        int linesPerPage = 66;
        std::string font;
        int fontSize = 10;
        int fontStyle = 0;  // bit 0 bold, bit 1 italic, bit 2 underline, bit 3 strike-through
    };
    virtual void PrintTextPages(const TextPrintJob& /*job*/) {}

    // The inverse design form ("Auslegen"): the unknown (0 strip thickness t, 1 number of waves
    // N, 2 free height L0), the target (0 force F1 at L1, 1 force F2 at L2) and the force as
    // typed, in `forceUnit`; `lengths` tells the user L1 and L2. "&Hilfetext" shows help text
    // `helpNumber`. OK answers true with the edited choices and text.
    struct DesignForm {
        int unknown = 0;
        int target = 1;
        std::string force;
        std::string forceUnit;
        std::string lengths;
        int helpNumber = 0;
    };
    virtual bool EditDesign(DesignForm& /*form*/) { return false; }

    // The analysis page of the spring: rows of label, symbol, unit and value, the findings with
    // cause and remedy, the sources, and the Goodman diagram: the line from sigmaW on the
    // alternating axis to Rm on the mean axis and the working point, in `stressUnit`.
    struct AnalysisPage {
        std::vector<std::array<std::string, 4>> rows;
        std::vector<std::array<std::string, 3>> findings;
        std::vector<std::string> sources;
        std::string stressUnit;
        double Rm = 0;
        double sigmaW = 0;
        double sigmaMean = 0;
        double sigmaAlternating = 0;
        int helpNumber = 0;
    };
    virtual void ShowAnalysis(const AnalysisPage& /*page*/) {}

    // The print dialog ("TForm_printconf") on `form`; its "Datenbank" and "Übernehmen" buttons
    // call the core's stored-setting functions on `ctx`. True for OK with the edited form.
    virtual bool EditPrintSettings(AppContext& /*ctx*/, PrintSettingsForm& /*form*/) { return false; }
    // Whether the current printer's page is landscape.
    virtual bool PrinterLandscape() const { return false; }
    // Paints the display list of `ctx` onto the printer with the print values in force. False
    // when nothing was printed; `error` then says why (empty when the user cancelled).
    virtual bool PrintGraphics(AppContext& /*ctx*/, std::string& error) {
        error = "Kein Drucker";
        return false;
    }
    // After the printer setup: the printer is initialised and its information window shown.
    virtual void ShowPrinterInfo(AppContext& /*ctx*/) {}

    // The change entry dialog (caption "Änderung" and the number): OK answers true with the
    // edited texts; the "<" button puts `today` into the date. The description's line breaks
    // are CR LF.
    struct ChangeEntryForm {
        int number = 1;
        std::string changeText, date, editor, description;
        std::string today;
        int helpNumber = 0;
    };
    virtual bool EditChangeEntry(ChangeEntryForm& /*form*/) { return false; }

    // The drawing information dialog ("Zeichnungsinfo"): the replacement texts, the date and
    // name of the rows "Bearb.", "Gepr.", "Norm" and the configured fourth label, and the eight
    // rows x, y, h, phi, text of the free texts, all as texts. OK answers true.
    struct DrawingInfoForm {
        std::string replaces, replacedBy;
        std::string fourthLabel;
        std::array<std::array<std::string, 2>, 4> approvals{};  // date, name
        std::array<std::array<std::string, 5>, 8> freeTexts{};  // x, y, h, phi, text
        std::string today;
        int helpNumber = 0;
    };
    virtual bool EditDrawingInfo(DrawingInfoForm& /*form*/) { return false; }

    // The document setup ("Document Setup"): program and file of the five documents.
    struct DocumentSetupForm {
        std::array<std::string, 5> programs, files;
    };
    virtual bool EditDocumentSetup(DocumentSetupForm& /*form*/) { return false; }

    // The plotter set-up dialog (caption "KALIPEN"): the controls of the plotting program's
    // command line; the line is rebuilt from them whenever one changes. OK answers true.
    struct PlotterSetupForm {
        std::string programPath;
        int format = 0;     // 0 HPL, 1 PS, 2 PLT, 3 PL2, 4 ART
        int interface = 1;  // 0 serial, 1 parallel, 2 file
        int comPort = 1, lptPort = 1;
        std::string outputFolder;
        std::string tempDirectory;  // what "<" puts back into the output folder
        std::string scale = "1";
        bool fitScale = false;  // "Maßstab anpassen ?": scale 0
        bool rotate = false;
        std::string shiftX = "0", shiftY = "0";
        std::string widthFactor = "1";
        std::string font;  // PostScript only
        int helpNumber = 0;
    };
    virtual bool EditPlotterSetup(PlotterSetupForm& /*form*/) { return false; }

    // The help text box: `caption` over the text. The default shows it as a plain message.
    virtual void ShowHelpText(const std::string& /*caption*/, const std::string& text) { ShowMessage(text); }
    // The help picture window on the help picture of `ctx` (AppContext::help), until it is closed.
    virtual void ShowHelpPicture(AppContext& /*ctx*/) {}
    // The help picture manager (Help -> Hilfebild) on the picture index of the help folder.
    virtual void ManageHelpPictures(AppContext& /*ctx*/) {}

    // Status text of the main window (empty clears it).
    virtual void ShowStatus(const std::string& /*text*/) {}
    virtual void SetWaitCursor(bool /*on*/) {}
    // True when a person can answer (false in batch runs).
    virtual bool IsInteractive() const { return true; }

private:
    // Programs started without waiting, collected once they have ended.
    std::vector<int> startedPrograms_;
};

}  // namespace doza
