// The geometry dialog through the Qt UI port: filling, OK, the copy buttons, the unit switch and
// the ways of closing it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/qt_ui.h"
#include "modal_dialogs.h"
#include "spring/geometry_input.h"
#include "support/test_context.h"

namespace doza {
namespace {

using test::OnNextDialog;

QLineEdit* Edit(QDialog& dialog, const char* name) {
    // A missing field is recorded as a failure with its name, and null is returned.
    auto* edit = dialog.findChild<QLineEdit*>(name);
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

QString LabelText(QDialog& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name;
    // A missing label gives an empty text, so the comparison fails instead of dereferencing null.
    return label ? label->text() : QString();
}

void Click(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Select-all makes the keys replace the whole text; the keys are sent as real key events.
void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A context running the Qt UI, with a spring whose every field shows differently.
struct GeometryCase {
    test::TestContext t;
    QtUi ui;
    GeometryCase() {
        t.ctx.SetUi(ui);
        SpringRecord& spring = t.ctx.spring;
        // Every field gets a different value, so a value shown in the wrong field is caught.
        spring.De = 50;
        spring.Di = 40.5L;
        spring.t = 0.8L;
        spring.L0 = 3;
        spring.N = 4;
        spring.L1 = 2.5L;
        spring.L2 = 1.5L;
    }
};

TEST(GeometryDialog, ShowsTheSpringWithLabelsUnitsAndButtons) {
    GeometryCase c;
    OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "ZEL13");
        const std::pair<const char*, const char*> fields[] = {
            {"Edit_de", "50"}, {"Edit_di", "40.5"}, {"Edit_t", "0.8"},  {"Edit_h0", "3"},
            {"Edit_N", "4"},   {"Edit_h1", "2.5"},  {"Edit_h2", "1.5"},
        };
        for (const auto& [name, text] : fields) EXPECT_EQ(Edit(dialog, name)->text(), text) << name;
        // Each label leads to its field; its mnemonic sits on the symbol.
        auto* de = dialog.findChild<QLabel*>("Label_de");
        ASSERT_NE(de, nullptr);
        // The '&' puts the mnemonic on the symbol that follows it, here the "e" of De.
        EXPECT_EQ(de->text(), QString::fromUtf8("Außendurchmesser D&e"));
        EXPECT_EQ(de->buddy(), Edit(dialog, "Edit_de"));
        EXPECT_EQ(LabelText(dialog, "Label_t"), QString::fromUtf8("Federstärke &t"));
        EXPECT_EQ(LabelText(dialog, "Label_h2"), QString::fromUtf8("Einbaulänge L&2"));
        for (const char* unit : {"Label_deu", "Label_diu", "Label_tu", "Label_h0u", "Label_h1u", "Label_h2u"})
            EXPECT_EQ(LabelText(dialog, unit), "mm") << unit;

        auto* ok = dialog.findChild<QPushButton*>("Button_ok");
        ASSERT_NE(ok, nullptr);
        // As the default button, OK is pressed by Enter.
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(dialog.findChild<QPushButton*>("Button_cancel")->text(), "Abbrechen");
        EXPECT_EQ(dialog.findChild<QPushButton*>("Button_helptext")->text(), "&Hilfetext");
        EXPECT_EQ(dialog.findChild<QPushButton*>("Button_helppicture")->text(), "Hilfe&bild");
        EXPECT_EQ(dialog.findChild<QPushButton*>("Button_metric")->text(), "&mm <--> inch");
        // The two small buttons are passed by the Tab key.
        for (const char* name : {"Button_l1l0", "Button_l2lc"})
            EXPECT_EQ(dialog.findChild<QPushButton*>(name)->focusPolicy(), Qt::NoFocus) << name;
        dialog.reject();
    });
    // A rejected dialog ends as FormEnd::Cancel.
    EXPECT_EQ(c.ui.EditGeometry(c.t.ctx), FormEnd::Cancel);
}

TEST(GeometryDialog, OkStoresWhatWasTyped) {
    GeometryCase c;
    OnNextDialog([](QDialog& dialog) {
        // The comma form is read as 62.5.
        Type(Edit(dialog, "Edit_de"), "62,5");
        Type(Edit(dialog, "Edit_h1"), "abc");
        Click(dialog, "Button_ok");
    });
    EXPECT_EQ(c.ui.EditGeometry(c.t.ctx), FormEnd::Ok);
    EXPECT_EQ(c.t.ctx.spring.De, 62.5L);
    // Text that is no number is stored as 0; OK is not refused.
    EXPECT_EQ(c.t.ctx.spring.L1, 0);  // not a number
    // Fields left untouched keep their values.
    EXPECT_EQ(c.t.ctx.spring.Di, 40.5L);
}

TEST(GeometryDialog, CopyButtonsFillTheInstalledLengths) {
    GeometryCase c;
    OnNextDialog([](QDialog& dialog) {
        Type(Edit(dialog, "Edit_t"), "0.9");
        // Button_l2lc copies the thickness just typed, 0.9, into L2. Button_l1l0 then copies L0,
        // which is 3, into L1.
        Click(dialog, "Button_l2lc");
        EXPECT_EQ(Edit(dialog, "Edit_h2")->text(), "0.9");
        Click(dialog, "Button_l1l0");
        EXPECT_EQ(Edit(dialog, "Edit_h1")->text(), "3");
        // accept ends the dialog like OK and stores the fields.
        dialog.accept();
    });
    EXPECT_EQ(c.ui.EditGeometry(c.t.ctx), FormEnd::Ok);
    EXPECT_EQ(c.t.ctx.spring.L2, c.t.ctx.spring.t);
    EXPECT_EQ(c.t.ctx.spring.L2, 0.9L);
    EXPECT_EQ(c.t.ctx.spring.L1, 3);
}

TEST(GeometryDialog, UnitSwitchShowsInchesAndReadsThemBack) {
    GeometryCase c;
    OnNextDialog([](QDialog& dialog) {
        Click(dialog, "Button_metric");
        EXPECT_EQ(LabelText(dialog, "Label_deu"), "in");
        EXPECT_EQ(LabelText(dialog, "Label_h2u"), "in");
        // 50 mm / 25.4 = 1.968503..., shown with four decimals as 1.9685.
        EXPECT_EQ(Edit(dialog, "Edit_de")->text(), "1.9685");
        // The count N has no unit and is not converted.
        EXPECT_EQ(Edit(dialog, "Edit_N")->text(), "4");
        Type(Edit(dialog, "Edit_h0"), "0.25");
        dialog.accept();
    });
    EXPECT_EQ(c.ui.EditGeometry(c.t.ctx), FormEnd::Ok);
    EXPECT_EQ(c.t.ctx.settings.Units, 1);
    // 0.25 in × 25.4 = 6.35 mm.
    EXPECT_NEAR(static_cast<double>(c.t.ctx.spring.L0), 6.35, 1e-12);
    // The switch read the four-decimal inch text back.
    EXPECT_NEAR(static_cast<double>(c.t.ctx.spring.De), 1.9685 * 25.4, 1e-9);

    // This opening starts in inches, since Units was stored as 1, and the click switches back to
    // millimetres.
    OnNextDialog([](QDialog& dialog) {
        Click(dialog, "Button_metric");
        EXPECT_EQ(LabelText(dialog, "Label_tu"), "mm");
        dialog.reject();
    });
    c.ui.EditGeometry(c.t.ctx);
    // The unit choice is kept even though this dialog was rejected.
    EXPECT_EQ(c.t.ctx.settings.Units, 0);
}

TEST(GeometryDialog, CloseBoxAndEscapeLeaveTheSpringAlone) {
    struct Case {
        const char* name;
        std::function<void(QDialog&)> close;
        FormEnd end;
    };
    const Case cases[] = {
        {"close box", [](QDialog& dialog) { dialog.close(); }, FormEnd::Closed},
        {"escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, FormEnd::Cancel},
        {"Abbrechen", [](QDialog& dialog) { Click(dialog, "Button_cancel"); }, FormEnd::Cancel},
    };
    for (const auto& kase : cases) {
        GeometryCase c;
        OnNextDialog([&kase](QDialog& dialog) {
            // 99 is typed, so the check below proves that none of the three ends stored it.
            Type(Edit(dialog, "Edit_de"), "99");
            kase.close(dialog);
        });
        EXPECT_EQ(c.ui.EditGeometry(c.t.ctx), kase.end) << kase.name;
        EXPECT_EQ(c.t.ctx.spring.De, 50) << kase.name;
    }
}

TEST(GeometryDialog, HelpButtonsAskForHelpAndKeepTheDialog) {
    GeometryCase c;
    std::vector<std::pair<int, bool>> asked;
    // Records each request as its number and whether a picture was asked for.
    c.ui.SetHelpHandler([&asked](int number, bool picture) { asked.emplace_back(number, picture); });
    OnNextDialog([](QDialog& dialog) {
        Click(dialog, "Button_helptext");
        Click(dialog, "Button_helppicture");
        // Neither help button closes the dialog.
        EXPECT_TRUE(dialog.isVisible());
        dialog.accept();
    });
    EXPECT_EQ(c.ui.EditGeometry(c.t.ctx), FormEnd::Ok);
    // Both buttons ask for 5700: text first, then the picture.
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{5700, false}, {5700, true}}));

    // Through the model the dialog clears AbortFlag after OK and sets it after Abbrechen.
    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    // RunGeometryDialog returns false for a rejected dialog and sets AbortFlag.
    EXPECT_FALSE(RunGeometryDialog(c.t.ctx));
    EXPECT_TRUE(c.t.ctx.AbortFlag);
}

}  // namespace
}  // namespace doza
