// Common set-up of the shell tests: scripted dialogs and messages, a
// pretended 800 x 600 screen, one application context, and no window left
// behind.
#pragma once

#include <QApplication>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/AppContext.h"
#include "app/PendingEdits.h"
#include "engine/EngineProjects.h"
#include "input/frmLCC.h"
#include "shell/MDIProject.h"
#include "shell/frmAnalyse.h"
#include "support/CheckedUi.h"

namespace vemora::test {

// Main windows that exist as top-level windows.
inline std::vector<MDIProject*> mainWindows()
{
    std::vector<MDIProject*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MDIProject*>(w)) found.push_back(m);
    return found;
}

// The window, its frame included, covers exactly a screen of that size.
inline bool coversScreen(const QWidget& w, QSize screen)
{
    return w.frameGeometry() == QRect(QPoint(0, 0), screen);
}

class ShellTest : public ::testing::Test
{
  protected:
    void SetUp() override { ctx.screen.setSizeOverride(QSize(800, 600)); }
    void TearDown() override
    {
        for (MDIProject* m : mainWindows())
            delete m;
    }

    // A main window as the splash brings it up (owned by the test).
    MDIProject& makeMain()
    {
        main_ = new MDIProject(ctx);
        return *main_;
    }

    // The input window the main window's start-up loaded.
    frmLCC* input() const { return static_cast<frmLCC*>(ctx.windows.input.Get()); }

    // Puts a project into the store as a load would.
    void Use(std::unique_ptr<ProjectStore> project)
    {
        // The project as its file holds it, which a run with nothing
        // pending reads.
        SavedRecord(*project);
        ctx.store = *project;
        ctx.store.ProjectOpen = true;
        NoteSavedInput(ctx);
    }

    // Runs the Analyse command; `inDialog` acts on the dialog while it shows.
    void Analyse(const std::function<void(frmAnalyse&)>& inDialog)
    {
        ui.dialogHandlers.push_back(
            [inDialog](QDialog* d) { inDialog(*static_cast<frmAnalyse*>(d)); });
        main_->mnuAnalyse->trigger();
    }

    // The analysis dialog past its animation, with its buttons.
    static void Ready(frmAnalyse& d) { d.tmrStopMatrix_Timer(); }

    CheckedUi ui;
    CheckedContext ctx{ui};
    MDIProject* main_ = nullptr;
};

} // namespace vemora::test
