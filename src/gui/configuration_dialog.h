// The configuration dialog "Tconfig": nine tabs on a copy of the settings, OK, Abbrechen,
// "&Speichern" and "Import..", with "<" buttons for defaults and "..." buttons for choices.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "shared_dialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace doza {

struct AppContext;

class ConfigurationDialog : public FormDialog {
    Q_OBJECT
public:
    // Texts of help numbers (in the DOS code page) for the hints of fields; none without it.
    using HintSource = std::function<std::string(int helpNumber)>;

    // The working directory's "?" shows this help text.
    static constexpr int kWorkingDirectoryHelpNumber = 1605;

    // Shows the settings of `ctx`. Choices of files and folders and error boxes go through the
    // UI port of `ctx`.
    explicit ConfigurationDialog(AppContext& ctx, HintSource hints = {}, QWidget* parent = nullptr);

    // The settings as the dialog shows them; false (with a message, the field focused) when a
    // number field holds no number.
    bool Edited(Settings& edited);

    // OK applies the edited settings and closes; a field without a number keeps it open.
    void done(int result) override;

signals:
    void HelpTextRequested(int helpNumber);

private:
    // One setting shown by a widget. `show` puts the value of a record into the widget, as an
    // edit of the user when `changed`; `store` takes the widget's value into a record when the
    // user changed it, so values the widget cannot show exactly stay as they were.
    struct Binding {
        std::function<void(Settings&, bool changed)> show;
        std::function<void(Settings&)> store;
        QLineEdit* numberEdit = nullptr;  // a field that must hold a number
    };
    template <class T>
    using Field = std::function<T&(Settings&)>;

    void BuildDirectoriesTab();
    void BuildGraphicsTab();
    void BuildCadTab();
    void BuildColorsTab();
    void BuildPrinterTab();
    void BuildPrintoutTab();
    void BuildSettingsTab();
    void BuildExternalTab();
    void BuildDrawingTab();

    // Row builders: they add the label (buddy of the field), the field and its bindings, and
    // return the index of the binding for "<" buttons.
    QGridLayout* NewPage(const char* name, const QString& caption);
    int AddBinding(Binding binding);
    QLineEdit* TextField(const QString& name, Field<std::string> field, int maxLength = 0);
    QLineEdit* RealField(const QString& name, Field<Real> field);
    QSpinBox* IntField(const QString& name, Field<int> field, int minimum, int maximum);
    QCheckBox* CheckField(const QString& name, const QString& caption, Field<bool> field,
                          bool inverted = false);
    QComboBox* ChoiceField(const QString& name, const std::vector<std::pair<QString, int>>& items,
                           Field<int> field);
    QComboBox* ColorField(const QString& name, Field<int> field);
    // Radio buttons in a row (or a column) for the values of `items`.
    QWidget* RadioField(const QString& name, const std::vector<std::pair<QString, int>>& items,
                        Field<int> field, bool across = true);
    QLabel* Label(const QString& text, QWidget* buddy);
    // "<" putting back the defaults of the bindings `indices`.
    QPushButton* DefaultButton(const QString& name, std::vector<int> indices);
    // "..." beside an edit: a folder, or a file of `filter` ("*.exe|*.exe").
    QPushButton* FolderButton(const QString& name, QLineEdit* edit, const QString& caption);
    QPushButton* FileButton(const QString& name, QLineEdit* edit, const QString& caption,
                            const std::string& filter);
    // A labelled row: label, field, "<" and "..." (either may be null).
    void AddRow(QGridLayout* grid, const QString& label, QWidget* field, QPushButton* defaultButton = nullptr,
                QPushButton* chooseButton = nullptr);
    // The same with a "<" for the field's one binding, named after the field.
    void AddDefaultedRow(QGridLayout* grid, const QString& label, QWidget* field,
                         QPushButton* chooseButton = nullptr);
    // Font name, size (optional) and style bits in one panel, changed together by a font dialog.
    struct FontRow {
        QWidget* panel = nullptr;
        QPushButton* chooser = nullptr;
        std::vector<int> bindings;
    };
    FontRow FontField(const QString& name, Field<std::string> family, std::optional<Field<int>> size,
                      Field<int> style);

    void Show(const Settings& settings);
    void Save();
    void Import();
    void ShowBackgroundColor();
    void UpdatePlotterLines();

    AppContext& ctx_;
    HintSource hints_;
    Settings edited_;
    Settings defaults_;
    std::vector<Binding> bindings_;
    QTabWidget* tabs_ = nullptr;

    int backgroundColor_ = 0;
    QPushButton* backgroundButton_ = nullptr;
    QSpinBox* plotterCount_ = nullptr;
    std::vector<QWidget*> plotterLineWidgets_;
};

}  // namespace doza
