// The configuration dialog: its tabs, the bindings of widgets to settings, OK, Speichern, Import.
#include "configuration_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "base/app_context.h"
#include "config/configuration_dialog_data.h"
#include "config/configuration_file.h"
#include "qt_ui.h"
#include "report/code_pages.h"
#include "report/text_functions.h"
#include "report/text_output.h"

namespace doza {

namespace {

// The literals of this file carry umlauts and symbols, so they go through fromUtf8 rather than
// fromLatin1.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Reals as a person reads them: up to ten significant digits, no trailing zeros.
QString RealText(Real value) {
    char buffer[64];
    // %g drops trailing zeros and switches to exponent form for large or small magnitudes: 0.5
    // gives "0.5", 1234567890123 gives "1.23456789e+12".
    std::snprintf(buffer, sizeof buffer, "%.10Lg", value);
    return QString::fromLatin1(buffer);
}

// A colour value as the configuration stores it (red in the low byte) and back.
QColor ColorOfValue(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }
// Inverse of ColorOfValue; alpha is dropped. Example: red 255, green 128, blue 0 gives 255 | (128
// << 8) = 33023.
int ValueOfColor(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

// A 16 by 12 pixmap filled with the colour and outlined in black; the outline runs on the last
// pixel row and column, hence the width and height minus one.
QIcon Swatch(const QColor& color) {
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

// Font style bits: bold, italic, underline, strike-through.
QString StyleText(int style) {
    QStringList parts;
    // Example: style 5 gives "fett, unterstrichen"; 0 gives "normal"; bits above 8 are ignored.
    if (style & 1) parts << QStringLiteral("fett");
    if (style & 2) parts << QStringLiteral("kursiv");
    if (style & 4) parts << QStringLiteral("unterstrichen");
    if (style & 8) parts << QStringLiteral("durchgestrichen");
    return parts.isEmpty() ? QStringLiteral("normal") : parts.join(QStringLiteral(", "));
}

// The inverse of the bits StyleText reads, taken from the font the font dialog returns.
int StyleBits(const QFont& font) {
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
           (font.strikeOut() ? 8 : 0);
}

// Turns a pointer to a Settings member into a callable that returns that member of whichever
// Settings it is given; this is the accessor the field makers below are handed.
template <class T>
auto Member(T Settings::*member) {
    return [member](Settings& s) -> T& { return s.*member; };
}

// Grid columns of a row: 0 the label, 1 the field, 2 the "<" button, 3 the "..." button.
constexpr int kDefaultColumn = 2;
constexpr int kChooseColumn = 3;

}  // namespace

// edited_ starts as a copy of the live settings and defaults_ holds the values the "<" buttons
// restore. The Build calls must come before Show, because Show walks bindings_, which only they
// fill; their order is the order of the tabs.
ConfigurationDialog::ConfigurationDialog(AppContext& ctx, HintSource hints, QWidget* parent)
    : FormDialog(parent),
      ctx_(ctx),
      hints_(std::move(hints)),
      edited_(ctx.settings),
      defaults_(ConfigurationDefaults(ctx)) {
    setObjectName(QStringLiteral("Tconfig"));
    setWindowTitle(QStringLiteral("Konfiguration"));

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(tabs_);
    BuildDirectoriesTab();
    BuildGraphicsTab();
    BuildCadTab();
    BuildColorsTab();
    BuildPrinterTab();
    BuildPrintoutTab();
    BuildSettingsTab();
    BuildExternalTab();
    BuildDrawingTab();

    auto* buttons = new QDialogButtonBox(this);
    auto addButton = [&](const char* name, const QString& caption, QDialogButtonBox::ButtonRole role) {
        auto* button = buttons->addButton(caption, role);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    auto* ok = addButton("Button_ok", QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    addButton("Button_cancel", QStringLiteral("Abb&rechen"), QDialogButtonBox::RejectRole);
    auto* save = addButton("Button_save", QStringLiteral("&Speichern"), QDialogButtonBox::ActionRole);
    auto* import = addButton("Button_import", QStringLiteral("&Import.."), QDialogButtonBox::ActionRole);
    // accepted leads to accept and so to done(Accepted), which is overridden below to check and
    // apply the input.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Speichern and Import have the action role, so they act without closing the dialog.
    connect(save, &QPushButton::clicked, this, &ConfigurationDialog::Save);
    connect(import, &QPushButton::clicked, this, &ConfigurationDialog::Import);
    layout->addWidget(buttons);

    // Fills every widget from the copy with nothing marked as changed.
    Show(edited_);
}

// ---- Pages and rows -------------------------------------------------------------------------

QGridLayout* ConfigurationDialog::NewPage(const char* name, const QString& caption) {
    // The page is handed to the tab widget by addTab. Column 1 takes spare width, and the stretch
    // below the grid keeps the rows at the top.
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* outer = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
    tabs_->addTab(page, caption);
    return grid;
}

// Returns the index of the new binding. Callers also read bindings_.size() - 1 right after a field
// maker, and DefaultButton keeps those indices, so bindings_ must only grow: removing or
// reordering entries would make "<" buttons reset other fields.
int ConfigurationDialog::AddBinding(Binding binding) {
    bindings_.push_back(std::move(binding));
    return static_cast<int>(bindings_.size()) - 1;
}

QLabel* ConfigurationDialog::Label(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    QString name = buddy->objectName();
    // Replaces the prefix before the first '_' with "Label", e.g. "Edit_ZoomFactor" becomes
    // "Label_ZoomFactor" and "Spin_CadDecimals" becomes "Label_CadDecimals".
    name.replace(0, name.indexOf(QLatin1Char('_')), QStringLiteral("Label"));
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

void ConfigurationDialog::AddRow(QGridLayout* grid, const QString& label, QWidget* field,
                                 QPushButton* defaultButton, QPushButton* chooseButton) {
    const int row = grid->rowCount();
    // Without a label the field starts in column 0 and takes the label's column as well.
    const int firstColumn = label.isEmpty() ? 0 : 1;
    if (!label.isEmpty()) {
        QLabel* shown = Label(label, field);
        // Beside a column of buttons the label stands at the first one.
        const bool tall = field->sizeHint().height() > 2 * shown->sizeHint().height();
        grid->addWidget(shown, row, 0, tall ? Qt::AlignTop : Qt::Alignment());
        if (tall && field->focusProxy()) {
            const int first = field->focusProxy()->sizeHint().height();
            // The label is pushed down by half the height difference so it lines up with the first
            // button: a first button 20 pixels high and a label 14 high give a top margin of 3.
            shown->setContentsMargins(0, std::max(0, (first - shown->sizeHint().height()) / 2), 0, 0);
        }
    }
    // Wide means horizontally expanding with no maximum width: TextField's line edits and the font
    // panel qualify, RealField's edits do not, because of the maximum width they are given.
    const bool wide = (field->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) &&
                      field->maximumWidth() == QWIDGETSIZE_MAX;
    if (wide) {
        // Wide fields fill their column; their buttons line up in the columns beside it.
        grid->addWidget(field, row, firstColumn, 1, 2 - firstColumn);
        if (defaultButton) grid->addWidget(defaultButton, row, kDefaultColumn);
        if (chooseButton) grid->addWidget(chooseButton, row, kChooseColumn);
        return;
    }
    // Narrow fields keep their size with the buttons right beside them.
    auto* cell = new QHBoxLayout;
    cell->addWidget(field);
    if (defaultButton) cell->addWidget(defaultButton);
    if (chooseButton) cell->addWidget(chooseButton);
    cell->addStretch(1);
    // The cell spans from the first column through the choose column, e.g. columns 1 to 3 when
    // there is a label.
    grid->addLayout(cell, row, firstColumn, 1, kChooseColumn + 1 - firstColumn);
}

void ConfigurationDialog::AddDefaultedRow(QGridLayout* grid, const QString& label, QWidget* field,
                                          QPushButton* chooseButton) {
    // The field was made just before: its binding is the last one.
    const QString name = field->objectName().mid(field->objectName().indexOf(QLatin1Char('_')) + 1);
    AddRow(grid, label, field, DefaultButton(name, {static_cast<int>(bindings_.size()) - 1}), chooseButton);
}

// show converts the stored text from the DOS code page and sets the modified flag only when a
// default was put there; store writes only when the flag is set, so an untouched field leaves the
// stored string as it was. A maxLength of zero or less sets no limit.
QLineEdit* ConfigurationDialog::TextField(const QString& name, Field<std::string> field, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("Edit_") + name);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    AddBinding({[edit, field](Settings& s, bool changed) {
                    edit->setText(FromDos(field(s)));
                    edit->setModified(changed);
                },
                [edit, field](Settings& s) {
                    if (edit->isModified()) field(s) = ToDos(edit->text());
                }});
    return edit;
}

// The binding keeps the edit as numberEdit, so Edited can refuse text the validator calls
// incomplete, such as "-" or "1e", before anything is stored.
QLineEdit* ConfigurationDialog::RealField(const QString& name, Field<Real> field) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("Edit_") + name);
    // A decimal point or comma, an exponent; anything else is refused while typing.
    static const QRegularExpression number(
        QStringLiteral("[-+]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][-+]?[0-9]+)?"));
    edit->setValidator(new QRegularExpressionValidator(number, edit));
    // Wide enough for about 18 average characters, which keeps the field on AddRow's narrow path.
    edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * 18);
    Binding binding{[edit, field](Settings& s, bool changed) {
                        edit->setText(RealText(field(s)));
                        edit->setModified(changed);
                    },
                    [edit, field](Settings& s) {
                        // Storing only after an edit keeps an untouched value at its full
                        // precision rather than the ten digits RealText shows.
                        if (edit->isModified()) field(s) = ParseReal(ToDos(edit->text()));
                    },
                    edit};
    AddBinding(std::move(binding));
    return edit;
}

// The shared optional is used by both lambdas and survives copying the binding into bindings_.
// setValue clamps into the range, and the record holds the clamped value, so an out-of-range
// stored value (say 0 where the minimum is 1) shows as 1 but stays 0 unless the user moves the
// spin box.
QSpinBox* ConfigurationDialog::IntField(const QString& name, Field<int> field, int minimum, int maximum) {
    auto* spin = new QSpinBox;
    spin->setObjectName(QStringLiteral("Spin_") + name);
    spin->setRange(minimum, maximum);
    spin->setMaximumWidth(spin->fontMetrics().averageCharWidth() * 12 + 30);
    // The value shown unless the user changed it; nothing once "<" put the default there.
    auto shown = std::make_shared<std::optional<int>>();
    AddBinding({[spin, field, shown](Settings& s, bool changed) {
                    spin->setValue(field(s));
                    *shown = changed ? std::nullopt : std::optional<int>(spin->value());
                },
                [spin, field, shown](Settings& s) {
                    if (!*shown || spin->value() != **shown) field(s) = spin->value();
                }});
    return spin;
}

// With inverted set, ticked means false: a stored true shows unticked, and ticking stores false.
// As in IntField, the value is written only after a default was shown or the tick changed.
QCheckBox* ConfigurationDialog::CheckField(const QString& name, const QString& caption, Field<bool> field,
                                           bool inverted) {
    auto* check = new QCheckBox(caption);
    check->setObjectName(QStringLiteral("Check_") + name);
    auto shown = std::make_shared<std::optional<bool>>();
    AddBinding({[check, field, shown, inverted](Settings& s, bool changed) {
                    check->setChecked(field(s) != inverted);
                    *shown = changed ? std::nullopt : std::optional<bool>(check->isChecked());
                },
                [check, field, shown, inverted](Settings& s) {
                    if (!*shown || check->isChecked() != **shown) field(s) = check->isChecked() != inverted;
                }});
    return check;
}

// offered counts the fixed items. Each show first removes any number item a previous show
// appended, so at most one extra item exists. Example: items 1 to 4 and a stored 7 append "7" at
// index 4 and select it; left alone, 7 is not rewritten.
QComboBox* ConfigurationDialog::ChoiceField(const QString& name,
                                            const std::vector<std::pair<QString, int>>& items,
                                            Field<int> field) {
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("Combo_") + name);
    for (const auto& [text, value] : items) combo->addItem(text, value);
    const int offered = combo->count();
    auto shown = std::make_shared<std::optional<int>>();
    AddBinding({[combo, field, shown, offered](Settings& s, bool changed) {
                    // A value the list does not offer is shown as its number, so it can stay.
                    while (combo->count() > offered) combo->removeItem(combo->count() - 1);
                    const int value = field(s);
                    int index = combo->findData(value);
                    if (index < 0) {
                        combo->addItem(QString::number(value), value);
                        index = combo->count() - 1;
                    }
                    combo->setCurrentIndex(index);
                    *shown = changed ? std::nullopt : std::optional<int>(value);
                },
                [combo, field, shown](Settings& s) {
                    const int value = combo->currentData().toInt();
                    if (!*shown || value != **shown) field(s) = value;
                }});
    return combo;
}

// Each icon goes to item number - 1, which is that colour's item only while the numbers of
// NamedColors count up from 1 in list order.
QComboBox* ConfigurationDialog::ColorField(const QString& name, Field<int> field) {
    std::vector<std::pair<QString, int>> items;
    for (const NamedColor& color : NamedColors()) items.emplace_back(Utf8(color.name), color.number);
    QComboBox* combo = ChoiceField(name, items, std::move(field));
    for (const NamedColor& color : NamedColors())
        combo->setItemIcon(color.number - 1, Swatch(QColor(color.r, color.g, color.b)));
    return combo;
}

// Each button's id in the group is its value, and items must not be empty, because the first
// button serves as focus proxy.
QWidget* ConfigurationDialog::RadioField(const QString& name,
                                         const std::vector<std::pair<QString, int>>& items, Field<int> field,
                                         bool across) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Group_") + name);
    QBoxLayout* layout = across ? static_cast<QBoxLayout*>(new QHBoxLayout(panel)) : new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(panel);
    for (const auto& [text, value] : items) {
        auto* radio = new QRadioButton(text);
        radio->setObjectName(QStringLiteral("Radio_%1%2").arg(name).arg(value));
        group->addButton(radio, value);
        layout->addWidget(radio);
    }
    if (across) layout->addStretch(1);
    // The label's mnemonic leads to the checked button without pressing one.
    panel->setFocusProxy(group->buttons().front());
    auto shown = std::make_shared<std::optional<int>>();
    AddBinding({[panel, group, field, shown](Settings& s, bool changed) {
                    // button() is null for a value no button has. An exclusive group does not let
                    // its checked button be unchecked, so exclusivity is switched off around it,
                    // leaving checkedId at -1.
                    if (QAbstractButton* button = group->button(field(s))) {
                        button->setChecked(true);
                    } else if (QAbstractButton* checked = group->checkedButton()) {
                        // A value none of the buttons stands for: none is checked.
                        group->setExclusive(false);
                        checked->setChecked(false);
                        group->setExclusive(true);
                    }
                    // The focus proxy follows the checked button, so the row label's mnemonic
                    // lands on it.
                    panel->setFocusProxy(group->checkedButton() ? group->checkedButton()
                                                                : group->buttons().front());
                    *shown = changed ? std::nullopt : std::optional<int>(group->checkedId());
                },
                [group, field, shown](Settings& s) {
                    const int value = group->checkedId();
                    // When no button is checked, checkedId is -1 and the stored value, even one no
                    // button stands for, is kept.
                    if (value != -1 && (!*shown || value != **shown)) field(s) = value;
                }});
    return panel;
}

// Clicking shows defaults_ in each listed binding with changed set, so those values are stored on
// OK or Speichern even if they equal the current ones; edited_ is not touched. autoDefault is off
// so Enter still goes to OK; the width matches the "..." buttons so the two line up.
QPushButton* ConfigurationDialog::DefaultButton(const QString& name, std::vector<int> indices) {
    auto* button = new QPushButton(QStringLiteral("<"));
    button->setObjectName(QStringLiteral("Button_") + name + QStringLiteral("Default"));
    button->setToolTip(QStringLiteral("Standardwert"));
    button->setAutoDefault(false);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    connect(button, &QPushButton::clicked, this, [this, indices] {
        for (int index : indices) bindings_[static_cast<std::size_t>(index)].show(defaults_, true);
    });
    return button;
}

namespace {

QPushButton* ChooseButton(const QString& name) {
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setObjectName(QStringLiteral("Button_") + name + QStringLiteral("Choose"));
    button->setToolTip(QString::fromUtf8("Auswählen"));
    button->setAutoDefault(false);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    return button;
}

// The folder of a file name typed into a field, for the start of a file choice.
std::string FolderOf(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path path(fileName);
    return path.has_parent_path() && std::filesystem::is_directory(path.parent_path(), error)
               ? path.parent_path().string()
               : std::string();
}

}  // namespace

// The chooser gets the caption and current text in the DOS code page and returns the folder, which
// gets a trailing backslash. setText clears QLineEdit's modified flag, so it is set again;
// otherwise the binding would not store the choice.
QPushButton* ConfigurationDialog::FolderButton(const QString& name, QLineEdit* edit, const QString& caption) {
    QPushButton* button = ChooseButton(name);
    connect(button, &QPushButton::clicked, this, [this, edit, caption] {
        if (auto folder = ctx_.ui().ChooseFolder(ToDos(caption), ToDos(edit->text()))) {
            edit->setText(FromDos(WithBackslash(*folder)));
            edit->setModified(true);
        }
    });
    return button;
}

// Starts in the folder of the typed name, or with no folder from FolderOf when there is none; the
// modified flag is set again after setText so the choice is stored.
QPushButton* ConfigurationDialog::FileButton(const QString& name, QLineEdit* edit, const QString& caption,
                                             const std::string& filter) {
    QPushButton* button = ChooseButton(name);
    connect(button, &QPushButton::clicked, this, [this, edit, caption, filter] {
        if (auto file = ctx_.ui().ChooseOpenFile(ToDos(caption), filter, FolderOf(ToDos(edit->text())))) {
            edit->setText(FromDos(*file));
            edit->setModified(true);
        }
    });
    return button;
}

// One row for a font: a family edit limited to 60 characters, an optional size spin box limited to
// 1 through 200, and the style, which has no editor of its own. row.bindings gathers the indices
// of all of them, so one "<" button resets the whole font.
ConfigurationDialog::FontRow ConfigurationDialog::FontField(const QString& name, Field<std::string> family,
                                                            std::optional<Field<int>> size,
                                                            Field<int> style) {
    FontRow row;
    row.panel = new QWidget;
    row.panel->setObjectName(QStringLiteral("Panel_") + name);
    auto* layout = new QHBoxLayout(row.panel);
    layout->setContentsMargins(0, 0, 0, 0);
    QLineEdit* familyEdit = TextField(name, std::move(family), 60);
    row.bindings.push_back(static_cast<int>(bindings_.size()) - 1);
    layout->addWidget(familyEdit, 1);
    row.panel->setFocusProxy(familyEdit);
    row.panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QSpinBox* sizeSpin = nullptr;
    if (size) {
        sizeSpin = IntField(name + QStringLiteral("Size"), std::move(*size), 1, 200);
        row.bindings.push_back(static_cast<int>(bindings_.size()) - 1);
        layout->addWidget(Label(Utf8("&Größe"), sizeSpin));
        layout->addWidget(sizeSpin);
    }

    // The style bits are shown as words and changed only through the font dialog.
    auto* styleLabel = new QLabel;
    styleLabel->setObjectName(QStringLiteral("Label_") + name + QStringLiteral("Style"));
    layout->addWidget(styleLabel);
    // shownStyle is the style last shown; chosenStyle holds a style to store, set only by a shown
    // default or the font dialog.
    auto shownStyle = std::make_shared<int>(0);
    auto chosenStyle = std::make_shared<std::optional<int>>();
    row.bindings.push_back(
        AddBinding({[styleLabel, style, shownStyle, chosenStyle](Settings& s, bool changed) {
                        *shownStyle = style(s);
                        *chosenStyle = changed ? std::optional<int>(*shownStyle) : std::nullopt;
                        styleLabel->setText(StyleText(*shownStyle));
                    },
                    [style, chosenStyle](Settings& s) {
                        if (*chosenStyle) style(s) = **chosenStyle;
                    }}));

    row.chooser = ChooseButton(name);
    connect(row.chooser, &QPushButton::clicked, this, [=, this] {
        // The dialog starts from a pending choice if there is one, otherwise from the style shown.
        const int bits = *chosenStyle ? **chosenStyle : *shownStyle;
        QFont initial(familyEdit->text());
        if (sizeSpin) initial.setPointSize(sizeSpin->value());
        initial.setBold(bits & 1);
        initial.setItalic(bits & 2);
        initial.setUnderline(bits & 4);
        initial.setStrikeOut(bits & 8);
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, this, QStringLiteral("Schriftart"));
        if (!ok) return;
        familyEdit->setText(font.family());
        familyEdit->setModified(true);
        // pointSize is -1 for pixel-sized fonts; the spin box then keeps its value.
        if (sizeSpin && font.pointSize() > 0) sizeSpin->setValue(font.pointSize());
        *chosenStyle = StyleBits(font);
        styleLabel->setText(StyleText(**chosenStyle));
    });
    return row;
}

// ---- The tabs -------------------------------------------------------------------------------

void ConfigurationDialog::BuildDirectoriesTab() {
    QGridLayout* grid = NewPage("Tab_directories", QStringLiteral("Directories"));
    struct Folder {
        const char* name;
        const char* label;
        std::string Settings::*field;
    };
    const Folder folders[] = {
        {"DataDirectory", "&Daten Ordner", &Settings::DataDirectory},
        {"DbfDirectory", "D&BF Ordner", &Settings::DbfDirectory},
        {"HelpDirectory", "&PLT Ordner (Hilfebilder, Hilfetexte)", &Settings::HelpDirectory},
        {"CadDirectory", "&CAD Ordner", &Settings::CadDirectory},
        {"EdiDirectory", "&EDI Ordner", &Settings::EdiDirectory},
        {"TempDirectory", "Ordner für &temporäre Dateien", &Settings::TempDirectory},
        {"ProgramDirectory", "ZOLTREM-Pro&grammverzeichnis", &Settings::ProgramDirectory},
    };
    for (const Folder& folder : folders) {
        const QString name = QString::fromLatin1(folder.name);
        QLineEdit* edit = TextField(name, Member(folder.field));
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 48);
        // FolderButton adds no binding, so the index taken here is still the edit's.
        const int binding = static_cast<int>(bindings_.size()) - 1;
        AddRow(grid, Utf8(folder.label), edit, DefaultButton(name, {binding}),
               FolderButton(name, edit, Utf8(folder.label).remove(QLatin1Char('&'))));
    }

    // current_path with an error_code yields an empty path on failure instead of throwing. The
    // field is read-only and has no binding, so it is never stored.
    std::error_code error;
    auto* working = new QLineEdit(FromDos(std::filesystem::current_path(error).string()));
    working->setObjectName(QStringLiteral("Edit_WorkingDirectory"));
    working->setReadOnly(true);
    auto* help = new QPushButton(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("Button_WorkingDirectoryHelp"));
    help->setAutoDefault(false);
    help->setFixedWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    connect(help, &QPushButton::clicked, this,
            [this] { emit HelpTextRequested(kWorkingDirectoryHelpNumber); });
    // The tooltips are only set when a hint source was given.
    if (hints_) {
        const QString hint = FromDos(hints_(kWorkingDirectoryHelpNumber));
        working->setToolTip(hint);
        help->setToolTip(hint);
    }
    AddRow(grid, QStringLiteral("&Arbeitsverzeichnis"), working, nullptr, help);
}

void ConfigurationDialog::BuildGraphicsTab() {
    QGridLayout* grid = NewPage("Tab_grafik", QStringLiteral("Grafik"));
    AddRow(grid, {},
           CheckField("ColorGraphics", QStringLiteral("&Farbgrafik"), Member(&Settings::ColorGraphics)));

    // A range from -1 lets -1 be entered; both spin boxes share the "<" button on the first row.
    QSpinBox* width = IntField("DrawingAreaWidth", Member(&Settings::DrawingAreaWidth), -1, 100000);
    const int widthBinding = static_cast<int>(bindings_.size()) - 1;
    QSpinBox* height = IntField("DrawingAreaHeight", Member(&Settings::DrawingAreaHeight), -1, 100000);
    const int heightBinding = static_cast<int>(bindings_.size()) - 1;
    AddRow(grid, Utf8("Auflösung &horizontal"), width,
           DefaultButton("DrawingArea", {widthBinding, heightBinding}));
    AddRow(grid, Utf8("Auflösung &vertikal"), height);

    // std::nullopt: the graphics font gets no size field.
    const FontRow font = FontField("GraphicsFont", Member(&Settings::GraphicsFont), std::nullopt,
                                   Member(&Settings::GraphicsFontStyle));
    AddRow(grid, QStringLiteral("Schrif&tart"), font.panel, DefaultButton("GraphicsFont", font.bindings),
           font.chooser);

    AddDefaultedRow(grid, QStringLiteral("Text&breitenfaktor"),
                    RealField("GraphicsTextWidthFactor", Member(&Settings::GraphicsTextWidthFactor)));
    AddDefaultedRow(grid, Utf8("Texthöhenfa&ktor"),
                    RealField("TextHeightFactor", Member(&Settings::TextHeightFactor)));

    // The colour lives in backgroundColor_, since a push button holds no value; the binding reads
    // and writes that member.
    backgroundButton_ = new QPushButton;
    backgroundButton_->setObjectName(QStringLiteral("Button_BackgroundColorChoose"));
    backgroundButton_->setAutoDefault(false);
    auto shown = std::make_shared<std::optional<int>>();
    const int backgroundBinding =
        AddBinding({[this, shown](Settings& s, bool changed) {
                        backgroundColor_ = s.BackgroundColor;
                        *shown = changed ? std::nullopt : std::optional<int>(backgroundColor_);
                        ShowBackgroundColor();
                    },
                    [this, shown](Settings& s) {
                        if (!*shown || backgroundColor_ != **shown) s.BackgroundColor = backgroundColor_;
                    }});
    // The dialog returns an invalid colour on cancel, so nothing changes then.
    connect(backgroundButton_, &QPushButton::clicked, this, [this] {
        // The named colours of the layers are offered beside the standard ones.
        for (const NamedColor& color : NamedColors())
            QColorDialog::setCustomColor(color.number - 1, QColor(color.r, color.g, color.b));
        const QColor chosen =
            QColorDialog::getColor(ColorOfValue(backgroundColor_), this, QStringLiteral("Hintergrundfarbe"));
        if (!chosen.isValid()) return;
        backgroundColor_ = ValueOfColor(chosen);
        ShowBackgroundColor();
    });
    AddRow(grid, QStringLiteral("Hintergr&undfarbe"), backgroundButton_,
           DefaultButton("BackgroundColor", {backgroundBinding}));

    AddDefaultedRow(grid, QStringLiteral("Zoo&mfaktor"),
                    RealField("ZoomFactor", Member(&Settings::ZoomFactor)));
    AddDefaultedRow(grid, QStringLiteral("&Pan-Faktor"),
                    RealField("PanFactor", Member(&Settings::PanFactor)));
    AddDefaultedRow(grid, QStringLiteral("&Dialogfenster (%)"),
                    IntField("InputWindowScale", Member(&Settings::InputWindowScale), 10, 1000));
    AddDefaultedRow(grid, QStringLiteral("Dialo&gelemente (%)"),
                    IntField("DialogElementScale", Member(&Settings::DialogElementScale), 10, 1000));
    const char* const axisLabels[] = {"3D-Winkel &x", "3D-Winkel &y", "3D-Winkel &z"};
    std::vector<QLineEdit*> axes;
    std::vector<int> axisBindings;
    // Three angle fields with one "<" button on the first row that resets all three.
    for (int i = 0; i < 3; ++i) {
        const auto index = static_cast<std::size_t>(i);
        axes.push_back(RealField(QStringLiteral("Axis3dAngle%1").arg(i + 1),
                                 [index](Settings& s) -> Real& { return s.Axis3dAngles[index]; }));
        axisBindings.push_back(static_cast<int>(bindings_.size()) - 1);
    }
    AddRow(grid, QString::fromLatin1(axisLabels[0]), axes[0], DefaultButton("Axis3dAngles", axisBindings));
    AddRow(grid, QString::fromLatin1(axisLabels[1]), axes[1]);
    AddRow(grid, QString::fromLatin1(axisLabels[2]), axes[2]);
    AddRow(grid, {},
           CheckField("Edit3dAxes", QStringLiteral("3D &Edit x,y,z"), Member(&Settings::Edit3dAxes)));
}

void ConfigurationDialog::BuildCadTab() {
    QGridLayout* grid = NewPage("Tab_cad", QStringLiteral("CAD"));
    auto* layers = new QGroupBox(QStringLiteral("Layer"));
    layers->setObjectName(QStringLiteral("Group_Layers"));
    auto* layerGrid = new QGridLayout(layers);
    layerGrid->setColumnStretch(1, 1);
    // Five layer name and colour pairs in a group box spanning all four columns, with no "<"
    // buttons.
    for (int i = 0; i < 5; ++i) {
        const auto index = static_cast<std::size_t>(i);
        QLineEdit* name = TextField(
            QStringLiteral("LayerName%1").arg(i + 1),
            [index](Settings& s) -> std::string& { return s.LayerNames[index]; }, 32);
        QComboBox* color = ColorField(QStringLiteral("LayerColor%1").arg(i + 1),
                                      [index](Settings& s) -> int& { return s.LayerColors[index]; });
        layerGrid->addWidget(Label(QStringLiteral("Layer &%1").arg(i + 1), name), i, 0);
        layerGrid->addWidget(name, i, 1);
        layerGrid->addWidget(Label(QStringLiteral("Farbe"), color), i, 2);
        layerGrid->addWidget(color, i, 3);
    }
    grid->addWidget(layers, grid->rowCount(), 0, 1, 4);

    AddRow(grid, {},
           CheckField("LayerMonochrome", QStringLiteral("Layer &Monochrom ?"),
                      Member(&Settings::LayerMonochrome)));
    AddDefaultedRow(grid, QStringLiteral("CAD-&Zeichensatz"),
                    TextField("CadTextStyle", Member(&Settings::CadTextStyle), 32));
    AddDefaultedRow(grid, QStringLiteral("Text&breitenfaktor"),
                    RealField("CadTextWidthFactor", Member(&Settings::CadTextWidthFactor)));
    AddDefaultedRow(grid, QStringLiteral("Text&winkel"),
                    RealField("CadTextAngle", Member(&Settings::CadTextAngle)));
    AddRow(grid, {},
           CheckField("EnterDiagramLimits", QStringLiteral("&Diagrammgrenzen abfragen"),
                      Member(&Settings::EnterDiagramLimits)));
    AddDefaultedRow(grid, QStringLiteral("Dezimalstellen DXF, T&XT"),
                    IntField("CadDecimals", Member(&Settings::CadDecimals), 1, 32));
    AddRow(
        grid, QStringLiteral("CAD &Texttyp"),
        RadioField(
            "CadTextMode",
            {{QStringLiteral("OEM (ASCII)"), 1}, {QStringLiteral("ANSI"), 2}, {Utf8("Ä->Ae, ß->ss..."), 3}},
            Member(&Settings::CadTextMode)));
}

// Layers 16 to 31 in two blocks of eight rows; block two starts five columns right, column 4 being
// a 16-pixel gap. Example: i = 10 gives layer 26, row 2, column 5.
void ConfigurationDialog::BuildColorsTab() {
    QGridLayout* grid = NewPage("Tab_farben", QStringLiteral("Farben"));
    std::vector<int> widthBindings;
    std::vector<QSpinBox*> widths;
    constexpr int kRows = 8;
    for (int i = 0; i < 16; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const int layer = 16 + i;
        QComboBox* color = ColorField(QStringLiteral("LayerColor%1").arg(layer),
                                      [index](Settings& s) -> int& { return s.LayerColors16to31[index]; });
        QSpinBox* width = IntField(
            QStringLiteral("PenWidth%1").arg(layer),
            [index](Settings& s) -> int& { return s.PenWidths16to31[index]; }, 1, 255);
        widthBindings.push_back(static_cast<int>(bindings_.size()) - 1);
        widths.push_back(width);
        const int row = i % kRows;
        const int column = (i / kRows) * 5;
        grid->addWidget(Label(Utf8("Farbe für Layer %1").arg(layer), color), row, column);
        grid->addWidget(color, row, column + 1);
        grid->addWidget(Label(Utf8("Strichstärke"), width), row, column + 2);
        grid->addWidget(width, row, column + 3);
    }
    // Undoes NewPage's stretch on column 1, which here holds the first block's colour lists.
    grid->setColumnStretch(1, 0);
    grid->setColumnMinimumWidth(4, 16);

    auto* buttons = new QHBoxLayout;
    for (int penWidth = 1; penWidth <= 3; ++penWidth) {
        auto* button = new QPushButton(Utf8("Alle Strichstärken &%1").arg(penWidth));
        button->setObjectName(QStringLiteral("Button_PenWidths%1").arg(penWidth));
        button->setAutoDefault(false);
        // The buttons only set the sixteen spin boxes; the new widths are stored on OK or
        // Speichern because they differ from the values shown.
        connect(button, &QPushButton::clicked, this, [widths, penWidth] {
            for (QSpinBox* width : widths) width->setValue(penWidth);
        });
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    // The button row goes below the eight layer rows and spans columns 0 to 8.
    grid->addLayout(buttons, kRows, 0, 1, 9);
}

void ConfigurationDialog::BuildPrinterTab() {
    QGridLayout* grid = NewPage("Tab_drucker", QStringLiteral("Drucker"));
    AddDefaultedRow(grid, Utf8("Maßstab &x"), RealField("PrintScaleX", Member(&Settings::PrintScaleX)));
    AddDefaultedRow(grid, Utf8("Maßstab &y"), RealField("PrintScaleY", Member(&Settings::PrintScaleY)));
    AddDefaultedRow(grid, QStringLiteral("Rand &links (mm)"),
                    IntField("PrintOriginX", Member(&Settings::PrintOriginX), -10000, 10000));
    AddDefaultedRow(grid, QStringLiteral("Rand ob&en (mm)"),
                    IntField("PrintOriginY", Member(&Settings::PrintOriginY), -10000, 10000));
    AddRow(
        grid, {},
        CheckField("PrintBorder", QStringLiteral("Rahmen &um die Grafik"), Member(&Settings::PrintBorder)));
    AddRow(grid, QStringLiteral("&Druckmodus"),
           RadioField("WindowsPrintMode", {{QStringLiteral("monochrom"), 1}, {QStringLiteral("farbig"), 2}},
                      Member(&Settings::WindowsPrintMode)));
    AddRow(grid, QStringLiteral("&Ausrichtung"),
           RadioField("PrinterOrientation",
                      {{QStringLiteral("Hochformat"), 1}, {QStringLiteral("Querformat"), 2}},
                      Member(&Settings::PrinterOrientation)));
    AddRow(grid, {},
           CheckField("GraphicPrintoutDialog", QStringLiteral("Druckdialog an&zeigen"),
                      Member(&Settings::GraphicPrintoutDialog)));
}

void ConfigurationDialog::BuildPrintoutTab() {
    QGridLayout* grid = NewPage("Tab_ausdruck", QStringLiteral("Ausdruck"));
    std::vector<std::pair<QString, int>> targets;
    int target = 0;
    // Targets are numbered from 1 in the order of OutputTargetNames.
    for (const std::string& name : OutputTargetNames()) targets.emplace_back(FromDos(name), ++target);
    AddDefaultedRow(grid, QStringLiteral("&Ausgabe auf"),
                    ChoiceField("TextDevice", targets, Member(&Settings::TextDevice)));
    AddRow(grid, {},
           CheckField("TextDeviceWindow", QStringLiteral("Ausgabeformat ab&fragen"),
                      Member(&Settings::TextDeviceWindow)));
    AddDefaultedRow(grid, QStringLiteral("&Druckerschnittstelle"),
                    ChoiceField("PrinterPort",
                                {{QStringLiteral("LPT1"), 1},
                                 {QStringLiteral("LPT2"), 2},
                                 {QStringLiteral("LPT3"), 3},
                                 {QStringLiteral("LPT4"), 4}},
                                Member(&Settings::PrinterPort)));
    AddDefaultedRow(grid, QStringLiteral("Da&tumsformat"),
                    ChoiceField("DateCode",
                                {{QStringLiteral("TT.MM.JJJJ"), 1},
                                 {QStringLiteral("MM/TT/JJJJ"), 2},
                                 {QStringLiteral("JJJJ/MM/TT"), 3}},
                                Member(&Settings::DateCode)));
    AddDefaultedRow(grid, QStringLiteral("Tr&ennlinien"),
                    ChoiceField("SeparatorStyle",
                                {{QStringLiteral("***"), 1},
                                 {QStringLiteral("---"), 2},
                                 {QStringLiteral("blanks"), 3},
                                 {QStringLiteral("compressed"), 4}},
                                Member(&Settings::SeparatorStyle)));
    AddDefaultedRow(grid, QStringLiteral("&Zeilen pro Seite"),
                    IntField("LinesPerPage", Member(&Settings::LinesPerPage), 5, 999));
    AddDefaultedRow(grid, Utf8("&Leerzeilen über dem Kopf"),
                    IntField("HeaderSpaceLines", Member(&Settings::HeaderSpaceLines), 0, 30));
    AddRow(
        grid, QStringLiteral("&Kopfzeilen"),
        RadioField("HeaderMode", {{QStringLiteral("mit Kopf"), 1}, {QStringLiteral("Kopf nur 1.Seite"), 2}},
                   Member(&Settings::HeaderMode)));

    const FontRow font =
        FontField("PrintFont", Member(&Settings::PrintFont), Field<int>(Member(&Settings::PrintFontSize)),
                  Member(&Settings::PrintFontStyle));
    AddRow(grid, QStringLiteral("Sc&hriftart"), font.panel, DefaultButton("PrintFont", font.bindings),
           font.chooser);

    AddRow(grid, QStringLiteral("&Winkelformat"),
           RadioField("AngleTextForm", {{Utf8("15.1234°"), 1}, {Utf8("15° 7' 24\""), 2}},
                      Member(&Settings::AngleTextForm)));

    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("Panel_TextWindow"));
    auto* windowLayout = new QHBoxLayout(window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    struct Place {
        const char* name;
        const char* label;
        int Settings::*field;
    };
    const Place places[] = {
        {"TextWindowLeft", "links", &Settings::TextWindowLeft},
        {"TextWindowTop", "oben", &Settings::TextWindowTop},
        {"TextWindowWidth", "Breite", &Settings::TextWindowWidth},
        {"TextWindowHeight", "Höhe", &Settings::TextWindowHeight},
    };
    std::vector<int> placeBindings;
    for (const Place& place : places) {
        QSpinBox* spin = IntField(QString::fromLatin1(place.name), Member(place.field), -100000, 100000);
        placeBindings.push_back(static_cast<int>(bindings_.size()) - 1);
        // The first spin box takes the row's own label, so only the later ones get one here.
        if (placeBindings.size() > 1) windowLayout->addWidget(Label(Utf8(place.label), spin));
        windowLayout->addWidget(spin);
    }
    windowLayout->addStretch(1);
    // The first spin box stands for the row: the label leads to it.
    window->setFocusProxy(window->findChild<QSpinBox*>(QStringLiteral("Spin_TextWindowLeft")));
    AddRow(grid, QStringLiteral("Textfe&nster links"), window, DefaultButton("TextWindow", placeBindings));
}

void ConfigurationDialog::BuildSettingsTab() {
    QGridLayout* grid = NewPage("Tab_einstellungen", QStringLiteral("Einstellungen"));
    AddRow(grid, QStringLiteral("&Dezimaltrennzeichen"),
           RadioField("DecimalSeparator", {{QStringLiteral("x.xx"), 1}, {QStringLiteral("x,xx"), 2}},
                      Member(&Settings::DecimalSeparator)));
    AddRow(grid, QStringLiteral("&Hilfegrad"),
           RadioField("HelpLevel",
                      {{QStringLiteral("0 : Keine Info nach Eingabe"), 0},
                       {QStringLiteral("1 : Normale Einstellung"), 1},
                       {QStringLiteral("2 : Erweiterte Hilfe, Einzeleingabe"), 2}},
                      Member(&Settings::HelpLevel), false));
    AddRow(grid, {},
           CheckField("EnterPassword", QStringLiteral("&Benutzeranmeldung beim Start"),
                      Member(&Settings::EnterPassword)));
    AddRow(grid, {},
           CheckField("ArchiveFlag", QStringLiteral("&Archivmodus"), Member(&Settings::ArchiveFlag)));
    AddDefaultedRow(grid, QStringLiteral("Dezimals&tellen"),
                    IntField("DecimalPlaces", Member(&Settings::DecimalPlaces), 1, 9));
    AddRow(grid, QStringLiteral("Tabellen&kalkulation"),
           RadioField("SpreadsheetDecimalSeparator",
                      {{QStringLiteral("English x.xx"), 1}, {QStringLiteral("German x,xx"), 2}},
                      Member(&Settings::SpreadsheetDecimalSeparator)));
    AddRow(grid, QStringLiteral("Sonder&zeichen"),
           RadioField("CharacterMode", {{Utf8("²  µ  °"), 0}, {QStringLiteral("2 u  deg"), 1}},
                      Member(&Settings::CharacterMode)));
    AddRow(grid, QStringLiteral("&Einheiten"),
           RadioField("Units", {{QStringLiteral("Metric"), 0}, {QStringLiteral("English"), 1}},
                      Member(&Settings::Units)));
    AddDefaultedRow(grid, QStringLiteral("Grafik &nach der Berechnung"),
                    ChoiceField("ResultGraphic",
                                {{QStringLiteral("egal"), 0},
                                 {QStringLiteral("Quick 1"), 1},
                                 {QStringLiteral("Quick 2"), 2},
                                 {QStringLiteral("Fertigungszeichnung"), 3},
                                 {QStringLiteral("Diagramm"), 4},
                                 {QStringLiteral("Zeichnung"), 5}},
                                Member(&Settings::ResultGraphic)));
}

void ConfigurationDialog::BuildExternalTab() {
    QGridLayout* grid = NewPage("Tab_extern", QStringLiteral("Extern"));
    QLineEdit* browser = TextField("HtmlBrowser", Member(&Settings::HtmlBrowser));
    browser->setMinimumWidth(browser->fontMetrics().averageCharWidth() * 48);
    AddDefaultedRow(grid, QStringLiteral("&HTML Browser"), browser,
                    FileButton("HtmlBrowser", browser, QStringLiteral("HTML Browser"), "*|*"));
    QLineEdit* textProgram = TextField("TextProgram", Member(&Settings::TextProgram));
    AddDefaultedRow(grid, QStringLiteral("&Textprogramm"), textProgram,
                    FileButton("TextProgram", textProgram, QStringLiteral("Textprogramm"), "*|*"));

    // The count enables that many of the five command lines; the others stay disabled.
    plotterCount_ = IntField("PlotterCommandLineCount", Member(&Settings::PlotterCommandLineCount), 1, 5);
    AddRow(grid, QStringLiteral("&Anzahl KALIPEN-Kommandozeilen"), plotterCount_);
    for (int i = 0; i < 5; ++i) {
        const auto index = static_cast<std::size_t>(i);
        QLineEdit* line =
            TextField(QStringLiteral("PlotterCommandLine%1").arg(i + 1),
                      [index](Settings& s) -> std::string& { return s.PlotterCommandLines[index]; });
        QPushButton* reset = DefaultButton(QStringLiteral("PlotterCommandLine%1").arg(i + 1),
                                           {static_cast<int>(bindings_.size()) - 1});
        AddRow(grid, QStringLiteral("KALIPEN-Kommandozeile &%1").arg(i + 1), line, reset);
        plotterLineWidgets_.push_back(line);
        // Two widgets per line, the edit then its "<" button, so widget i belongs to line i / 2.
        plotterLineWidgets_.push_back(reset);
    }
    // Show calls UpdatePlotterLines as well, because setValue does not emit valueChanged when the
    // value stays the same.
    connect(plotterCount_, &QSpinBox::valueChanged, this, [this] { UpdatePlotterLines(); });
}

void ConfigurationDialog::BuildDrawingTab() {
    QGridLayout* grid = NewPage("Tab_zeichnung", QStringLiteral("Zeichnung"));
    AddRow(grid, Utf8("Ä&nderungsindex"),
           RadioField("ChangeIndexStyle",
                      {{QStringLiteral("a,b,c..."), 0},
                       {QStringLiteral("1,2,3..."), 1},
                       {QStringLiteral("A,B,C..."), 2},
                       {QStringLiteral("......"), 3}},
                      Member(&Settings::ChangeIndexStyle)));
    AddDefaultedRow(grid, QStringLiteral("&4. Freigabezeile"),
                    TextField("FourthRowLabel", Member(&Settings::FourthRowLabel)));
    AddDefaultedRow(grid, QStringLiteral("CAD-Symbol&faktor"),
                    RealField("CadSymbolScale", Member(&Settings::CadSymbolScale)));
    // Four inverted check boxes in a group box, with no "<" buttons.
    auto* shown = new QGroupBox(QStringLiteral("Im Zeichnungsrahmen anzeigen"));
    shown->setObjectName(QStringLiteral("Group_SheetItems"));
    auto* shownLayout = new QVBoxLayout(shown);
    // Ticked means shown; the settings hold the opposite.
    shownLayout->addWidget(CheckField("HideMakerLine", QStringLiteral("&Herstellerzeile"),
                                      Member(&Settings::HideMakerLine), true));
    shownLayout->addWidget(
        CheckField("HideFileName", QStringLiteral("&Dateiname"), Member(&Settings::HideFileName), true));
    shownLayout->addWidget(
        CheckField("HideDateTime", QStringLiteral("Datum/&Uhrzeit"), Member(&Settings::HideDateTime), true));
    shownLayout->addWidget(
        CheckField("HideSheetLogo", QStringLiteral("&Logo"), Member(&Settings::HideSheetLogo), true));
    AddRow(grid, {}, shown);
}

// ---- Showing, storing, the buttons ----------------------------------------------------------

void ConfigurationDialog::Show(const Settings& settings) {
    // Replaces the base copy and shows every binding with changed clear, which also resets each
    // binding's record of what was shown; later stores compare against these values.
    edited_ = settings;
    for (Binding& binding : bindings_) binding.show(edited_, false);
    UpdatePlotterLines();
}

void ConfigurationDialog::ShowBackgroundColor() {
    const QColor color = ColorOfValue(backgroundColor_);
    backgroundButton_->setIcon(Swatch(color));
    // Shows the channels as text, e.g. "255, 128, 0  ...".
    backgroundButton_->setText(
        QStringLiteral("%1, %2, %3  ...").arg(color.red()).arg(color.green()).arg(color.blue()));
}

void ConfigurationDialog::UpdatePlotterLines() {
    const int count = plotterCount_->value();
    for (std::size_t i = 0; i < plotterLineWidgets_.size(); ++i)
        plotterLineWidgets_[i]->setEnabled(static_cast<int>(i / 2) < count);
}

// On the first edited number field that is not acceptable, shows its tab, selects its text,
// reports the error and returns false with edited left as it was. Otherwise edited becomes the
// base copy, which carries the settings no widget shows, and each binding writes its changes over
// it.
bool ConfigurationDialog::Edited(Settings& edited) {
    for (const Binding& binding : bindings_) {
        QLineEdit* edit = binding.numberEdit;
        // Unedited fields are skipped even if invalid, because their bindings store nothing.
        if (!edit || !edit->isModified() || edit->hasAcceptableInput()) continue;
        for (int i = 0; i < tabs_->count(); ++i)
            if (tabs_->widget(i)->isAncestorOf(edit)) tabs_->setCurrentIndex(i);
        edit->setFocus();
        edit->selectAll();
        // The message is built in code page 850 like the rest of the user interface text.
        ctx_.ui().ShowError(Utf8ToCp850("Ungültige Zahl: ") + ToDos(edit->text()));
        return false;
    }
    edited = edited_;
    for (const Binding& binding : bindings_) binding.store(edited);
    return true;
}

void ConfigurationDialog::done(int result) {
    // On OK with invalid input the dialog stays open; Cancel applies nothing.
    if (result == QDialog::Accepted) {
        Settings edited;
        if (!Edited(edited)) return;
        ctx_.settings = edited;
    }
    FormDialog::done(result);
}

// Applies and writes the configuration, then shows the saved settings again, so the saved values
// become the new base and no field counts as changed.
void ConfigurationDialog::Save() {
    Settings edited;
    if (!Edited(edited)) return;
    ctx_.settings = edited;
    WriteConfiguration(ctx_);
    Show(edited);
}

void ConfigurationDialog::Import() {
    Settings shown;
    // The current input is checked and taken first, so the file is read over what the dialog
    // shows.
    if (!Edited(shown)) return;
    const std::string folder =
        ctx_.settings.ConfigDirectory.empty() ? ctx_.shell.StartDirectory : ctx_.settings.ConfigDirectory;
    const auto file = ctx_.ui().ChooseOpenFile("Import..", "*.cfg|*.cfg", folder);
    if (!file) return;
    // The file is read over what the dialog shows; nothing is applied before OK or Speichern.
    if (!ReadConfigurationFile(shown, *file)) {
        ctx_.ui().ShowError(*file + " nicht gefunden !");
        return;
    }
    // Show makes the imported settings the base copy, so OK or Speichern stores them through
    // edited_ even though no widget counts as changed.
    Show(shown);
}

}  // namespace doza
