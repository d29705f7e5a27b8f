// Every way the program opens, saves, prints or removes a file by its path
// (File > Open, Save, Save As, Delete Project, Print to File, kpj-tool and
// print-tool) follows a link only where no other user may have planted it.
// Each case is a small world that the test's user (root) and the user
// "nobody" make with shell commands, beside sticky/ (1777), open/ (0777) and
// other/victim.kpj, and a path into it that leads to the victim. A refused
// route gives the case's reason and leaves the world as it was, every entry,
// owner, mode, link and byte; in every other case the route does its work.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <functional>
#include <map>

#include "ProjectFilesFixture.h"
#include "app/PageRun.h"
#include "app/PrintCopies.h"
#include "platform/ReportPrinter.h"
#include "project/test_files.h"
#include "support/PlantedLink.h"

namespace vemora::test {
namespace {

namespace fs = std::filesystem;

struct GroundCase
{
    const char* name;
    const char* asRoot;   // the test's user's commands, first
    const char* asNobody; // then the other user's
    const char* path;     // leads to other/victim.kpj
    const char* cwd;      // the current folder of a relative path, "" for an absolute one
    const char* reason;   // the refusal's, nullptr when the route does its work
};

void PrintTo(const GroundCase& c, std::ostream* out)
{
    *out << c.name;
}

const char* const Name = NameLinkReason();
const char* const Folder = FolderLinkReason();
const GroundCase kCases[] = {
    {"a link at the name in a shared folder", "", "ln -s ../other/victim.kpj sticky/x.kpj",
     "sticky/x.kpj", "", Name},
    {"a link to a folder in a shared folder", "", "ln -s ../other sticky/d", "sticky/d/victim.kpj",
     "", Folder},
    {"a link in another user's folder in a shared folder", "",
     "mkdir sticky/sub; ln -s ../../other/victim.kpj sticky/sub/x.kpj", "sticky/sub/x.kpj", "",
     Name},
    {"a folder link there", "", "mkdir sticky/sub; ln -s ../../other sticky/sub/deep",
     "sticky/sub/deep/victim.kpj", "", Folder},
    {"a link two folders below a shared folder", "",
     "mkdir -p sticky/sub/deeper; ln -s ../../../other/victim.kpj sticky/sub/deeper/x.kpj",
     "sticky/sub/deeper/x.kpj", "", Name},
    {"a folder link two folders below a shared folder", "",
     "mkdir -p sticky/sub/deeper; ln -s ../../../other sticky/sub/deeper/d",
     "sticky/sub/deeper/d/victim.kpj", "", Folder},
    {"the owner's link in a shared folder in a shared folder", "",
     "mkdir -m 1777 sticky/sub2; ln -s ../../other/victim.kpj sticky/sub2/x.kpj",
     "sticky/sub2/x.kpj", "", Name},
    {"a relative path from inside another user's folder in a shared folder", "",
     "mkdir sticky/sub; ln -s ../../other/victim.kpj sticky/sub/x.kpj", "x.kpj", "sticky/sub",
     Name},
    {"another user's link in a world-writable folder", "", "ln -s ../other/victim.kpj open/x.kpj",
     "open/x.kpj", "", Name},
    {"the user's own link that leads to a planted one", "ln -s sticky/d mine",
     "ln -s ../other sticky/d", "mine/victim.kpj", "", Folder},
    {"the user's own link in a world-writable folder", "ln -s ../other/victim.kpj open/x.kpj", "",
     "open/x.kpj", "", nullptr},
    {"the user's own link in a folder of the user's", "ln -s other/victim.kpj x.kpj", "", "x.kpj",
     "", nullptr},
    {"root's link in a shared folder", "ln -s ../other/victim.kpj sticky/x.kpj", "", "sticky/x.kpj",
     "", nullptr},
    {"root's link in a folder in a shared folder",
     "mkdir sticky/sub; ln -s ../../other/victim.kpj sticky/sub/x.kpj", "", "sticky/sub/x.kpj", "",
     nullptr},
    {"another user's link in a folder of theirs", "mkdir theirs; chown nobody theirs",
     "ln -s ../other/victim.kpj theirs/x.kpj", "theirs/x.kpj", "", nullptr},
    {"the owner's link in a shared folder of theirs", "mkdir -m 1777 theirs; chown nobody theirs",
     "ln -s ../other/victim.kpj theirs/x.kpj", "theirs/x.kpj", "", nullptr},
    {"another user's link in a sticky folder closed to others",
     "mkdir -m 1755 st; ln -s ../other/victim.kpj st/x.kpj; chown -h nobody st/x.kpj", "",
     "st/x.kpj", "", nullptr},
    {"a '..' that climbs out of shared ground", "mkdir theirs; chown nobody theirs",
     "mkdir sticky/sub; ln -s ../other/victim.kpj theirs/x.kpj", "sticky/sub/../../theirs/x.kpj",
     "", nullptr},
    {"an absolute link that starts again at '/'",
     "mkdir theirs; chown nobody theirs; mkdir sticky/sub; ln -s $BASE/theirs sticky/sub/abs",
     "ln -s ../other/victim.kpj theirs/x.kpj", "sticky/sub/abs/x.kpj", "", nullptr},
    {"a relative path from inside another user's folder", "mkdir theirs; chown nobody theirs",
     "ln -s ../other/victim.kpj theirs/x.kpj", "x.kpj", "theirs", nullptr},
};

// Every entry under `folder`: its type and mode, owner, and a link's target
// or a file's bytes (hashed).
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        struct stat info
        {
        };
        ::lstat(e.path().c_str(), &info);
        const std::string content = e.is_symlink()        ? fs::read_symlink(e.path()).string()
                                    : e.is_regular_file() ? ReadBytes(e.path().string())
                                                          : "";
        entries[e.path().string()] = std::to_string(info.st_mode) + " " +
                                     std::to_string(info.st_uid) + " " +
                                     std::to_string(std::hash<std::string>()(content));
    }
    return entries;
}

// A route's end: whether it did its work, and what it said.
struct RouteEnd
{
    bool done;
    std::string said;
};

// Runs a tool of the build (its arguments quoted for the shell) in the
// current folder.
RouteEnd RunTool(const std::string& tool, const std::string& args)
{
    const std::string command = "QT_QPA_PLATFORM=offscreen '" + std::string(VEMORA_BINARY_DIR) +
                                "/tools/" + tool + "/" + tool + "' " + args + " 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    std::string said;
    for (int c; out && (c = std::fgetc(out)) != EOF;)
        said += static_cast<char>(c);
    const int status = out ? ::pclose(out) : -1;
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, said};
}

class SharedGroundTest : public ProjectFilesTest, public ::testing::WithParamInterface<GroundCase>
{
  protected:
    void SetUp() override
    {
        ProjectFilesTest::SetUp();
        if (const std::string why = CannotActAsOtherUser(); !why.empty()) GTEST_SKIP() << why;
        FillGravity();
        ASSERT_TRUE(SaveAs("home.kpj"));
    }

    // The project open from home.kpj again, as the user has it before each route.
    void OpenHome()
    {
        scripted.files.push_back(path("home.kpj"));
        OpenProject(ctx);
        ASSERT_EQ(ctx.store.ProjectFilePath, path("home.kpj").toStdString());
        scripted.messages.clear();
    }

    std::string Said() const { return scripted.lastMessage().toStdString(); }

    // A command given `p` in its file dialog: done when the project is then p's.
    RouteEnd ChosenInDialog(const std::string& p, const std::function<void()>& command)
    {
        scripted.files.push_back(QString::fromStdString(p));
        command();
        return {ctx.store.ProjectFilePath == p, Said()};
    }

    // The routes, each given the path as the user gives it.
    std::vector<std::pair<const char*, std::function<RouteEnd(const std::string&)>>> Routes()
    {
        const std::string home = path("home.kpj").toStdString();
        const std::string read = path("read.pdf").toStdString();
        return {
            {"File > Open",
             [&](const std::string& p) { return ChosenInDialog(p, [&] { OpenProject(ctx); }); }},
            {"File > Save",
             [&](const std::string& p) {
                 ctx.store.ProjectFilePath = p; // as if the link came after the open
                 return RouteEnd{SaveProject(ctx) == SaveOutcome::Saved, Said()};
             }},
            {"File > Save As",
             [&](const std::string& p) { return ChosenInDialog(p, [&] { SaveProjectAs(ctx); }); }},
            {"File > Delete Project",
             [&](const std::string& p) {
                 ctx.store.ProjectFilePath = p;
                 scripted.answers.push_back(MsgAnswer::Yes);
                 DeleteProject(ctx);
                 return RouteEnd{!ctx.store.ProjectOpen, Said()};
             }},
            {"Print to File",
             [&](const std::string& p) {
                 scripted.printAnswers.push_back(true);
                 scripted.printFiles.push_back(QString::fromStdString(p));
                 const PrintJob job{QStringLiteral("the page"), PageOrientation::Portrait,
                                    [](PageRun&, ReportPrinter& printer) {
                                        printer.Print({{0, QStringLiteral("A page")}});
                                        printer.EndPage();
                                    }};
                 PrintCopies(ctx, job);
                 return RouteEnd{Said().empty(), Said()};
             }},
            {"kpj-tool new",
             [](const std::string& p) { return RunTool("kpj-tool", "new '" + p + "'"); }},
            {"kpj-tool dump",
             [](const std::string& p) { return RunTool("kpj-tool", "dump '" + p + "'"); }},
            {"print-tool reading",
             [=](const std::string& p) {
                 return RunTool("print-tool", "'" + p + "' '" + read + "' General");
             }},
            {"print-tool writing",
             [=](const std::string& p) {
                 return RunTool("print-tool", "'" + home + "' '" + p + "' General");
             }},
        };
    }
};

TEST_P(SharedGroundTest, EveryRouteFollowsOnlyLinksNoOtherUserMayHavePlanted)
{
    const GroundCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const std::string cwd = fs::current_path().string();
    for (const auto& [route, run] : Routes()) {
        SCOPED_TRACE(route);
        OpenHome();
        OpenGround ground;
        ASSERT_FALSE(ground.Path().empty()) << "no folder could be made under /";
        ASSERT_TRUE(
            RunIn(ground.Path(), "mkdir -m 1777 sticky; mkdir -m 0777 open; mkdir other", false));
        WriteBytes(ground.File("other/victim.kpj"), ReadBytes(path("home.kpj").toStdString()));
        ASSERT_TRUE(RunIn(ground.Path(), c.asRoot, false));
        ASSERT_TRUE(RunIn(ground.Path(), c.asNobody, true));
        const auto before = Snapshot(ground.Path());
        ASSERT_EQ(::chdir(ground.File(c.cwd).c_str()), 0);
        const RouteEnd end = run(*c.cwd ? c.path : ground.File(c.path));
        ASSERT_EQ(::chdir(cwd.c_str()), 0);
        if (c.reason) {
            EXPECT_FALSE(end.done);
            EXPECT_NE(end.said.find(c.reason), std::string::npos) << end.said;
            EXPECT_TRUE(Snapshot(ground.Path()) == before);
        } else {
            EXPECT_TRUE(end.done) << end.said;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedGroundTest, ::testing::ValuesIn(kCases));

} // namespace
} // namespace vemora::test
