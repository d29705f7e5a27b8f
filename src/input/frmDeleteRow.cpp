/*
 * Asks whether to delete the current row of the input window's profile grid, showing seven of that
 * row's cells beside their captions. The constructor lays out the labels and buttons, then fills
 * the values from the grid's current row at that moment. Yes asks the input window to delete its
 * current row and closes the dialog as accepted, No closes it as rejected, and Help opens the help
 * topic.
 */
#include "input/frmDeleteRow.h"

#include <QLabel>
#include <exception>

#include "app/AppContext.h"
#include "input/frmLCC.h"
#include "platform/ControlBuilders.h"
#include "platform/FieldBehaviours.h"
#include "platform/FlexGrid.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"
#include "platform/Ui.h"

namespace vemora {

namespace {

constexpr int HelpTopic = 3060;
constexpr int RowPitch = 330;

struct Shown
{
    const char* caption;
    int column; // of the profile grid
};
// Profile grid column 6 is not shown; the node description comes from column 7.
constexpr Shown ShownColumns[7] = {{"  Node number", 0},         {"  Elevation", 1},
                                   {"  Accumulated length ", 2}, {"  Pipe diameter", 3},
                                   {"  Pipe wall thickness", 4}, {"  Pipe cost per metre", 5},
                                   {"  Node description", 7}};

} // namespace

frmDeleteRow::frmDeleteRow(frmLCC& input, QWidget* parent) : QDialog(parent), input_(input)
{
    setObjectName(QStringLiteral("frmDeleteRow"));
    setWindowTitle(QStringLiteral("  DELETE ROW"));
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    setFixedSize(twipsToPixels(5400), twipsToPixels(3540));
    fields_ = new FieldBehaviours(this, WindowStatusLine(input.ctx, this));

    for (int i = 0; i < 7; ++i) {
        // Rows are 330 twips apart, from 180 for row 0 to 2160 for row 6. The question below sits
        // at 180 + 2310 + 90 = 2580 and the buttons at 2910, ending at 3330 inside the 3540-twip
        // window.
        const int top = 180 + i * RowPitch;
        MakeLabel(this, QString::fromUtf8(ShownColumns[i].caption), 240, top, 2280, 285);
        QLabel* value = MakeLabel(this, QString(), 2580, top, 2580, 285);
        value->setObjectName(QStringLiteral("lblDelete%1").arg(i));
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        lblDelete[static_cast<size_t>(i)] = value;
    }
    lblQuestion = MakeLabel(
        this, QStringLiteral("Are you sure you want to delete the row containing this data ?"), 240,
        180 + 7 * RowPitch + 90, 4920, 285);

    const int buttonsTop = 180 + 8 * RowPitch + 90;
    sscYes = MakeButton(this, "sscYes", QStringLiteral("&Yes"), 240, buttonsTop, 1500, 420);
    sscNo = MakeButton(this, "sscNo", QStringLiteral("&No"), 1950, buttonsTop, 1500, 420);
    sscHelp = MakeButton(this, "sscHelp", QStringLiteral("Help"), 3660, buttonsTop, 1500, 420);
    fields_->AddHint(sscYes, QStringLiteral("Yes delete the row"));
    fields_->AddHint(sscNo, QStringLiteral("No don't delete the row"));

    connect(sscYes, &PictureButton::clicked, this, &frmDeleteRow::sscYes_Click);
    connect(sscNo, &PictureButton::clicked, this, &frmDeleteRow::sscNo_Click);
    connect(sscHelp, &PictureButton::clicked, this, &frmDeleteRow::sscHelp_Click);
    Form_Load();
}

// The current profile row, each text without its surrounding blanks.
void frmDeleteRow::Form_Load()
{
    // The texts come from the grid's current row when the dialog is built, so a later move of the
    // current row does not change what is shown.
    const FlexGrid* grid = input_.msgProfile;
    for (int i = 0; i < 7; ++i)
        lblDelete[static_cast<size_t>(i)]->setText(
            grid->TextMatrix(grid->Row(), ShownColumns[i].column).trimmed());
}

void frmDeleteRow::sscYes_Click()
{
    // A thrown std::exception becomes a message box over this dialog, and the dialog is accepted
    // in either case.
    try {
        input_.DeleteCurrentProfileRow();
    } catch (const std::exception&) {
        input_.ctx.ui.msgBox(QStringLiteral("Could not delete the row."), MsgButtons::OK,
                             MsgIcon::Exclamation, QStringLiteral("Error !"), this);
    }
    accept();
}

void frmDeleteRow::sscNo_Click()
{
    reject();
}

void frmDeleteRow::sscHelp_Click()
{
    input_.ctx.ui.showHelp(HelpTopic);
}

} // namespace vemora
