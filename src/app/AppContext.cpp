/*
 * Gives every window a main window to call even when none stands: mainWindow() returns the
 * registered one or one shared do-nothing object. WindowStatusLine builds a window's status
 * writers on top of that accessor.
 */
#include "app/AppContext.h"

namespace vemora {

namespace {

// Implements only the pure members, each as a no-op or an empty value. The inherited showHint and
// holdRefusal still run, and they end in this class's empty setPanelText.
class NoMainWindow final : public MainWindow
{
  public:
    QWidget* widget() override { return nullptr; }
    void setPanelText(int, const QString&) override {}
    QString panelText(int) const override { return QString(); }
    void setProgressCaption(const QString&) override {}
    void setProgressCaptionVisible(bool) override {}
    void setProgressValue(int) override {}
    void setProgressVisible(bool) override {}
    void setSystemTypeCaption(const QString&) override {}
    void setCaption(const QString&) override {}
    void stopWelcome() override {}
    void popupFileMenu(const QPoint&) override {}
    void popupGridRowsMenu(const QPoint&) override {}
    void setHourglass(bool) override {}
    void setRoughnessMenuVisible(bool) override {}
    QPixmap logo() const override { return QPixmap(); }
    void addWorkingWindow(QWidget*) override {}
    void showWorkingWindow(QWidget*) override {}
    void hideWorkingWindow(QWidget*) override {}
    bool isWorkingWindowShowing(const QWidget*) const override { return false; }
};

} // namespace

MainWindow& AppContext::mainWindow() const
{
    static NoMainWindow none; // holds nothing: shared safely by every context
    return main ? *main : none;
}

StatusWriters WindowStatusLine(const AppContext& ctx, QWidget* window)
{
    // The writers hold ctx by reference and call mainWindow() on each use, so they follow main as
    // it is set and cleared. Because of that, ctx must outlive them.
    return {
        [&ctx, window](const QString& text) { ctx.mainWindow().showHint(window, text); },
        [&ctx, window](const QObject* holder, const QString& reason) {
            ctx.mainWindow().holdRefusal(window, holder, reason);
        },
        [&ctx](const QObject* holder) { ctx.mainWindow().releaseRefusal(holder); },
    };
}

} // namespace vemora
