// The documentation dialogs: a change entry ("Änderung"), the drawing information
// ("Zeichnungsinfo") and the document setup ("Document Setup").
#pragma once

#include <array>

#include "base/ui.h"
#include "dialog_placement.h"

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace doza {

class ChangeEntryDialog : public ProgramDialog {
    Q_OBJECT
public:
    explicit ChangeEntryDialog(const Ui::ChangeEntryForm& form, QWidget* parent = nullptr);
    // The form with the edited texts (DOS code page, description lines ended by CR LF).
    Ui::ChangeEntryForm Form() const;

signals:
    void HelpTextRequested(int helpNumber);

private:
    Ui::ChangeEntryForm form_;
    QLineEdit* changeText_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
};

class DrawingInfoDialog : public ProgramDialog {
    Q_OBJECT
public:
    explicit DrawingInfoDialog(const Ui::DrawingInfoForm& form, QWidget* parent = nullptr);
    Ui::DrawingInfoForm Form() const;

private:
    Ui::DrawingInfoForm form_;
    QLineEdit* replaces_ = nullptr;
    QLineEdit* replacedBy_ = nullptr;
    QTableWidget* approvals_ = nullptr;
    QTableWidget* freeTexts_ = nullptr;
};

class DocumentSetupDialog : public ProgramDialog {
    Q_OBJECT
public:
    explicit DocumentSetupDialog(const Ui::DocumentSetupForm& form, QWidget* parent = nullptr);
    Ui::DocumentSetupForm Form() const;

private:
    std::array<QLineEdit*, 5> programs_{};
    std::array<QLineEdit*, 5> files_{};
};

}  // namespace doza
