// The print dialog ("TForm_printconf", caption "Ausdruck") and the printer information window
// ("TForm_printerinfo").
#pragma once

#include <functional>

#include "dialog_placement.h"
#include "tables/print_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;

namespace doza {

struct AppContext;

// Edits a copy of a PrintSettingsForm. The printer button works on `printer_` directly, and the
// database buttons go through `ctx_`.
class PrintSettingsDialog : public ProgramDialog {
    Q_OBJECT
public:
    PrintSettingsDialog(AppContext& ctx, const PrintSettingsForm& form, QPrinter& printer,
                        QWidget* parent = nullptr);
    // The controls' values.
    PrintSettingsForm Form() const;

signals:
    // Emitted by the Hilfe button with the help number of the form the dialog was opened with.
    void HelpTextRequested(int helpNumber);

private:
    void Show(const PrintSettingsForm& form);
    void ChoosePrinter();
    void ChooseStored();
    void StoreCurrent();
    void ShowPrinterName();

    AppContext& ctx_;
    // The form as given at construction. Show never updates it, and Form() starts from it.
    PrintSettingsForm form_;
    // ChoosePrinter changes this printer itself, including its orientation.
    QPrinter& printer_;
    QLabel* printerName_ = nullptr;
    QLineEdit* scaleX_ = nullptr;
    QLineEdit* scaleY_ = nullptr;
    QLineEdit* originX_ = nullptr;
    QLineEdit* originY_ = nullptr;
    QCheckBox* frame_ = nullptr;
    QCheckBox* fit_ = nullptr;
    QRadioButton* mono_ = nullptr;
    QRadioButton* colour_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
};

// A read-only two-column table of the printer's properties, filled once at construction.
class PrinterInfoWindow : public ProgramDialog {
    Q_OBJECT
public:
    explicit PrinterInfoWindow(QPrinter& printer, QWidget* parent = nullptr);
};

}  // namespace doza
