// A save or a print over a file fails only for what matters, and its reason
// names what failed: on a file system that refuses to change a file's mode
// (a preloaded stand-in), in a folder the user may not enter, and over a PDF
// the user may not read. kpj-tool and print-tool save and print as the
// program does.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "../project/test_files.h"
#include "ChildProgram.h"
#include "support/FileAccess.h"

namespace vemora {
namespace {

const std::string KpjTool = std::string(VEMORA_BINARY_DIR) + "/tools/kpj-tool/kpj-tool";
const std::string PrintTool = std::string(VEMORA_BINARY_DIR) + "/tools/print-tool/print-tool";
const std::string Example = VEMORA_SOURCE_DIR "/Projects/Gravity main.kpj";
const std::string NotKept = "The permissions of the file could not be kept.";

// The tool and its arguments that save a new project over `file` (.kpj) or
// print the example into it (.pdf).
std::vector<std::string> WriteOver(const std::string& file)
{
    if (file.ends_with(".pdf")) return {PrintTool, Example, file, "General"};
    return {KpjTool, "new", file};
}

test::ProgramRun RunTool(std::vector<std::string> args, const test::TempFolder& logs,
                         const std::vector<std::pair<std::string, std::string>>& env = {})
{
    const std::string program = args.front();
    args.erase(args.begin());
    return test::RunProgram(program, args, logs.File("out.txt"), env);
}

// A replacement is made with mode 0600: where the file system keeps that,
// a file of that mode is replaced, one of another mode is kept whole.
TEST(RefusedSave, AModeTheSystemCannotSetFailsOnlyWhereItDiffers)
{
    // The sanitizers' runtime wants to be the first library loaded.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::vector<std::pair<std::string, std::string>> env = {
        {"LD_PRELOAD", VEMORA_FIXED_MODES},
        {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0"}};
    test::TempFolder folder, logs;
    for (const mode_t mode : {0600, 0644}) {
        for (const char* name : {"p.kpj", "p.pdf"}) {
            const std::string file = folder.File(std::to_string(mode) + name);
            SCOPED_TRACE(file);
            test::WriteBytes(file, "earlier");
            ASSERT_EQ(::chmod(file.c_str(), mode), 0);
            const test::ProgramRun run = RunTool(WriteOver(file), logs, env);
            const bool replaced = mode == 0600;
            EXPECT_EQ(run.status == 0, replaced) << run.out;
            EXPECT_EQ(test::ReadBytes(file) != "earlier", replaced);
            if (!replaced) {
                EXPECT_TRUE(run.out.ends_with("\n" + NotKept + "\n")) << run.out;
            }
        }
    }
    EXPECT_EQ(test::EntryCount(folder.Path()), 4u);
}

// As another user: a folder that may not be entered is named as the folder;
// the user's own PDF of mode 0200 is replaced unread, while a project save
// still reads the file it replaces.
TEST(RefusedSave, ReasonsNameTheFolderOrFileThatRefused)
{
    if (const std::string why = test::CannotActAsOtherUser(); !why.empty()) GTEST_SKIP() << why;
    test::TempFolder folder, logs;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    const std::string closed = folder.File("closed"), pdf = folder.File("own.pdf");
    ASSERT_TRUE(std::filesystem::create_directory(closed));
    ASSERT_EQ(::chmod(closed.c_str(), 0), 0);
    for (const std::string& file : {pdf, folder.File("own.kpj")}) {
        test::WriteBytes(file, "earlier");
        ASSERT_EQ(::chown(file.c_str(), test::OtherUser, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    }
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {WriteOver(closed + "/p.kpj"), "You may not write in this folder."},
        {WriteOver(closed + "/p.pdf"), "You may not write in this folder."},
        {{KpjTool, "dump", closed + "/p.kpj"}, "You may not open this folder."},
        {WriteOver(pdf), ""},
        {WriteOver(folder.File("own.kpj")), "You may not read this file."},
    };
    for (const auto& [tool, reason] : cases) {
        SCOPED_TRACE(tool[2]);
        std::vector<std::string> args{"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup",
                                      "--clear-groups"};
        args.insert(args.end(), tool.begin(), tool.end());
        const test::ProgramRun run = RunTool(args, logs);
        EXPECT_EQ(run.status == 0, reason.empty()) << run.out;
        if (!reason.empty()) {
            EXPECT_TRUE(run.out.ends_with("\n" + reason + "\n")) << run.out;
        }
    }
    EXPECT_TRUE(test::ReadBytes(pdf).starts_with("%PDF-"));
}

} // namespace
} // namespace vemora
