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
    const std::string log = logs.File("err.txt");
    const test::ProgramRun whole = test::RunProgram(PrintTool, {project, pdf}, log);
    ASSERT_EQ(whole.status, 0) << whole.out;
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
            const test::ProgramRun killed = test::RunProgram(
                PrintTool, {project, pdf}, log, {{"PRINT_TOOL_KILL_AFTER_PAGE", page}});
            ASSERT_TRUE(WIFSIGNALED(killed.status)) << "ended " << killed.status << killed.out;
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
