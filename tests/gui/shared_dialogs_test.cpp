// The Qt dialogs of the UI port, driven on the offscreen platform while they run modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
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

}  // namespace
}  // namespace doza
