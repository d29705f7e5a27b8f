#include "app/ForeignChange.h"

#include "app/AppContext.h"
#include "app/ProjectFiles.h"

namespace vemora {

namespace {

const QString ChangedByAnother =
    QStringLiteral("The project file has been changed by another program since it was opened.\n");

// Whether the project file is no longer the one noted: another file at its
// name, or the same file written since. Not for a file gone, nor for one
// never noted under its name.
bool ChangedSinceNoted(const AppContext& ctx)
{
    const std::string& path = ctx.store.ProjectFilePath;
    const std::optional<FileStamp> now = StampOfFile(path);
    const std::optional<NotedProjectFile>& noted = ctx.projectFile;
    return now && noted && noted->path == path && *now != noted->stamp;
}

MsgAnswer AskAboutTheChange(AppContext& ctx, const QString& question, MsgButtons buttons)
{
    return ctx.ui.msgBox(ChangedByAnother + question, buttons, MsgIcon::Exclamation,
                         QStringLiteral("Vemora"), ctx.mainWindow().widget());
}

} // namespace

void NoteProjectFile(AppContext& ctx, bool hasFile)
{
    const std::string& path = ctx.store.ProjectFilePath;
    const std::optional<FileStamp> stamp = hasFile ? StampOfFile(path) : std::nullopt;
    ctx.projectFile = stamp ? std::optional<NotedProjectFile>({path, *stamp}) : std::nullopt;
}

std::optional<SaveOutcome> AskBeforeOverwrite(AppContext& ctx)
{
    if (!ChangedSinceNoted(ctx)) return std::nullopt;
    const MsgAnswer answer = AskAboutTheChange(ctx, QStringLiteral("Do you want to overwrite it ?"),
                                               MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Yes) return std::nullopt;
    if (answer == MsgAnswer::No) return SaveProjectAs(ctx);
    return SaveOutcome::Cancelled;
}

bool MayDeleteProjectFile(AppContext& ctx)
{
    return !ChangedSinceNoted(ctx) ||
           AskAboutTheChange(ctx, QStringLiteral("Do you want to delete it ?"),
                             MsgButtons::YesNo) == MsgAnswer::Yes;
}

} // namespace vemora
