// The page "General Data": the project header, the years, and the frames of a
// gravity and of a pumping project, with the pump-curve panel over them.
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "input/frmLCC.h"
#include "platform/ControlBuilders.h"
#include "platform/DatePicker.h"
#include "platform/FieldBehaviours.h"
#include "platform/FlexGrid.h"
#include "platform/PictureButton.h"
#include "platform/ScrollBar.h"
#include "platform/TextArea.h"
#include "platform/Twips.h"
#include "project/RecordCheck.h"
#include "project/TextCodec.h"

namespace vemora {

QWidget* frmLCC::BuildGeneralPage()
{
    auto* page = new QWidget;
    // Only the order of the four builders below matters on this page. Qt stacks a later-created
    // sibling above an earlier one, so building the pump-details panel last puts it over the
    // frames it covers.
    page->setObjectName(QStringLiteral("pageGeneral"));
    BuildHeaderFields(page);
    BuildGravityFrames(page);
    BuildPumpingFrames(page);
    BuildPumpDetailsPanel(page);
    return page;
}

void frmLCC::BuildHeaderFields(QWidget* page)
{
    MakeLabel(page, QStringLiteral("File name :"), 120, 120, 1000);
    // Created with no text; no other line in this file fills it.
    lblFileName = MakeLabel(page, QString(), 1140, 120, 7700);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));

    // A text box's label names it when typing stops at its limit.
    QLabel* caption = MakeLabel(page, QStringLiteral("Project name"), 120, 540, 1560);
    // The maximum length comes from the project record's field width, so typed text can never be
    // longer than that field. The character filter keeps only what Windows1252Holds accepts.
    txtProject = MakeText(page, "txtProject", 1740, 500, 4140);
    // A buddy label passes focus to its box when its mnemonic is used.
    caption->setBuddy(txtProject);
    txtProject->setMaxLength(ProjectRecord::ProjectNameWidth);
    fields_->KeepCharacters(txtProject, Windows1252Holds);
    fields_->AddFocusHint(txtProject, QStringLiteral("Enter the project name"));

    caption = MakeLabel(page, QStringLiteral("Designer"), 120, 960, 1560);
    txtDesigner = MakeText(page, "txtDesigner", 1740, 920, 4140);
    caption->setBuddy(txtDesigner);
    txtDesigner->setMaxLength(ProjectRecord::DesignerWidth);
    fields_->KeepCharacters(txtDesigner, Windows1252Holds);
    fields_->AddFocusHint(txtDesigner, QStringLiteral("Enter the designer's name"));

    caption = MakeLabel(page, QStringLiteral("Description"), 120, 1380, 1560);
    // The text area takes its width limit as an argument, while the single-line boxes above get it
    // through setMaxLength.
    TextArea* description = MakeTextArea(page, "txtDescription", 1740, 1340, 4140, 960,
                                         ProjectRecord::ProjectDescriptionWidth);
    caption->setBuddy(description);
    fields_->KeepCharacters(description, Windows1252Holds);
    // The member is set only after the buddy and the character filter are attached through the
    // local pointer, so the hint below is the only setup done through the member.
    txtDescription = description;
    fields_->AddFocusHint(txtDescription, QStringLiteral("Enter a description of the project"));

    MakeLabel(page, QStringLiteral("Date"), 6120, 540, 1380);
    dtpDate = new DatePicker(page);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    // The picker cannot go earlier than 1 January 2000; the upper bound is the largest date the
    // format can show.
    dtpDate->setDateRange(QDate(2000, 1, 1), QDate(9999, 12, 31));
    setTwipsGeometry(dtpDate, 7560, 500, 2400, 300);
    fields_->AddFocusHint(dtpDate, QStringLiteral("Enter/select the date"));

    // The bar and label members are references bound to the form's own pointer fields. The loop
    // below therefore creates the widgets straight into hscLife, hscBaseYear, hscSupplyStart and
    // their value labels.
    struct YearBar
    {
        const char* caption;
        const char* name;
        int min, max, large, top;
        ScrollBar*& bar;
        QLabel*& label;
        const char* labelName;
        const char* hint;
    };
    // The array is const, but its reference members still write through to the fields, because a
    // const object does not make what its references point at const. The tops 960, 1380 and 1800
    // carry on the 420-twip step from the Date row at 540.
    const YearBar bars[] = {
        {"Design life", "hscLife", DesignLifeMin, DesignLifeMax, 5, 960, hscLife, lblLife,
         "lblLife", "Scroll to the design life of the system"},
        {"Starting year", "hscBaseYear", YearMin, YearMax, 5, 1380, hscBaseYear, lblBaseYear,
         "lblBaseYear", "Scroll to the start year of the project"},
        {"Supply start year", "hscSupplyStart", YearMin, YearMax, 10, 1800, hscSupplyStart,
         lblSupplyStart, "lblSupplyStart", "Scroll to the supply start year of the project"},
    };
    // The bars are wide enough for their thumb to be dragged through a
    // range of a hundred years or more.
    for (const YearBar& b : bars) {
        // Captions share the 6120 column with Date. Each bar runs from 7560 to 9180 (7560 + 1620),
        // and its value label starts 60 twips later at 9240.
        MakeLabel(page, QString::fromLatin1(b.caption), 6120, b.top, 1380);
        b.bar = MakeScrollBar(page, b.name, b.min, b.max, b.large, 7560, b.top, 1620);
        // The value label starts empty. The hint goes on this label rather than on the bar.
        b.label = MakeLabel(page, QString(), 9240, b.top, 780);
        b.label->setObjectName(QString::fromLatin1(b.labelName));
        fields_->AddHint(b.label, QString::fromLatin1(b.hint));
    }

    // The button sits in the top-right corner, above the date row. Its focus hint is given an
    // empty text.
    sscHelp = MakeButton(page, "sscHelp", QStringLiteral("Help"), 9000, 60, 960, 345);
    fields_->AddFocusHint(sscHelp, QString());
}

void frmLCC::BuildGravityFrames(QWidget* page)
{
    // On the left, three gravity frames stack with 120-twip gaps. The option frame runs from 2520
    // to 3540 and the reservoirs from 3660 to 4920. The fixed demand runs from 5040 to 5970, all
    // from x 120 to 6735.
    fraGravityOption =
        MakeFrame(page, "fraGravityOption", QStringLiteral("Select the preferred option "), 120,
                  2520, 6615, 1020);
    optGSpecifiedFlowrate = MakeOption(fraGravityOption, "optGSpecifiedFlowrate",
                                       QStringLiteral("Fixed demand"), 240, 330, 2400);
    optGCalculatedFlowrate = MakeOption(fraGravityOption, "optGCalculatedFlowrate",
                                        QStringLiteral("Varying demand"), 240, 650, 2400);
    fields_->AddHint(optGSpecifiedFlowrate, QStringLiteral("Select to enter thea fixed demand"));
    fields_->AddHint(optGCalculatedFlowrate, QStringLiteral("Select to enter the varying demand"));

    fraGravityReservoirs =
        MakeFrame(page, "fraGravityReservoirs",
                  QStringLiteral("Enter the reservoir top water levels"), 120, 3660, 6615, 1260);
    MakeLabel(fraGravityReservoirs, QStringLiteral("Top reservoir water level"), 240, 390, 2760);
    txtTRWL = MakeText(fraGravityReservoirs, "txtTRWL", 3120, 360, 1200);
    // Unit lists sit 8 twips above their text boxes (352 against 360), and the same offset is used
    // on the second row.
    comTRWLUnits = MakeUnitList(fraGravityReservoirs, "comTRWLUnits", 4440, 352, 2100);
    MakeLabel(fraGravityReservoirs, QStringLiteral("Bottom reservoir water level"), 240, 810, 2760);
    txtBRWL = MakeText(fraGravityReservoirs, "txtBRWL", 3120, 780, 1200);
    comBRWLUnits = MakeUnitList(fraGravityReservoirs, "comBRWLUnits", 4440, 772, 2100);
    fields_->AddHint(txtTRWL, QStringLiteral("Enter the top reservoir water level"));
    fields_->AddFocusHint(comTRWLUnits,
                          QStringLiteral("Select the top reservoir water level units"));
    fields_->AddHint(txtBRWL, QStringLiteral("Enter the end reservoir water level"));
    fields_->AddFocusHint(comBRWLUnits,
                          QStringLiteral("Select the end reservoir water level units"));
    // Only the two level boxes get the key filter in this frame. The fixed-demand box below is
    // registered with AddUnfilteredNumberBox instead.
    fields_->AddKeyFilter(txtTRWL);
    fields_->AddKeyFilter(txtBRWL);

    fraGravityFlowrate = MakeFrame(page, "fraGravityFlowrate",
                                   QStringLiteral("Enter the fixed demand"), 120, 5040, 6615, 930);
    // Unlike most captions on this page, this label is kept in a member field, as is Label53
    // below.
    Label52 = MakeLabel(fraGravityFlowrate, QStringLiteral("Fixed demand"), 240, 420, 2760);
    txtGFlowrate = MakeText(fraGravityFlowrate, "txtGFlowrate", 3120, 390, 1200);
    comGFlowrateUnits = MakeUnitList(fraGravityFlowrate, "comGFlowrateUnits", 4440, 382, 2100);
    fields_->AddHint(txtGFlowrate, QStringLiteral("Enter the fixed demand"));
    fields_->AddUnfilteredNumberBox(txtGFlowrate);
    fields_->AddHint(comGFlowrateUnits, QStringLiteral("Select the demand units"));

    // The right-hand frame starts at 6840, 105 twips past the left frames' edge. Its height of
    // 3450 ends it at 5970, level with the bottom of the fixed-demand frame.
    fraVaryingDemand = MakeFrame(page, "fraVaryingDemand", QStringLiteral("Varying demand"), 6840,
                                 2520, 3120, 3450);
    // The list stands under its label, as wide as the grid, so that its
    // longest unit shows whole.
    Label53 = MakeLabel(fraVaryingDemand, QStringLiteral("Demand units"), 120, 270, 2580);
    comVaryingDemandUnits = MakeUnitList(fraVaryingDemand, "comVaryingDemandUnits", 120, 540, 2580);
    fields_->AddHint(comVaryingDemandUnits, QStringLiteral("Select the varying demand units"));
    // The grid starts at the list's x of 120 and has the same width of 2580. BuildCellEditing
    // wraps this grid and txtDemand in a GridCellEditor, so this page must be built before that
    // runs.
    msgDemand = MakeGrid(fraVaryingDemand, "msgDemand", 120, 900, 2580, 2430);
    // The cell editor is created in the same frame as its grid. BuildCellEditing hands both to the
    // same editor.
    txtDemand = MakeCellEditor(fraVaryingDemand, "txtDemand");
}

// Several pump frames reuse the gravity frames' rectangles. The reservoir frame matches
// fraGravityReservoirs exactly, and both flow frames match fraGravityFlowrate, so the two sets
// overlap on the page.
void frmLCC::BuildPumpingFrames(QWidget* page)
{
    BuildPumpOptionFrames(page);
    BuildPumpDemandFrames(page);
    BuildPumpReservoirFrame(page);
    BuildPumpFlowFrames(page);
}

// Side by side, the two frames span 120 to 3360 and 3480 to 6735. Together they cover the width of
// the single gravity option frame, but they are 60 twips taller.
void frmLCC::BuildPumpOptionFrames(QWidget* page)
{
    // The two option frames share a row; the flow method's takes a caption
    // of two lines and two options below it.
    fraPumpOption = MakeFrame(page, "fraPumpOption", QStringLiteral("Select the preferred option "),
                              120, 2520, 3240, 1080);
    optPumpFixed =
        MakeOption(fraPumpOption, "optPumpFixed", QStringLiteral("Fixed demand"), 240, 330, 2760);
    optPumpVarying = MakeOption(fraPumpOption, "optPumpVarying", QStringLiteral("Varying demand"),
                                240, 650, 2760);
    fields_->AddHint(optPumpFixed, QStringLiteral("Select to enter a fixed demand"));
    fields_->AddHint(optPumpVarying, QStringLiteral("Select to enter a varying demand"));

    FraPumpingOption =
        MakeFrame(page, "FraPumpingOption", QStringLiteral("Select the preferred method of"), 3480,
                  2520, 3255, 1080);
    // The caption's second line, just below the first on the border.
    MakeLabel(FraPumpingOption, QStringLiteral("calculating the flow rate"), 150, 240, 3000, 240);
    // These options are given an explicit height of 255 and sit 285 apart. That fits both of them
    // under the two-line caption within the frame's 1080 height.
    optFlowrate = MakeOption(FraPumpingOption, "optFlowrate",
                             QStringLiteral("Specified operating flow rate"), 240, 510, 2940, 255);
    optPumpDetails = MakeOption(FraPumpingOption, "optPumpDetails",
                                QStringLiteral("Specified pump curve"), 240, 795, 2940, 255);
    fields_->AddHint(
        optFlowrate,
        QStringLiteral("Select to enter the specified operating flowrate of the pump"));
    fields_->AddHint(optPumpDetails, QStringLiteral("Select to enter the pump characteristics"));
}

void frmLCC::BuildPumpDemandFrames(QWidget* page)
{
    // This frame and fraPumpVaryingDemand share the top-left corner 6840, 2520. The fixed one is
    // 1440 high against 3450 for the varying one.
    FraPumpFixedDemand =
        MakeFrame(page, "FraPumpFixedDemand", QStringLiteral("Enter the fixed demand"), 6840, 2520,
                  3120, 1440);
    // The box and, under it, its list take the frame's width, so that the
    // longest unit shows whole.
    MakeLabel(FraPumpFixedDemand, QStringLiteral("Fixed demand"), 120, 300, 2760);
    // At x 120 with width 2880, the box ends at 3000, leaving 120 twips on each side of the
    // 3120-wide frame.
    txtPFlowrate = MakeText(FraPumpFixedDemand, "txtPFlowrate", 120, 600, 2880);
    comPFlowrateUnits = MakeUnitList(FraPumpFixedDemand, "comPFlowrateUnits", 120, 990, 2880);
    fields_->AddFocusHint(txtPFlowrate, QStringLiteral("Enter the fixed demand"));
    fields_->AddFocusHint(comPFlowrateUnits, QStringLiteral("Select the fixed demand units"));
    fields_->AddKeyFilter(txtPFlowrate);

    fraPumpVaryingDemand = MakeFrame(page, "fraPumpVaryingDemand", QStringLiteral("Varying demand"),
                                     6840, 2520, 3120, 3450);
    MakeLabel(fraPumpVaryingDemand, QStringLiteral("Demand units"), 120, 270, 2580);
    comPumpVaryingDemandUnits =
        MakeUnitList(fraPumpVaryingDemand, "comPumpVaryingDemandUnits", 120, 540, 2580);
    fields_->AddFocusHint(comPumpVaryingDemandUnits,
                          QStringLiteral("Select the varying demand units"));
    // Of the two demand grids, only this one gets a hover hint; msgDemand has none. Like
    // msgDemand, it is handed to a GridCellEditor in BuildCellEditing together with txtPumpDemand.
    msgPumpDemand = MakeGrid(fraPumpVaryingDemand, "msgPumpDemand", 120, 900, 2580, 2430);
    fields_->AddHint(msgPumpDemand, QStringLiteral("Enter the varying demand"));
    txtPumpDemand = MakeCellEditor(fraPumpVaryingDemand, "txtPumpDemand");
}

void frmLCC::BuildPumpReservoirFrame(QWidget* page)
{
    fraPumpReservoir =
        MakeFrame(page, "fraPumpReservoir", QStringLiteral("Enter the reservoir top water levels"),
                  120, 3660, 6615, 1260);
    MakeLabel(fraPumpReservoir, QStringLiteral("Pumpstation reservoir water level"), 240, 390,
              2760);
    txtPPRWL = MakeText(fraPumpReservoir, "txtPPRWL", 3120, 360, 1200);
    comPPRWLUnits = MakeUnitList(fraPumpReservoir, "comPPRWLUnits", 4440, 352, 2100);
    MakeLabel(fraPumpReservoir, QStringLiteral("End reservoir water level"), 240, 810, 2760);
    txtPERWL = MakeText(fraPumpReservoir, "txtPERWL", 3120, 780, 1200);
    comPERWLUnits = MakeUnitList(fraPumpReservoir, "comPERWLUnits", 4440, 772, 2100);
    fields_->AddFocusHint(txtPPRWL, QStringLiteral("Enter the pumpstation reservoir water level"));
    fields_->AddFocusHint(comPPRWLUnits,
                          QStringLiteral("Select the pumpstation reservoir water level units"));
    fields_->AddFocusHint(txtPERWL, QStringLiteral("Enter the end reservoir water level"));
    fields_->AddFocusHint(comPERWLUnits,
                          QStringLiteral("Select the end reservoir water level units"));
    fields_->AddKeyFilter(txtPPRWL);
    fields_->AddKeyFilter(txtPERWL);
}

void frmLCC::BuildPumpFlowFrames(QWidget* page)
{
    // This frame and fraPumpcurve below both take the rectangle at 120, 5040, 6615 by 930.
    fraPumpingFlowrate = MakeFrame(
        page, "fraPumpingFlowrate",
        QStringLiteral("Enter the operating flow rate and pump efficiency"), 120, 5040, 6615, 930);
    MakeLabel(fraPumpingFlowrate, QStringLiteral("Operating flow rate"), 240, 270, 2760);
    // The boxes in this frame are given a height of 285, so that two rows fit at 255 and 585
    // inside the 930-high frame.
    txtPumpOperatingFlowrate =
        MakeText(fraPumpingFlowrate, "txtPumpOperatingFlowrate", 3120, 255, 1200, 285);
    comPumpOperatingFlowrateUnits =
        MakeUnitList(fraPumpingFlowrate, "comPumpOperatingFlowrateUnits", 4440, 240, 2100);
    MakeLabel(fraPumpingFlowrate, QStringLiteral("Pump efficiency"), 240, 600, 2760);
    txtPumpEfficiency = MakeText(fraPumpingFlowrate, "txtPumpEfficiency", 3120, 585, 1200, 285);
    // The percent sign stands where the other rows put a unit list, because efficiency has no unit
    // choice.
    MakeLabel(fraPumpingFlowrate, QStringLiteral("%"), 4440, 600, 300);
    fields_->AddFocusHint(txtPumpOperatingFlowrate,
                          QStringLiteral("Enter the operating flowrate of the pump"));
    fields_->AddFocusHint(comPumpOperatingFlowrateUnits,
                          QStringLiteral("Select the operating flowrate units"));
    fields_->AddFocusHint(txtPumpEfficiency, QStringLiteral("Enter the pump efficiency"));
    fields_->AddKeyFilter(txtPumpOperatingFlowrate);
    fields_->AddKeyFilter(txtPumpEfficiency);

    fraPumpcurve = MakeFrame(page, "fraPumpcurve", QStringLiteral("Enter or change the pump curve"),
                             120, 5040, 6615, 930);
    MakeLabel(fraPumpcurve,
              QStringLiteral("Click on the button below to enter or change the pump curve"), 240,
              210, 6200);
    // The ampersand makes P the button's Alt mnemonic; the same applies to V and O on the panel's
    // buttons.
    sscPumpcurve = MakeButton(fraPumpcurve, "sscPumpcurve", QStringLiteral("&Pump curve"), 240, 480,
                              1800, 345);
    fields_->AddFocusHint(sscPumpcurve, QStringLiteral("Enter or edit the pump curve"));
}

// The panel's right edge is 120 + 9840 = 9960, which is 6840 + 3120, the right column's edge. Its
// bottom is 2400 + 3570 = 5970, the flow frames' bottom. It starts at 2400, above the frames' 2520
// top.
void frmLCC::BuildPumpDetailsPanel(QWidget* page)
{
    // The panel covers every frame it stands over, to the page's right
    // column edge and the bottom of the flow-rate frames.
    fraPumpDetails =
        MakeFrame(page, "fraPumpDetails", QStringLiteral("Enter the pump characteristics"), 120,
                  2400, 9840, 3570);
    fields_->AddHint(fraPumpDetails, QStringLiteral("Enter the pump characteristics"));
    // Filling the background keeps the frames underneath from showing through the panel.
    fraPumpDetails->setAutoFillBackground(true);

    MakeLabel(fraPumpDetails, QStringLiteral("Point"), 240, 330, 780);
    MakeLabel(fraPumpDetails, QStringLiteral("Head"), 1080, 330, 1200);
    MakeLabel(fraPumpDetails, QStringLiteral("Flow rate"), 2400, 330, 1320);
    MakeLabel(fraPumpDetails, QStringLiteral("Efficiency"), 3840, 330, 1200);
    // The head and flow unit lists sit in the same columns as their captions, at 1080 and 2400,
    // with the same widths.
    comHeadUnits = MakeUnitList(fraPumpDetails, "comHeadUnits", 1080, 600, 1200);
    comFlowUnits = MakeUnitList(fraPumpDetails, "comFlowUnits", 2400, 600, 1320);
    MakeLabel(fraPumpDetails, QStringLiteral("%"), 3840, 630, 1200);
    fields_->AddFocusHint(comHeadUnits, QStringLiteral("Select the pump head units"));
    fields_->AddFocusHint(comFlowUnits, QStringLiteral("Select the pump flowrate units"));

    // Each of the six curve points gets a row 390 twips below the last, starting at 1020. For k =
    // 5 the top is 1020 + 5 × 390 = 2970. The row captions read 1 to 6, while the object names use
    // 0 to 5.
    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<size_t>(k);
        const int top = 1020 + k * 390;
        MakeLabel(fraPumpDetails, QString::number(k + 1), 360, top + 30, 600);
        // Every box is first created under the shared base name and then renamed with its index.
        // The index matches its slot in txtH, txtQ or txtEfficiency.
        txtH[i] = MakeText(fraPumpDetails, "txtH", 1080, top, 1200);
        txtQ[i] = MakeText(fraPumpDetails, "txtQ", 2400, top, 1320);
        txtEfficiency[i] = MakeText(fraPumpDetails, "txtEfficiency", 3840, top, 1200);
        txtH[i]->setObjectName(QStringLiteral("txtH(%1)").arg(k));
        txtQ[i]->setObjectName(QStringLiteral("txtQ(%1)").arg(k));
        txtEfficiency[i]->setObjectName(QStringLiteral("txtEfficiency(%1)").arg(k));
        fields_->AddFocusHint(txtH[i], QStringLiteral("Enter the pump head"));
        fields_->AddFocusHint(txtQ[i], QStringLiteral("Enter the pump flowrate"));
        fields_->AddHint(txtEfficiency[i],
                         QStringLiteral("Enter the pump installation efficiency"));
        fields_->AddKeyFilter(txtH[i]);
        fields_->AddKeyFilter(txtQ[i]);
        fields_->AddKeyFilter(txtEfficiency[i]);
    }

    // The right column at 5160 holds the pump's type and configuration. Like the header boxes,
    // both are held to the record's widths and to Windows1252Holds.
    QLabel* caption = MakeLabel(fraPumpDetails, QStringLiteral("Pump type"), 5160, 330, 1200);
    txtPumptype = MakeText(fraPumpDetails, "txtPumptype", 6480, 300, 3000);
    caption->setBuddy(txtPumptype);
    // As with the project name, the box can never hold more than the record's pump-type field.
    txtPumptype->setMaxLength(ProjectRecord::PumpTypeWidth);
    fields_->KeepCharacters(txtPumptype, Windows1252Holds);
    caption = MakeLabel(fraPumpDetails, QStringLiteral("Configuration"), 5160, 750, 1200);
    txtPumpDescription = MakeText(fraPumpDetails, "txtPumpDescription", 6480, 720, 3000);
    caption->setBuddy(txtPumpDescription);
    txtPumpDescription->setMaxLength(ProjectRecord::PumpDescriptionWidth);
    fields_->KeepCharacters(txtPumpDescription, Windows1252Holds);
    fields_->AddFocusHint(txtPumptype, QStringLiteral("Enter the pump type"));
    fields_->AddFocusHint(txtPumpDescription,
                          QStringLiteral("Enter a description of the pump configuration"));

    sscViewCurve = MakeButton(fraPumpDetails, "sscViewCurve", QStringLiteral("&View pump curve"),
                              5160, 2880, 2100, 420);
    // OK's right edge at 9480 lines up with the type and configuration boxes (6480 + 3000).
    sscOK = MakeButton(fraPumpDetails, "sscOK", QStringLiteral("&OK"), 8280, 2880, 1200, 420);
    fields_->AddFocusHint(sscViewCurve, QStringLiteral("View the pump curve"));
    // The panel is created hidden, so at build time it covers nothing.
    fraPumpDetails->hide();
}

} // namespace vemora
