// The start of the program: agreement, screen-size advice, splash and its
// gradient, and the main window it brings up.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "ShellFixture.h"
#include "platform/PictureButton.h"
#include "shell/Startup.h"
#include "shell/frmAgree.h"
#include "shell/frmIntro.h"
#include "support/WaitLimit.h"

namespace vemora::test {
namespace {

// Scans every top-level widget, so a window left open by any part of the start counts, not just
// the ones the test made.
bool anyWindowVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

// Ends the splash with Esc while it is shown.
void pressEscInSplash(QDialog* d)
{
    QTest::keyClick(d, Qt::Key_Escape);
}

// The version the build declares for the project, "major.minor.revision".
QString projectVersion()
{
    // QDir::cleanPath folds the two ".." steps, so a data folder of <root>/tests/data resolves to
    // <root>/CMakeLists.txt, the build's top-level file.
    QFile file(QDir::cleanPath(QString(VEMORA_TEST_DATA_DIR) + "/../../CMakeLists.txt"));
    // A missing file or version gives a readable placeholder instead of an empty string, so the
    // splash test's failure message shows which of the two went wrong.
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no CMakeLists.txt)");
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch m =
        QRegularExpression(R"(project\(\s*Vemora\s+VERSION\s+(\d+)\.(\d+)\.(\d+))").match(text);
    if (!m.hasMatch()) return QStringLiteral("(no project version)");
    return m.captured(1) + "." + m.captured(2) + "." + m.captured(3);
}

using StartupTest = ShellTest;

TEST_F(StartupTest, ButtonCaptionsFollowTheMouse)
{
    frmAgree agree(ctx);
    // The hover handler is called directly with the button it is over, so no real pointer position
    // is involved; the button hovered turns bright blue and the other stays navy.
    agree.sscButton_MouseMove(agree.sscCancel);
    EXPECT_EQ(captionColour(agree.sscCancel), QColor(0, 0, 255));
    EXPECT_EQ(captionColour(agree.sscAccept), QColor(0, 0, 128));
    agree.sscButton_MouseMove(agree.sscAccept);
    EXPECT_EQ(captionColour(agree.sscAccept), QColor(0, 0, 255));
    EXPECT_EQ(captionColour(agree.sscCancel), QColor(0, 0, 128));
    // Moving over the surrounding frame, away from both buttons, must return both captions to
    // navy.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), QPointF(3, 3), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(agree.Frame1, &move);
    EXPECT_EQ(captionColour(agree.sscAccept), QColor(0, 0, 128));
    EXPECT_EQ(captionColour(agree.sscCancel), QColor(0, 0, 128));
}

TEST_F(StartupTest, DecliningEndsWithNoOtherWindow)
{
    frmAgree agree(ctx);
    agree.show();
    QTest::mouseClick(agree.sscCancel, Qt::LeftButton);
    EXPECT_FALSE(agree.isVisible());
    EXPECT_FALSE(anyWindowVisible());
    EXPECT_TRUE(mainWindows().empty());
    // Declining must also show no message box and no dialog, not merely leave every window hidden.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.dialogsShown.empty());
}

// Accepting gives the advice on every screen but one of exactly 800 x 600,
// then the splash, and the main window covers the screen.
class ScreenAdviceTest : public StartupTest, public ::testing::WithParamInterface<QSize>
{
};

TEST_P(ScreenAdviceTest, AcceptingAdvisesOffAnExact800By600ScreenThenShowsTheSplash)
{
    ctx.screen.setSizeOverride(GetParam());
    frmAgree agree(ctx);
    agree.show();
    bool agreementHiddenDuringSplash = false;
    // The handler runs when the splash dialog is shown, so it records whether the agreement was
    // already hidden at that moment; pressing Esc inside it lets the accept click return.
    ui.dialogHandlers.push_back([&](QDialog* d) {
        agreementHiddenDuringSplash = !agree.isVisible();
        pressEscInSplash(d);
    });
    QTest::mouseClick(agree.sscAccept, Qt::LeftButton);
    // Any size but exactly 800 x 600 gets the advice, so 800 x 601 is advised even though it
    // differs by one row.
    ASSERT_EQ(ui.messages.size(), GetParam() == QSize(800, 600) ? 0u : 1u);
    if (!ui.messages.empty()) {
        EXPECT_EQ(ui.messages[0].text, "The recommended screen size is 800 x 600 !");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OK);
        EXPECT_EQ(ui.messages[0].title, "Vemora");
    }
    EXPECT_EQ(ui.dialogsShown, std::vector<QString>{"frmIntro"});
    EXPECT_TRUE(agreementHiddenDuringSplash);
    EXPECT_FALSE(agree.isVisible());
    ASSERT_EQ(mainWindows().size(), 1u);
    EXPECT_TRUE(mainWindows()[0]->isVisible());
    EXPECT_TRUE(coversScreen(*mainWindows()[0], GetParam()));
}

// 1280 x 600 and 800 x 601 each match one side of 800 x 600, checking that both dimensions are
// compared.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenAdviceTest,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 600), QSize(800, 601),
                                           QSize(800, 600)));

// Whichever way the splash ends, the program's window comes up active with
// the input window as its active working window, ready for typing.
TEST_F(StartupTest, MainAndInputWindowComeUpActiveAfterTheSplash)
{
    frmAgree agree(ctx);
    agree.show();
    // The handler shows and activates the splash itself, so the main window has to take activation
    // back from a splash that held it.
    ui.dialogHandlers.push_back([](QDialog* splash) {
        splash->show();
        QApplication::setActiveWindow(splash);
        pressEscInSplash(splash);
    });
    QTest::mouseClick(agree.sscAccept, Qt::LeftButton);
    ASSERT_EQ(mainWindows().size(), 1u);
    MDIProject* main = mainWindows()[0];
    // Activation goes through the window system and may arrive later, so the test waits up to
    // WaitLimitMs for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, WaitLimitMs()));
    ASSERT_NE(main->mdiArea->activeSubWindow(), nullptr);
    EXPECT_EQ(main->mdiArea->activeSubWindow()->widget(), input());
    EXPECT_TRUE(input()->isActiveWindow());
}

TEST_F(StartupTest, SplashShowsTheBuildsVersion)
{
    frmIntro intro(ctx, nullptr);
    EXPECT_EQ(intro.lblVersion1->text(), "Version: " + projectVersion());
    EXPECT_FALSE(intro.imgWelcome->pixmap().isNull());
}

TEST_F(StartupTest, EscEndsTheSplashAtOnceAndTheTimerNeverBringsASecondWindow)
{
    frmIntro intro(ctx, nullptr);
    // The 4000 ms timer runs from construction, and no main window exists until the splash ends.
    ASSERT_TRUE(intro.tmrIntro->isActive());
    EXPECT_EQ(intro.tmrIntro->interval(), 4000);
    EXPECT_TRUE(mainWindows().empty());
    QTest::keyClick(&intro, Qt::Key_Escape);
    EXPECT_EQ(mainWindows().size(), 1u);
    EXPECT_EQ(intro.mainWindow(), mainWindows()[0]);
    EXPECT_FALSE(intro.tmrIntro->isActive());
    EXPECT_FALSE(intro.isVisible());
    // Calling the timer slot after Esc stands for a tick already queued; both it and a second Esc
    // must leave the count at one window.
    intro.tmrIntro_Timer(); // a late tick
    QTest::keyClick(&intro, Qt::Key_Escape);
    EXPECT_EQ(mainWindows().size(), 1u);
}

TEST_F(StartupTest, TimerTickEndsTheSplashOtherKeysDoNot)
{
    frmIntro intro(ctx, nullptr);
    // Return and an ordinary letter key must not end the splash; only the timer tick does in this
    // test.
    QTest::keyClick(&intro, Qt::Key_Return);
    QTest::keyClick(&intro, Qt::Key_A);
    EXPECT_TRUE(mainWindows().empty());
    intro.tmrIntro_Timer();
    ASSERT_EQ(mainWindows().size(), 1u);
    EXPECT_TRUE(mainWindows()[0]->isVisible());
    EXPECT_EQ(mainWindows()[0]->panelText(3), "Open a project or start a new project");
}

TEST_F(StartupTest, SplashGradientRunsFromDarkToBrightBlue)
{
    frmIntro intro(ctx, nullptr);
    // grab() renders the widget into a pixmap, so the colours are checked without showing it on
    // screen.
    const QImage image = intro.grab().toImage();
    const int last = image.height() - 1;
    for (int x : {0, image.width() / 2, image.width() - 1}) {
        EXPECT_EQ(QColor(image.pixel(x, 0)), QColor(0, 0, 100)) << x;
        EXPECT_EQ(QColor(image.pixel(x, last)), QColor(0, 0, 255)) << x;
    }
    // The blue rises steadily down a bare column.
    int previous = 0;
    // The right-hand column is checked row by row, and its blue may never fall from one row to the
    // next.
    for (int y = 0; y <= last; ++y) {
        const QColor c(image.pixel(image.width() - 1, y));
        EXPECT_GE(c.blue(), previous) << y;
        EXPECT_EQ(c.red(), 0);
        EXPECT_EQ(c.green(), 0);
        previous = c.blue();
    }
}

TEST_F(StartupTest, GradientWithEqualColoursIsFlatAndBadInputIsHarmless)
{
    QWidget target;
    target.resize(40, 300);
    // With equal start and end colours every band is the same colour, so samples at the top,
    // middle and bottom all read (10, 20, 30).
    DrawGradientBackground(&target, 10, 20, 30, 10, 20, 30);
    const QImage flat = target.grab().toImage();
    EXPECT_EQ(QColor(flat.pixel(0, 0)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(flat.pixel(39, 150)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(flat.pixel(20, 299)), QColor(10, 20, 30));

    target.resize(10, 3); // fewer rows than bands
    // Three rows are fewer than the bands, and the red values -5 and 300 lie outside 0..255; the
    // expectations require the top row to read 0 and the bottom row 255.
    DrawGradientBackground(&target, -5, 0, 0, 300, 0, 0);
    const QImage small = target.grab().toImage();
    EXPECT_EQ(QColor(small.pixel(0, 0)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(small.pixel(0, 2)), QColor(255, 0, 0));

    // A null target and a zero-size widget carry no expectations: the test only requires these
    // calls to return.
    DrawGradientBackground(nullptr, 0, 0, 0, 1, 1, 1);
    QWidget empty;
    empty.resize(0, 0);
    DrawGradientBackground(&empty, 0, 0, 0, 1, 1, 1);
}

} // namespace
} // namespace vemora::test
