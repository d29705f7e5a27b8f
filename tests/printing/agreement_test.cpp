// The printed cost and hydraulic pages of two saved projects against the
// command-line tool's analysis of the same files: every amount, flow and
// head equals the tool's number in the page's pattern. The print tool makes
// the same pages from the file alone.
#include <QFileInfo>
#include <cstdlib>
#include <map>
#include <sys/wait.h>

#include "ReportsFixture.h"
#include "engine/NumberFormat.h"
#include "project/SystemType.h"
#include "project/UnitTables.h"
#include "results/AnalysedProjects.h"
#include "support/KpjToolJson.h"
#include "support/PdfPages.h"
#include "support/ToolAnalysis.h"

namespace vemora::test {
namespace {

// Fixture that runs the command-line tool and the program's own analysis on one saved file, then
// checks the printed pages against the tool's numbers.
class AgreementTest : public ReportsTest
{
  protected:
    ToolResults OpenAndAnalyseBoth(std::unique_ptr<ProjectStore> project)
    {
        Open(*project);
        // Runs the tool on the file Open just wrote, so it must follow Open, which sets path; the
        // in-window analysis runs after it on the loaded store.
        json = ToolAnalysisJson(path, folder);
        Analyse();
        return JsonReader(json).Read();
    }

    void ExpectCostPage(const ToolResults& tool)
    {
        const ProjectStore& s = ctx.store;
        // Currency code 0 prints Rand, any other code prints Dollars. An amount is the symbol
        // followed by the value grouped in thousands with no decimals, e.g. R1,140,000.
        const QString symbol = s.CurrencyCode == 0 ? "R" : "$";
        auto money = [&](double v) {
            return symbol + QString::fromStdString(FormatThousands(v, 0));
        };
        ASSERT_FALSE(Record({ReportBox::Cost}));
        const RecordedPage& page = pages().back();
        // The page shows one pipeline line, which is the sum of the tool's laying and supply
        // costs.
        EXPECT_EQ(LineOf(page, "Pipeline cost"),
                  "Pipeline cost " +
                      money(tool.scalar("PipeLayingCost") + tool.scalar("PipeSupplyCost")));
        EXPECT_EQ(LineOf(page, "Escalation"), "Escalation " + money(tool.scalar("EscalationCost")));
        EXPECT_EQ(LineOf(page, "Consulting fees"),
                  "Consulting fees (fee scale 2002) " + money(tool.scalar("ConsultingFees")));
        EXPECT_EQ(LineOf(page, "Administration"),
                  "Administration and management " + money(tool.scalar("SupervisionCost")));
        EXPECT_EQ(LineOf(page, "Total capital cost"),
                  "Total capital cost " + money(tool.scalar("TotalCapitalCost")));
        EXPECT_EQ(LineOf(page, "Expenditure:"),
                  "Expenditure: " + money(tool.scalar("NpvExpenditure")));
        EXPECT_EQ(LineOf(page, "Income:"), "Income: " + money(tool.scalar("NpvIncome")));
        // A NaN IRR from the tool means no rate was found, and the page then prints n/a.
        const float irr = tool.scalar("Irr");
        EXPECT_EQ(LineOf(page, "IRR:"),
                  std::isnan(irr)
                      ? QString("IRR: n/a")
                      : "IRR: " + QString::fromStdString(FormatThreeDecimals(irr)) + " %");
        // Only the start is compared: the annual lines go on after the amount with their
        // escalation rate, as in "Operational cost $180,000  (Escalation rate is 6.00%)".
        EXPECT_TRUE(LineOf(page, "Operational cost")
                        .startsWith("Operational cost " + money(tool.at("YearOperational", 1))));
        EXPECT_TRUE(LineOf(page, "Energy cost")
                        .startsWith("Energy cost " + money(tool.at("YearEnergy", 1))));
        EXPECT_TRUE(LineOf(page, "Maintenance cost - Pipeline")
                        .startsWith("Maintenance cost - Pipeline " +
                                    money(tool.at("YearPipelineMaintenance", 1))));
    }

    void ExpectHydraulicPages(const ToolResults& tool, int year, double flowFactor)
    {
        const ProjectStore& s = ctx.store;
        const bool pumping = s.SystemType != 0;
        const double levelFactor = *LengthUnits.Factor(s.ElevationUnit);
        auto three = [](double v) { return QString::fromStdString(FormatThreeDecimals(v)); };
        // A fresh device, so pages() holds only this run and front() is the hydraulic page, not
        // the cost page recorded earlier. printYear must be set before Record, which passes it on.
        device = RecordingPageDevice();
        printYear = year;
        ASSERT_FALSE(Record({ReportBox::TextHydraulic}));
        const RecordedPage& first = pages().front();
        // The tool's flow is divided into the project's display unit. The trailing blank stops a
        // shorter number matching a longer one, so 1.23 cannot match 1.234.
        EXPECT_NE(first.findTextStartingWith(
                      "Flow rate: " + three(tool.at("YearFlow", year) / flowFactor) + " "),
                  nullptr);
        // The gradeline rows are indexed by year, with year 1 at row 0.
        const std::vector<float>& line = tool.gradeline.at(static_cast<size_t>(year - 1));
        if (pumping) {
            // For a pumping project, entry 1 of the gradeline less the start reservoir level (both
            // in metres) gives the head, shown in the elevation unit. The node levels below then
            // start at entry 1, while a gravity project's start at entry 0.
            const double head = (line.at(1) - s.StartReservoirLevel *
                                                  *LengthUnits.Factor(s.StartReservoirLevelUnit)) /
                                levelFactor;
            EXPECT_NE(first.findTextStartingWith("Pumping head: " + three(head) + " "), nullptr);
        }
        // Gathered over every page, since the table may run onto several. Column 36 holds the
        // levels and column 49 the pressures; the header words and the bracketed unit texts are
        // left out.
        std::vector<QString> levels, pressures;
        for (const RecordedPage& page : pages())
            for (const PageText& t : page.texts) {
                if (t.tab == 36 && t.font.name == "Courier New" && t.text != "Hydraulic" &&
                    t.text != "gradeline" && !t.text.startsWith('('))
                    levels.push_back(t.text);
                if (t.tab == 49 && t.font.name == "Courier New" && t.text != "Pressure" &&
                    t.text != "head" && !t.text.startsWith('('))
                    pressures.push_back(t.text);
            }
        ASSERT_EQ(levels.size(), static_cast<size_t>(s.NodeCount));
        for (int i = 1; i <= s.NodeCount; ++i) {
            const float level = line.at(static_cast<size_t>(pumping ? i : i - 1));
            EXPECT_EQ(levels[static_cast<size_t>(i - 1)], three(level / levelFactor))
                << "node " << i;
            // Pressure head is the node's gradeline level in the elevation unit less its stored
            // elevation.
            EXPECT_EQ(pressures[static_cast<size_t>(i - 1)],
                      three(level / levelFactor - s.NodeElevation[i]))
                << "node " << i;
        }
    }

    // The print tool's exit status for the (quoted) arguments.
    static int PrintTool(const std::string& arguments)
    {
        // The tool path is quoted here; the caller quotes its own arguments. std::system returns a
        // wait status, which the tests read with WIFEXITED and WEXITSTATUS.
        const std::string command =
            std::string("'") + VEMORA_BINARY_DIR + "/tools/print-tool/print-tool' " + arguments;
        return std::system(command.c_str());
    }

    std::string json;
};

// A gravity project over a crest, and a pumping project with a pump curve in Dollars.
TEST_F(AgreementTest, AGravityAndAPumpingProject)
{
    // Each factory builds a fresh project. The trace labels any failure with its system type.
    for (auto project : {GravityCrestProject, PumpingCurveProject}) {
        const ToolResults tool = OpenAndAnalyseBoth(project());
        SCOPED_TRACE(ctx.store.SystemType);
        ExpectCostPage(tool);
        // A pumping project shows flows in its pump-curve unit, a gravity project in its demand
        // unit.
        const double factor = IsPumping(ctx.store)
                                  ? *PumpCurveFlowUnits.Factor(ctx.store.CurveFlowUnit)
                                  : *FlowUnits.Factor(ctx.store.FixedDemandUnit);
        // The first and the last year of the design life.
        ExpectHydraulicPages(tool, 1, factor);
        ExpectHydraulicPages(tool, ctx.store.DesignLife, factor);
    }
}

// The analysis takes the supervision fees from their box: an eight-digit fee
// opened with no edit costs what the tool computes from the file.
TEST_F(AgreementTest, EightDigitSupervisionFeesAsTheWindowShowsThem)
{
    auto project = GravityCrestProject();
    project->SupervisionFees = 12345678.0f;
    const ToolResults tool = OpenAndAnalyseBoth(std::move(project));
    // Compared exactly: the supervision fee loaded into its box must not change the total by
    // rounding.
    EXPECT_EQ(ctx.results.TotalCapitalCost, tool.scalar("TotalCapitalCost"));
    ExpectCostPage(tool);
}

TEST_F(AgreementTest, ThePrintToolPrintsEveryPageTheProjectAllows)
{
    Open(*PumpingCurveProject());
    const std::string pdf = folder.File("tool.pdf");
    // Year 2 prints as the supply start year plus one. With two copies, the eight pages are the
    // run printed twice, so the last page is numbered 4 again.
    const int status = PrintTool("'" + path + "' '" + pdf +
                                 "' --year 2 --copies 2 General TextHydraulic Cost Demand");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto pages = readPdfPages(QString::fromStdString(pdf));
    ASSERT_EQ(pages.size(), 8u);
    EXPECT_TRUE(pages[0].text.contains("GENERAL PROJECT DATA: PUMPING SYSTEM"));
    EXPECT_TRUE(pages[1].text.contains("HYDRAULIC ANALYSIS"));
    EXPECT_TRUE(pages[1].text.contains(QString("Year: %1").arg(ctx.store.SupplyStartYear + 1)));
    EXPECT_TRUE(pages[2].text.contains("COST ANALYSIS"));
    EXPECT_TRUE(pages[3].landscape);
    EXPECT_TRUE(pages[7].text.contains("Page 4"));

    // Unknown items and files are refused.
    EXPECT_EQ(WEXITSTATUS(PrintTool("'" + path + "' '" + pdf + "' Nonsense 2>/dev/null")), 2);
    EXPECT_EQ(WEXITSTATUS(PrintTool("/nonexistent.kpj '" + pdf + "' 2>/dev/null")), 1);
}

// A year outside the design life has no hydraulic table: refused, nothing printed.
TEST_F(AgreementTest, ThePrintToolRefusesAYearOutsideTheDesignLife)
{
    Open(*PumpingCurveProject());
    const int life = ctx.store.DesignLife;
    // Years below 1 and above the design life, including 101.
    for (int year : {0, -1, life + 1, 101}) {
        SCOPED_TRACE(year);
        const std::string pdf = folder.File("year.pdf");
        const std::string err = folder.File("year.err");
        // The error stream goes to a file, so that the message can be read back.
        const int status = PrintTool("'" + path + "' '" + pdf + "' --year " + std::to_string(year) +
                                     " TextHydraulic 2>'" + err + "'");
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_NE(ReadBytes(err).find("outside the design life (years 1 to " +
                                      std::to_string(life) + ")"),
                  std::string::npos)
            << ReadBytes(err);
        // A refused year leaves no PDF behind.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf)));
    }
}

} // namespace
} // namespace vemora::test
