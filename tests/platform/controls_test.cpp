// The small controls: scroll bars, tab control, date picker, status panels
// and picture buttons.
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

#include "platform/DatePicker.h"
#include "platform/PictureButton.h"
#include "platform/ScrollBar.h"
#include "platform/StatusPanels.h"
#include "platform/TabControl.h"
#include "platform/Twips.h"
#include "support/WaitLimit.h"

using namespace vemora;

// Five Change signals are expected: setValue(30), the clamp from 30 to 100, setValue(31), the page
// step from 31 down to 26 and the single step up to 27. The second setValue(30) adds none.
TEST(ScrollBar, ChangeFollowsCodeAndKeysWithinRange)
{
    QWidget owner;
    ScrollBar hsc(Qt::Horizontal, &owner);
    hsc.setMin(2);
    hsc.setMax(100);
    hsc.setSmallChange(1);
    hsc.setLargeChange(5);
    // The spy is attached after the range and steps are set, so setup calls are left out of the
    // count.
    QSignalSpy change(&hsc, &ScrollBar::Change);
    hsc.setValue(30);
    EXPECT_EQ(change.count(), 1);
    hsc.setValue(30); // same value: no event
    EXPECT_EQ(change.count(), 1);
    // The clamp still counts as a change, because the value moves from 30 to 100.
    hsc.setValue(500); // kept inside the range
    EXPECT_EQ(hsc.Value(), 100);
    hsc.setValue(31);
    // A page step subtracts the large change: 31 - 5 = 26. This shows that triggerAction uses the
    // value given to setLargeChange.
    hsc.triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(hsc.Value(), 26);
    hsc.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(hsc.Value(), 27);
    EXPECT_EQ(change.count(), 5);
    // The third constructor argument asks for the flat look, which flat() reads back.
    ScrollBar flat(Qt::Horizontal, &owner, true);
    EXPECT_TRUE(flat.flat());
}

// Each arrow key steps the way it points on both kinds of bar, as the arrow
// button at that end does; the wheel turned towards the user still raises
// the value.
TEST(ScrollBar, ArrowKeysStepTheWayTheyPoint)
{
    QWidget owner;
    // Both orientations must pass the same checks, so horizontal and vertical bars cannot step in
    // opposite directions for the same key.
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        ScrollBar bar(o, &owner);
        bar.setMin(1);
        bar.setMax(100);
        bar.setValue(50);
        QSignalSpy change(&bar, &ScrollBar::Change);
        // Left and Up lower the value by one; Right and Down raise it by one. The small change
        // keeps its default, which these steps show to be 1.
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -1}, {Qt::Key_Down, 1}};
        for (const auto& [key, step] : steps) {
            // The value is reset to 50 and the spy cleared before each key, so each key is checked
            // on its own and must raise exactly one Change.
            bar.setValue(50);
            change.clear();
            QTest::keyClick(&bar, key);
            EXPECT_EQ(bar.Value(), 50 + step) << o << " key " << key;
            EXPECT_EQ(change.count(), 1);
        }
        bar.setValue(50);
        // An angle delta of (0, -120) is one notch towards the user. Only a rise above 50 is
        // required, not an exact step size.
        QWheelEvent down(QPointF(5, 5), bar.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&bar, &down);
        EXPECT_GT(bar.Value(), 50) << o;
    }
}

TEST(TabControl, TabsSwitchOffOneByOneAndClickReportsThePreviousTab)
{
    QWidget owner;
    TabControl sst(&owner);
    // Four tabs take indexes 0 to 3, and each page is parented to the tab control.
    for (const char* name : {"General Data", "Profile Data", "Energy Data", "Rates and Sales"})
        sst.addTab(new QWidget(&sst), name);
    std::vector<int> previous;
    // Click carries the tab that was current before the switch, and the lambda collects each one.
    QObject::connect(&sst, &TabControl::Click, &owner, [&](int p) { previous.push_back(p); });
    sst.setTabEnabled(2, false);
    // Index 9 is past the fourth tab, so the call must neither fail nor change any tab.
    sst.setTabEnabled(9, false); // ignored
    EXPECT_FALSE(sst.TabEnabled(2));
    EXPECT_TRUE(sst.TabEnabled(3));
    // Going from 0 to 3 reports 0, and going from 3 to 1 reports 3, which gives the expected {0,
    // 3}.
    sst.setTab(3);
    sst.setTab(1);
    EXPECT_EQ(sst.Tab(), 1);
    EXPECT_EQ(previous, (std::vector<int>{0, 3}));
    // Disabling a tab leaves its caption readable.
    EXPECT_EQ(sst.TabCaption(2), "Energy Data");
}

TEST(DatePicker, AnInvalidDateKeepsThePreviousDate)
{
    QWidget owner;
    DatePicker dtp(&owner);
    dtp.setValue(QDate(2022, 3, 5));
    // The text shows the day without a leading zero, the full month name and the year.
    EXPECT_EQ(dtp.text(), "5 March 2022");
    // An invalid QDate is refused, so Value() still returns the last good date.
    dtp.setValue(QDate()); // a stored date that does not read
    EXPECT_EQ(dtp.Value(), QDate(2022, 3, 5));
}

TEST(StatusPanels, FourPanelsWithTheFixedLastPanel)
{
    QWidget owner;
    StatusPanels bar(&owner);
    bar.resize(800, 24);
    // Panels 3 and 4 take text, while panel 5 is past the last panel, so its text is dropped and
    // reads back empty.
    bar.setPanelText(3, "Open a project or start a new project");
    bar.setPanelText(4, "Vemora");
    bar.setPanelText(5, "ignored");
    EXPECT_EQ(bar.panelText(3), "Open a project or start a new project");
    EXPECT_EQ(bar.panelText(5), "");
    // The last panel keeps 5203 twips converted to pixels, even though the bar is 800 pixels wide.
    EXPECT_EQ(bar.panel(4)->width(), twipsToPixels(5203));
    // At 14:05 on 2024-06-01, panel 1 must contain "5" from the time and panel 2 "24" from the
    // year. Only containment is checked, so the exact formats stay free.
    bar.showClock(QDateTime(QDate(2024, 6, 1), QTime(14, 5)));
    EXPECT_TRUE(bar.panelText(1).contains("5"));
    EXPECT_TRUE(bar.panelText(2).contains("24"));
}

// A window's hint lasts while the window shows and no other text replaced
// it: hiding or deleting the window takes it away.
TEST(StatusPanels, AWindowsHintGoesWithTheWindow)
{
    QWidget owner;
    StatusPanels bar(&owner);
    QWidget first;
    // The second window is held in a unique_ptr so that reset() can destroy it partway through the
    // test.
    auto second = std::make_unique<QWidget>();
    first.show();
    second->show();
    bar.showHint(&first, "Enter the project name");
    // Hiding the window that gave the hint clears panel 3.
    first.hide();
    EXPECT_EQ(bar.panelText(3), "");
    first.show();
    bar.showHint(&first, "Enter the project name");
    // The newer hint replaces the first, so hiding the first window later must leave the second
    // window's hint in place.
    bar.showHint(second.get(), "Select the components to print");
    first.hide();
    EXPECT_EQ(bar.panelText(3), "Select the components to print");
    // Destroying the window whose hint is shown clears panel 3.
    second.reset();
    EXPECT_EQ(bar.panelText(3), "");
    bar.showHint(&first, "Enter the designer");
    // Plain panel text replaces the hint, so hiding the first window afterwards must not clear it.
    bar.setPanelText(3, "Open a project or start a new project");
    first.show();
    first.hide();
    EXPECT_EQ(bar.panelText(3), "Open a project or start a new project");
}

TEST(PictureButton, HoverClickAndLook)
{
    QWidget owner;
    owner.resize(200, 80);
    auto* ssc = new PictureButton(&owner);
    // The size check below expects 25 by 25 pixels, so 375 twips come out at 15 twips to the
    // pixel.
    setTwipsGeometry(ssc, 60, 60, 375, 375);
    QPixmap pic(16, 16);
    pic.fill(Qt::darkBlue);
    ssc->setPicture(pic);
    ssc->setToolTip("Start a new project");
    auto* caption = new PictureButton(&owner);
    caption->setCaption("&Continue");
    caption->setGeometry(60, 4, 100, 28);
    owner.show();
    owner.activateWindow();
    // An active window is needed before the Alt shortcut and the focus signal can reach the
    // buttons.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner, test::WaitLimitMs()));

    // Start from a pointer outside the button.
    QEvent away(QEvent::Leave);
    // A Leave event is sent first so the hover state starts known, whatever the real pointer
    // position is.
    QApplication::sendEvent(ssc, &away);
    QSignalSpy clicked(ssc, &PictureButton::clicked);
    QEnterEvent in(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(ssc, &in);
    EXPECT_TRUE(ssc->hovered());
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(ssc, &out);
    EXPECT_FALSE(ssc->hovered());
    // A click at the button centre must emit clicked exactly once.
    QTest::mouseClick(ssc, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(ssc->size(), QSize(25, 25));

    // The picture sits in the middle and the raised edge is light at the
    // top-left, dark at the bottom-right.
    const QImage img = ssc->grab().toImage();
    // In a 25-pixel button, pixel (12, 12) falls inside the centred 16-pixel picture, so it must
    // be the picture's own dark blue.
    EXPECT_EQ(img.pixelColor(12, 12), QColor(Qt::darkBlue));
    EXPECT_GT(img.pixelColor(0, 0).lightness(), img.pixelColor(24, 24).lightness());

    QSignalSpy focus(caption, &PictureButton::GotFocus);
    QSignalSpy clickedCaption(caption, &PictureButton::clicked);
    // The ampersand in "&Continue" makes Alt+C the button's shortcut.
    EXPECT_EQ(caption->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    caption->setFocus();
    // The key is sent to the other button, so the test relies on shortcut routing to reach the
    // caption button. The click comes after a delay, which is why the test waits for it.
    QTest::keyClick(ssc, Qt::Key_C, Qt::AltModifier);
    // A shortcut clicks the button after its short pressed look.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clickedCaption.count() == 1; }, test::WaitLimitMs()));
    EXPECT_GE(focus.count(), 1);
}
