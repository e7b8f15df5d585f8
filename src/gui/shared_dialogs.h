// The small modal dialogs the core opens through the UI port: choice, yes/no, text, the error
// window and the text viewer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"
#include "dialog_placement.h"

class QButtonGroup;
class QCloseEvent;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace doza {

struct AppContext;

// A modal form that tells a close by the window's close box apart from Abbrechen and Escape:
// some forms keep what was typed when closed that way.
class FormDialog : public ProgramDialog {
    Q_OBJECT
public:
    using ProgramDialog::ProgramDialog;
    bool ClosedByWindow() const { return closedByWindow_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool closedByWindow_ = false;
};

// "OK" (default, also Enter, objectName "Button_ok") and "Abbrechen" (also Escape,
// "Button_cancel") wired to accept and reject `dialog`; the caller places the box.
QDialogButtonBox* OkCancelButtons(QDialog* dialog);

// "Auswahl": radio buttons for up to seven entries ("Tin_radiodialog"), a list for more
// ("Tin_codedialog"). Texts in the DOS code page.
class ChoiceDialog : public ProgramDialog {
    Q_OBJECT
public:
    ChoiceDialog(const std::string& prompt, const std::vector<std::string>& entries, int current,
                 QWidget* parent = nullptr);
    // The chosen entry, 1-based.
    int Chosen() const;

private:
    QButtonGroup* radios_ = nullptr;
    QListWidget* list_ = nullptr;
};

// "Eingabe" with the options "ja" and "nein" ("Tin_janeindialog").
class YesNoDialog : public ProgramDialog {
    Q_OBJECT
public:
    YesNoDialog(const std::string& prompt, bool current, QWidget* parent = nullptr);
    bool Yes() const;

private:
    QButtonGroup* options_;
};

// "Eingabe" with one edit field ("Tin_textdialog").
class TextDialog : public ProgramDialog {
    Q_OBJECT
public:
    TextDialog(const std::string& prompt, const std::string& proposal, int maxLength,
               QWidget* parent = nullptr);
    std::string Text() const;

private:
    QLineEdit* edit_;
};

// The error window ("Thelperr"): the message read-only, cause and remedy editable; "&Hilfe"
// shows the help text of kErrorWindowHelpNumber.
inline constexpr int kErrorWindowHelpNumber = 1970;
class ErrorWindow : public ProgramDialog {
    Q_OBJECT
public:
    ErrorWindow(const std::string& message, const std::string& cause, const std::string& remedy,
                QWidget* parent = nullptr);
    bool Changed() const { return changed_; }
    std::string Cause() const;
    std::string Remedy() const;

private:
    QPlainTextEdit* cause_;
    QPlainTextEdit* remedy_;
    bool changed_ = false;
};

// The text viewer: a read-only window on a Windows code page text file, in the printing font,
// with a menu to hand the file to the text program, print it, select all and copy. With a
// context it opens where it was last closed and remembers that on closing.
class TextViewer : public ProgramDialog {
    Q_OBJECT
public:
    TextViewer(const std::string& path, const std::string& caption, AppContext* ctx = nullptr,
               QWidget* parent = nullptr);

    void done(int result) override;

private:
    void ExportToTextProgram();
    void Print();

    std::string path_;
    AppContext* ctx_;
    QPlainTextEdit* text_;
};

}  // namespace doza
