// The one interface through which the core asks the user: boxes, questions, dialogs, forms.
// Every text crossing it is in the DOS code page (CP850); implementations convert for display.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace doza {

struct AppContext;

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
