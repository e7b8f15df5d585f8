// The analysis page, the inverse design form and the geometry dialog's turns through the Qt UI
// port, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "gui/goodman_diagram.h"
#include "gui/qt_ui.h"
#include "modal_dialogs.h"
#include "support/test_context.h"

namespace doza {
namespace {

using test::OnNextDialog;

template <typename Widget>
Widget* Find(QDialog& dialog, const char* name) {
    // The lookup is by object name. A missing widget records a failure and returns nullptr, so the
    // test carries on. Callers that dereference the result check it first.
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Every label of the dialog that names a field leads to it with its mnemonic.
void ExpectBuddy(QDialog& dialog, const char* labelName, QWidget* field) {
    auto* label = Find<QLabel>(dialog, labelName);
    // ASSERT_NE ends only this helper on failure.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), field) << labelName;
    // The '&' marks the mnemonic that moves focus to the buddy field.
    EXPECT_TRUE(label->text().contains(QLatin1Char('&'))) << labelName;
}

TEST(DesignDialog, ShowsTheFormAndAnswersTheChoices) {
    test::TestContext t;
    QtUi ui;
    Ui::DesignForm form;
    form.unknown = 0;
    form.target = 1;
    form.force = "12.5";
    form.forceUnit = "N";
    form.lengths = "L1 = 3.5 mm, L2 = 3 mm";
    // The handler is registered before EditDesign opens the modal dialog, since that call returns
    // only after the dialog closes.
    OnNextDialog([](QDialog& dialog) {
        auto* unknown = Find<QComboBox>(dialog, "Combo_unknown");
        auto* target = Find<QComboBox>(dialog, "Combo_target");
        auto* force = Find<QLineEdit>(dialog, "Edit_force");
        ExpectBuddy(dialog, "Label_unknown", unknown);
        ExpectBuddy(dialog, "Label_target", target);
        ExpectBuddy(dialog, "Label_force", force);
        EXPECT_EQ(Find<QLabel>(dialog, "Label_forceu")->text(), "N");
        EXPECT_EQ(Find<QLabel>(dialog, "Label_lengths")->text(), "L1 = 3.5 mm, L2 = 3 mm");
        EXPECT_EQ(unknown->count(), 3);
        EXPECT_EQ(target->currentIndex(), 1);
        EXPECT_EQ(force->text(), "12.5");
        unknown->setCurrentIndex(2);
        target->setCurrentIndex(0);
        // Selecting all first makes the typed "20" replace "12.5" instead of being added to it.
        force->selectAll();
        QTest::keyClicks(force, "20");
        Find<QPushButton>(dialog, "Button_ok")->click();
    });
    ASSERT_TRUE(ui.EditDesign(form));
    // OK writes the combo choices back as indices and the force as typed text.
    EXPECT_EQ(form.unknown, 2);
    EXPECT_EQ(form.target, 0);
    EXPECT_EQ(form.force, "20");

    // Escape closes the dialog without OK, so EditDesign returns false.
    OnNextDialog([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(ui.EditDesign(form));
}

TEST(AnalysisPage, ShowsTheRowsTheFindingsAndTheDiagram) {
    QtUi ui;
    Ui::AnalysisPage page;
    page.rows = {{"Beiwert der Herstellerformel", "K", "", "3.88"},
                 {"Au\xE1" "endurchmesser flachgedr\x81" "ckt", "Demax", "mm", "33.13"}};
    page.findings = {{"Warnung: b < 3 t !", "Ursache", "Abhilfe"}};
    page.sources = {"Quelle eins"};
    page.stressUnit = "MPa";
    page.Rm = 2000;
    page.sigmaW = 631.6;
    page.sigmaMean = 600;
    page.sigmaAlternating = 200;
    OnNextDialog([](QDialog& dialog) {
        // The four columns of each row appear in table order. Column 3 holds the value and column
        // 0 the name, shown converted to Unicode.
        auto* values = Find<QTableView>(dialog, "Table_analysis");
        ASSERT_NE(values, nullptr);
        ASSERT_EQ(values->model()->rowCount(), 2);
        EXPECT_EQ(values->model()->index(1, 0).data().toString(), QString::fromUtf8("Außendurchmesser flachgedrückt"));
        EXPECT_EQ(values->model()->index(1, 3).data().toString(), "33.13");
        auto* findings = Find<QTableView>(dialog, "Table_findings");
        EXPECT_EQ(findings->model()->index(0, 2).data().toString(), "Abhilfe");
        // Only the diagram's presence is checked; the stress fields are its input.
        EXPECT_NE(dialog.findChild<GoodmanDiagram*>("GoodmanDiagram"), nullptr);
        EXPECT_TRUE(Find<QLabel>(dialog, "Label_sources")->text().contains("Quelle eins"));
        Find<QPushButton>(dialog, "Button_close")->click();
    });
    ui.ShowAnalysis(page);
}

TEST(GeometryDialog, TurnsAndBoreFieldsStoreOnOk) {
    test::TestContext t;
    QtUi ui;
    // EditGeometry reads and writes the context's spring, so the context gets this UI before the
    // call.
    t.ctx.SetUi(ui);
    t.ctx.spring.Dbore = 34;
    OnNextDialog([](QDialog& dialog) {
        auto* turns = Find<QLineEdit>(dialog, "Edit_Z");
        auto* arrangement = Find<QComboBox>(dialog, "Combo_arrangement");
        auto* bore = Find<QLineEdit>(dialog, "Edit_bore");
        ExpectBuddy(dialog, "Label_Z", turns);
        ExpectBuddy(dialog, "Label_arrangement", arrangement);
        ExpectBuddy(dialog, "Label_bore", bore);
        EXPECT_EQ(turns->text(), "1");
        EXPECT_EQ(arrangement->currentIndex(), 0);
        EXPECT_EQ(bore->text(), "34");
        EXPECT_EQ(Find<QLabel>(dialog, "Label_boreu")->text(), "mm");
        turns->selectAll();
        QTest::keyClicks(turns, "3");
        arrangement->setCurrentIndex(1);
        Find<QCheckBox>(dialog, "Check_shims")->setChecked(true);
        // In inch the bore shows converted and the typed inch value is stored in millimetres.
        Find<QPushButton>(dialog, "Button_metric")->click();
        EXPECT_EQ(bore->text(), "1.3386");
        EXPECT_EQ(Find<QLabel>(dialog, "Label_boreu")->text(), "in");
        bore->selectAll();
        QTest::keyClicks(bore, "1.5");
        Find<QPushButton>(dialog, "Button_ok")->click();
    });
    // The 1.5 typed in inch is stored as 1.5 × 25.4 = 38.1 mm. Arrangement index 1 is
    // CrestToCrest.
    EXPECT_EQ(ui.EditGeometry(t.ctx), FormEnd::Ok);
    EXPECT_EQ(t.ctx.spring.Z, 3);
    EXPECT_EQ(t.ctx.spring.Arrangement, SpringArrangement::CrestToCrest);
    EXPECT_TRUE(t.ctx.spring.ShimEnds);
    EXPECT_NEAR(static_cast<double>(t.ctx.spring.Dbore), 38.1, 1e-9);
}

}  // namespace
}  // namespace doza
