/*
 * Runs a three-step wizard that brings a pipeline profile from clipboard text into the project
 * store. The three step frames share one place and size, and only one is shown at a time.
 * CurrentStep reads the step from whichever frame is not hidden, so Next and Previous move between
 * steps just by hiding and showing frames. Paste keeps the clipboard text and shows the success
 * line only when the text parses; that line's visibility is what lets Next on step 2 parse the
 * kept text into the import table and preview it in a wider window. Finish applies the table to
 * the store, and every way of closing stops both timers and shows the input window again.
 */
#include "input/frmImport.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "app/AppContext.h"
#include "app/DiscardResults.h"
#include "app/PendingEdits.h"
#include "app/WorkingViews.h"
#include "input/ImportWizardFrames.h"
#include "platform/ControlBuilders.h"
#include "platform/FlexGrid.h"
#include "platform/PictureButton.h"
#include "platform/TimesFont.h"
#include "platform/Twips.h"
#include "platform/Ui.h"

// The help picture lives in the input resources of the static window library.
static QPixmap importHelpPicture()
{
    // Q_INIT_RESOURCE runs once per process, on the first call. The helper stays outside namespace
    // vemora because Qt's macro cannot be used inside a namespace.
    static const bool registered = [] {
        Q_INIT_RESOURCE(input);
        return true;
    }();
    (void)registered;
    return QPixmap(QStringLiteral(":/input/help.png"));
}

namespace vemora {

namespace {

constexpr int FrameLeft = 90;
constexpr int FrameTop = 90;
constexpr int FrameHeight = 4800;
// The buttons start 150 twips below the frames, at 90 + 4800 + 150 = 5040, and the window ends 150
// twips below them, at 5040 + 420 + 150 = 5610.
constexpr int ButtonsTop = FrameTop + FrameHeight + 150;
constexpr int ButtonHeight = 420;
constexpr int WindowHeight = ButtonsTop + ButtonHeight + 150;
constexpr int FrameInterval = 100; // ms between animation frames

// This title is shared by the refusals and the no-paste message; the empty-clipboard message uses
// its own title.
const QString ErrorTitle = QStringLiteral("Error !");

// Builds a top-left aligned, word-wrapped label in a Times font: 10 point bold for the step
// headings, 9.75 point plain otherwise.
QLabel* Wrapped(QWidget* parent, const char* name, const QString& text, int left, int top,
                int width, int height, bool bold = false)
{
    QLabel* label = MakeLabel(parent, text, left, top, width, height);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(TimesFont(bold ? 10 : 9.75, bold));
    return label;
}

// Square picture whose pixmap is scaled to fill it, so the animation frames need no size of their
// own.
QLabel* Picture(QWidget* parent, const char* name, int left, int top, int side)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setScaledContents(true);
    image->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTwipsGeometry(image, left, top, side, side);
    return image;
}

} // namespace

frmImport::frmImport(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("  IMPORT PROFILE DATA WIZARD"));
    setFont(TimesFont(9.75));

    // All three frames are built at the same place, and Form_Load leaves only step 1 showing.
    // BuildStep2 must come before the hints and connections below, because they use the sscPaste
    // it creates.
    BuildStep1();
    BuildStep2();
    BuildStep3();

    sscPrevious = MakeButton(this, "sscPrevious", QStringLiteral("&Previous"), 1770, ButtonsTop,
                             1350, ButtonHeight);
    sscNext =
        MakeButton(this, "sscNext", QStringLiteral("&Next"), 3240, ButtonsTop, 1350, ButtonHeight);
    sscCancel = MakeButton(this, "sscCancel", QStringLiteral("&Cancel"), 4710, ButtonsTop, 1350,
                           ButtonHeight);
    sscHelp = MakeButton(this, "sscHelp", QString(), 6180, ButtonsTop, 480, ButtonHeight);
    // The help button has no caption, only the picture scaled into 16 x 16 pixels while keeping
    // its proportions.
    sscHelp->setPicture(
        importHelpPicture().scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const std::pair<PictureButton*, QString> hints[] = {
        {sscPrevious, QStringLiteral("Previous step")},
        {sscNext, QStringLiteral("Next step")},
        {sscCancel, QStringLiteral("Cancel the import profile data wizard")},
        {sscHelp, QStringLiteral("Help")},
        {sscPaste, QStringLiteral("Paste the profile data copied to the clipboard")}};
    for (const auto& [button, hint] : hints)
        button->setToolTip(hint);

    tmrWizard = new QTimer(this);
    tmrWizard->setInterval(FrameInterval);
    tmrPaste = new QTimer(this);
    tmrPaste->setInterval(FrameInterval);

    connect(sscPaste, &PictureButton::clicked, this, &frmImport::sscPaste_Click);
    connect(sscNext, &PictureButton::clicked, this, &frmImport::sscNext_Click);
    connect(sscPrevious, &PictureButton::clicked, this, &frmImport::sscPrevious_Click);
    connect(sscCancel, &PictureButton::clicked, this, &frmImport::sscCancel_Click);
    connect(sscHelp, &PictureButton::clicked, this, &frmImport::sscHelp_Click);
    connect(tmrWizard, &QTimer::timeout, this, &frmImport::tmrWizard_Timer);
    connect(tmrPaste, &QTimer::timeout, this, &frmImport::tmrPaste_Timer);

    // This needs fraStep3 and msgFImport from BuildStep3. The fixed size is set before centring so
    // that width() and height() are already final.
    SetWidths(NarrowWidth, NarrowFrame, NarrowGrid);
    Form_Load();

    const QSize screen = ctx_.screen.size();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void frmImport::BuildStep1()
{
    fraStep1 = MakeFrame(this, "fraStep1", QStringLiteral("STEP 1"), FrameLeft, FrameTop,
                         NarrowFrame, FrameHeight);
    imgWizard = Picture(fraStep1, "imgWizard", 240, 480, 1800);
    const int left = 2280, width = 5100;
    Label6 = Wrapped(fraStep1, "Label6", QStringLiteral("STEP 1:"), left, 360, width, 255, true);
    Label1 = Wrapped(fraStep1, "Label1",
                     QStringLiteral("The first step is this screen, providing instructions on "
                                    "how to import an existing profile data set from a "
                                    "spreadsheet type program."),
                     left, 620, width, 720);
    Label8 = Wrapped(fraStep1, "Label8", QStringLiteral("STEP 2:"), left, 1400, width, 255, true);
    Label7 = Wrapped(fraStep1, "Label7",
                     QStringLiteral("The next step is to goto the spreadsheet, select the "
                                    "relevant data (pipeline profile), copy it to the clipboard "
                                    "and return to this program in which you will paste the "
                                    "data."),
                     left, 1660, width, 960);
    Label12 = Wrapped(fraStep1, "Label12", QStringLiteral("STEP 3:"), left, 2700, width, 255, true);
    Label11 = Wrapped(fraStep1, "Label11",
                      QStringLiteral("The final step shows your imported data and if you are "
                                     "satisfied that the data is correct import it into the "
                                     "existing project."),
                      left, 2960, width, 720);
    // The '&' of "&Next" marks the button's access key, shown underlined.
    Label13 = Wrapped(fraStep1, "Label13",
                      QStringLiteral("To go to the next step click on the <u>N</u>ext button."),
                      left, 3960, width, 300, true);
    // Forces the underline markup to be read as rich text instead of leaving it to automatic
    // detection.
    Label13->setTextFormat(Qt::RichText);
}

void frmImport::BuildStep2()
{
    fraStep2 = MakeFrame(this, "fraStep2", QStringLiteral("STEP 2"), FrameLeft, FrameTop,
                         NarrowFrame, FrameHeight);
    Label16 = Wrapped(fraStep2, "Label16",
                      QStringLiteral("Goto your spreadsheet, select the data and click on the "
                                     "paste button below. "),
                      240, 360, 7100, 300);
    Frame1 = MakeFrame(fraStep2, "Frame1", QString(), 240, 900, 2700, 1300);
    sscPaste =
        MakeButton(Frame1, "sscPaste", QStringLiteral("         PASTE"), 180, 300, 2340, 720);
    sscPaste->setFont(TimesFont(12, true));
    imgWizard2[0] = Picture(fraStep2, "imgWizard2(0)", 3600, 720, 1800);
    lblPaste = Wrapped(fraStep2, "lblPaste", QStringLiteral("DATA WAS SUCCESSFULLY PASTED !"), 240,
                       3000, 7100, 400, true);
    lblPaste->setFont(TimesFont(13.5, true));
    QPalette red = lblPaste->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    lblPaste->setPalette(red);
}

void frmImport::BuildStep3()
{
    fraStep3 = MakeFrame(this, "fraStep3", QStringLiteral("STEP 3"), FrameLeft, FrameTop,
                         NarrowFrame, FrameHeight);
    // One fixed heading row and one fixed node column; ShowImportPreview sets the real row count
    // later.
    msgFImport = MakeGrid(fraStep3, "msgFImport", 90, 300, NarrowGrid, 3300);
    msgFImport->setCols(8);
    msgFImport->setRows(2);
    msgFImport->setFixedRows(1);
    msgFImport->setFixedCols(1);
    imgWizard2[1] = Picture(fraStep3, "imgWizard2(1)", 90, 3720, 900);
    Label14 = Wrapped(fraStep3, "Label14",
                      QStringLiteral("The final step shows your imported data and if satisfied, "
                                     "the data will be imported into the existing project. "
                                     "(Click on Finish)"),
                      1200, 3780, 6200, 720);
}

void frmImport::Form_Load()
{
    // The main views stay hidden while the wizard is open; done brings the input window back.
    HideMainViews(ctx_);
    for (int k = 1; k <= ImportWizardFrameCount; ++k)
        imgWiz[static_cast<std::size_t>(k - 1)] = ImportWizardFrame(k);
    // All three pictures start on frame 1. Only imgWizard is animated by tmrWizard and
    // imgWizard2[0] by tmrPaste, so imgWizard2[1] stays on frame 1.
    imgWizard->setPixmap(imgWiz[0]);
    imgWizard2[0]->setPixmap(imgWiz[0]);
    imgWizard2[1]->setPixmap(imgWiz[0]);
    fraStep1->show();
    fraStep2->hide();
    fraStep3->hide();
    lblPaste->hide();
    sscPrevious->setEnabled(false);
    // With the step at 1, the first timer tick shows frame 1 again and then moves on to frame 2.
    wizardStep_ = 1;
    tmrWizard->start();
}

int frmImport::CurrentStep() const
{
    // The frames are checked from step 3 down. isHidden reports only an explicit hide, so the
    // answer holds even before the dialog itself is shown.
    if (!fraStep3->isHidden()) return 3;
    if (!fraStep2->isHidden()) return 2;
    return 1;
}

void frmImport::SetWidths(int window, int frame, int grid)
{
    // The height never changes. Only the window, the step-3 frame and the grid change width; for
    // example, the window goes from 7770 to 8970 twips, 1200 more, while steps 1 and 2 keep their
    // narrow frames.
    setFixedSize(twipsToPixels(window), twipsToPixels(WindowHeight));
    fraStep3->resize(twipsToPixels(frame), fraStep3->height());
    msgFImport->resize(twipsToPixels(grid), msgFImport->height());
}

void frmImport::tmrWizard_Timer()
{
    // Shows the frame for the current value and then advances. After the last frame the value
    // passes ImportWizardFrameCount and wraps to 1, so the loop repeats for as long as the timer
    // runs.
    imgWizard->setPixmap(imgWiz[static_cast<std::size_t>(wizardStep_ - 1)]);
    if (++wizardStep_ > ImportWizardFrameCount) wizardStep_ = 1;
}

// One press of Paste plays the 19 frames once.
void frmImport::tmrPaste_Timer()
{
    imgWizard2[0]->setPixmap(imgWiz[static_cast<std::size_t>(pasteFrame_ - 1)]);
    // After the last frame the counter is reset and the timer stops, so the next Paste starts
    // again at frame 1 while the picture keeps showing the last frame.
    if (++pasteFrame_ > ImportWizardFrameCount) {
        pasteFrame_ = 1;
        tmrPaste->stop();
    }
}

void frmImport::sscPaste_Click()
{
    // A press while the animation runs lets it run on to its end.
    if (!tmrPaste->isActive()) tmrPaste->start();
    // The animation starts before the text is checked, so it plays even when the paste is refused.
    PasteClipboardText();
}

// A paste that Next would refuse is refused at once, with Next's message, and
// shows no success line.
void frmImport::PasteClipboardText()
{
    // The text is kept even when it is empty or refused; Next parses only what was kept here and
    // does not read the clipboard again.
    clipboardText_ = ctx_.ui.clipboardText();
    // Hiding first means that a refused new paste also withdraws an earlier success.
    lblPaste->hide();
    if (clipboardText_.isEmpty()) {
        ctx_.ui.msgBox(QString::fromUtf8(NothingToPasteMessage), MsgButtons::OK, MsgIcon::Question,
                       QStringLiteral("Vemora: Error"), this);
        return;
    }
    // This is a scratch table: the parse here only checks the text, and importTable_ is filled
    // later by Next.
    ClipboardProfileTable checked;
    const auto outcome = ParseClipboardProfile(clipboardText_.toStdString(), checked);
    if (outcome.status != ClipboardProfileStatus::Ok) {
        ShowRefusal(outcome);
        return;
    }
    lblPaste->show();
}

// Reads the pasted text into the table; false, after its message, when the
// text was not pasted or is refused. A refusal keeps the earlier table.
bool frmImport::ParsePastedProfileTable()
{
    // The success line's visibility stands for an accepted paste; it is hidden after a refusal,
    // after an empty clipboard, or after Too many columns below.
    if (lblPaste->isHidden()) {
        ctx_.ui.msgBox(QString::fromUtf8(NoPastedDataMessage), MsgButtons::OK, MsgIcon::Exclamation,
                       ErrorTitle, this);
        return false;
    }
    const auto outcome = ParseClipboardProfile(clipboardText_.toStdString(), importTable_);
    if (outcome.status == ClipboardProfileStatus::Ok) return true;
    // Too many columns needs a new selection, so a new paste.
    if (outcome.status == ClipboardProfileStatus::TooManyColumns) lblPaste->hide();
    ShowRefusal(outcome);
    return false;
}

void frmImport::ShowRefusal(const ClipboardProfileOutcome& outcome)
{
    ctx_.ui.msgBox(QString::fromStdString(outcome.message), MsgButtons::OK, MsgIcon::Exclamation,
                   ErrorTitle, this);
}

void frmImport::ShowImportPreview()
{
    FlexGrid* g = msgFImport;
    QString headings[8] = {QStringLiteral("Node")};
    for (int c = 1; c <= ProfileNumberCount; ++c) {
        const std::string_view name = ProfileNumberColumns[static_cast<size_t>(c - 1)].name;
        headings[c] = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    headings[7] = QStringLiteral("Node description");
    const int widths[8] = {800, 1400, 1400, 1200, 1200, 1200, 1200, 1200};
    // One heading row plus one per imported row; for example, 12 imported rows give 13 grid rows.
    g->setRows(ImportRowCount() + 1);
    g->setCols(8);
    for (int c = 0; c < 8; ++c) {
        g->setColWidth(c, widths[c]);
        g->setColAlignment(c, FlexAlign::CenterCenter);
        // Bold and text apply to the current cell, so each heading cell is made current before
        // they are set.
        g->setRow(0);
        g->setCol(c);
        g->setCellFontBold(true);
        g->setText(headings[c]);
    }
    g->setRowHeight(0, 500);
    for (int r = 1; r <= ImportRowCount(); ++r) {
        const auto& row = importTable_[static_cast<std::size_t>(r - 1)];
        // Grid columns 1 to ClipboardProfileColumns take the row's cells in order. Column 0 is
        // left as it is, and column 7 always gets the text Node.
        for (int c = 1; c <= ClipboardProfileColumns; ++c)
            g->setTextMatrix(r, c,
                             QString::fromStdString(row.cells[static_cast<std::size_t>(c - 1)]));
        g->setTextMatrix(r, 7, QStringLiteral("Node"));
    }
    g->setRow(1);
    g->setCol(1);
    fraStep2->hide();
    fraStep3->show();
    // Only the caption changes: sscNext_Click chooses its action by CurrentStep, and
    // sscPrevious_Click puts &Next back.
    sscNext->setCaption(QStringLiteral("&Finish"));
}

// Replaces the profile by the previewed table; false, after a message, when
// the table is refused (the store is then untouched).
bool frmImport::ApplyImportedProfile()
{
    const auto outcome = ApplyClipboardProfile(importTable_, ctx_.store);
    if (outcome.status != ClipboardProfileStatus::Ok) {
        ShowRefusal(outcome);
        return false;
    }
    // Results are discarded only after a successful apply, and the input window's grid is refilled
    // only when that window exists.
    DiscardResults(ctx_);
    if (InputWindow* input = ctx_.windows.input.Get()) input->FillProfileGrid();
    return true;
}

// A profile on screen that differs from the one last loaded or saved is
// replaced only when the user says so.
bool frmImport::MayReplaceProfile()
{
    if (!ProfileEditsPending(ctx_)) return true;
    // Only Yes allows the replace; otherwise Finish does nothing and the wizard stays on step 3.
    return ctx_.ui.msgBox(QStringLiteral("The profile on screen has changes that are not saved.\n"
                                         "Do you want to replace it ?"),
                          MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Vemora"),
                          this) == MsgAnswer::Yes;
}

// The steps are tried from the last; one press moves one step.
void frmImport::sscNext_Click()
{
    // Every press stops the step-1 animation; only going back to step 1 with Previous restarts it.
    tmrWizard->stop();
    switch (CurrentStep()) {
    case 3:
        // A No to the question or a refused table leaves the dialog open on step 3.
        if (MayReplaceProfile() && ApplyImportedProfile()) accept();
        return;
    case 2:
        if (!ParsePastedProfileTable()) return;
        // The grid is cleared and refilled first, and the window is widened only once the preview
        // is in place.
        msgFImport->Clear();
        ShowImportPreview();
        SetWidths(WideWidth, WideFrame, WideGrid);
        return;
    default:
        fraStep1->hide();
        fraStep2->show();
        sscPrevious->setEnabled(true);
        return;
    }
}

void frmImport::sscPrevious_Click()
{
    switch (CurrentStep()) {
    case 2:
        fraStep2->hide();
        fraStep1->show();
        sscPrevious->setEnabled(false);
        tmrWizard->start(); // resumes at the frame it stopped at
        return;
    // Going back to step 2 keeps the parsed table, but the next Next parses the kept text again.
    case 3:
        fraStep3->hide();
        fraStep2->show();
        sscNext->setCaption(QStringLiteral("&Next"));
        SetWidths(NarrowWidth, NarrowFrame, NarrowGrid);
        return;
    // On step 1 there is no earlier step, and Previous is disabled there.
    default:
        return;
    }
}

void frmImport::sscCancel_Click()
{
    reject();
}

void frmImport::sscHelp_Click()
{
    ctx_.ui.showHelp(HelpTopic);
}

void frmImport::done(int result)
{
    // Both accept and reject end here. The timers stop first so no frame is set after closing, and
    // the input window is shown only once the base done has run.
    tmrWizard->stop();
    tmrPaste->stop();
    QDialog::done(result);
    ShowWorkingWindow(ctx_, ctx_.windows.input.Get());
}

} // namespace vemora
