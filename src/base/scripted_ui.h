// A UI for tests: answers come from a queue, everything shown is recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/ui.h"
#include "tables/print_settings.h"

namespace doza {

class ScriptedUi : public Ui {
public:
    // What the UI was asked to show, in order, as "error: text", "info: text", "message: text",
    // "question: text", "input: caption", "status: text".
    std::vector<std::string> Shown;
    std::deque<Answer> Answers;           // for AskYesNoCancel; empty queue answers Cancel
    std::deque<std::string> TextInputs;   // for InputText; empty queue cancels
    std::deque<std::string> FileChoices;  // for the file and folder dialogs; empty queue cancels
    std::vector<std::vector<std::string>> StartedPrograms;

    // False plays a batch run: failures are reported once instead of asking to retry.
    bool Interactive = true;
    bool IsInteractive() const override { return Interactive; }

    void ShowMessage(const std::string& text) override { Shown.push_back("message: " + text); }
    void ShowError(const std::string& text) override { Shown.push_back("error: " + text); }
    void ShowInformation(const std::string& text) override { Shown.push_back("info: " + text); }
    void ShowStatus(const std::string& text) override { Shown.push_back("status: " + text); }

    Answer AskYesNoCancel(const std::string& question) override {
        Shown.push_back("question: " + question);
        if (Answers.empty()) return Answer::Cancel;
        Answer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    bool InputText(const std::string& caption, const std::string&, std::string& value,
                   int maxLength) override {
        Shown.push_back("input: " + caption);
        if (TextInputs.empty()) return false;
        value = TextInputs.front();
        TextInputs.pop_front();
        if (maxLength > 0 && value.size() > static_cast<std::size_t>(maxLength)) value.resize(maxLength);
        return true;
    }

    std::optional<std::string> ChooseOpenFile(const std::string& caption, const std::string&,
                                              const std::string&) override {
        return NextFileChoice("open: " + caption);
    }
    std::optional<std::string> ChooseSaveFile(const std::string& caption, const std::string&,
                                              const std::string&, const std::string&) override {
        return NextFileChoice("save: " + caption);
    }
    std::optional<std::string> ChooseFolder(const std::string& caption, const std::string&) override {
        return NextFileChoice("folder: " + caption);
    }
    void ShowTextFile(const std::string& path, const std::string& caption) override {
        Shown.push_back("text file: " + caption + " " + path);
    }
    bool StartProgram(const std::vector<std::string>& argv) override {
        StartedPrograms.push_back(argv);
        return true;
    }

    // True when some recorded entry contains `text`.
    bool Saw(const std::string& text) const {
        for (const auto& entry : Shown)
            if (entry.find(text) != std::string::npos) return true;
        return false;
    }

    // The shared choice dialog: recorded as "choice: prompt"; each call's entries and
    // preselection are kept; answers come from `Choices` (1-based), an empty queue cancels.
    struct ChoiceShown {
        std::vector<std::string> entries;
        int current = 0;
    };
    std::vector<ChoiceShown> ChoicesShown;
    std::deque<int> Choices;

    std::optional<int> ChooseEntry(const std::string& prompt, const std::vector<std::string>& entries,
                                   int current, int) override {
        Shown.push_back("choice: " + prompt);
        ChoicesShown.push_back({entries, current});
        if (Choices.empty()) return std::nullopt;
        int choice = Choices.front();
        Choices.pop_front();
        return choice;
    }

    // The error window: recorded as "error window: message | cause | remedy"; each queued
    // script answers one window and, when it answers Changed, replaces the two texts.
    struct ErrorWindowScript {
        ErrorWindowAnswer answer = ErrorWindowAnswer::Unchanged;
        std::string cause;
        std::string remedy;
    };
    std::deque<ErrorWindowScript> ErrorWindows;  // empty queue answers Cancel

    ErrorWindowAnswer ShowErrorWindow(const std::string& message, std::string& cause,
                                      std::string& remedy) override {
        Shown.push_back("error window: " + message + " | " + cause + " | " + remedy);
        if (ErrorWindows.empty()) return ErrorWindowAnswer::Cancel;
        ErrorWindowScript script = ErrorWindows.front();
        ErrorWindows.pop_front();
        if (script.answer == ErrorWindowAnswer::Changed) {
            cause = script.cause;
            remedy = script.remedy;
        }
        return script.answer;
    }

    // The table browse window: recorded as "browse: caption"; each queued script answers one
    // window and may move through the table with the table interface before it answers
    // (true = OK); an empty queue cancels.
    std::deque<std::function<bool(AppContext&)>> BrowseScripts;

    bool BrowseTable(AppContext& ctx, const std::string& caption, const std::string&, int) override {
        Shown.push_back("browse: " + caption);
        if (BrowseScripts.empty()) return false;
        auto script = std::move(BrowseScripts.front());
        BrowseScripts.pop_front();
        return script(ctx);
    }

    // The table of project files: recorded as "project table"; each queued script plays one
    // window with the table's core functions; an empty queue closes it unread.
    std::deque<std::function<void(AppContext&, ProjectTable&)>> ProjectTableScripts;

    void ShowProjectTable(AppContext& ctx, ProjectTable& table) override {
        Shown.push_back("project table");
        if (ProjectTableScripts.empty()) return;
        auto script = std::move(ProjectTableScripts.front());
        ProjectTableScripts.pop_front();
        script(ctx, table);
    }

    // The shared yes/no and text dialogs: recorded as "yes/no: prompt" and "text: prompt";
    // answers from the queues, an empty queue cancels. Printed jobs are kept.
    std::deque<bool> YesNoChoices;
    std::deque<std::string> TextEntries;
    std::vector<TextPrintJob> PrintJobs;

    std::optional<bool> ChooseYesNo(const std::string& prompt, bool, int) override {
        Shown.push_back("yes/no: " + prompt);
        if (YesNoChoices.empty()) return std::nullopt;
        bool answer = YesNoChoices.front();
        YesNoChoices.pop_front();
        return answer;
    }
    std::optional<std::string> EnterText(const std::string& prompt, const std::string&, int maxLength,
                                         int) override {
        Shown.push_back("text: " + prompt);
        if (TextEntries.empty()) return std::nullopt;
        std::string answer = TextEntries.front();
        TextEntries.pop_front();
        if (maxLength > 0 && answer.size() > static_cast<std::size_t>(maxLength)) answer.resize(maxLength);
        return answer;
    }
    void PrintTextPages(const TextPrintJob& job) override {
        Shown.push_back("print: " + job.fileName);
        PrintJobs.push_back(job);
    }

    // The print dialog: recorded as "print settings" ("printer setup" in setup mode); each
    // queued script edits one form and answers OK (true) or Cancel; an empty queue cancels.
    // Graphics printouts are recorded as "print graphics"; `PrintFailure` makes them fail with
    // that text.
    std::deque<std::function<bool(AppContext&, PrintSettingsForm&)>> PrintSettingsScripts;
    std::string PrintFailure;
    int GraphicsPrintouts = 0;

    bool EditPrintSettings(AppContext& ctx, PrintSettingsForm& form) override;
    bool PrintGraphics(AppContext&, std::string& error) override {
        Shown.push_back("print graphics");
        if (!PrintFailure.empty()) {
            error = PrintFailure;
            return false;
        }
        ++GraphicsPrintouts;
        return true;
    }
    void ShowPrinterInfo(AppContext&) override { Shown.push_back("printer info"); }

    // The diagram limits and drawing texts forms: recorded as "limits: caption" and
    // "drawing texts: caption"; each form shown is kept as it was opened; each queued script
    // edits one form (it may press "Calculate" by copying `computed`) and answers OK (true) or
    // Cancel; an empty queue cancels.
    std::vector<DiagramLimitsForm> LimitsFormsShown;
    std::deque<std::function<bool(DiagramLimitsForm&)>> LimitsScripts;
    std::vector<DrawingTextsForm> DrawingTextsFormsShown;
    std::deque<std::function<bool(DrawingTextsForm&)>> DrawingTextsScripts;

    bool EditDiagramLimits(DiagramLimitsForm& form) override {
        Shown.push_back("limits: " + form.caption);
        LimitsFormsShown.push_back(form);
        if (LimitsScripts.empty()) return false;
        auto script = std::move(LimitsScripts.front());
        LimitsScripts.pop_front();
        return script(form);
    }
    bool EditDrawingTexts(DrawingTextsForm& form) override {
        Shown.push_back("drawing texts: " + form.caption);
        DrawingTextsFormsShown.push_back(form);
        if (DrawingTextsScripts.empty()) return false;
        auto script = std::move(DrawingTextsScripts.front());
        DrawingTextsScripts.pop_front();
        return script(form);
    }

    // The coordinate-system form: recorded as "coordinate system: x | y | z" with the texts it
    // opened with; each queued script edits one form and answers OK (true) or Cancel; an empty
    // queue cancels.
    std::deque<std::function<bool(CoordinateSystemForm&)>> CoordinateSystemScripts;

    bool EditCoordinateSystem(CoordinateSystemForm& form) override {
        Shown.push_back("coordinate system: " + form.angles[0] + " | " + form.angles[1] + " | " +
                        form.angles[2]);
        if (CoordinateSystemScripts.empty()) return false;
        auto script = std::move(CoordinateSystemScripts.front());
        CoordinateSystemScripts.pop_front();
        return script(form);
    }

    // The geometry dialog: recorded as "geometry"; each queued script may edit the spring
    // through the dialog's model and answers how the dialog ended; an empty queue cancels.
    std::deque<std::function<FormEnd(AppContext&)>> GeometryScripts;

    FormEnd EditGeometry(AppContext& ctx) override {
        Shown.push_back("geometry");
        if (GeometryScripts.empty()) return FormEnd::Cancel;
        auto script = std::move(GeometryScripts.front());
        GeometryScripts.pop_front();
        return script(ctx);
    }

    // The configuration dialog: recorded as "configuration"; each queued script may change the
    // settings as the dialog would (and save them) and answers OK (true) or not; an empty queue
    // cancels.
    std::deque<std::function<bool(AppContext&)>> ConfigurationScripts;

    bool EditConfiguration(AppContext& ctx) override {
        Shown.push_back("configuration");
        if (ConfigurationScripts.empty()) return false;
        auto script = std::move(ConfigurationScripts.front());
        ConfigurationScripts.pop_front();
        return script(ctx);
    }

    // The inverse design form: recorded as "design"; each queued script edits the form and
    // answers OK (true) or not; an empty queue cancels.
    std::deque<std::function<bool(DesignForm&)>> DesignScripts;
    std::vector<DesignForm> DesignFormsShown;

    bool EditDesign(DesignForm& form) override {
        Shown.push_back("design");
        DesignFormsShown.push_back(form);
        if (DesignScripts.empty()) return false;
        auto script = std::move(DesignScripts.front());
        DesignScripts.pop_front();
        return script(form);
    }

    // The analysis page: recorded as "analysis" with the page kept.
    std::vector<AnalysisPage> AnalysisPagesShown;

    void ShowAnalysis(const AnalysisPage& page) override {
        Shown.push_back("analysis");
        AnalysisPagesShown.push_back(page);
    }

    // The documentation dialogs: recorded as "change entry: number", "drawing info" and
    // "document setup"; each queued script edits one form and answers OK (true) or Cancel; an
    // empty queue cancels.
    std::deque<std::function<bool(ChangeEntryForm&)>> ChangeEntryScripts;
    std::deque<std::function<bool(DrawingInfoForm&)>> DrawingInfoScripts;
    std::deque<std::function<bool(DocumentSetupForm&)>> DocumentSetupScripts;
    // The plotter set-up dialog: recorded as "plotter setup".
    std::deque<std::function<bool(PlotterSetupForm&)>> PlotterSetupScripts;

    bool EditPlotterSetup(PlotterSetupForm& form) override {
        Shown.push_back("plotter setup");
        return RunScript(PlotterSetupScripts, form);
    }

    bool EditChangeEntry(ChangeEntryForm& form) override {
        Shown.push_back("change entry: " + std::to_string(form.number));
        return RunScript(ChangeEntryScripts, form);
    }
    bool EditDrawingInfo(DrawingInfoForm& form) override {
        Shown.push_back("drawing info");
        return RunScript(DrawingInfoScripts, form);
    }
    bool EditDocumentSetup(DocumentSetupForm& form) override {
        Shown.push_back("document setup");
        return RunScript(DocumentSetupScripts, form);
    }

    // Help: the text box recorded as "help text: caption | text", the picture window as
    // "help picture" (the picture itself stays in the context), the manager as "help pictures";
    // each queued manager script plays the user's part in one manager window.
    std::deque<std::function<void(AppContext&)>> HelpManagerScripts;

    void ShowHelpText(const std::string& caption, const std::string& text) override {
        Shown.push_back("help text: " + caption + " | " + text);
    }
    void ShowHelpPicture(AppContext&) override { Shown.push_back("help picture"); }
    void ManageHelpPictures(AppContext& ctx) override {
        Shown.push_back("help pictures");
        if (HelpManagerScripts.empty()) return;
        auto script = std::move(HelpManagerScripts.front());
        HelpManagerScripts.pop_front();
        script(ctx);
    }

private:
    template <typename Form>
    static bool RunScript(std::deque<std::function<bool(Form&)>>& scripts, Form& form) {
        if (scripts.empty()) return false;
        auto script = std::move(scripts.front());
        scripts.pop_front();
        return script(form);
    }

    std::optional<std::string> NextFileChoice(const std::string& record) {
        Shown.push_back(record);
        if (FileChoices.empty()) return std::nullopt;
        std::string choice = FileChoices.front();
        FileChoices.pop_front();
        return choice;
    }
};

inline bool ScriptedUi::EditPrintSettings(AppContext& ctx, PrintSettingsForm& form) {
    Shown.push_back(form.SetupMode ? "printer setup" : "print settings");
    if (PrintSettingsScripts.empty()) return false;
    auto script = std::move(PrintSettingsScripts.front());
    PrintSettingsScripts.pop_front();
    return script(ctx, form);
}

}  // namespace doza
