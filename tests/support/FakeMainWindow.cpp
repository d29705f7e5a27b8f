#include "FakeMainWindow.h"

#include "platform/ChildWindowFrame.h"

namespace vemora::test {

FakeMainWindow::FakeMainWindow(AppContext& ctx) : ctx_(ctx)
{
    setObjectName(QStringLiteral("FakeMainWindow"));
    resize(800, 600);
    lblSystem = new QLabel(this);
    lblProgessBar = new QLabel(QStringLiteral("Opening project"), this);
    lblProgessBar->hide();
    proProgressBar = new QProgressBar(this);
    proProgressBar->hide();
    mnuFile = new QMenu(this);
    mnuNew = mnuFile->addAction(QStringLiteral("&New Project"));
    mnuRoughness = new QAction(QStringLiteral("&Roughness calibration"), this);
    mnuRoughness->setVisible(false);
    mnuFGridRows = new QMenu(this);
    // The input window is looked up when the item is triggered, not when it is made. An item
    // therefore does nothing while Get returns null.
    const auto rowItem = [this](const QString& caption, bool (InputWindow::*operation)()) {
        connect(mnuFGridRows->addAction(caption), &QAction::triggered, this, [this, operation] {
            if (InputWindow* input = ctx_.windows.input.Get()) (input->*operation)();
        });
    };
    rowItem(QStringLiteral("Add a row at the end of the profile"), &InputWindow::AppendProfileRow);
    rowItem(QStringLiteral("Insert a row before the current row"),
            &InputWindow::InsertProfileRowBefore);
    rowItem(QStringLiteral("Delete the last row of the profile"),
            &InputWindow::DeleteLastProfileRow);
    rowItem(QStringLiteral("Delete the current row"), &InputWindow::DeleteCurrentProfileRow);
    // Registered last, once every widget it hands out exists.
    ctx_.main = this;
}

FakeMainWindow::~FakeMainWindow()
{
    // Clears the pointer only while it is still this one, so a window that replaced it stays
    // registered.
    if (ctx_.main == this) ctx_.main = nullptr;
}

void FakeMainWindow::setPanelText(int panel, const QString& text)
{
    // The hint goes through line_ with no writer. Other panels map 1 to 4 onto indices 0 to 3, so
    // panel 2 is stored in panels_[1]. Any other number is dropped.
    if (panel == HintPanel)
        line_.showHint(nullptr, text);
    else if (panel >= 1 && panel <= 4)
        panels_[static_cast<size_t>(panel - 1)] = text;
}

void FakeMainWindow::holdRefusal(QWidget* writer, const QObject* holder, const QString& reason)
{
    line_.holdRefusal(writer, holder, reason);
}

QString FakeMainWindow::panelText(int panel) const
{
    // A panel outside 1 to 4 reads as an empty string.
    return panel >= 1 && panel <= 4 ? panels_[static_cast<size_t>(panel - 1)] : QString();
}

void FakeMainWindow::popupFileMenu(const QPoint& globalPos)
{
    ctx_.ui.popupMenu(mnuFile, globalPos);
}

void FakeMainWindow::popupGridRowsMenu(const QPoint& globalPos)
{
    ctx_.ui.popupMenu(mnuFGridRows, globalPos);
}

void FakeMainWindow::setHourglass(bool on)
{
    ctx_.ui.setMousePointer(on ? MousePointer::Hourglass : MousePointer::Default);
}

void FakeMainWindow::frameWorkingWindows()
{
    // A second call keeps the first area.
    if (area_) return;
    area_ = new QMdiArea(this);
    // The area is sized once, to the window's rectangle at this moment.
    area_->setGeometry(rect());
    area_->show();
}

void FakeMainWindow::addWorkingWindow(QWidget* window)
{
    if (area_) {
        // Framed: the window is wrapped in a frame in the area, and nothing else is done here.
        new ChildWindowFrame(window, area_);
        return;
    }
    // Qt hides a widget when its parent changes, so its visibility is read before and restored
    // after. A shown window stays shown, placed at the top-left.
    const bool hidden = window->isHidden();
    window->setParent(this);
    window->move(0, 0);
    window->setVisible(!hidden);
}

void FakeMainWindow::showWorkingWindow(QWidget* window)
{
    if (window) window->show();
}

void FakeMainWindow::hideWorkingWindow(QWidget* window)
{
    if (window) window->hide();
}

bool FakeMainWindow::isWorkingWindowShowing(const QWidget* window) const
{
    // Null counts as not showing. isHidden is used, so a window that was not hidden itself counts
    // as showing even while this window is off screen.
    return window && !window->isHidden();
}

} // namespace vemora::test
