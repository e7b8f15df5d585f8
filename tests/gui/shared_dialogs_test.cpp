// The Qt dialogs and forms of the UI port, driven on the offscreen platform while they run modally.
#include "gui/shared_dialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "gui/qt_ui.h"
#include "modal_dialogs.h"
#include "report/text_output.h"
#include "support/test_context.h"

namespace doza {
namespace {

using test::OnNextDialog;

// Entry numbers are one-based in both directions: current entry 2 checks the second radio button,
// and checking the third button makes ChooseEntry return 3. Three entries get the radio dialog,
// while nine get the list dialog.
TEST(SharedDialogs, ChoiceOffersRadioButtonsUpToSevenEntriesAndAListBeyond) {
    QtUi ui;
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Tin_radiodialog");
        EXPECT_EQ(dialog.windowTitle(), "Auswahl");
        const auto radios = dialog.findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 3);
        // Only three buttons exist, so radios[1] being checked ties the one-based current entry 2
        // to the second button.
        EXPECT_TRUE(radios[1]->isChecked());  // the current entry
        EXPECT_EQ(radios[2]->text(), QString::fromUtf8("Höhe"));
        radios[2]->setChecked(true);
        dialog.accept();
    });
    // The third entry is passed as DOS code page bytes and appears in its button as the UTF-8 text
    // checked above.
    EXPECT_EQ(ui.ChooseEntry("Ausgabe auf ..", {"eins", "zwei", "H\x94he"}, 2, 1050), 3);

    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Tin_codedialog");
        dialog.reject();
    });
    // Nine entries go past the radio form, so the list dialog opens, and rejecting it yields an
    // empty optional instead of an entry number.
    EXPECT_FALSE(ui.ChooseEntry("viele", std::vector<std::string>(9, "x"), 0, 0).has_value());
}

TEST(SharedDialogs, YesNoAndTextAnswerInTheDosCodePage) {
    QtUi ui;
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Tin_janeindialog");
        dialog.findChildren<QRadioButton*>()[1]->setChecked(true);  // "nein"
        dialog.accept();
    });
    // The checked button decides the answer: the default passed is true, but checking the second
    // button returns false.
    EXPECT_EQ(ui.ChooseYesNo("Pause ?", true, 0), std::optional<bool>(false));

    OnNextDialog([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("Edit_text");
        ASSERT_NE(edit, nullptr);
        // The field shows the DOS code page bytes passed in, converted to UTF-8.
        EXPECT_EQ(edit->text(), QString::fromUtf8("Höhe"));
        edit->setText(QString::fromUtf8("Länge über alles"));
        dialog.accept();
    });
    // The field takes no more than the limit.
    EXPECT_EQ(ui.EnterText("Name", "H\x94he", 5, 0), std::optional<std::string>("L\x84nge"));
}

TEST(SharedDialogs, ErrorWindowTellsWhetherCauseOrRemedyChanged) {
    QtUi ui;
    std::string cause = "alt";
    std::string remedy = "Abhilfe";
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Thelperr");
        // The message line only shows the text passed in; the cause and remedy fields are the
        // editable ones.
        EXPECT_TRUE(dialog.findChild<QLineEdit*>("Edit_meldung")->isReadOnly());
        dialog.findChild<QPlainTextEdit*>("Memo_ursache")->setPlainText(QString::fromUtf8("Stärke zu groß"));
        dialog.accept();
    });
    // Editing the cause memo makes the answer Changed and writes the new text back into cause in
    // the DOS code page, while the untouched remedy keeps its value.
    EXPECT_EQ(ui.ShowErrorWindow("Fehler : sig.2 > sig.zul !", cause, remedy), ErrorWindowAnswer::Changed);
    EXPECT_EQ(cause, "St\x84rke zu gro\xE1");
    EXPECT_EQ(remedy, "Abhilfe");

    // Accepting with nothing edited gives Unchanged, and rejecting gives Cancel; cause and remedy
    // are passed by reference either way.
    OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    EXPECT_EQ(ui.ShowErrorWindow("m", cause, remedy), ErrorWindowAnswer::Unchanged);
    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ui.ShowErrorWindow("m", cause, remedy), ErrorWindowAnswer::Cancel);
}

TEST(TextViewer, MenuHandsTheFileOnPrintsAndCopiesTheSelection) {
    test::TestContext t;
    // CRLF line ends with a line holding only a form feed, which splits the content into two
    // printed pages below.
    const std::string path = t.folder.Write("history.txt", "Zeile 1\r\nZeile 2 \xE4\r\n\f\r\nSeite 2\r\n");
    t.ctx.settings.TextProgram = "gedit";
    TextViewer viewer(path, "History", &t.ctx);
    viewer.show();
    EXPECT_EQ(viewer.objectName(), "TForm_showtextfile");
    // Each pair is an action's object name and its exact caption, including the ampersand mnemonic
    // and the trailing spaces of the close item.
    const std::pair<const char*, const char*> items[] = {
        {"mi_Datei", "&Datei"},
        {"mi_dateiExportNotepad", "Export &Notepad"},
        {"mi_DateiDrucken", "&Drucken..."},
        {"mi_dateiBeenden", "&Beenden       "},
        {"mi_Edit", "&Bearbeiten"},
        {"mi_EditMarkAll", "Alles aus&wählen"},
        {"mi_EditCopy", "&Kopieren"},
    };
    for (const auto& [name, caption] : items) {
        auto* action = viewer.findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromUtf8(caption)) << name;
    }

    // Export hands the configured text program exactly two strings, the program and the file path,
    // and the test context records the start.
    viewer.findChild<QAction*>("mi_dateiExportNotepad")->trigger();
    ASSERT_EQ(t.ui.StartedPrograms.size(), 1u);
    EXPECT_EQ(t.ui.StartedPrograms[0], (std::vector<std::string>{"gedit", path}));

    // Not the window file of a report: printed from what is shown, in the DOS code page.
    viewer.findChild<QAction*>("mi_DateiDrucken")->trigger();
    // The CRLFs and the form-feed line are gone: the first page holds two lines, the second holds
    // one, and each line is converted to the DOS code page.
    ASSERT_EQ(t.ui.PrintJobs.size(), 1u);
    EXPECT_EQ(t.ui.PrintJobs[0].pages,
              (std::vector<std::vector<std::string>>{{"Zeile 1", "Zeile 2 \x84"}, {"Seite 2"}}));

    // Clearing first means the check below can only pass on text copied by this viewer.
    QApplication::clipboard()->clear();
    viewer.findChild<QAction*>("mi_EditMarkAll")->trigger();
    viewer.findChild<QAction*>("mi_EditCopy")->trigger();
    // The copy carries the shown text with LF line ends, decoded from the same byte that was
    // printed in DOS form above.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QString::fromUtf8("Zeile 1\nZeile 2 ä")))
        << QApplication::clipboard()->text().toStdString();

    viewer.findChild<QAction*>("mi_dateiBeenden")->trigger();
    // The close item only hides the viewer; the object still exists until the end of the test.
    EXPECT_FALSE(viewer.isVisible());
}

TEST(TextViewer, PrintsAScreenReportFromItsDosFile) {
    test::TestContext t;
    // The viewer shows the path the settings give for the window file, which is what marks this as
    // a screen report.
    const std::string windowFile = WindowFilePath(t.ctx.settings);
    t.folder.Write(std::filesystem::path(windowFile).filename().string(), "Bericht\r\n\f\r\n");
    t.ctx.textOutput.OutputFile = t.folder.Write("$OUT1.TMP", "Bericht\r\n\f\r\n");
    TextViewer viewer(windowFile, "ZEL13 - outwin.txt", &t.ctx);
    viewer.findChild<QAction*>("mi_DateiDrucken")->trigger();
    ASSERT_EQ(t.ui.PrintJobs.size(), 1u);
    // For the window file, the print job names the report's output file instead of carrying pages
    // rebuilt from the shown text.
    EXPECT_EQ(t.ui.PrintJobs[0].fileName, t.ctx.textOutput.OutputFile);
}

TEST(TextViewer, OpensWhereItWasClosedInThePrintingFont) {
    test::TestContext t;
    const std::string path = t.folder.Write("outwin.txt", "x\r\n");
    Settings& settings = t.ctx.settings;
    settings.TextWindowLeft = 30;
    settings.TextWindowTop = 40;
    settings.TextWindowWidth = 500;
    settings.TextWindowHeight = 300;
    settings.PrintFontSize = 14;
    settings.PrintFontStyle = 3;  // bold italic
    {
        TextViewer viewer(path, "Ausgabe", &t.ctx);
        // Saved size and position are applied in the constructor, before the viewer is shown.
        EXPECT_EQ(viewer.size(), QSize(500, 300));
        EXPECT_EQ(viewer.pos(), QPoint(30, 40));
        const QFont font = viewer.findChild<QPlainTextEdit*>("Memo_text")->font();
        EXPECT_EQ(font.pointSize(), 14);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.italic());
        EXPECT_FALSE(font.underline());
        viewer.show();
        // A resize after showing, followed by a reject, is what the settings must pick up once the
        // viewer goes away at the end of the block.
        viewer.resize(620, 410);
        viewer.reject();
    }
    // The viewer is destroyed here; the settings now hold the size it had when it was closed, not
    // the 500 by 300 it opened with.
    EXPECT_EQ(settings.TextWindowWidth, 620);
    EXPECT_EQ(settings.TextWindowHeight, 410);

    // Without a saved size it takes its own.
    settings.TextWindowWidth = 0;
    TextViewer viewer(path, "Ausgabe", &t.ctx);
    // A saved width of 0 counts as no saved size, so the viewer falls back to 700 by 600.
    EXPECT_EQ(viewer.size(), QSize(700, 600));
}

TEST(TextViewer, MissingFileIsNamed) {
    test::TestContext t;
    TextViewer viewer(t.folder / "outwin.txt", "Ausgabe", &t.ctx);
    // With no file, the text area holds the path followed by " not found !" instead of contents.
    EXPECT_EQ(viewer.findChild<QPlainTextEdit*>("Memo_text")->toPlainText().toStdString(),
              t.folder / "outwin.txt" + " not found !");
    // Printing is disabled because there is nothing to print.
    EXPECT_FALSE(viewer.findChild<QAction*>("mi_DateiDrucken")->isEnabled());
}

TEST(SharedDialogs, TextViewerShowsTheWindowsCodePageFile) {
    test::TempFolder folder;
    const std::string path = folder.Write("outwin.txt",
                                          "Gr\xF6\xDF"
                                          "e \x80 1\r\n");  // CP1252
    QtUi ui;
    OnNextDialog([](QDialog& dialog) {
        auto* text = dialog.findChild<QPlainTextEdit*>("Memo_text");
        ASSERT_NE(text, nullptr);
        // Opened through QtUi::ShowTextFile, the bytes are read in the Windows code page, so the
        // currency byte becomes the euro sign.
        EXPECT_TRUE(text->toPlainText().startsWith(QString::fromUtf8("Größe € 1")))
            << text->toPlainText().toStdString();
        dialog.reject();
    });
    ui.ShowTextFile(path, "Ausdruck");
}

TEST(NamedForms, DrawingTextsAreCutToTheirLimitsOnOk) {
    QtUi ui;
    Ui::DrawingTextsForm form;
    form.name = "Ring";
    form.remark2 =
        "Pr\x81"
        "fung";
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "TEingabetext1");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit_bemerk2")->text(), QString::fromUtf8("Prüfung"));
        // Typing 40 characters into the drawing name is allowed; the cut to 25 happens only when
        // the dialog is accepted.
        dialog.findChild<QLineEdit*>("Edit_zeichname")->setText(QString(40, QLatin1Char('N')));
        dialog.findChild<QLineEdit*>("Edit_zeichnr")->setText(QString::fromUtf8("Nr. ä"));
        dialog.accept();
    });
    ASSERT_TRUE(ui.EditDrawingTexts(form));
    EXPECT_EQ(form.name, std::string(25, 'N'));
    // The typed umlaut is stored back as a DOS code page byte.
    EXPECT_EQ(form.number, "Nr. \x84");
    // The remark the dialog did not touch comes back as the same DOS bytes it went in as.
    EXPECT_EQ(form.remark2,
              "Pr\x81"
              "fung");

    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    // A rejected dialog returns false; form still holds the values accepted above.
    EXPECT_FALSE(ui.EditDrawingTexts(form));
}

TEST(NamedForms, DrawingTextsClosedByTheCloseBoxAreKeptButEscapeDropsThem) {
    QtUi ui;
    Ui::DrawingTextsForm form;
    form.name = "Ring";
    OnNextDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("Edit_zeichname")->setText("Scheibe");
        // Closing through the close box counts as OK, so the typed name is kept.
        dialog.close();
    });
    ASSERT_TRUE(ui.EditDrawingTexts(form));
    EXPECT_EQ(form.name, "Scheibe");

    OnNextDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("Edit_zeichname")->setText("Feder");
        // Escape rejects, so "Feder" is dropped and the name stays "Scheibe".
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ui.EditDrawingTexts(form));
    EXPECT_EQ(form.name, "Scheibe");
}

TEST(NamedForms, DiagramLimitsCalculateFillsTheComputedLimits) {
    QtUi ui;
    Ui::DiagramLimitsForm form;
    form.caption = "Federkennlinie";
    form.edits = {"1", "2", "3", "4"};
    form.computed = {"0", "0", "5", "120"};
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "TEinDiagramLimits");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit_ymax")->text(), "4");
        // Calculate copies the four computed values {"0","0","5","120"} into the edit fields in
        // place of {"1","2","3","4"}.
        dialog.findChild<QPushButton*>("Button_calc")->click();
        dialog.findChild<QLineEdit*>("Edit_xmax")->setText("4,5");
        dialog.accept();
    });
    ASSERT_TRUE(ui.EditDiagramLimits(form));
    // The x maximum is the third of the four values: the 5 from Calculate is replaced by the typed
    // "4,5", kept as text with its decimal comma.
    EXPECT_EQ(form.edits, (std::array<std::string, 4>{"0", "0", "4,5", "120"}));
}

TEST(NamedForms, CoordinateSystemPresetsAndScrollBars) {
    QtUi ui;
    Ui::CoordinateSystemForm form;
    form.angles = {"-15", "90", "210"};
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "TForm_cadutil8");
        // The angle strings set the scroll bar positions, so "-15" puts the x bar at -15.
        EXPECT_EQ(dialog.findChild<QScrollBar*>("ScrollBar_x")->value(), -15);
        // Every button captioned "xz" is clicked; the preset is found by its caption because the
        // button has no object name the test relies on.
        for (auto* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "xz") button->click();
        dialog.findChild<QScrollBar*>("ScrollBar_y")->setValue(45);
        dialog.accept();
    });
    ASSERT_TRUE(ui.EditCoordinateSystem(form));
    // The result holds the xz preset's x and z angles, 0 and 90, with y set to 45 by the y scroll
    // bar moved after the preset.
    EXPECT_EQ(form.angles, (std::array<std::string, 3>{"0", "45", "90"}));
}

}  // namespace
}  // namespace doza
