// The dialog placement on every dialog of the program: centred over the main window 20 pixels
// lower, the window's size by one percentage, fonts and elements by the other.
#include "gui/dialog_placement.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "gui/about_box.h"
#include "gui/qt_ui.h"
#include "modal_dialogs.h"
#include "support/test_context.h"
#include "tables/dbf_table.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// A context with the Qt UI over a stand-in main window at a known place.
struct Placement {
    test::TestContext t;
    // Declared before qt so the window exists when qt is constructed and outlives it.
    QWidget main;
    QtUi qt{&main};
    Placement() {
        // The window's place and size are fixed, so the centred position of every dialog can be
        // computed.
        main.setGeometry(100, 60, 1000, 700);
        main.show();
        // qt reads the two percentages from this context's settings.
        qt.SetContext(&t.ctx);
    }
    // `window` is the percentage for the dialog's overall size and `elements` the percentage for
    // fonts and elements.
    void Scales(int window, int elements) {
        t.ctx.settings.InputWindowScale = window;
        t.ctx.settings.DialogElementScale = elements;
    }
};

// One dialog of the program, opened modally the way the program opens it.
struct DialogCase {
    const char* name;
    std::function<void(Placement&)> open;
    // Dialogs with false here are only checked for size and font scaling, not for their position.
    bool centred = true;
};

// Each name is the object name the opened dialog is expected to carry.
const DialogCase kDialogs[] = {
    {"Tin_radiodialog",
     [](Placement& p) {
         p.qt.ChooseEntry("Ausgabe auf ..", {"eins", "zwei", "drei"}, 1, 0);
     }},
    {"Tin_codedialog",
     [](Placement& p) { p.qt.ChooseEntry("viele", std::vector<std::string>(9, "x"), 1, 0); }},
    {"Tin_janeindialog", [](Placement& p) { p.qt.ChooseYesNo("Pause ?", true, 0); }},
    {"Tin_textdialog", [](Placement& p) { p.qt.EnterText("Name", "Feder", 20, 0); }, false},
    {"Thelperr",
     [](Placement& p) {
         std::string cause = "Ursache", remedy = "Abhilfe";
         p.qt.ShowErrorWindow("Fehler : zu dick", cause, remedy);
     }},
    {"TForm_showtextfile",
     [](Placement& p) {
         p.qt.ShowTextFile(p.t.folder.Write("bericht.txt", "Zeile 1\r\nZeile 2\r\n"), "Bericht");
     }},
    {"TEingabetext1",
     [](Placement& p) {
         Ui::DrawingTextsForm form;
         form.caption = "Zeichnung";
         p.qt.EditDrawingTexts(form);
     }},
    {"TEinDiagramLimits",
     [](Placement& p) {
         Ui::DiagramLimitsForm form;
         form.caption = "F-s";
         p.qt.EditDiagramLimits(form);
     }},
    {"TForm_cadutil8",
     [](Placement& p) {
         Ui::CoordinateSystemForm form;
         form.angles = {"-15", "90", "210"};
         p.qt.EditCoordinateSystem(form);
     }},
    {"GeometryDialog", [](Placement& p) { p.qt.EditGeometry(p.t.ctx); }},
    {"Tconfig", [](Placement& p) { p.qt.EditConfiguration(p.t.ctx); }},
    {"TableBrowseWindow",
     [](Placement& p) {
         const std::string table = p.t.folder / "zel9wst.dbf";
         fs::copy_file(test::SourceDataFile("zel9wst.dbf"), table);
         // The table is copied into the test folder before it is opened and is closed again after
         // browsing.
         ASSERT_TRUE(DbfOpenPath(p.t.ctx, table));
         p.qt.BrowseTable(p.t.ctx, "Werkstoff", "", 1);
         DbfClose(p.t.ctx);
     }},
    {"AboutBox", [](Placement& p) { ShowAboutBox(&p.main); }},
};

struct Seen {
    QString name;
    QSize size;
    QRect frame;
    QRect mainFrame;
    qreal pointSize = 0;
};

// Opens the dialog with the two percentages and notes how it was shown.
Seen Open(const DialogCase& dialogCase, int windowScale, int elementScale) {
    // Each opening gets a fresh window and context, so the runs with different percentages share
    // nothing.
    Placement p;
    p.Scales(windowScale, elementScale);
    Seen seen;
    test::OnNextDialog([&](QDialog& dialog) {
        seen = {dialog.objectName(), dialog.size(), dialog.frameGeometry(), p.main.frameGeometry(),
                dialog.font().pointSizeF()};
        // Rejecting ends the modal dialog, so the open call below returns.
        dialog.reject();
    });
    dialogCase.open(p);
    return seen;
}

// Where the dialog's frame belongs: centred over the main window's frame, 20 pixels lower.
QPoint Centred(const Seen& seen) {
    const QRect& main = seen.mainFrame;
    // Example: a main frame of width 1000 and a dialog frame of width 400 give left + 300. A
    // dialog larger than the main frame is clamped to the main frame's left or top edge instead of
    // going further out.
    return {main.left() + std::max((main.width() - seen.frame.width()) / 2, 0),
            main.top() + std::max((main.height() - seen.frame.height()) / 2, 0) + 20};
}

TEST(DialogPlacement, EveryDialogIsCentredSizedAndScaled) {
    // The default font size of a plain widget is the reference for a scale of 100.
    const qreal mainPoints = QWidget().font().pointSizeF();
    for (const DialogCase& dialogCase : kDialogs) {
        SCOPED_TRACE(dialogCase.name);
        const Seen plain = Open(dialogCase, 100, 100);
        ASSERT_EQ(plain.name, dialogCase.name);
        EXPECT_EQ(plain.pointSize, mainPoints);
        if (dialogCase.centred) {
            EXPECT_EQ(plain.frame.topLeft(), Centred(plain));
        }

        const Seen larger = Open(dialogCase, 150, 100);
        // A tolerance of 1 pixel allows for rounding in the 1.5 times size.
        EXPECT_NEAR(larger.size.width(), plain.size.width() * 1.5, 1);
        EXPECT_NEAR(larger.size.height(), plain.size.height() * 1.5, 1);
        if (dialogCase.centred) {
            EXPECT_EQ(larger.frame.topLeft(), Centred(larger));
        }

        const Seen scaled = Open(dialogCase, 100, 120);
        // At 120 percent for elements the font grows by exactly 1.2, and the dialog ends up larger
        // in both directions.
        EXPECT_DOUBLE_EQ(scaled.pointSize, mainPoints * 1.2);
        EXPECT_GT(scaled.size.width(), plain.size.width());
        EXPECT_GT(scaled.size.height(), plain.size.height());
    }
}

TEST(DialogPlacement, TheTextViewerKeepsItsSavedPlaceAndSize) {
    Placement p;
    // Both percentages differ from 100, yet the saved geometry is used unchanged.
    p.Scales(150, 120);
    Settings& s = p.t.ctx.settings;
    s.TextWindowLeft = 30;
    s.TextWindowTop = 40;
    s.TextWindowWidth = 500;
    s.TextWindowHeight = 300;
    test::OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.pos(), QPoint(30, 40));
        EXPECT_EQ(dialog.size(), QSize(500, 300));
        dialog.reject();
    });
    p.qt.ShowTextFile(p.t.folder.Write("bericht.txt", "Zeile\r\n"), "Bericht");
}

TEST(DialogPlacement, FontsAndSizesTheDialogSetsItselfGrowWithTheElements) {
    ProgramDialog dialog;
    auto* title = new QLabel(QStringLiteral("Titel"), &dialog);
    QFont big = title->font();
    big.setPointSizeF(20);
    title->setFont(big);
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    button->setFixedWidth(80);
    // With 150 percent for elements, the 20-point font becomes 30 points and the fixed width of 80
    // becomes 120. Minimum and maximum both move to 120, so the width stays fixed.
    PlaceDialog(dialog, 100, 150, nullptr);
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 30);
    EXPECT_EQ(button->width(), 120);
    EXPECT_EQ(button->minimumWidth(), 120);
    EXPECT_EQ(button->maximumWidth(), 120);
}

}  // namespace
}  // namespace doza
