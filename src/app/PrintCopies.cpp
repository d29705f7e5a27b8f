/*
 * Finds the PDF file a print may fall back to, builds the printer, and runs the dialog, then
 * prints the copies through a ReportPrinter. The store takes the input on screen first unless the
 * job brings its own header texts. A printer failure or a PrintFailure ends the copies; the
 * document is ended, then one message says why.
 */
#include "app/PrintCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "app/AppContext.h"
#include "app/PageRun.h"
#include "app/PendingEdits.h"
#include "app/PrintFailure.h"
#include "app/ProjectFiles.h"
#include "files/FileReasons.h"
#include "platform/PrinterPageDevice.h"
#include "platform/ReportPrinter.h"

namespace vemora {

QString ProjectPdfPath(const AppContext& ctx)
{
    // The PDF sits beside the project file: "/p/a.b.kpj" gives "/p/a.b.pdf", since
    // completeBaseName drops only the last suffix.
    if (HasFileOfItsOwn(ctx)) {
        const QString file = QString::fromStdString(ctx.store.ProjectFilePath);
        const QFileInfo info(file);
        return QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral(".pdf"));
    }
    QString name = QString::fromStdString(ctx.store.ProjectName).trimmed();
    // A name "a/b" becomes "a_b.pdf", one file in the Projects folder.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    // A name of blanks only gives "Project.pdf".
    if (name.isEmpty()) name = QStringLiteral("Project");
    return ctx.paths.projectsPath() + name + QStringLiteral(".pdf");
}

std::unique_ptr<QPrinter> NewProjectPrinter(const AppContext& ctx)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QString pdf = ProjectPdfPath(ctx);
    printer->setDocName(QFileInfo(pdf).completeBaseName());
    PrinterPageDevice::offerPdfWithoutQueue(*printer, pdf);
    return printer;
}

void PrintCopies(AppContext& ctx, const PrintJob& job)
{
    const std::unique_ptr<QPrinter> chosen = NewProjectPrinter(ctx);
    QPrinter& printer = *chosen;
    // A cancelled dialog returns before the input is taken or anything prints.
    if (!ctx.ui.printDialog(printer, ctx.mainWindow().widget())) return;
    const int copies = PrinterPageDevice::takeCopies(printer);
    PrinterPageDevice device(printer);
    PrintCopiesOn(ctx, device, copies, job);
}

void PrintRedrawnView(AppContext& ctx, const std::function<bool()>& redraw,
                      const std::function<PrintJob()>& job)
{
    if (redraw()) PrintCopies(ctx, job());
}

void PrintCopiesOn(AppContext& ctx, PageDevice& device, int copies, const PrintJob& job)
{
    // This must come before the header texts are read below, so that the header describes the
    // input on screen.
    if (!job.header) TakeInputOnScreen(ctx);
    PageRun run{job.header ? *job.header : HeaderTextsOf(ctx.store)};
    ReportPrinter printer(device);
    std::optional<QString> failure; // why a page could not go on
    try {
        for (int copy = 1; copy <= copies && printer.ok(); ++copy) {
            if (job.orientation) printer.setOrientation(*job.orientation);
            // Reset for each copy so that every copy's header counts from page 1.
            run.pageNumber = 0;
            if (job.page) job.page(run, printer);
        }
    } catch (const PrintFailure& stopped) {
        QString reason = QString::fromUtf8(stopped.what());
        // A reason "disk full" is shown as "Disk full.".
        if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
        failure = reason + QStringLiteral(".");
    }
    // Ends the document after a failure as well.
    printer.EndDoc();

    QWidget* parent = ctx.mainWindow().widget();
    if (!printer.ok() || failure) {
        QString detail = failure ? *failure : printer.status().detail;
        // The system's reason is added only to a printer failure; a PrintFailure's own text stands
        // alone.
        if (const QString reason = printer.status().systemReason(FileUse::Write);
            !reason.isEmpty() && !failure)
            detail += QStringLiteral("\n") + reason;
        ctx.ui.msgBox(QStringLiteral("Could not print %1. %2").arg(job.what, detail),
                      MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Print Error !"),
                      parent);
        return;
    }
    if (!job.page)
        ctx.ui.msgBox(
            QStringLiteral("The printed page of %1 is not available yet: nothing was printed.")
                .arg(job.what),
            MsgButtons::OK, MsgIcon::Information, QStringLiteral("Vemora"), parent);
}

} // namespace vemora
