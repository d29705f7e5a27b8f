/*
 * Drives the program on the display the way a user would. StartUp walks from the agreement through
 * the screen-size note, when it comes, and the splash to the main window, and keeps that window in
 * main_; the menu helpers need it, so StartUp comes first. Project files are written straight into
 * the Projects folder and opened through File > Open, a ModalScript answering the real file dialog
 * while Run performs the action and waits for every scripted step. Keys go to the focused window
 * as a keyboard's would, and a paste comes through another program's hold on the desktop
 * clipboard.
 */
#include "display/DisplayFixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

#include "calibration/frmRoughness.h"
#include "engine/EngineProjects.h"
#include "input/frmLCC.h"
#include "input/frmView.h"
#include "project/ProjectFile.h"
#include "results/AnalysedProjects.h"
#include "results/frmResults.h"
#include "shell/frmAgree.h"
#include "shell/frmAnalyse.h"
#include "support/WaitLimit.h"

namespace vemora::test {

bool HoldOnTheClipboard(const QString& text)
{
    QProcess xclip;
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    // xclip reads the text, then serves it from the background until another
    // program takes the clipboard.
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!xclip.waitForStarted(WaitLimitMs())) return false;
    xclip.write(text.toUtf8());
    // Closing the input lets xclip see the end of the text and return; without it the wait below
    // would run out and report failure.
    xclip.closeWriteChannel();
    return xclip.waitForFinished(WaitLimitMs()) && xclip.exitCode() == 0;
}

ModalScript::Match AnalysisButton(const QString& caption)
{
    // Only an exact caption, mnemonic included, matches, so the same dialog can answer one step as
    // "&Analyse" and a later one as "&Continue" once its button changes.
    return [caption](QWidget* w) {
        auto* dialog = qobject_cast<frmAnalyse*>(w);
        return dialog && dialog->sscAnalyse->isVisible() && dialog->sscAnalyse->isEnabled() &&
               dialog->sscAnalyse->Caption() == caption;
    };
}

namespace {

MDIProject* MainWindowShown()
{
    // The first top-level main window that stands on the screen, or null while none does.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MDIProject*>(w); m && Shown(m)) return m;
    return nullptr;
}

void ClickAnalysisButton(QWidget* w)
{
    // Assumes the widget is the analysis dialog, as it is whenever AnalysisButton matched.
    Click(qobject_cast<frmAnalyse*>(w)->sscAnalyse);
}

} // namespace

MDIProject& DisplayTest::StartUp()
{
    auto* agree = new frmAgree(ctx);
    // The agreement deletes itself once closed.
    agree->setAttribute(Qt::WA_DeleteOnClose);
    agree->show();
    EXPECT_TRUE(WaitShown(agree));
    ModalScript script;
    // The note comes on any screen but the recommended one.
    if (ctx.screen.size() != QSize(800, 600))
        script.then("the screen-size note",
                    MessageBox("The recommended screen size is 800 x 600 !"), ClickButton("OK"));
    script.then("the splash", Named("frmIntro"),
                [](QWidget* splash) { QTest::keyClick(splash, Qt::Key_Escape); });
    // Accept starts the chain; Run then waits until the note, when scripted, and the splash have
    // both been answered.
    Run(script, [&] { Click(agree->sscAccept); });
    EXPECT_TRUE(WaitFor([&] { return MainWindowShown() != nullptr; },
                        QStringLiteral("the main window on the screen")));
    main_ = MainWindowShown();
    // Thrown rather than returned, since every later helper dereferences main_.
    if (!main_) throw std::runtime_error("no main window came up");
    return *main_;
}

QString DisplayTest::SaveProjectFile(ProjectStore& project, const QString& name)
{
    project.ProjectName = name.toStdString();
    project.Designer = "Display test";
    // For the name "Pump", the file is the Projects folder followed by "Pump.kpj".
    const QString path = ProjectsFolder() + name + QStringLiteral(".kpj");
    int64_t record = 0;
    EXPECT_EQ(WriteProjectFile(path.toStdString(), SavedRecord(project), record), FileStatus::Ok);
    return path;
}

QString DisplayTest::SavePumpingProject(const QString& name)
{
    return SaveProjectFile(*PumpingCurveProject(), name);
}

void DisplayTest::OpenThroughMenu(const QString& path)
{
    ModalScript script;
    script.then("the open dialog", FileDialog(), ChooseFile(path));
    Run(script, [&] { ChooseMenu(main_->mnuFile, main_->mnuOpen); });
    // The store's project path shows the file chosen in the dialog was the one opened.
    EXPECT_EQ(QString::fromStdString(ctx.store.ProjectFilePath), path);
}

void DisplayTest::AnalyseAndContinue(const std::function<void(ModalScript&)>& first)
{
    ModalScript script;
    if (first) first(script);
    script.then("Analyse", AnalysisButton(QStringLiteral("&Analyse")), ClickAnalysisButton)
        .then("Continue", AnalysisButton(QStringLiteral("&Continue")), ClickAnalysisButton);
    Run(script, [&] { ChooseMenuBarItem(main_->mnuAnalyse); });
    EXPECT_TRUE(ctx.store.ResultsValid);
    ResultsWindow* results = ctx.windows.results.Get();
    EXPECT_TRUE(results && WaitShown(results->widget()));
}

frmView* DisplayTest::ViewProfile()
{
    // Null when no input window has been made yet.
    auto* input = static_cast<frmLCC*>(ctx.windows.input.Get());
    if (!input) return nullptr;
    // The button lies on a tab page, so that page is shown first for the click to land on a
    // visible widget.
    ShowPageOf(input->sstInput, input->sscViewProfile);
    Click(input->sscViewProfile);
    auto* view = static_cast<frmView*>(ctx.windows.profileView.Get());
    EXPECT_TRUE(view && WaitShown(view));
    return view;
}

frmRoughness* DisplayTest::OpenCalibration()
{
    // Its result is not needed here; a missing profile view is already reported inside.
    ViewProfile();
    ChooseMenuBarItem(main_->mnuRoughness);
    auto* roughness = static_cast<frmRoughness*>(ctx.windows.roughness.Get());
    EXPECT_TRUE(roughness && WaitShown(roughness));
    return roughness;
}

void DisplayTest::ShowPumpDetails()
{
    frmLCC* input = Input();
    ShowPageOf(input->sstInput, input->optPumpDetails);
    // Clicked only when unchecked, near the radio's indicator on its left edge rather than its
    // centre.
    if (!input->optPumpDetails->isChecked())
        QTest::mouseClick(input->optPumpDetails, Qt::LeftButton, {},
                          QPoint(8, input->optPumpDetails->height() / 2));
    // The Pump curve button appears only once pump details are chosen.
    ASSERT_TRUE(WaitShown(input->sscPumpcurve));
    Click(input->sscPumpcurve);
    ASSERT_TRUE(WaitShown(input->txtPumptype));
}

frmLCC* DisplayTest::Input()
{
    return static_cast<frmLCC*>(ctx.windows.input.Get());
}

frmResults* DisplayTest::Results()
{
    return static_cast<frmResults*>(ctx.windows.results.Get());
}

void DisplayTest::StartWith(const QString& path)
{
    StartUp();
    OpenThroughMenu(path);
    ASSERT_TRUE(WaitFor([&] { return Shown(Input()); }));
}

void DisplayTest::TypeAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Keys go to the focus window, which routes them to its focused widget as the keyboard does.
    ASSERT_TRUE(WaitFor([] { return QGuiApplication::focusWindow() != nullptr; }));
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

void DisplayTest::TypeAtFocus(const QString& text)
{
    for (QChar c : text) {
        // Waited for before every character, since one key may move the focus window elsewhere.
        ASSERT_TRUE(WaitFor([] { return QGuiApplication::focusWindow() != nullptr; }));
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
    }
}

void DisplayTest::PasteFromTheDesktop(QWidget* field, const QString& text)
{
    ASSERT_TRUE(HoldOnTheClipboard(text)) << "xclip is missing";
    // The clipboard reaches the program asynchronously from xclip, so the paste waits until its
    // text is seen.
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::clipboard()->text() == text; }));
    ASSERT_TRUE(WaitFor([&] { return field->hasFocus(); })) << field->objectName().toStdString();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

int DisplayTest::RepaintPictureButtonsDisabled()
{
    int painted = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* button = qobject_cast<PictureButton*>(w);
        // Buttons that are hidden, already disabled or have no picture are left out and not
        // counted.
        if (!button || button->Picture().isNull() || !button->isVisible() || !button->isEnabled())
            continue;
        button->setEnabled(false);
        // Painted at once, so the disabled look is drawn before the button is enabled again.
        button->repaint();
        button->setEnabled(true);
        ++painted;
    }
    return painted;
}

} // namespace vemora::test
