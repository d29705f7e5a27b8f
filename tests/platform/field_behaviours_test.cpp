// The field behaviours a window hands its controls: hints on focus, the
// numeric key filter and the wheel guard, on bare controls.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/EntryGuard.h"
#include "platform/FieldBehaviours.h"

namespace vemora {
namespace {

// The fixture's first callback collects focus hints, the second collects the reasons given for
// refused input, and both append to hints. The third is left empty. The window is declared before
// fields, so it exists when the initializer takes its address.
class FieldBehavioursTest : public ::testing::Test
{
  protected:
    QWidget window;
    QStringList hints;
    FieldBehaviours* fields = new FieldBehaviours(
        &window, {[this](const QString& hint) { hints << hint; },
                  [this](const QObject*, const QString& reason) { hints << reason; },
                  {}});
};

TEST_F(FieldBehavioursTest, OnlyFocusHintsReachTheSink)
{
    auto* focused = new QLineEdit(&window);
    auto* plain = new QLineEdit(&window);
    // AddFocusHint and AddHint both set the tooltip. Only the focus hint is sent to the sink when
    // its field gains focus.
    fields->AddFocusHint(focused, "Enter the pump head");
    fields->AddHint(plain, "Enter the pump installation efficiency");
    EXPECT_EQ(focused->toolTip(), "Enter the pump head");
    EXPECT_EQ(plain->toolTip(), "Enter the pump installation efficiency");
    // The same FocusIn event is sent to both fields, so any difference in hints comes from how
    // each field was registered.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(plain, &in);
    QApplication::sendEvent(focused, &in);
    EXPECT_EQ(hints, QStringList{"Enter the pump head"});
}

// The window coming up again writes the hint of the field that holds its
// focus.
TEST_F(FieldBehavioursTest, AWindowShowingWritesTheHintOfItsFocusField)
{
    auto* focused = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    fields->AddFocusHint(focused, "Enter the project name");
    fields->AddFocusHint(other, "Enter the designer");
    window.show();
    focused->setFocus();
    window.hide();
    // Hints are cleared after the hide, so only what the new show writes is compared.
    hints.clear();
    window.show();
    EXPECT_EQ(hints, QStringList{"Enter the project name"});
}

TEST_F(FieldBehavioursTest, NumericFilterKeepsDigitsAndTheFullStopAndAPasteGoesWholeOrNot)
{
    auto* field = new QLineEdit(&window);
    fields->AddKeyFilter(field);
    // Typing "-1,2 a.5e" keeps only the digits and the full stop, which leaves "12.5".
    QTest::keyClicks(field, "-1,2 a.5e");
    EXPECT_EQ(field->text(), "12.5");
    // Text committed by an input method, here an accented letter, is refused as well.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(field, &composed);
    EXPECT_EQ(field->text(), "12.5");
    hints.clear(); // what the refused keys told
    // A paste goes in whole, without its outer blanks and line ends, or not
    // at all: the status line hears why.
    QApplication::clipboard()->setText("9a-9");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "12.5");
    EXPECT_EQ(hints, QStringList{"Nothing pasted: a number cannot hold \"a\"."});
    // " 99\r\n" is trimmed to "99" and inserted at the cursor, which sits at the end, giving
    // "12.599".
    QApplication::clipboard()->setText(" 99\r\n");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "12.599");
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "12.59");
    QApplication::clipboard()->setText("x y");
    // With all the text selected, a refused Shift+Insert paste must leave both the text and the
    // selection as they were.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier); // refused: nothing changes
    EXPECT_EQ(field->text(), "12.59");
    EXPECT_EQ(field->selectedText(), "12.59");
    EXPECT_EQ(hints.last(), "Nothing pasted: a number cannot hold \"x\".");

    EXPECT_TRUE(NumericTextAccepted("0.25\t"));
    EXPECT_FALSE(NumericTextAccepted("1e5"));
    // Every character other than a digit or a full stop is removed, so "157.5abc-1,5\r\n" becomes
    // "157.515".
    EXPECT_EQ(NumericCharacters("157.5abc-1,5\r\n"), "157.515");
    EXPECT_EQ(PastedNumberText(" \r\n 12.5 \n", true), QString("12.5"));
    // With the second argument true, an inner line break or a tab makes the result empty. With
    // false, "-3 m" is only trimmed.
    EXPECT_EQ(PastedNumberText("12\n34", true), std::nullopt);
    EXPECT_EQ(PastedNumberText("12\t", true), std::nullopt);
    EXPECT_EQ(PastedNumberText("-3 m\n", false), QString("-3 m"));
}

TEST_F(FieldBehavioursTest, WheelChangesAGuardedListOnlyWithTheFocus)
{
    auto* list = new QComboBox(&window);
    list->addItems({"m", "km", "ft"});
    fields->GuardWheels(&window);
    QComboBox unguarded; // the wheel would change a list without the guard
    unguarded.addItems({"m", "km", "ft"});
    // Each turn is one wheel notch towards the user at (5, 5) on the target list.
    const auto turn = [](QComboBox* target) {
        const QPointF at(5, 5);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    turn(&unguarded);
    // The unguarded list moving to index 1 proves the event itself works. The guarded list, which
    // has no focus, must stay at 0.
    ASSERT_EQ(unguarded.currentIndex(), 1);
    turn(list);
    EXPECT_EQ(list->currentIndex(), 0);
}

} // namespace
} // namespace vemora
