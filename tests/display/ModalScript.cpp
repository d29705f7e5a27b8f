/*
 * Answers modal windows in a fixed order while a test acts: each step pairs a Match, which
 * recognises a window, with an Act, which answers it. From construction a 50 ms timer keeps
 * polling the active popup or modal widget; only the front step is tried, and when it matches it
 * is removed before its act runs. A modal window left unanswered past the wait limit fails the
 * test and is closed, and steps still queued when the script is destroyed fail it too. The free
 * functions build the usual matches and answers: message boxes, dialog kinds, menu items, buttons,
 * printing to PDF and choosing a file.
 */
#include "display/ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "display/Waiting.h"
#include "support/WaitLimit.h"

namespace vemora::test {

namespace {

constexpr int PollMs = 50;

QString withoutMnemonic(QString text)
{
    // Every ampersand goes, so "&Analyse" becomes "Analyse".
    return text.remove(QLatin1Char('&'));
}

// A click in the middle of the button, through the window system's events.
void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

QAbstractButton* buttonBoxButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    // The first visible button of that kind in any button box of the dialog, or null.
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
        if (QAbstractButton* b = box->button(which); b && b->isVisible()) return b;
    return nullptr;
}

// Shows the print dialog's options (its "Options >>" button) and names the
// page-range choices that can then be seen and chosen.
QStringList offeredPageRange(QWidget* dialog)
{
    // Clicking "Options >>" reveals the option widgets looked up below.
    for (auto* b : dialog->findChildren<QPushButton*>())
        if (b->isVisible() && withoutMnemonic(b->text()).startsWith(QStringLiteral("Options >>")))
            click(b);
    auto* copies = dialog->findChild<QWidget*>(QStringLiteral("copies"));
    // The copies box counts as the sign that the options are showing.
    if (!copies || !copies->isVisible()) ADD_FAILURE() << "the print dialog's options did not show";
    QStringList offered;
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"}) {
        auto* w = dialog->findChild<QWidget*>(QLatin1String(name));
        // Only the page-range widgets that are visible and enabled are named.
        if (w && w->isVisible() && w->isEnabled()) offered << QLatin1String(name);
    }
    return offered;
}

} // namespace

ModalScript::ModalScript()
{
    sinceProgress_.start();
    // Tied to guard_, so no poll runs after the script is gone.
    QTimer::singleShot(PollMs, &guard_, [this] { poll(); });
}

// A step the program never came to fails the test that set it up, whether or
// not the test waited for it.
ModalScript::~ModalScript()
{
    if (!steps_.empty())
        ADD_FAILURE() << "a step of the modal script was never used: " << waiting().toStdString();
}

ModalScript& ModalScript::then(const QString& what, Match match, Act act)
{
    steps_.push_back({what, std::move(match), std::move(act)});
    return *this;
}

QString ModalScript::waiting() const
{
    if (steps_.empty()) return QString();
    return steps_.front().what + QStringLiteral(" (modal windows seen: ") +
           seen_.join(QStringLiteral(", ")) + QStringLiteral(")");
}

void ModalScript::poll()
{
    // The next look is planned first: the action below may run a nested
    // event loop for as long as the window it opened stays up.
    QTimer::singleShot(PollMs, &guard_, [this] { poll(); });
    QWidget* modal = QApplication::activePopupWidget();
    // A popup such as a menu is looked at before any modal dialog beneath it.
    if (!modal) modal = QApplication::activeModalWidget();
    if (!modal) {
        // With no modal window up, the unanswered time starts afresh.
        sinceProgress_.restart();
        return;
    }
    if (sinceProgress_.elapsed() > WaitLimitMs()) {
        ADD_FAILURE() << "nothing answered the modal window " << modal->objectName().toStdString()
                      << " \"" << modal->windowTitle().toStdString() << "\"; "
                      << waiting().toStdString() << "; the screen is in "
                      << SaveScreen().toStdString();
        // Everything modal is closed so the test does not hang in a nested event loop.
        closeModals();
        sinceProgress_.restart();
        return;
    }
    if (steps_.empty() || !modal->isVisible()) return;
    // A window not yet exposed on the display would not receive the click.
    if (!modal->windowHandle() || !modal->windowHandle()->isExposed()) return;
    const QString title = modal->objectName() + QLatin1Char('/') + modal->windowTitle();
    // Kept for the failure messages, each distinct window once.
    if (!seen_.contains(title)) seen_ << title;
    // Only the front step is tried; a window it does not match waits until it is answered or the
    // limit runs out.
    if (!steps_.front().match(modal)) return;
    // The step is copied and popped before it acts, so a poll inside the act's nested loop sees
    // the next step.
    const Step step = steps_.front();
    steps_.pop_front();
    sinceProgress_.restart();
    step.act(modal);
}

void ModalScript::closeModals()
{
    // At most 20 rounds, in case a window will not close.
    for (int i = 0; i < 20; ++i) {
        QWidget* modal = QApplication::activePopupWidget();
        if (!modal) modal = QApplication::activeModalWidget();
        if (!modal) return;
        // A dialog is rejected so whatever waits on it sees a cancel.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // Lets the closed window go, so the next round finds the next modal up.
        QCoreApplication::processEvents();
    }
}

ModalScript::Match MessageBox(const QString& text)
{
    return [text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // A part of the message box text is enough to match.
        return box && box->text().contains(text);
    };
}

ModalScript::Match Named(const QString& objectName)
{
    return [objectName](QWidget* w) { return w->objectName() == objectName; };
}

ModalScript::Match PrintDialog()
{
    return [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; };
}

ModalScript::Match PageSetupDialog()
{
    return [](QWidget* w) { return qobject_cast<QPageSetupDialog*>(w) != nullptr; };
}

ModalScript::Match FileDialog()
{
    return [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; };
}

ModalScript::Act ChooseMenuItem(const QString& text)
{
    return [text](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        // Anything that is not a menu offers no items and so fails.
        for (QAction* item : menu ? menu->actions() : QList<QAction*>())
            if (item->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
                return;
            }
        ADD_FAILURE() << "no menu item " << text.toStdString();
    };
}

ModalScript::Act ClickButton(const QString& text)
{
    return [text](QWidget* w) {
        for (auto* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible() && withoutMnemonic(b->text()) == withoutMnemonic(text)) {
                click(b);
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString() << " in "
                      << w->windowTitle().toStdString();
    };
}

ModalScript::Act PrintToPdf(const QString& path, PrintDialogSeen* seen, Press press)
{
    return [path, seen, press](QWidget* w) {
        auto* printers = w->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = w->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!printers || !file) {
            ADD_FAILURE() << "the print dialog has no printer list or file name box";
            return;
        }
        // The dialog is recorded as it first came, before the printer is changed.
        if (seen)
            *seen = {printers->currentText(), file->text(), printers->count(), offeredPageRange(w)};
        const int pdf = printers->findText(QStringLiteral("Print to File (PDF)"));
        if (pdf < 0) {
            ADD_FAILURE() << "the print dialog offers no PDF file";
            return;
        }
        printers->setCurrentIndex(pdf);
        if (!path.isEmpty()) {
            file->setText(path); // as pasted, without the completer's list
        }
        QAbstractButton* print = buttonBoxButton(w, QDialogButtonBox::Ok);
        if (!print) {
            ADD_FAILURE() << "the print dialog has no Print button";
            return;
        }
        // Print is pressed through Return in the file box, Space on the button, or a click.
        if (press == Press::Enter) {
            file->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(file, Qt::Key_Return);
        } else if (press == Press::Space) {
            print->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(print, Qt::Key_Space);
        } else {
            click(print);
        }
    };
}

ModalScript::Act ChooseFile(const QString& path)
{
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!dialog || !name) {
            ADD_FAILURE() << "not a file dialog with a file name box";
            return;
        }
        // Set as a paste would: typing letter by letter opens the box's
        // completer, whose list can take the click meant for Open.
        name->setText(path);
        QAbstractButton* accept = buttonBoxButton(w, QDialogButtonBox::Open);
        // A save dialog offers Save where an open dialog offers Open.
        if (!accept) accept = buttonBoxButton(w, QDialogButtonBox::Save);
        if (!accept) {
            ADD_FAILURE() << "the file dialog has no Open or Save button";
            return;
        }
        click(accept);
    };
}

} // namespace vemora::test
