// A print-tool run killed part-way through its PDF.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "../project/test_files.h"
#include "ChildProgram.h"

namespace vemora {
namespace {

struct ProgramRun
{
    int status; // as waitpid gives it
    std::string err;
};

// Runs `program` with `args`, with PRINT_TOOL_KILL_AFTER_PAGE set to
// `killAfter` unless that is empty.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const test::TempFolder& logs, const std::string& killAfter = "")
{
    const std::string err = logs.File("err.txt");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::dup2(fd, 1);
        if (!killAfter.empty()) ::setenv("PRINT_TOOL_KILL_AFTER_PAGE", killAfter.c_str(), 1);
        test::ExecOffscreen(program, args);
    }
    const int status = test::WaitForChild(pid);
    return {status, test::ReadBytes(err)};
}

const std::string KpjTool = std::string(VEMORA_BINARY_DIR) + "/tools/kpj-tool/kpj-tool";
const std::string PrintTool = std::string(VEMORA_BINARY_DIR) + "/tools/print-tool/print-tool";
const std::string Example = std::string(VEMORA_SOURCE_DIR) + "/Projects/Gravity main.kpj";

bool EndsAsAWholePdf(const std::string& bytes)
{
    return bytes.starts_with("%PDF-") && bytes.size() > 64 &&
           bytes.substr(bytes.size() - 64).find("%%EOF") != std::string::npos;
}

// print-tool killed (as kill -9 does) once page k is written, for the first
// page, a middle one and the whole document before its rename: the folder
// holds the project and either no PDF or the earlier one, whole.
TEST(PrintCutShort, AKilledPrintLeavesOnlyTheEarlierPdf)
{
    test::TempFolder folder, logs;
    const std::string project = folder.File("p.kpj");
    std::filesystem::copy_file(Example, project);
    const std::string pdf = folder.File("k.pdf");
    const ProgramRun whole = RunProgram(PrintTool, {project, pdf}, logs);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::string earlier = test::ReadBytes(pdf);
    ASSERT_TRUE(EndsAsAWholePdf(earlier));

    for (const bool withEarlier : {false, true}) {
        for (const char* page : {"1", "3", "whole"}) {
            SCOPED_TRACE(std::string(withEarlier ? "over an earlier PDF, " : "a new PDF, ") +
                         "killed after page " + page);
            if (withEarlier)
                test::WriteBytes(pdf, earlier);
            else
                std::filesystem::remove(pdf);
            const ProgramRun killed = RunProgram(PrintTool, {project, pdf}, logs, page);
            ASSERT_TRUE(WIFSIGNALED(killed.status)) << "ended " << killed.status << killed.err;
            EXPECT_EQ(WTERMSIG(killed.status), SIGKILL);
            EXPECT_EQ(test::EntryCount(folder.Path()), withEarlier ? 2u : 1u);
            if (withEarlier) {
                EXPECT_EQ(test::ReadBytes(pdf), earlier);
            }
        }
    }
}

} // namespace
} // namespace vemora
