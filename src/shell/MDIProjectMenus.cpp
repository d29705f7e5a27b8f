// The main window's menu bar, and the profile grid's row menu that is kept
// off it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "platform/MenuKeyboard.h"
#include "platform/PictureButton.h"
#include "shell/MDIProject.h"

namespace vemora {

// Builds the menu bar in its final order (File, a hidden Exit, Analyse, a hidden Roughness
// calibration, Preferences, Help) and keeps each action in a member, so it must run before
// connectCommands, which reads those members.
void MDIProject::createMenus()
{
    QMenuBar* bar = menuBar();

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuNew = mnuFile->addAction(QStringLiteral("&New Project"));
    mnuOpen = mnuFile->addAction(QStringLiteral("&Open Project"));
    mnuSave = mnuFile->addAction(QStringLiteral("&Save Project"));
    mnuSaveAs = mnuFile->addAction(QStringLiteral("Save Project &As..."));
    mnuDelete = mnuFile->addAction(QStringLiteral("&Delete Project"));
    // In Qt menu text a single & marks the mnemonic letter and && shows a literal ampersand, so
    // this entry reads "Import & Export".
    munImportExport = mnuFile->addMenu(QStringLiteral("&Import && Export"));
    mnuImport = munImportExport->addAction(QStringLiteral("&Import Profile"));
    mnuExport = munImportExport->addAction(QStringLiteral("&Export results"));
    // Export starts disabled, and connectCommands gives it no handler, so it does nothing even if
    // enabled.
    mnuExport->setEnabled(false);
    mnusep1 = mnuFile->addSeparator();
    mnuView = mnuFile->addMenu(QStringLiteral("Vie&w"));
    mnuGeneral = mnuView->addAction(QStringLiteral("&Input Data"));
    mnuResults = mnuView->addAction(QStringLiteral("&Results"));
    mnuPrint = mnuFile->addAction(QStringLiteral("&Print Project"));
    mnusep2 = mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));

    // A second Exit placed straight on the bar, hidden from the start; connectCommands sends it to
    // the same mnuExit_Click as the File menu's Exit.
    mnuExit1 = bar->addAction(QStringLiteral("E&xit"));
    mnuExit1->setVisible(false);
    mnuAnalyse = bar->addAction(QStringLiteral("&Analyse"));
    mnuRoughness = bar->addAction(QStringLiteral("&Roughness calibration"));
    // Roughness calibration starts hidden on the bar.
    mnuRoughness->setVisible(false);
    mnuPreferences = bar->addAction(QStringLiteral("&Preferences"));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuContents = mnuHelp->addAction(QStringLiteral("&Contents"));
    // F1 reaches mnuContents_Click, the same handler the toolbar Help button forwards to.
    mnuContents->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpOn = mnuHelp->addAction(QStringLiteral("&Search For Help On..."));
    Sep3 = mnuHelp->addSeparator();
    mnuStep = mnuHelp->addAction(QStringLiteral("Step-&by-Step LCCA guide"));
    mnuConvert = mnuHelp->addAction(QStringLiteral("&Unit converter"));
    mnuMethod = mnuHelp->addAction(QStringLiteral("&Methodology"));
    mnuDisclaimer = mnuHelp->addAction(QStringLiteral("&Disclaimer"));
    Sep4 = mnuHelp->addSeparator();
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About"));

    GiveKeyboardBackAfterMenus(bar);

    // Parented to the window, so Qt deletes it with the window even though no menu holds it.
    mnuFGridRows = new QMenu(this);
    mnuFGridAddRow = mnuFGridRows->addAction(QStringLiteral("Add a row at the end of the profile"));
    mnuFGridInsRow = mnuFGridRows->addAction(QStringLiteral("Insert a row before the current row"));
    mnuFGridDelRow = mnuFGridRows->addAction(QStringLiteral("Delete the last row of the profile"));
    mnuFGridExtrRow = mnuFGridRows->addAction(QStringLiteral("Delete the current row"));
}

// Every sender here must already exist: createMenus makes the actions and createToolbar the
// buttons, and a connect from a null sender fails without wiring the command.
void MDIProject::connectCommands()
{
    // One table row per menu action; the two Exit actions share one handler, and Export and the
    // grid's row actions are left out.
    const std::pair<QAction*, void (MDIProject::*)()> commands[] = {
        {mnuNew, &MDIProject::mnuNew_Click},
        {mnuOpen, &MDIProject::mnuOpen_Click},
        {mnuSave, &MDIProject::mnuSave_Click},
        {mnuSaveAs, &MDIProject::mnuSaveAs_Click},
        {mnuDelete, &MDIProject::mnuDelete_Click},
        {mnuImport, &MDIProject::mnuImport_Click},
        {mnuGeneral, &MDIProject::mnuGeneral_Click},
        {mnuResults, &MDIProject::mnuResults_Click},
        {mnuPrint, &MDIProject::mnuPrint_Click},
        {mnuExit, &MDIProject::mnuExit_Click},
        {mnuExit1, &MDIProject::mnuExit_Click},
        {mnuAnalyse, &MDIProject::mnuAnalyse_Click},
        {mnuRoughness, &MDIProject::mnuRoughness_Click},
        {mnuPreferences, &MDIProject::mnuPreferences_Click},
        {mnuContents, &MDIProject::mnuContents_Click},
        {mnuHelpOn, &MDIProject::mnuHelpOn_Click},
        {mnuStep, &MDIProject::mnuStep_Click},
        {mnuConvert, &MDIProject::mnuConvert_Click},
        {mnuMethod, &MDIProject::mnuMethod_Click},
        {mnuDisclaimer, &MDIProject::mnuDisclaimer_Click},
        {mnuAbout, &MDIProject::mnuAbout_Click},
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    // Each toolbar button goes through its ssc*_Click forwarder to the matching menu handler, so a
    // button and its menu item run the same command.
    connect(sscNew, &PictureButton::clicked, this, &MDIProject::sscNew_Click);
    connect(sscOpen, &PictureButton::clicked, this, &MDIProject::sscOpen_Click);
    connect(sscSave, &PictureButton::clicked, this, &MDIProject::sscSave_Click);
    connect(sscPrint, &PictureButton::clicked, this, &MDIProject::sscPrint_Click);
    connect(sscHelp, &PictureButton::clicked, this, &MDIProject::sscHelp_Click);
    connect(mnuFGridAddRow, &QAction::triggered, this, &MDIProject::mnuFGridAddRow_Click);
    connect(mnuFGridInsRow, &QAction::triggered, this, &MDIProject::mnuFGridInsRow_Click);
    connect(mnuFGridDelRow, &QAction::triggered, this, &MDIProject::mnuFGridDelRow_Click);
    connect(mnuFGridExtrRow, &QAction::triggered, this, &MDIProject::mnuFGridExtrRow_Click);
}

} // namespace vemora
