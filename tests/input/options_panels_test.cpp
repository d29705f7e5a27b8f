// Option frames of gravity and pumping projects, the panels and help buttons.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "InputWindowFixture.h"
#include "platform/FlexGrid.h"
#include "platform/PictureButton.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "project/ProjectOptions.h"

namespace vemora::test {

namespace {

// Every control showing where the panel stands lies wholly under it: no strip
// of a frame beneath peeks out at its edges.
void ExpectCoversWhatItStandsOver(const QWidget* panel, const char* view)
{
    // The panel's rectangle is in its parent's coordinates, the same coordinates that geometry()
    // gives for each sibling compared below.
    const QRect over = panel->geometry();
    // Only direct children of the panel's parent are checked, so a control nested in a sibling
    // frame counts through its frame's rectangle.
    for (const QObject* child : panel->parentWidget()->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        // Hidden siblings cannot show at the edges, and the panel would trivially contain itself.
        if (!control || control == panel || control->isHidden()) continue;
        // Siblings wholly outside the panel are not under it; any sibling that overlaps it at all
        // must fit inside it completely.
        if (!control->geometry().intersects(over)) continue;
        EXPECT_TRUE(over.contains(control->geometry()))
            << view << ": " << control->objectName().toStdString();
    }
}

} // namespace

TEST_F(InputWindowTest, GravityProjectShowsItsFramesOnly)
{
    NewOfType(PipelineSystem::Gravity);
    EXPECT_FALSE(w->fraGravityOption->isHidden());
    EXPECT_FALSE(w->fraGravityFlowrate->isHidden());
    EXPECT_FALSE(w->fraVaryingDemand->isHidden());
    EXPECT_FALSE(w->fraGravityReservoirs->isHidden());
    // For a gravity project every pumping frame, the pump-curve panel included, stays hidden.
    for (QGroupBox* f :
         {w->fraPumpOption, w->FraPumpFixedDemand, w->fraPumpVaryingDemand, w->fraPumpReservoir,
          w->FraPumpingOption, w->fraPumpingFlowrate, w->fraPumpcurve, w->fraPumpDetails})
        EXPECT_TRUE(f->isHidden()) << f->objectName().toStdString();
    // The energy page is disabled for gravity and enabled for pumping, while page 3 stays enabled
    // for both.
    EXPECT_FALSE(w->sstInput->TabEnabled(2));
    EXPECT_TRUE(w->sstInput->TabEnabled(3));
    EXPECT_TRUE(w->txtEnergyEscalation->isHidden());
    EXPECT_TRUE(w->lblEnergyEscalation->isHidden());
    EXPECT_EQ(main->lblSystem->text(), QStringLiteral("Gravity system"));
    // Fixed demand chosen: the demand table and its units are greyed.
    EXPECT_TRUE(w->optGSpecifiedFlowrate->isChecked());
    EXPECT_TRUE(w->txtGFlowrate->isEnabled());
    EXPECT_FALSE(w->msgDemand->isEnabled());
    EXPECT_FALSE(w->comVaryingDemandUnits->isEnabled());
}

TEST_F(InputWindowTest, GravityDemandOptionSwitchesEnabledStatesAndDiscardsResults)
{
    NewOfType(PipelineSystem::Gravity);
    w->txtGFlowrate->setText(QStringLiteral("12"));
    // Results are marked valid after the typing, so only the option click can be what clears them.
    PretendResults();
    QTest::mouseClick(w->optGCalculatedFlowrate, Qt::LeftButton);
    EXPECT_TRUE(w->optGCalculatedFlowrate->isChecked());
    EXPECT_FALSE(w->txtGFlowrate->isEnabled());
    EXPECT_FALSE(w->comGFlowrateUnits->isEnabled());
    EXPECT_FALSE(w->Label52->isEnabled());
    EXPECT_TRUE(w->msgDemand->isEnabled());
    EXPECT_TRUE(w->Label53->isEnabled());
    EXPECT_FALSE(w->fraGravityFlowrate->isHidden());
    // Calculated demand greys the flow-rate box but keeps its typed 12.
    EXPECT_EQ(w->txtGFlowrate->text(), QStringLiteral("12"));
    EXPECT_FALSE(ctx.store.ResultsValid);
    // The click changes the window and the results flag but does not write the demand option to
    // the store.
    EXPECT_EQ(ctx.store.DemandMode, DemandOption::Fixed);
}

TEST_F(InputWindowTest, PumpingProjectShowsItsFramesAndOptions)
{
    NewOfType(PipelineSystem::Pumping);
    for (QGroupBox* f : {w->fraPumpOption, w->FraPumpFixedDemand, w->fraPumpReservoir,
                         w->FraPumpingOption, w->fraPumpingFlowrate})
        EXPECT_FALSE(f->isHidden()) << f->objectName().toStdString();
    for (QGroupBox* f : {w->fraGravityOption, w->fraGravityFlowrate, w->fraVaryingDemand,
                         w->fraGravityReservoirs, w->fraPumpVaryingDemand, w->fraPumpcurve})
        EXPECT_TRUE(f->isHidden()) << f->objectName().toStdString();
    EXPECT_TRUE(w->sstInput->TabEnabled(2));
    EXPECT_FALSE(w->txtEnergyEscalation->isHidden());
    EXPECT_EQ(main->lblSystem->text(), QStringLiteral("Pumping system"));
    // Positions are compared in twips. The flow-rate frame and the pump-curve frame share one
    // rectangle, and the clicks below show only one of them at a time.
    EXPECT_EQ(twipsGeometry(w->FraPumpFixedDemand).topLeft(), QPoint(6840, 2520));
    EXPECT_EQ(twipsGeometry(w->fraPumpingFlowrate), QRect(120, 5040, 6615, 930));
    EXPECT_EQ(twipsGeometry(w->fraPumpcurve), QRect(120, 5040, 6615, 930));

    w->txtPumpOperatingFlowrate->setText(QStringLiteral("55"));
    PretendResults();
    // Pump details swap the flow-rate frame for the curve frame; then varying demand swaps the
    // fixed-demand frame for the varying one.
    QTest::mouseClick(w->optPumpDetails, Qt::LeftButton);
    EXPECT_TRUE(w->fraPumpingFlowrate->isHidden());
    EXPECT_FALSE(w->fraPumpcurve->isHidden());
    QTest::mouseClick(w->optPumpVarying, Qt::LeftButton);
    EXPECT_TRUE(w->FraPumpFixedDemand->isHidden());
    EXPECT_FALSE(w->fraPumpVaryingDemand->isHidden());
    EXPECT_EQ(w->txtPumpOperatingFlowrate->text(), QStringLiteral("55"));
    EXPECT_FALSE(ctx.store.ResultsValid);
    // As with the demand option, the pumping option click is not written to the store.
    EXPECT_EQ(ctx.store.PumpCurveGiven, PumpingOption::OperatingFlowRate);
}

TEST_F(InputWindowTest, GravityProjectLoadedOverTheEnergyPageShowsTheFirstPage)
{
    NewOfType(PipelineSystem::Pumping);
    // The energy page exists only for pumping, so a later gravity New must leave it rather than
    // stay on a disabled tab.
    w->sstInput->setTab(2);
    ASSERT_EQ(w->sstInput->Tab(), 2);
    NewOfType(PipelineSystem::Gravity);
    EXPECT_FALSE(w->sstInput->TabEnabled(2));
    EXPECT_EQ(w->sstInput->Tab(), 0);

    // A new project opens on the first page from any other page too.
    NewOfType(PipelineSystem::Pumping);
    w->sstInput->setTab(3);
    NewOfType(PipelineSystem::Gravity);
    EXPECT_EQ(w->sstInput->Tab(), 0);
}

TEST_F(InputWindowTest, GravityAfterPumpCurveProjectHidesThePumpCurveFrame)
{
    ctx.store.SystemType = PipelineSystem::Pumping;
    WriteNewProjectDefaults(ctx.store, "01/02/2020");
    ctx.store.ProjectRec.PumpCurveGiven = PumpingOption::PumpCurve;
    // The project is loaded straight from a record with a pump curve, so the curve frame is up
    // before the gravity New.
    LoadProject(ctx, LoadSource::NewProject);
    EXPECT_FALSE(w->fraPumpcurve->isHidden());
    NewOfType(PipelineSystem::Gravity);
    EXPECT_TRUE(w->fraPumpcurve->isHidden());
    EXPECT_FALSE(w->fraGravityFlowrate->isHidden());
}

TEST_F(InputWindowTest, LiningOptionGreysTheThicknessWithoutClearingIt)
{
    NewOfType(PipelineSystem::Gravity);
    // Epoxy is the new-project default and greys the thickness box.
    EXPECT_TRUE(w->optEpoxy->isChecked());
    EXPECT_FALSE(w->txtLiningThickness->isEnabled());
    QTest::mouseClick(w->optMortar, Qt::LeftButton);
    EXPECT_TRUE(w->txtLiningThickness->isEnabled());
    EXPECT_TRUE(w->comLiningThicknessUnits->isEnabled());
    EXPECT_TRUE(w->Label51->isEnabled());
    w->txtLiningThickness->setText(QStringLiteral("12"));
    // Going back to epoxy greys the box again but keeps the typed 12; the thickness is cleared
    // only on load, as the loading tests show.
    QTest::mouseClick(w->optEpoxy, Qt::LeftButton);
    EXPECT_FALSE(w->txtLiningThickness->isEnabled());
    EXPECT_EQ(w->txtLiningThickness->text(), QStringLiteral("12"));
}

TEST_F(InputWindowTest, PumpCurvePanelOpensAndCloses)
{
    NewOfType(PipelineSystem::Pumping);
    EXPECT_TRUE(w->fraPumpDetails->isHidden());
    QTest::mouseClick(w->optPumpDetails, Qt::LeftButton);
    // The curve panel opens from sscPumpcurve once pump details are chosen.
    QTest::mouseClick(w->sscPumpcurve, Qt::LeftButton);
    EXPECT_FALSE(w->fraPumpDetails->isHidden());
    EXPECT_EQ(twipsGeometry(w->fraPumpDetails).topLeft(), QPoint(120, 2400));
    ExpectCoversWhatItStandsOver(w->fraPumpDetails, "pump curve, fixed demand");
    // Changing both options while the panel is open swaps the frames beneath it, and the panel
    // must still cover them.
    QTest::mouseClick(w->optPumpVarying, Qt::LeftButton);
    QTest::mouseClick(w->optFlowrate, Qt::LeftButton);
    ExpectCoversWhatItStandsOver(w->fraPumpDetails, "operating flow rate, varying demand");
    NewOfType(PipelineSystem::Gravity); // a panel left open goes with its project
    EXPECT_TRUE(w->fraPumpDetails->isHidden());
    NewOfType(PipelineSystem::Pumping);
    // A fresh pumping project also starts with the panel closed.
    EXPECT_TRUE(w->fraPumpDetails->isHidden());
    QTest::mouseClick(w->optPumpDetails, Qt::LeftButton);
    QTest::mouseClick(w->sscPumpcurve, Qt::LeftButton);
    ASSERT_FALSE(w->fraPumpDetails->isHidden());
    w->txtH[0]->setText(QStringLiteral("30"));
    // OK closes the panel and keeps the typed head in txtH[0].
    QTest::mouseClick(w->sscOK, Qt::LeftButton);
    EXPECT_TRUE(w->fraPumpDetails->isHidden());
    EXPECT_EQ(w->txtH[0]->text(), QStringLiteral("30"));
}

TEST_F(InputWindowTest, LayingCancelDropsTypingAndSaveStoresAtOnce)
{
    NewOfType(PipelineSystem::Gravity);
    // The store is set directly; the panel reads it when it opens. Row 14 showing LayingCost[12]
    // shows that grid rows and store indices do not match one for one.
    ctx.store.LayingCost[1] = 40.0f;
    ctx.store.LayingCost[12] = 1.2f;
    ctx.store.LayingCost[14] = 9.0f;
    QTest::mouseClick(w->sscLaying, Qt::LeftButton);
    EXPECT_FALSE(w->fraLaying->isHidden());
    EXPECT_EQ(twipsGeometry(w->fraLaying).topLeft(), QPoint(120, 60));
    ExpectCoversWhatItStandsOver(w->fraLaying, "laying");
    EXPECT_EQ(w->msgLaying->Rows(), 16);
    EXPECT_EQ(w->msgLaying->TextMatrix(0, 1), QStringLiteral("Cost (R/m³)"));
    EXPECT_EQ(w->msgLaying->TextMatrix(1, 1), QStringLiteral("40"));
    EXPECT_EQ(w->msgLaying->TextMatrix(14, 0), QStringLiteral("Required cover (m)"));
    EXPECT_EQ(w->msgLaying->TextMatrix(14, 1), QStringLiteral("1.2"));

    // Typing in the grid is dropped by Cancel: the store stays at 40, and reopening shows 40
    // again.
    w->msgLaying->setTextMatrix(1, 1, QStringLiteral("55.5"));
    QTest::mouseClick(w->sscCancelLaying, Qt::LeftButton);
    EXPECT_TRUE(w->fraLaying->isHidden());
    EXPECT_FLOAT_EQ(ctx.store.LayingCost[1], 40.0f);
    QTest::mouseClick(w->sscLaying, Qt::LeftButton);
    EXPECT_EQ(w->msgLaying->TextMatrix(1, 1), QStringLiteral("40"));

    w->msgLaying->setTextMatrix(1, 1, QStringLiteral("55.5"));
    // A lone "." in row 15 is read as 0 into LayingCost[13].
    w->msgLaying->setTextMatrix(15, 1, QStringLiteral("."));
    // Hide saves at once: the store takes 55.5, keeps 1.2, and LayingCost[14], set to 9 above,
    // comes back as 0.
    QTest::mouseClick(w->sscHideLaying, Qt::LeftButton);
    EXPECT_TRUE(w->fraLaying->isHidden());
    EXPECT_FLOAT_EQ(ctx.store.LayingCost[1], 55.5f);
    EXPECT_FLOAT_EQ(ctx.store.LayingCost[12], 1.2f);
    EXPECT_FLOAT_EQ(ctx.store.LayingCost[13], 0.0f);
    EXPECT_FLOAT_EQ(ctx.store.LayingCost[14], 0.0f);
}

// Cancel gives back what the panel showed when it opened, in the grid and in
// the store: typed rates and rates a save has read meanwhile alike.
TEST_F(InputWindowTest, LayingCancelRestoresGridAndStore)
{
    NewOfType(PipelineSystem::Gravity);
    ctx.store.LayingCost[2] = 12.0f;
    QTest::mouseClick(w->sscLaying, Qt::LeftButton);
    w->msgLaying->setFocus();
    w->msgLaying->setRow(2);
    w->msgLaying->setCol(1);
    // A 9 typed on the grid opens the txtLaying editor with it; a second 9 and Return write 99 to
    // the cell.
    QTest::keyClick(w->msgLaying, Qt::Key_9);
    QTest::keyClick(w->txtLaying, Qt::Key_9);
    QTest::keyClick(w->txtLaying, Qt::Key_Return);
    ASSERT_EQ(w->msgLaying->TextMatrix(2, 1), QStringLiteral("99"));
    ASSERT_TRUE(w->ReadGrid(InputGrid::Laying)); // as a save does before a later check stops it
    ASSERT_FLOAT_EQ(ctx.store.LayingCost[2], 99.0f);

    // Cancel brings back the 12 the panel showed on opening, in the grid and in the store alike,
    // which undoes the ReadGrid above.
    QTest::mouseClick(w->sscCancelLaying, Qt::LeftButton);
    EXPECT_TRUE(w->fraLaying->isHidden());
    EXPECT_FLOAT_EQ(ctx.store.LayingCost[2], 12.0f);
    EXPECT_EQ(w->msgLaying->TextMatrix(2, 1), QStringLiteral("12"));
    ASSERT_TRUE(w->ReadGrid(InputGrid::Laying)); // the next save reads the rate back
    EXPECT_FLOAT_EQ(ctx.store.LayingCost[2], 12.0f);
}

TEST_F(InputWindowTest, HelpButtonsOpenTheirTopics)
{
    NewOfType(PipelineSystem::Pumping);
    for (PictureButton* b :
         {w->sscHelp, w->sscHelp1, w->sscHelp3, w->sscHelp2, w->sscMechanical, w->sscElectrical}) {
        b->click();
    }
    // Topics are recorded in click order, so the expected list follows the order of the buttons
    // above.
    EXPECT_EQ(scripted.helpTopics, std::vector<int>({3050, 3060, 3065, 3070, 3090, 3100}));
}

TEST_F(InputWindowTest, BareWindowGivesTheGeneralHintAndTheFileMenu)
{
    NewOfType(PipelineSystem::Gravity);
    QTest::mouseMove(w, QPoint(1, 1));
    // An explicit MouseMove is sent at the same bare point so that the window's own move handler
    // runs and writes its hint.
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    EXPECT_EQ(main->panelText(3), QStringLiteral("Enter the project General Data"));

    // A left click opens no menu; only the right click that follows shows one, and it holds the
    // File menu's New item.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(scripted.menusShown.empty());
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(1, 1));
    ASSERT_EQ(scripted.menusShown.size(), 1u);
    EXPECT_TRUE(scripted.menusShown[0].contains(main->mnuNew->text()));
}

TEST_F(InputWindowTest, MouseOverControlsIsNotTheBareWindow)
{
    NewOfType(PipelineSystem::Gravity);
    QLabel* caption = nullptr;
    // The caption is found by its text among the window's labels; if several matched, the last one
    // would win.
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Project name")) caption = label;
    ASSERT_NE(caption, nullptr);

    // Labels and frames leave right clicks and moves unhandled; they must not
    // open the File menu or write the window's own hint.
    QTest::mouseClick(caption, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mouseClick(w->fraGravityOption, Qt::RightButton, {}, QPoint(200, 30));
    QTest::mouseClick(w->sstInput->widget(0), Qt::RightButton, {}, QPoint(5, 300));
    EXPECT_TRUE(scripted.menusShown.empty());

    // Panel 3 is primed, then a move with the left button held is sent to the label, and the
    // panel's text must stay unchanged.
    main->setPanelText(3, QStringLiteral("before"));
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), caption->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &move);
    EXPECT_EQ(main->panelText(3), QStringLiteral("before"));
}

TEST_F(InputWindowTest, GridHeadingsAreBold)
{
    NewOfType(PipelineSystem::Gravity);
    EXPECT_TRUE(w->msgDemand->cellFontBoldAt(0, 1));
    EXPECT_FALSE(w->msgDemand->cellFontBoldAt(1, 1));
    EXPECT_EQ(w->msgDemand->ColWidth(0), 1000);
    // After New the current cell is row 1, column 1, the first cell below the bold heading row.
    EXPECT_EQ(w->msgDemand->Row(), 1);
    EXPECT_EQ(w->msgDemand->Col(), 1);
    EXPECT_TRUE(w->msgLaying->MergeRow(9));
    EXPECT_EQ(w->msgLaying->FixedRows(), 0);
}

} // namespace vemora::test
