// The configuration dialog driven through its widgets on the offscreen platform: a change on every
// tab saved and read back, Import.., Abbrechen, the "<" buttons, refused numbers, and a user's
// settings kept from one start of the desktop to the next.
#include "gui/configuration_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "base/text_file.h"
#include "config/configuration_dialog_data.h"
#include "config/configuration_file.h"
#include "config/directory_check.h"
#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "modal_dialogs.h"
#include "shell/startup.h"
#include "support/test_context.h"

namespace doza {
namespace {

namespace fs = std::filesystem;
using test::OnNextDialog;

// Looks a widget up by type and object name anywhere below the dialog. A missing widget is
// recorded as a non-fatal failure naming it, and null is still returned, so the test goes on and
// reports every other missing name too.
template <class Widget>
Widget* Find(QDialog& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Searches as QAbstractButton so push buttons, check boxes and radio buttons are all clicked the
// same way. The ASSERT only leaves this helper, not the calling test, because gtest's fatal
// assertions return from the function they are in.
void Click(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Focus and select-all make the typed keys replace the field's current text instead of appending
// to it. keyClicks sends real key events, so the field filters the characters as it would for a
// user's typing.
void Type(QDialog& dialog, const char* name, const QString& text) {
    auto* edit = Find<QLineEdit>(dialog, name);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Picks the entry by its visible text, so the test fails here if the list has no entry with that
// wording. The stored number that text maps to is checked separately through the settings.
void Choose(QDialog& dialog, const char* name, const QString& text) {
    auto* combo = Find<QComboBox>(dialog, name);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
}

// QSpinBox::setValue clamps to the box's range, so a value outside it would arrive changed.
void SetSpin(QDialog& dialog, const char* name, int value) {
    auto* spin = Find<QSpinBox>(dialog, name);
    ASSERT_NE(spin, nullptr);
    spin->setValue(value);
}

// Pages are found by object name and made current in the first QTabWidget found. Some tests rely
// on the current page, for example to see which tab a refused OK switches back to.
void ShowTab(QDialog& dialog, const char* name) {
    auto* tabs = dialog.findChild<QTabWidget*>();
    auto* page = dialog.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(page, nullptr) << name;
    tabs->setCurrentWidget(page);
}

// The file the dialog's Speichern and WriteConfiguration are expected to write; the tests read it
// back or compare it byte for byte.
std::string ConfigFile(const test::TestContext& t) { return t.folder / "zel13.cfg"; }

// The settings the file `path` holds, read over the defaults.
Settings ReadBack(const std::string& path) {
    // Starts from default-constructed settings, so entries the file lacks keep those defaults.
    Settings read;
    EXPECT_TRUE(ReadConfigurationFile(read, path)) << path;
    return read;
}

// One change a user makes on a tab, and what it does to the settings.
struct TabChange {
    const char* tab;
    // Drives the widgets on the tab named by `tab`.
    std::function<void(QDialog&)> make;
    // Applies the same change to a copy of the settings, so the whole expected state is built from
    // the list of changes.
    std::function<void(Settings&)> expect;
};

TEST(ConfigurationDialog, AChangeOnEveryTabIsSavedAndReadBackWithEveryOtherEntryUnchanged) {
    test::TestContext t;
    QtUi qt;
    // The directory chooser is answered from FileChoices with this folder; the stored directory is
    // expected with a trailing "/" added.
    const std::string cad = t.folder / "zeichnungen";
    fs::create_directories(cad);
    t.ui.FileChoices = {cad};

    // One change per tab. "1,05" checks that a decimal comma is accepted as 1.05. "cyan" is
    // expected to be stored as 4 in the second layer colour. Button_PenWidths3 is expected to set
    // all of PenWidths16to31 to 3.
    const TabChange changes[] = {
        {"Tab_directories", [](QDialog& d) { Click(d, "Button_CadDirectoryChoose"); },
         [&](Settings& s) { s.CadDirectory = cad + "/"; }},
        {"Tab_grafik", [](QDialog& d) { Type(d, "Edit_ZoomFactor", "1,05"); },
         [](Settings& s) { s.ZoomFactor = 1.05L; }},
        {"Tab_cad", [](QDialog& d) { Choose(d, "Combo_LayerColor2", "cyan"); },
         [](Settings& s) { s.LayerColors[1] = 4; }},
        {"Tab_farben", [](QDialog& d) { Click(d, "Button_PenWidths3"); },
         [](Settings& s) { s.PenWidths16to31.fill(3); }},
        {"Tab_drucker", [](QDialog& d) { Click(d, "Radio_PrinterOrientation2"); },
         [](Settings& s) { s.PrinterOrientation = 2; }},
        {"Tab_ausdruck", [](QDialog& d) { Choose(d, "Combo_TextDevice", "Datei"); },
         [](Settings& s) { s.TextDevice = 3; }},
        {"Tab_einstellungen", [](QDialog& d) { SetSpin(d, "Spin_DecimalPlaces", 5); },
         [](Settings& s) { s.DecimalPlaces = 5; }},
        {"Tab_extern",
         [](QDialog& d) {
             // The count is raised before the second line is typed; the expected settings pair a
             // count of 2 with that line.
             SetSpin(d, "Spin_PlotterCommandLineCount", 2);
             Type(d, "Edit_PlotterCommandLine2", "WKALIPEN KALIPEN.DXF /CPS");
         },
         [](Settings& s) {
             s.PlotterCommandLineCount = 2;
             s.PlotterCommandLines[1] = "WKALIPEN KALIPEN.DXF /CPS";
         }},
        {"Tab_zeichnung", [](QDialog& d) { Click(d, "Check_HideSheetLogo"); },
         [](Settings& s) { s.HideSheetLogo = true; }},
    };
    // Every entry not named in `changes` must come through unchanged, because `expected` starts as
    // an exact copy of the settings before the dialog.
    Settings expected = t.ctx.settings;
    for (const TabChange& change : changes) change.expect(expected);

    // The callback acts on the dialog while EditConfiguration is still running it, since that call
    // does not return until the dialog ends.
    OnNextDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Tconfig");
        EXPECT_EQ(dialog.windowTitle(), "Konfiguration");
        // Nine tabs, one for each entry in `changes`.
        ASSERT_EQ(dialog.findChild<QTabWidget*>()->count(), 9);
        for (const TabChange& change : changes) {
            SCOPED_TRACE(change.tab);
            ShowTab(dialog, change.tab);
            change.make(dialog);
        }
        // Saving first and then cancelling shows that Speichern applies and writes even though the
        // dialog ends with Abbrechen.
        Click(dialog, "Button_save");
        EXPECT_TRUE(dialog.isVisible());  // Speichern keeps the dialog open
        Click(dialog, "Button_cancel");
    });
    // Abbrechen makes EditConfiguration return false, even though the settings were already
    // applied by Speichern.
    EXPECT_FALSE(qt.EditConfiguration(t.ctx));

    // Speichern applied the settings before Abbrechen, and the file holds exactly them.
    EXPECT_EQ(ConfigurationText(t.ctx.settings), ConfigurationText(expected));
    EXPECT_TRUE(t.ctx.settings == expected);
    const Settings read = ReadBack(ConfigFile(t));
    EXPECT_EQ(ConfigurationText(read), ConfigurationText(expected));
    EXPECT_TRUE(read == expected);
    // The directory chooser was opened with this prompt.
    EXPECT_TRUE(t.ui.Saw("folder: CAD Ordner"));
}

// Writes the file for `settings` cut after entry 41, as files of older versions end.
std::string OlderFile(const Settings& settings) {
    // The label line "Layer Monochrom" and the one line after it are kept, and everything later is
    // erased. If the label sat at index 80, indices 0 to 81 would remain. The kept lines are
    // joined again with CR LF.
    std::vector<std::string> lines = SplitLines(ConfigurationText(settings));
    const auto monochrome = std::find(lines.begin(), lines.end(), "Layer Monochrom");
    EXPECT_NE(monochrome, lines.end());
    lines.erase(monochrome + 2, lines.end());
    return JoinCrLf(lines);
}

TEST(ConfigurationDialog, ImportShowsAnOlderFileAndAppliesItOnlyWithOk) {
    test::TestContext t;
    QtUi qt;
    // Only the entries before the cut reach the file; HtmlBrowser lies after it and so is lost.
    Settings older = t.ctx.settings;
    older.DecimalPlaces = 7;
    older.LayerMonochrome = true;
    older.CadTextWidthFactor = 0.9L;
    older.HtmlBrowser = "old-browser";  // beyond the end of an older file
    const std::string olderPath = t.folder.Write("alt/zel13.cfg", OlderFile(older));
    // The shown settings differ from `older` in entries the import must overwrite or keep, so each
    // outcome can be told apart.
    t.ctx.settings.GraphicsFont = "Helvetica";
    t.ctx.settings.GraphicsTextWidthFactor = 0.7L;
    t.ctx.settings.HtmlBrowser = "firefox";
    const Settings before = t.ctx.settings;
    // Consumed in order by the two Import clicks: first a file that does not exist, then the older
    // file.
    t.ui.FileChoices = {t.folder / "missing.cfg", olderPath};

    OnNextDialog([&](QDialog& dialog) {
        Click(dialog, "Button_import");
        EXPECT_TRUE(t.ui.Saw("error: " + (t.folder / "missing.cfg") + " nicht gefunden !"));
        // 3 is the value shown before any import, so the failed import changed nothing.
        EXPECT_EQ(Find<QSpinBox>(dialog, "Spin_DecimalPlaces")->value(), 3);

        Click(dialog, "Button_import");
        EXPECT_EQ(Find<QSpinBox>(dialog, "Spin_DecimalPlaces")->value(), 7);
        EXPECT_TRUE(Find<QCheckBox>(dialog, "Check_LayerMonochrome")->isChecked());
        // The factor is shown with a decimal point, although the fields also accept a comma when
        // typed.
        EXPECT_EQ(Find<QLineEdit>(dialog, "Edit_CadTextWidthFactor")->text(), "0.9");
        // A file that ends after the layer switch predates the screen font: Arial with the CAD
        // width factor.
        EXPECT_EQ(Find<QLineEdit>(dialog, "Edit_GraphicsFont")->text(), "Arial");
        // The screen factor takes the CAD factor's 0.9, not the 0.7 the settings held.
        EXPECT_EQ(Find<QLineEdit>(dialog, "Edit_GraphicsTextWidthFactor")->text(), "0.9");
        // What the older file does not hold stays as shown.
        EXPECT_EQ(Find<QLineEdit>(dialog, "Edit_HtmlBrowser")->text(), "firefox");
        // Nothing is applied before OK.
        EXPECT_TRUE(t.ctx.settings == before);
        // Only OK applies what the import showed.
        Click(dialog, "Button_ok");
    });
    EXPECT_TRUE(qt.EditConfiguration(t.ctx));
    // The file chooser was opened with the caption "Import..".
    EXPECT_TRUE(t.ui.Saw("open: Import.."));

    // The expected settings are the previous ones plus what the older file held and the two
    // derived screen-font entries.
    Settings expected = before;
    expected.DecimalPlaces = 7;
    expected.LayerMonochrome = true;
    expected.CadTextWidthFactor = 0.9L;
    expected.GraphicsFont = "Arial";
    expected.GraphicsTextWidthFactor = 0.9L;
    EXPECT_EQ(ConfigurationText(t.ctx.settings), ConfigurationText(expected));
    // OK applies without writing; the imported file stays as it was.
    EXPECT_FALSE(fs::exists(ConfigFile(t)));
    EXPECT_EQ(test::ReadFile(olderPath), OlderFile(older));
}

TEST(ConfigurationDialog, AbbrechenEscapeAndTheCloseBoxLeaveSettingsAndFileAlone) {
    // Three ways of ending the dialog, each expected to behave like Abbrechen.
    const std::pair<const char*, std::function<void(QDialog&)>> ends[] = {
        {"Abbrechen", [](QDialog& d) { Click(d, "Button_cancel"); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](QDialog& d) { d.close(); }},
    };
    for (const auto& [way, end] : ends) {
        SCOPED_TRACE(way);
        // Each way gets a fresh context and UI, so nothing one iteration changes reaches the next.
        test::TestContext t;
        QtUi qt;
        // A written file is needed so the test can check afterwards that it was left untouched
        // byte for byte.
        ASSERT_TRUE(WriteConfiguration(t.ctx));
        const std::string file = test::ReadFile(ConfigFile(t));
        const Settings before = t.ctx.settings;
        OnNextDialog([&](QDialog& dialog) {
            // Three kinds of widget are changed before ending: a spin box, a text field with a
            // decimal point and a radio button.
            SetSpin(dialog, "Spin_DecimalPlaces", 6);
            Type(dialog, "Edit_ZoomFactor", "1.5");
            Click(dialog, "Radio_Units1");
            end(dialog);
        });
        // All three ends make EditConfiguration return false.
        EXPECT_FALSE(qt.EditConfiguration(t.ctx));
        EXPECT_TRUE(t.ctx.settings == before);
        EXPECT_EQ(test::ReadFile(ConfigFile(t)), file);
    }
}

TEST(ConfigurationDialog, DefaultButtonsPutBackDefaultsScreenSizeAndTheFoldersAStartWouldTake) {
    test::TestContext t;
    QtUi qt;
    // A known screen size makes the size-derived defaults predictable. DrawingAreaWidth is
    // expected as 1600 - 9 = 1591, DrawingAreaHeight as 900 - 91 = 809 and TextWindowHeight as 900
    // - 80 = 820.
    t.ctx.settings.ScreenWidth = 1600;
    t.ctx.settings.ScreenHeight = 900;
    Settings& s = t.ctx.settings;
    // Each entry below is set away from its default, so every reset is visible.
    s.TempDirectory = "/nowhere/temp";
    s.DbfDirectory = "/nowhere/dbf";
    s.DrawingAreaWidth = 300;
    s.DrawingAreaHeight = 200;
    s.ZoomFactor = 3;
    s.Axis3dAngles = {1, 2, 3};
    s.PrintFont = "Times";
    s.PrintFontSize = 14;
    s.PrintFontStyle = 3;
    s.TextWindowLeft = 40;
    s.TextWindowWidth = 500;
    s.TextDevice = 4;
    s.PlotterCommandLines[0] = "plot";

    OnNextDialog([](QDialog& dialog) {
        // Presses every enabled button whose object name ends in "Default", on all tabs, in the
        // order findChildren returns them.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->objectName().endsWith("Default") && button->isEnabled()) button->click();
        // After the reset, style 0 is shown as "normal".
        EXPECT_EQ(Find<QLabel>(dialog, "Label_PrintFontStyle")->text(), "normal");
        Click(dialog, "Button_ok");
    });
    EXPECT_TRUE(qt.EditConfiguration(t.ctx));

    // The defaults are computed for this context; only Axis3dAngles is checked against them, and
    // the other entries against explicit values.
    const Settings defaults = ConfigurationDefaults(t.ctx);
    EXPECT_EQ(s.TempDirectory, DefaultTempDirectory());
    // The default DBF folder is the program directory, not a fixed path.
    EXPECT_EQ(s.DbfDirectory, t.ctx.ProgramDirectory);
    EXPECT_EQ(s.DrawingAreaWidth, 1600 - 9);
    EXPECT_EQ(s.DrawingAreaHeight, 900 - 91);
    EXPECT_EQ(s.ZoomFactor, 1.02L);
    EXPECT_EQ(s.Axis3dAngles, defaults.Axis3dAngles);
    EXPECT_EQ(s.PrintFont, "Courier New");
    EXPECT_EQ(s.PrintFontSize, 10);
    EXPECT_EQ(s.PrintFontStyle, 0);
    EXPECT_EQ(s.TextWindowLeft, 0);
    EXPECT_EQ(s.TextWindowWidth, 0);
    EXPECT_EQ(s.TextWindowHeight, 900 - 80);
    EXPECT_EQ(s.TextDevice, 1);
    EXPECT_EQ(s.PlotterCommandLines[0], kDefaultPlotterCommandLine);
}

// Values that no widget can show must survive an OK with untouched widgets exactly, instead of
// being replaced by whatever the widget displays.
TEST(ConfigurationDialog, ValuesTheWidgetsCannotShowStayWhenUntouched) {
    test::TestContext t;
    QtUi qt;
    Settings& s = t.ctx.settings;
    s.TextDevice = 9;          // the batch target, not in the list
    s.LayerColors[0] = 30;     // a CAD colour beyond the named sixteen
    s.CharacterMode = 5;       // any value but 1 means the Windows conversion
    s.PrintScaleX = 1.0L / 3;  // more digits than the field shows
    s.LinesPerPage = 4;        // below the spin box's range
    s.PrintFontStyle = 15;
    const Settings before = s;
    OnNextDialog([](QDialog& dialog) {
        // A device number that is not in the list is shown as its digits.
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo_TextDevice")->currentText(), "9");
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo_LayerColor1")->currentText(), "30");
        // With a CharacterMode of 5, neither radio button is checked.
        EXPECT_FALSE(Find<QRadioButton>(dialog, "Radio_CharacterMode0")->isChecked());
        EXPECT_FALSE(Find<QRadioButton>(dialog, "Radio_CharacterMode1")->isChecked());
        // Style 15 is shown as the four attribute names joined with ", ".
        EXPECT_EQ(Find<QLabel>(dialog, "Label_PrintFontStyle")->text(),
                  "fett, kursiv, unterstrichen, durchgestrichen");
        Click(dialog, "Button_ok");
    });
    EXPECT_TRUE(qt.EditConfiguration(t.ctx));
    // Even 1/3 and the count of 4, which lies below the spin box's range, come back unchanged.
    EXPECT_TRUE(s == before);
}

TEST(ConfigurationDialog, AFieldWithoutANumberKeepsTheDialogOpenOnItsTab) {
    test::TestContext t;
    QtUi qt;
    OnNextDialog([&](QDialog& dialog) {
        // Letters are refused while typing; an emptied field is no number.
        auto* pan = Find<QLineEdit>(dialog, "Edit_PanFactor");
        // Backspace empties the field, and the letters typed after it are refused, so the field
        // stays empty.
        pan->setFocus();
        pan->selectAll();
        QTest::keyClick(pan, Qt::Key_Backspace);
        QTest::keyClicks(pan, "abc");
        EXPECT_EQ(pan->text(), "");
        // Another tab is shown first, so the check below proves that OK switched back to the tab
        // holding the empty field.
        ShowTab(dialog, "Tab_zeichnung");
        Click(dialog, "Button_ok");
        EXPECT_TRUE(dialog.isVisible());
        // Only the start of the error text is given.
        EXPECT_TRUE(t.ui.Saw("error: Ung"));
        // The refused OK moved the dialog to the tab holding Edit_PanFactor.
        EXPECT_EQ(dialog.findChild<QTabWidget*>()->currentWidget()->objectName(), "Tab_grafik");
        // The comma form "0,02" is stored as 0.02, as the last check shows.
        Type(dialog, "Edit_PanFactor", "0,02");
        Click(dialog, "Button_ok");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(qt.EditConfiguration(t.ctx));
    EXPECT_EQ(t.ctx.settings.PanFactor, 0.02L);
}

TEST(ConfigurationDialog, EveryFieldHasItsLabelAndEveryNamedButtonAMnemonic) {
    test::TestContext t;
    QtUi qt;
    OnNextDialog([](QDialog& dialog) {
        int fields = 0;
        // Visits every widget whose name marks it as a text, spin or combo field.
        for (QWidget* field : dialog.findChildren<QWidget*>()) {
            const QString name = field->objectName();
            const bool isField =
                name.startsWith("Edit_") || name.startsWith("Spin_") || name.startsWith("Combo_");
            if (!isField) continue;
            ++fields;
            bool labelled = false;
            // A label counts when its buddy is the field itself or has the field as its focus
            // proxy.
            for (QLabel* label : dialog.findChildren<QLabel*>())
                labelled = labelled || (label->buddy() &&
                                        (label->buddy() == field || label->buddy()->focusProxy() == field));
            EXPECT_TRUE(labelled) << name.toStdString();
        }
        // More than 80 fields must be found, so the check cannot pass with no fields at all.
        EXPECT_GT(fields, 80);
        // Radio buttons are reached through their row's label; "<", "...", "?" and the colour
        // button are small helpers beside their fields.
        QList<QAbstractButton*> buttons;
        // Push buttons and check boxes are collected; radio buttons are left out, as the comment
        // above explains.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) buttons << button;
        for (QCheckBox* check : dialog.findChildren<QCheckBox*>()) buttons << check;
        for (QAbstractButton* button : buttons) {
            const QString text = button->text();
            if (text == "<" || text == "..." || text == "?" ||
                button->objectName() == "Button_BackgroundColorChoose")
                continue;
            // Every other button needs a '&' in its text, which gives it a keyboard mnemonic.
            EXPECT_TRUE(text.contains('&')) << button->objectName().toStdString();
        }
        Click(dialog, "Button_cancel");
    });
    // The result is not checked; only the widget checks inside the callback matter here.
    qt.EditConfiguration(t.ctx);
}

TEST(ConfigurationDialog, TheWorkingDirectoryHelpAsksForItsTextAndHintsComeFromTheHelpTexts) {
    test::TestContext t;
    QtUi qt;
    std::vector<int> asked;
    // Records each help request; the working directory help must ask for text, not a picture.
    qt.SetHelpHandler([&](int number, bool picture) {
        EXPECT_FALSE(picture);
        asked.push_back(number);
    });
    // Each tooltip shows the number it came from, so "Hilfe 1605" proves which help text supplied
    // the field's hint.
    qt.SetHintSource([](int number) { return "Hilfe " + std::to_string(number); });
    OnNextDialog([](QDialog& dialog) {
        auto* working = Find<QLineEdit>(dialog, "Edit_WorkingDirectory");
        EXPECT_TRUE(working->isReadOnly());
        // The field shows the process's current directory and cannot be edited.
        EXPECT_EQ(working->text().toStdString(), fs::current_path().string());
        EXPECT_EQ(working->toolTip(), "Hilfe 1605");
        Click(dialog, "Button_WorkingDirectoryHelp");
        Click(dialog, "Button_cancel");
    });
    qt.EditConfiguration(t.ctx);
    // Exactly one help request, for 1605.
    EXPECT_EQ(asked, std::vector<int>{1605});
}

// HOME pointed into a test folder, so no start reads or writes the user's own configuration.
class HomeInFolder {
public:
    explicit HomeInFolder(const std::string& home) {
        // The previous HOME is kept only if it was set; otherwise saved_ stays empty.
        if (const char* saved = std::getenv("HOME")) saved_ = saved;
        // The third argument, 1, overwrites any existing HOME.
        setenv("HOME", home.c_str(), 1);
    }
    // Restores HOME when the object leaves scope, at the end of the test.
    ~HomeInFolder() { setenv("HOME", saved_.c_str(), 1); }

private:
    std::string saved_;
};

TEST(ConfigurationDialog, UnitsDecimalsAndColoursChangedInTheWindowHoldAtTheNextStart) {
    test::TestContext first;
    // HOME is redirected before StartDesktop, so the start reads and writes below the test folder.
    HomeInFolder home(first.folder / "home");
    QtUi qt;
    first.ctx.SetUi(qt);
    // An empty result from StartDesktop is taken as a successful start.
    ASSERT_FALSE(StartDesktop(first.ctx, {}).has_value());
    {
        MainWindow window(first.ctx);
        // Dialogs are opened over this window while it exists. The parent is cleared again before
        // the window goes out of scope at the end of the block.
        qt.SetParent(&window);
        window.show();
        ASSERT_TRUE(window.Item("mi_fileConfig")->isEnabled());
        OnNextDialog([](QDialog& dialog) {
            ShowTab(dialog, "Tab_einstellungen");
            Click(dialog, "Radio_Units1");
            SetSpin(dialog, "Spin_DecimalPlaces", 4);
            ShowTab(dialog, "Tab_cad");
            Choose(dialog, "Combo_LayerColor1", "blau");
            ShowTab(dialog, "Tab_grafik");
            // This callback is queued inside the configuration dialog's callback, before the
            // colour button is clicked, so it handles the colour dialog that button opens.
            OnNextDialog([](QDialog& colors) {
                auto* picker = qobject_cast<QColorDialog*>(&colors);
                ASSERT_NE(picker, nullptr);
                picker->setCurrentColor(QColor(10, 20, 30));
                picker->accept();
            });
            Click(dialog, "Button_BackgroundColorChoose");
            // Speichern writes the file the second start reads; OK then applies the settings to
            // the running window.
            Click(dialog, "Button_save");
            Click(dialog, "Button_ok");
        });
        // Triggering the menu action runs the whole configuration dialog before trigger returns.
        window.Item("mi_fileConfig")->trigger();
        // The drawing area shows the new background colour at once.
        const QImage shown = window.centralWidget()->grab().toImage();
        EXPECT_EQ(shown.pixel(0, 0), qRgb(10, 20, 30));
        qt.SetParent(nullptr);
        window.close();
    }
    // The first context is pointed back at its own test UI while qt, declared after it, still
    // exists.
    first.ctx.SetUi(first.ui);

    test::TestContext second;
    // The second start begins in the first context's folder, where the saved configuration was
    // written.
    second.ctx.shell.StartDirectory = first.folder.Path().string();
    ASSERT_FALSE(StartDesktop(second.ctx, {}).has_value());
    EXPECT_EQ(second.ctx.settings.Units, 1);
    EXPECT_EQ(second.ctx.settings.DecimalPlaces, 4);
    // "blau" is expected to be stored as 5.
    EXPECT_EQ(second.ctx.settings.LayerColors[0], 5);
    // Red sits in the low byte: 10 + 20·256 + 30·65536 = 1971210.
    EXPECT_EQ(second.ctx.settings.BackgroundColor, 10 | (20 << 8) | (30 << 16));
    // The start also hands the background colour to the display state.
    EXPECT_EQ(second.ctx.display.BackgroundColor, second.ctx.settings.BackgroundColor);
}

}  // namespace
}  // namespace doza
