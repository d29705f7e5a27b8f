// The preferences dialog over the input window: what it shows of the store,
// what OK writes back (only what the user changed), that Cancel writes
// nothing, and that units and currency only relabel the input window.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

#include "input/InputWindowFixture.h"
#include "platform/FlexGrid.h"
#include "platform/PictureButton.h"
#include "platform/ScrollBar.h"
#include "shell/InstallShellDialogs.h"
#include "shell/frmPref.h"

namespace vemora::test {
namespace {

// Fixture built on the input-window fixture, whose `exec` runs a script inside the modal
// preferences dialog; the tests then read `ctx.store` and the input window `w` once the dialog has
// closed.
class PreferencesTest : public InputWindowTest
{
  protected:
    // The base SetUp builds `ctx` and the input window first; the shell dialogs are installed
    // afterwards into that same context, so that `ctx.windows.preferences` has a dialog to run.
    void SetUp() override
    {
        InputWindowTest::SetUp();
        InstallShellDialogs(ctx);
    }
    // Queues `work` as the next scripted dialog handler and then runs the dialog, so the handler
    // receives the dialog while it is open. Each script here ends by leaving the dialog, and the
    // value returned is Exec's QDialog result code.
    int exec(std::function<void(frmPref&)> work)
    {
        scripted.dialogHandlers.push_back([work](QDialog* d) { work(*static_cast<frmPref*>(d)); });
        return ctx.windows.preferences.Exec();
    }
    // A real mouse click, so OK is handled through Qt's event path, as a user's click would be.
    static void ok(frmPref& d) { QTest::mouseClick(d.sscOK, Qt::LeftButton); }
};

TEST_F(PreferencesTest, ShowsTheStoreAndOkStoresThePercentagesAsShown)
{
    // The bars count hundredths of a percent, so 12.346 opens as 1235 (12.346 × 100, rounded) and
    // "12.35%", and 10.5 opens as 1050.
    ctx.store.PrelimGeneralPercent = 12.346f;
    ctx.store.ContingencyPercent = 10.5f;
    ctx.store.UnitSystem = 1;
    ctx.store.CurrencyCode = 0;
    exec([](frmPref& d) {
        EXPECT_EQ(d.hsbPG->Value(), 1235);
        EXPECT_EQ(d.lblPG->text(), "12.35%");
        EXPECT_EQ(d.hsbContingencies->Value(), 1050);
        EXPECT_EQ(d.lblContingencies->text(), "10.50%");
        EXPECT_TRUE(d.optUS->isChecked());
        EXPECT_TRUE(d.optRand->isChecked());
        ok(d);
    });
    // OK stores the percentage as the label shows it, 1235 / 100 = 12.35, not the 12.346 the
    // dialog opened with.
    EXPECT_FLOAT_EQ(ctx.store.PrelimGeneralPercent, 12.35f);
    EXPECT_FLOAT_EQ(ctx.store.ContingencyPercent, 10.5f);
    EXPECT_EQ(ctx.store.UnitSystem, 1);
    EXPECT_EQ(ctx.store.CurrencyCode, 0);
}

TEST_F(PreferencesTest, MovingABarRelabelsItAndOkStoresTheNewValue)
{
    ctx.store.PrelimGeneralPercent = 10;
    ctx.store.ContingencyPercent = 0;
    exec([](frmPref& d) {
        // A click on the bar's right arrow.
        QTest::mouseClick(d.hsbPG, Qt::LeftButton, {},
                          QPoint(d.hsbPG->width() - 3, d.hsbPG->height() / 2));
        // One arrow step is one unit of the bar, so 1000 becomes 1001, which is shown and stored
        // as 10.01.
        EXPECT_EQ(d.lblPG->text(), "10.01%");
        d.hsbContingencies->setValue(5000);
        EXPECT_EQ(d.lblContingencies->text(), "50.00%");
        ok(d);
    });
    EXPECT_FLOAT_EQ(ctx.store.PrelimGeneralPercent, 10.01f);
    EXPECT_FLOAT_EQ(ctx.store.ContingencyPercent, 50.0f);
}

TEST_F(PreferencesTest, PercentagesTheBarsCannotShowAreKeptUntilTheirBarMoves)
{
    // The bars span 0 to 5000, that is 0% to 50%. The value 75 pins its bar at 5000 and -3 pins
    // its bar at 0, yet each label, and after OK the store, keep the true value.
    ctx.store.PrelimGeneralPercent = 75;
    ctx.store.ContingencyPercent = -3;
    exec([](frmPref& d) {
        EXPECT_EQ(d.hsbPG->Value(), 5000);
        EXPECT_EQ(d.lblPG->text(), "75.00%");
        EXPECT_EQ(d.hsbContingencies->Value(), 0);
        EXPECT_EQ(d.lblContingencies->text(), "-3.00%");
        ok(d);
    });
    EXPECT_EQ(ctx.store.PrelimGeneralPercent, 75);
    EXPECT_EQ(ctx.store.ContingencyPercent, -3);

    // Moving one bar writes only that bar's value; the untouched -3 survives a second OK.
    exec([](frmPref& d) {
        d.hsbPG->setValue(4000);
        EXPECT_EQ(d.lblPG->text(), "40.00%");
        ok(d);
    });
    EXPECT_FLOAT_EQ(ctx.store.PrelimGeneralPercent, 40);
    EXPECT_EQ(ctx.store.ContingencyPercent, -3);

    // A value that is not a number, or one too large for the bar's
    // arithmetic, opens without harm.
    ctx.store.PrelimGeneralPercent = std::numeric_limits<float>::quiet_NaN();
    // NaN opens as bar 0 and "0.00%", and OK writes 0. The value 3e38 pins its bar at 5000 and,
    // left alone, is kept exactly.
    ctx.store.ContingencyPercent = 3e38f;
    exec([](frmPref& d) {
        EXPECT_EQ(d.hsbPG->Value(), 0);
        EXPECT_EQ(d.lblPG->text(), "0.00%");
        EXPECT_EQ(d.hsbContingencies->Value(), 5000);
        ok(d);
    });
    EXPECT_EQ(ctx.store.PrelimGeneralPercent, 0);
    EXPECT_EQ(ctx.store.ContingencyPercent, 3e38f);
}

TEST_F(PreferencesTest, CancelEscAndTheCloseBoxStoreNothing)
{
    ctx.store.PrelimGeneralPercent = 12.346f;
    ctx.store.ContingencyPercent = 10;
    // Three ways out of the dialog; each one must give Rejected.
    const std::function<void(frmPref&)> leave[] = {
        [](frmPref& d) { QTest::mouseClick(d.sscCancel, Qt::LeftButton); },
        [](frmPref& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmPref& d) { d.close(); },
    };
    // The dialog hides the input window while it is open, so the window is shown before each round
    // and must be back after each way out.
    for (const auto& way : leave) {
        w->show();
        const int result = exec([&](frmPref& d) {
            d.hsbPG->setValue(3000);
            d.hsbContingencies->setValue(100);
            d.optDollars->setChecked(true);
            d.optUS->setChecked(true);
            way(d);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_FALSE(w->isHidden()) << "the input window comes back";
    }
    // Three rejected rounds each changed every control, yet the store still holds the exact 12.346
    // (not the 12.35 that OK would write), and the currency labels still read "R".
    EXPECT_EQ(ctx.store.PrelimGeneralPercent, 12.346f);
    EXPECT_EQ(ctx.store.ContingencyPercent, 10);
    EXPECT_EQ(ctx.store.UnitSystem, 0);
    EXPECT_EQ(ctx.store.CurrencyCode, 0);
    EXPECT_EQ(w->lblCurrency[0]->text(), "R");
}

TEST_F(PreferencesTest, UnitsAndCurrencyOnlyRelabelTheInputWindow)
{
    w->txtMechanical->setText("1250000");
    w->msgOperational->setTextMatrix(1, 1, "480000");
    const int flowUnit = w->comGFlowrateUnits->currentIndex();
    // The results are marked valid first, so the checks below can show that relabelling does not
    // invalidate them.
    PretendResults();
    bool hidden = false;
    // `hidden` is read inside the dialog: the input window is hidden while the preferences are
    // open and shown again once OK closes them.
    exec([&](frmPref& d) {
        hidden = w->isHidden();
        d.optDollars->setChecked(true);
        d.optUS->setChecked(true);
        ok(d);
    });
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(ctx.store.UnitSystem, 1);
    EXPECT_EQ(ctx.store.CurrencyCode, 1);
    for (QLabel* label : w->lblCurrency)
        EXPECT_EQ(label->text(), "$");
    for (QLabel* label : w->lblUnit)
        EXPECT_EQ(label->text(), "$");
    // The headings of the cost grids take the new currency and length units, while the cells below
    // them keep their text.
    EXPECT_EQ(w->msgOperational->TextMatrix(0, 1), "Annual package ($)");
    EXPECT_EQ(w->msgOtherOperational->TextMatrix(0, 1), "Annual amount ($)");
    EXPECT_EQ(w->msgLaying->TextMatrix(0, 1), "Cost ($/ft³)");
    EXPECT_EQ(w->msgLaying->TextMatrix(14, 0), "Required cover (ft)");
    EXPECT_EQ(w->msgLaying->TextMatrix(15, 0), "Excavation lower than pipe invert (ft)");
    // Nothing typed or chosen is converted or lost, and the results stand.
    EXPECT_EQ(w->txtMechanical->text(), "1250000");
    EXPECT_EQ(w->msgOperational->TextMatrix(1, 1), "480000");
    EXPECT_EQ(w->comGFlowrateUnits->currentIndex(), flowUnit);
    EXPECT_TRUE(ctx.store.ResultsValid);

    exec([](frmPref& d) {
        d.optRand->setChecked(true);
        d.optMetric->setChecked(true);
        ok(d);
    });
    // Switching back to Rand and metric relabels the same places with R, m and m³.
    EXPECT_EQ(w->lblCurrency[3]->text(), "R");
    EXPECT_EQ(w->msgLaying->TextMatrix(0, 1), "Cost (R/m³)");
    EXPECT_EQ(w->msgLaying->TextMatrix(14, 0), "Required cover (m)");
}

TEST_F(PreferencesTest, OddCodesFromAFileAreKeptUnlessTheOtherOptionIsChosen)
{
    // A unit code of 7 opens with US checked, as 1 does. A currency code of -2 opens with Dollars
    // checked, unlike 0. OK without a change writes neither code back.
    ctx.store.UnitSystem = 7;
    ctx.store.CurrencyCode = -2;
    exec([](frmPref& d) {
        EXPECT_TRUE(d.optUS->isChecked());
        EXPECT_TRUE(d.optDollars->isChecked());
        ok(d);
    });
    EXPECT_EQ(ctx.store.UnitSystem, 7);
    EXPECT_EQ(ctx.store.CurrencyCode, -2);
    // Choosing Rand writes its code 0, while the untouched unit code 7 stays.
    exec([](frmPref& d) {
        d.optRand->setChecked(true);
        ok(d);
    });
    EXPECT_EQ(ctx.store.UnitSystem, 7);
    EXPECT_EQ(ctx.store.CurrencyCode, 0);
}

TEST_F(PreferencesTest, HintsGoToTheStatusBarAndHelpOpensItsTopic)
{
    // Panel 3 of the main window's status bar follows the pointer and the focus: first the
    // dialog's own hint, then the focused option's, then the hovered button's.
    exec([&](frmPref& d) {
        QTest::mouseMove(&d, QPoint(3, 3));
        EXPECT_EQ(main->panelText(3), "Set the Preferences for the project");
        d.optUS->setFocus();
        EXPECT_EQ(main->panelText(3), "Click to select US units");
        QTest::mouseMove(d.sscOK);
        EXPECT_EQ(main->panelText(3), "Accept the settings and return to the program");
        EXPECT_EQ(d.lblPG->toolTip(), "Scroll to the percentage Prliminary && General");
        // Help clears the hint panel and leaves the dialog open; the topic number it asked for is
        // recorded in `scripted.helpTopics`.
        QTest::mouseClick(d.sscHelp, Qt::LeftButton);
        EXPECT_EQ(main->panelText(3), "");
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(scripted.helpTopics, std::vector<int>{4000});
}

} // namespace
} // namespace vemora::test
