// The main window: menus, toolbar, placement, status bar and its small
// mouse and focus behaviours.
#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "ShellFixture.h"
#include "platform/PictureButton.h"
#include "platform/StatusPanels.h"
#include "platform/Twips.h"

namespace vemora::test {
namespace {

// Captions of a menu's items in order; separators as "-", hidden items
// marked with a leading "(hidden)".
QStringList captions(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* a : actions) {
        QString c = a->isSeparator() ? QStringLiteral("-") : a->text();
        // The hidden mark goes in front of the separator mark too, so a hidden separator reads
        // "(hidden)-".
        if (!a->isVisible()) c.prepend(QStringLiteral("(hidden)"));
        out << c;
    }
    return out;
}

using MainWindowTest = ShellTest;

TEST_F(MainWindowTest, MenuBarHidesExitAndCalibrationAndContentsTakesF1)
{
    MDIProject& m = makeMain();
    QMenuBar* bar = m.menuBar();
    // Exit and Roughness calibration are on the menu bar but hidden.
    EXPECT_EQ(captions(bar->actions()),
              (QStringList{"&File", "(hidden)E&xit", "&Analyse", "(hidden)&Roughness calibration",
                           "&Preferences", "&Help"}));
    // F1 is the shortcut of the Contents command.
    EXPECT_EQ(m.mnuContents->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainWindowTest, RowMenuIsKeptOffTheMenuBar)
{
    MDIProject& m = makeMain();
    // The row menu exists only as a popup; its action is never added to the menu bar.
    EXPECT_FALSE(m.menuBar()->actions().contains(m.mnuFGridRows->menuAction()));
    EXPECT_EQ(
        captions(m.mnuFGridRows->actions()),
        (QStringList{"Add a row at the end of the profile", "Insert a row before the current row",
                     "Delete the last row of the profile", "Delete the current row"}));
}

TEST_F(MainWindowTest, ToolbarButtonsAndLogoShowTheirPictures)
{
    MDIProject& m = makeMain();
    for (PictureButton* button : {m.sscNew, m.sscOpen, m.sscSave, m.sscPrint, m.sscHelp})
        EXPECT_FALSE(button->Picture().isNull()) << button->toolTip().toStdString();
    EXPECT_FALSE(m.picLogo->pixmap().isNull());
}

TEST_F(MainWindowTest, CoversTheWholeScreenEvenWhenMaximised)
{
    // The screen size is overridden before the window is made, so it first covers 1024x768.
    ctx.screen.setSizeOverride(QSize(1024, 768));
    MDIProject& m = makeMain();
    EXPECT_TRUE(coversScreen(m, QSize(1024, 768)));
    m.setWindowState(Qt::WindowMaximized);
    m.show();
    ctx.screen.setSizeOverride(QSize(1280, 1024));
    // Running the load again on a 1280x1024 screen clears the maximised state and covers the new
    // size.
    m.MDIForm_Load();
    EXPECT_FALSE(m.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(coversScreen(m, QSize(1280, 1024)));
}

TEST_F(MainWindowTest, StatusBarPanels)
{
    MDIProject& m = makeMain();
    // Panels are numbered from 1; panel 3 holds the hint text.
    EXPECT_EQ(m.panelText(3), "Open a project or start a new project");
    EXPECT_FALSE(m.panelText(1).isEmpty()); // the time
    EXPECT_FALSE(m.panelText(2).isEmpty()); // the date
    EXPECT_FALSE(m.panelText(4).isEmpty());
    // Panel 4 has a fixed width, set in twips and converted to pixels.
    EXPECT_EQ(m.StatusBar->panel(4)->width(), twipsToPixels(StatusPanels::FixedPanelTwips));
}

TEST_F(MainWindowTest, StartsWithABlankGravityProjectInTheInputWindow)
{
    // The system type is set to 1 beforehand to show that start-up resets it to 0.
    ctx.store.SystemType = 1;
    MDIProject& m = makeMain();
    EXPECT_EQ(ctx.store.SystemType, 0);
    EXPECT_TRUE(ctx.store.ProjectOpen);
    EXPECT_EQ(ctx.viewCode, WorkingView::Input);
    EXPECT_FALSE(input()->isHidden());
    m.show();
    ASSERT_TRUE(input()->isVisible());
    // The input window sits at the top-left corner of the client area.
    const QPoint corner = input()->parentWidget()->mapTo(m.mdiArea->viewport(), QPoint(0, 0));
    EXPECT_EQ(corner, QPoint(0, 0));
}

TEST_F(MainWindowTest, TheInputWindowsFrameFollowsTheWindow)
{
    MDIProject& m = makeMain();
    m.show();
    auto* frame = qobject_cast<QMdiSubWindow*>(input()->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(m.mdiArea->activeSubWindow(), frame);

    // Hiding the input window also hides its frame, and showing it shows the frame again.
    input()->hide();
    EXPECT_FALSE(frame->isVisible());
    input()->show();
    EXPECT_TRUE(frame->isVisible());

    // The frame keeps the window's size and stays in the corner.
    EXPECT_EQ(frame->size(), input()->size().grownBy(frame->contentsMargins()));
    EXPECT_EQ(frame->pos(), QPoint(0, 0));

    // Its close box only hides the window, which View > Input Data brings
    // back as it was typed.
    input()->txtProject->setText(QStringLiteral("kept"));
    // Closing the frame only hides the window, so the typed text survives.
    frame->close();
    EXPECT_TRUE(input()->isHidden());
    EXPECT_FALSE(frame->isVisible());
    m.mnuGeneral->trigger();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(input()->isVisible());
    EXPECT_EQ(input()->txtProject->text(), "kept");
}

TEST_F(MainWindowTest, WelcomeAnimationTypesTheTextIntoTheTitle)
{
    MDIProject& m = makeMain();
    const QString text = "  Welcome to the Vemora Program";
    ASSERT_EQ(m.lblWelcome->text(), text);
    ASSERT_TRUE(m.tmrWelcome->isActive());
    EXPECT_EQ(m.tmrWelcome->interval(), 100);

    // Tick n types n−1 characters of the 31-character text, padded with spaces to 50: tick 4 gives
    // "  W", and tick 32 gives the whole text.
    m.tmrWelcome_Timer(); // tick 1: nothing typed yet
    EXPECT_EQ(m.windowTitle(), QString(50, ' '));
    m.tmrWelcome_Timer();
    m.tmrWelcome_Timer();
    m.tmrWelcome_Timer(); // tick 4: three characters
    EXPECT_EQ(m.windowTitle(), QString("  W").leftJustified(50));
    for (int tick = 5; tick <= 32; ++tick)
        m.tmrWelcome_Timer();
    EXPECT_EQ(m.windowTitle(), text.leftJustified(50)); // tick 32: the whole text
    EXPECT_EQ(m.windowTitle().size(), 50);
    // Tick 33 starts a second pass from an empty title.
    m.tmrWelcome_Timer(); // tick 33: typing starts again
    EXPECT_EQ(m.windowTitle(), QString(50, ' '));
    for (int tick = 34; tick <= 81; ++tick)
        m.tmrWelcome_Timer();
    EXPECT_TRUE(m.tmrWelcome->isActive());
    EXPECT_NE(m.windowTitle(), "  Vemora");
    // Tick 82 sets the plain caption and stops the timer; a later tick leaves the caption as it
    // is.
    m.tmrWelcome_Timer(); // tick 82: settles
    EXPECT_EQ(m.windowTitle(), "  Vemora");
    EXPECT_FALSE(m.tmrWelcome->isActive());
    m.tmrWelcome_Timer(); // a late tick changes nothing
    EXPECT_EQ(m.windowTitle(), "  Vemora");
}

TEST_F(MainWindowTest, LongWelcomeTextIsCutAtFiftyCharacters)
{
    MDIProject& m = makeMain();
    // A 60-character text is cut to its first 50 characters, which are then typed like any other
    // text.
    m.lblWelcome->setText(QString(60, 'x'));
    for (int tick = 1; tick <= 56; ++tick)
        m.tmrWelcome_Timer();
    EXPECT_EQ(m.WelcomeText, QString(50, 'x'));
    EXPECT_EQ(m.windowTitle(), QString(50, 'x'));
}

TEST_F(MainWindowTest, NewDuringTheAnimationStopsItForGood)
{
    MDIProject& m = makeMain();
    for (int tick = 1; tick <= 10; ++tick)
        m.tmrWelcome_Timer();
    // The handler does nothing, so the system-type dialog is closed without a choice.
    ui.dialogHandlers.push_back([](QDialog*) {}); // system-type dialog cancelled
    // New during the animation sets the plain caption, and later ticks no longer change it.
    m.mnuNew->trigger();
    EXPECT_EQ(m.windowTitle(), "  Vemora");
    EXPECT_FALSE(m.tmrWelcome->isActive());
    m.tmrWelcome_Timer();
    EXPECT_EQ(m.windowTitle(), "  Vemora");
}

TEST_F(MainWindowTest, NewAsksToSaveEditsThenOffersTheSystemType)
{
    MDIProject& m = makeMain();
    // A pending edit makes New ask to save first; No skips saving and goes on to the system-type
    // dialog.
    input()->txtProject->setText(QStringLiteral("Typed")); // an edit pending
    ui.answers.push_back(MsgAnswer::No);
    bool inputShownDuringDialog = true;
    ui.dialogHandlers.push_back([&](QDialog*) { inputShownDuringDialog = !input()->isHidden(); });
    QTest::mouseClick(m.sscNew, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Do you want to save the project ?");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].title, "Vemora");
    ASSERT_EQ(ui.dialogsShown.size(), 1u);
    EXPECT_EQ(ui.dialogsShown[0], "frmLCCType");
    // The input window is hidden while the system-type dialog is open and shown again afterwards.
    EXPECT_FALSE(inputShownDuringDialog);
    // Cancelled: the project stays open, its window and caption come back.
    EXPECT_FALSE(input()->isHidden());
    EXPECT_EQ(m.windowTitle(), "  Vemora");
    EXPECT_TRUE(ctx.store.ProjectOpen);
}

TEST_F(MainWindowTest, ExitAsksAndOnlyYesClosesTheWindow)
{
    MDIProject& m = makeMain();
    m.show();
    // No keeps the window, its input window and the open project.
    ui.answers.push_back(MsgAnswer::No);
    m.mnuExit->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Are you sure you want to quit ?");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_TRUE(m.isVisible());
    EXPECT_FALSE(input()->isHidden());
    EXPECT_TRUE(ctx.store.ProjectOpen);

    ui.answers.push_back(MsgAnswer::Yes);
    // The second Exit command also asks, and only Yes hides the window.
    m.mnuExit1->trigger();
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_FALSE(m.isVisible());
}

TEST_F(MainWindowTest, ClosingTheMainWindowClosesEveryOtherWindowWithoutAsking)
{
    MDIProject& m = makeMain();
    m.show();
    // A separate top-level window stands in for any window open beside the program.
    QWidget beside; // a window beside the program, such as the help
    beside.show();
    // Closing the main window also closes that window, asks nothing and stops the welcome timer.
    m.close();
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(beside.isVisible());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(m.tmrWelcome->isActive());
}

TEST_F(MainWindowTest, RightButtonOnTheClientAreaPopsUpTheFileMenu)
{
    MDIProject& m = makeMain();
    m.show();
    input()->hide();
    // The empty choice dismisses the popup without choosing an item.
    ui.menuChoices.push_back("");
    QTest::mouseClick(m.mdiArea->viewport(), Qt::RightButton, {}, QPoint(400, 300));
    ASSERT_EQ(ui.menusShown.size(), 1u);
    EXPECT_EQ(ui.menusShown[0].first(), "&New Project");
    // A left click on the client area pops up no menu.
    QTest::mouseClick(m.mdiArea->viewport(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(ui.menusShown.size(), 1u);
}

TEST_F(MainWindowTest, ToolbarFocusWritesTheHintAndMouseMovesResetThePointer)
{
    MDIProject& m = makeMain();
    m.show();
    QApplication::setActiveWindow(&m);
    // Tab focus on a toolbar button writes that button's hint into panel 3.
    m.sscSave->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(m.sscSave->hasFocus());
    EXPECT_EQ(m.panelText(3), "Save the project");

    for (QWidget* surface :
         {static_cast<QWidget*>(m.sspProject), static_cast<QWidget*>(m.lblSystem),
          m.mdiArea->viewport(), static_cast<QWidget*>(m.StatusBar)}) {
        // The hourglass is set before each move so that each surface has to reset the pointer on
        // its own.
        ui.setMousePointer(MousePointer::Hourglass);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        EXPECT_EQ(ui.mousePointer(), MousePointer::Default) << surface->metaObject()->className();
    }
}

TEST_F(MainWindowTest, MouseOverAnyStatusPanelResetsThePointer)
{
    MDIProject& m = makeMain();
    m.show();
    for (int panel = 1; panel <= 4; ++panel) {
        QWidget* p = m.StatusBar->panel(panel);
        ui.setMousePointer(MousePointer::Hourglass);
        // Moved through the window system, so the event finds the panel under it.
        QTest::mouseMove(m.windowHandle(), p->mapTo(&m, p->rect().center()));
        EXPECT_EQ(ui.mousePointer(), MousePointer::Default) << "panel " << panel;
    }
}

} // namespace
} // namespace vemora::test
