// The Qt implementation of the UI port: message boxes, questions and input boxes.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "base/ui.h"
#include "dialog_placement.h"

class QPrinter;

namespace doza {

class QtUi : public Ui {
public:
    // Boxes are shown over `parent` (may be null before the main window exists).
    explicit QtUi(QWidget* parent = nullptr);
    ~QtUi() override;
    void SetParent(QWidget* parent) { parent_ = parent; }
    // The context whose settings the windows use (text viewer font, position and programs, the
    // placement of every dialog of the program); without one they use their own defaults.
    void SetContext(AppContext* ctx);
    // Called by the help buttons of the forms with the help number and whether the picture
    // (true) or the text is asked for. SetContext installs the program's help (ShowHelp) when
    // none is set; without a context and a handler the buttons do nothing.
    using HelpHandler = std::function<void(int helpNumber, bool picture)>;
    void SetHelpHandler(HelpHandler handler) { helpHandler_ = std::move(handler); }
    // Gives the text of a help number (DOS code page) for the hints of the configuration dialog;
    // SetContext installs HelpTextString when none is set; without one the fields have no hints.
    using HintSource = std::function<std::string(int helpNumber)>;
    void SetHintSource(HintSource source) { hintSource_ = std::move(source); }

    // Called when a window over the main window changed the spring (the table of project files
    // opened a row), so that the main window follows.
    void SetMainRefresh(std::function<void()> refresh) { mainRefresh_ = std::move(refresh); }

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& question) override;
    bool InputText(const std::string& caption, const std::string& prompt, std::string& value,
                   int maxLength) override;
    std::optional<std::string> ChooseOpenFile(const std::string& caption, const std::string& filter,
                                              const std::string& directory) override;
    std::optional<std::string> ChooseSaveFile(const std::string& caption, const std::string& filter,
                                              const std::string& directory,
                                              const std::string& proposal) override;
    std::optional<std::string> ChooseFolder(const std::string& caption,
                                            const std::string& directory) override;
    std::optional<int> ChooseEntry(const std::string& prompt, const std::vector<std::string>& entries,
                                   int current, int helpNumber) override;
    std::optional<bool> ChooseYesNo(const std::string& prompt, bool current, int helpNumber) override;
    std::optional<std::string> EnterText(const std::string& prompt, const std::string& proposal,
                                         int maxLength, int helpNumber) override;
    ErrorWindowAnswer ShowErrorWindow(const std::string& message, std::string& cause,
                                      std::string& remedy) override;
    void ShowTextFile(const std::string& path, const std::string& caption) override;
    bool BrowseTable(AppContext& ctx, const std::string& caption, const std::string& closeOption,
                     int mode) override;
    void ShowProjectTable(AppContext& ctx, ProjectTable& table) override;
    bool EditDrawingTexts(DrawingTextsForm& form) override;
    FormEnd EditGeometry(AppContext& ctx) override;
    bool EditDiagramLimits(DiagramLimitsForm& form) override;
    bool EditCoordinateSystem(CoordinateSystemForm& form) override;
    bool EditDesign(DesignForm& form) override;
    void ShowAnalysis(const AnalysisPage& page) override;
    bool EditConfiguration(AppContext& ctx) override;
    void PrintTextPages(const TextPrintJob& job) override;
    bool EditPrintSettings(AppContext& ctx, PrintSettingsForm& form) override;
    bool PrinterLandscape() const override;
    bool PrintGraphics(AppContext& ctx, std::string& error) override;
    void ShowPrinterInfo(AppContext& ctx) override;
    // The printer every printout of this UI goes to (made at the first use); it keeps the
    // choice of the print dialogs for the rest of the run.
    QPrinter& Printer() const;
    bool EditChangeEntry(ChangeEntryForm& form) override;
    bool EditDrawingInfo(DrawingInfoForm& form) override;
    bool EditDocumentSetup(DocumentSetupForm& form) override;
    bool EditPlotterSetup(PlotterSetupForm& form) override;
    void ShowHelpText(const std::string& caption, const std::string& text) override;
    void ShowHelpPicture(AppContext& ctx) override;
    void ManageHelpPictures(AppContext& ctx) override;
    void ShowStatus(const std::string& text) override;

    // The help of a dialog: its help buttons ask for the text or the picture; F1 shows the text
    // and then the picture when the text names one. Number 0 is the current help number.
    void Help(int helpNumber, bool picture);
    void HelpKey(int helpNumber);
    // Routes the dialog's help requests to Help (once per dialog).
    void ConnectHelp(ProgramDialog& dialog);
    void SetWaitCursor(bool on) override;

private:
    QWidget* parent_;
    AppContext* ctx_ = nullptr;
    HelpHandler helpHandler_;
    HintSource hintSource_;
    std::function<void()> mainRefresh_;
    std::unique_ptr<DialogPlacer> placer_;
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QObject> helpKeys_;
    // Boxes of the help stand over the dialog that asked for them.
    QWidget* BoxParent() const;
};

// CP850 bytes to a Qt string and back.
QString FromDos(const std::string& dosText);
std::string ToDos(const QString& text);

}  // namespace doza
