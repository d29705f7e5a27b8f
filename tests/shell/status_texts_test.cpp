// Every text the program writes on the status line reads whole there, in
// the line's own face, with the main window at its smallest. The texts are
// found by driving each window that writes the line (every control given
// the focus and passed over by the pointer, every label clicked, every text
// box with a limit typed on at its limit, refused numbers pasted into a
// box) and from the refusal reasons, quoting the widest characters they may
// quote.
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "ShellFixture.h"
#include "calibration/frmRoughness.h"
#include "converter/frmConverter.h"
#include "input/frmDeleteRow.h"
#include "platform/RefusalReasons.h"
#include "platform/StatusPanels.h"
#include "platform/TextArea.h"
#include "reports/frmPrint.h"
#include "shell/frmPref.h"

namespace vemora::test {
namespace {

void Send(QWidget* to, QEvent::Type type)
{
    const QPointF at(1, 1);
    if (type == QEvent::FocusIn) {
        QFocusEvent in(type, Qt::TabFocusReason);
        QApplication::sendEvent(to, &in);
        return;
    }
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent mouse(type, at, to->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(to, &mouse);
}

TEST_F(ShellTest, EveryStatusTextReadsWholeAtTheSmallestMainWindow)
{
    MDIProject& m = makeMain();
    m.show();
    m.resize(1, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QSet<QString> texts{m.panelText(MainWindow::HintPanel)};
    const auto drive = [&](QWidget* window) {
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        controls << window;
        for (QWidget* control : controls) {
            if (qobject_cast<QMenu*>(control)) continue;
            for (QEvent::Type type : {QEvent::FocusIn, QEvent::MouseMove})
                Send(control, type);
            texts << m.panelText(MainWindow::HintPanel);
            if (qobject_cast<QLabel*>(control)) Send(control, QEvent::MouseButtonPress);
            texts << m.panelText(MainWindow::HintPanel);
        }
    };
    drive(&m);
    for (QWidget* dialog : std::initializer_list<QWidget*>{
             new frmPref(ctx, &m), new frmPrint(ctx, &m), new frmDeleteRow(*input(), &m),
             new frmConverter(ctx, &m), new frmRoughness(ctx, &m)})
        drive(dialog);

    for (QLineEdit* box : input()->findChildren<QLineEdit*>())
        if (box->maxLength() < QLineEdit().maxLength()) {
            box->setText(QString(box->maxLength(), QLatin1Char('W')));
            QTest::keyClick(box, Qt::Key_W);
            texts << m.panelText(MainWindow::HintPanel);
        }
    for (TextArea* box : input()->findChildren<TextArea*>()) {
        box->setKeptText(QString(box->maxLength(), QLatin1Char('W')));
        QTest::keyClick(box, Qt::Key_W);
        texts << m.panelText(MainWindow::HintPanel);
    }
    // Pastes into a box that reads numbers: too large for the file (a short
    // one and one of 30 characters, its widest first), and of a number's
    // characters but no number.
    for (const QString& pasted :
         {QStringLiteral("1e39"), "+9E+" + QString(26, QLatin1Char('9')), QStringLiteral("5-3")}) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(input()->txtKsNew, Qt::Key_V, Qt::ControlModifier);
        texts << m.panelText(MainWindow::HintPanel);
    }
    texts << ProfilePasteRefusedReason() << ClosedCellPasteRefusedReason()
          << HeadingRowKeyRefusedReason();
    for (char32_t c : {U'W', U'@', U'\u00c6', U'\u4e2d', U'\ufdfd', U'\U0001F600'}) {
        texts << NumberKeyRefusedReason(c) << TextKeyRefusedReason(c) << TextPasteRefusedReason(c)
              << NumberPasteRefusedReason(QString::fromUcs4(&c, 1));
    }
    for (const char* inner : {" ", "\t", "\n", "\x01"}) // what a number paste may hold
        texts << NumberPasteRefusedReason(QStringLiteral("1%12").arg(QLatin1String(inner)));

    const QLabel* line = m.StatusBar->panel(MainWindow::HintPanel);
    const QFontMetrics metrics(line->font());
    for (const QString& text : texts)
        EXPECT_LE(metrics.horizontalAdvance(text), line->contentsRect().width())
            << text.toStdString();
    EXPECT_GE(texts.size(), 90);
}

} // namespace
} // namespace vemora::test
