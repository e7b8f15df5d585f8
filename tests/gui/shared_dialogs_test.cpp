// The Qt dialogs and forms of the UI port, driven on the offscreen platform while they run modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "gui/qt_ui.h"
#include "support/test_context.h"

namespace doza {
namespace {

// Runs `act` on the next modal dialog as soon as it is shown.
void OnNextDialog(std::function<void(QDialog&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

TEST(SharedDialogs, ChoiceOffersRadioButtonsUpToSevenEntriesAndAListBeyond) {
    QtUi ui;
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Tin_radiodialog");
        EXPECT_EQ(dialog.windowTitle(), "Auswahl");
        const auto radios = dialog.findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 3);
        EXPECT_TRUE(radios[1]->isChecked());  // the current entry
        EXPECT_EQ(radios[2]->text(), QString::fromUtf8("Höhe"));
        radios[2]->setChecked(true);
        dialog.accept();
    });
    EXPECT_EQ(ui.ChooseEntry("Ausgabe auf ..", {"eins", "zwei", "H\x94he"}, 2, 1050), 3);

    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Tin_codedialog");
        dialog.reject();
    });
    EXPECT_FALSE(ui.ChooseEntry("viele", std::vector<std::string>(9, "x"), 0, 0).has_value());
}

TEST(SharedDialogs, YesNoAndTextAnswerInTheDosCodePage) {
    QtUi ui;
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Tin_janeindialog");
        dialog.findChildren<QRadioButton*>()[1]->setChecked(true);  // "nein"
        dialog.accept();
    });
    EXPECT_EQ(ui.ChooseYesNo("Pause ?", true, 0), std::optional<bool>(false));

    OnNextDialog([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("Edit_text");
        ASSERT_NE(edit, nullptr);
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
        EXPECT_TRUE(dialog.findChild<QLineEdit*>("Edit_meldung")->isReadOnly());
        dialog.findChild<QPlainTextEdit*>("Memo_ursache")->setPlainText(QString::fromUtf8("Stärke zu groß"));
        dialog.accept();
    });
    EXPECT_EQ(ui.ShowErrorWindow("Fehler : sig.2 > sig.zul !", cause, remedy), ErrorWindowAnswer::Changed);
    EXPECT_EQ(cause, "St\x84rke zu gro\xE1");
    EXPECT_EQ(remedy, "Abhilfe");

    OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    EXPECT_EQ(ui.ShowErrorWindow("m", cause, remedy), ErrorWindowAnswer::Unchanged);
    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ui.ShowErrorWindow("m", cause, remedy), ErrorWindowAnswer::Cancel);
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
        dialog.findChild<QLineEdit*>("Edit_zeichname")->setText(QString(40, QLatin1Char('N')));
        dialog.findChild<QLineEdit*>("Edit_zeichnr")->setText(QString::fromUtf8("Nr. ä"));
        dialog.accept();
    });
    ASSERT_TRUE(ui.EditDrawingTexts(form));
    EXPECT_EQ(form.name, std::string(25, 'N'));
    EXPECT_EQ(form.number, "Nr. \x84");
    EXPECT_EQ(form.remark2,
              "Pr\x81"
              "fung");

    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(ui.EditDrawingTexts(form));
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
        dialog.findChild<QPushButton*>("Button_calc")->click();
        dialog.findChild<QLineEdit*>("Edit_xmax")->setText("4,5");
        dialog.accept();
    });
    ASSERT_TRUE(ui.EditDiagramLimits(form));
    EXPECT_EQ(form.edits, (std::array<std::string, 4>{"0", "0", "4,5", "120"}));
}

TEST(NamedForms, CoordinateSystemPresetsAndScrollBars) {
    QtUi ui;
    Ui::CoordinateSystemForm form;
    form.angles = {"-15", "90", "210"};
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "TForm_cadutil8");
        EXPECT_EQ(dialog.findChild<QScrollBar*>("ScrollBar_x")->value(), -15);
        for (auto* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "xz") button->click();
        dialog.findChild<QScrollBar*>("ScrollBar_y")->setValue(45);
        dialog.accept();
    });
    ASSERT_TRUE(ui.EditCoordinateSystem(form));
    EXPECT_EQ(form.angles, (std::array<std::string, 3>{"0", "45", "90"}));
}

}  // namespace
}  // namespace doza
