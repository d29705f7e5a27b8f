// The demand and yield and the income and expenditure pages of two real
// projects (a gravity project over a crest in Rand, a pumping project with a
// pump curve in Dollars) against what the command-line tool computes for the
// same saved file: every figure, formatted as the pages format it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "TextReportFixture.h"
#include "app/AnalyseProject.h"
#include "engine/NumberFormat.h"
#include "project/test_files.h"
#include "reports/Reports.h"
#include "results/AnalysedProjects.h"
#include "support/ToolAnalysis.h"

namespace vemora::test {
namespace {

// Fixture for checking the printed demand and income pages against the command-line tool's
// figures. AnalyseBoth must run first, because both Expect methods read the ctx.store and
// ctx.results that it fills.
class ToolAgreementTest : public TextReportTest
{
  protected:
    // Saves the project, has the tool analyse the file, then loads the same
    // file and analyses it as the analysis dialog does.
    QJsonObject AnalyseBoth(ProjectStore& project)
    {
        // The tool analyses the file as saved, so both analyses start from identical bytes.
        const std::string json = SaveAndAnalyseWithTool(project, folder, ctx.store);
        ctx.store.ProjectOpen = true;
        Show();
        AnalysisObserver progress;
        EXPECT_EQ(AnalyseProject(ctx, progress).Status, AnalysisStatus::Completed);
        // Invalid JSON gives an empty object, so the caller's status check fails instead of
        // crashing.
        return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    }

    // Takes a 1-based index into a named array of the tool's output. A missing key or an index out
    // of range reads as 0, and the narrowing to float matches the precision the pages print.
    static float At(const QJsonObject& tool, const char* key, int index)
    {
        return static_cast<float>(
            tool.value(QLatin1String(key)).toArray().at(index - 1).toDouble());
    }

    void ExpectDemandPages(const QJsonObject& tool)
    {
        const ProjectStore& s = ctx.store;
        const bool pumping = s.SystemType == 1;
        const auto fixed = [](double v, int d) {
            return QString::fromStdString(FormatFixed(v, d));
        };
        QStringList lines;
        for (const RecordedPage& page : Print(PrintDemandYieldTable))
            lines += Lines(page);
        // There is one row per design-life year, labelled from the supply start year: with a start
        // of 2030, y = 1 is 2030.
        for (int y = 1; y <= s.DesignLife; ++y) {
            const double flow = At(tool, "YearFlow", y);
            const double hours = pumping ? s.PumpingHours : 24;
            // A gravity project counts 24 hours, so its yield is flow / DemandUnitFactor. A
            // pumping project at 12 hours with a flow of 10 and a factor of 1 yields 5.
            const double yield = hours * flow / 24 / ctx.results.DemandUnitFactor;
            const double shortage = At(tool, "YearShortage", y);
            // The columns are year, yield, supplied (demand less shortage), shortage and demand,
            // each to 3 places. Joined by single spaces, the row must equal a whole printed line.
            QStringList row{QString::number(s.SupplyStartYear + y - 1), fixed(yield, 3),
                            fixed(s.FixedDemand - shortage, 3), fixed(shortage, 3),
                            fixed(s.FixedDemand, 3)};
            if (pumping) row << fixed(At(tool, "YearPumpingHours", y), 2);
            EXPECT_TRUE(lines.contains(row.join(' '))) << row.join(' ').toStdString();
        }
    }

    void ExpectIncomePages(const QJsonObject& tool)
    {
        const ProjectStore& s = ctx.store;
        const bool pumping = s.SystemType == 1;
        // c is the number of building years before supply starts. With base 2028 and start 2030, c
        // = 2, so i = 1 and 2 give y ≤ 0 and print zero for their operating columns.
        const int c = s.SupplyStartYear - s.BaseYear;
        const QString symbol = s.CurrencyCode == 0 ? "R" : "$";
        const auto money = [&](double v) {
            return symbol + QString::fromStdString(FormatThousands(v, 0));
        };
        QStringList lines;
        for (const RecordedPage& page : Print(PrintIncomeExpenditureTable))
            lines += Lines(page);
        for (int i = 1; i <= c + s.DesignLife; ++i) {
            const int y = i - c;
            const bool building = y < 1;
            // Income, maintenance, operational and energy figures are indexed by operating year y.
            // Expenditure and capital are indexed by calendar index i. In operating years, capital
            // comes from the dialog's own results, not the tool.
            QStringList row{
                QString::number(s.BaseYear + i - 1),
                building ? symbol + "0" : money(At(tool, "YearIncome", y)),
                money(At(tool, "YearExpenditure", i)),
                money(building ? At(tool, "YearCapital", i) : ctx.results.YearCapital[i]),
                building ? symbol + "0" : money(At(tool, "YearMaintenance", y)),
                building ? symbol + "0" : money(At(tool, "YearOperational", y))};
            if (pumping) row << (building ? symbol + "0" : money(At(tool, "YearEnergy", y)));
            EXPECT_TRUE(lines.contains(row.join(' '))) << row.join(' ').toStdString();
        }
    }

    TempFolder folder;
};

TEST_F(ToolAgreementTest, GravityOverACrestAndPumpingWithAPumpCurve)
{
    // Both projects share one fixture. SCOPED_TRACE tags each failure with the project's system
    // type.
    for (auto project : {GravityCrestProject, PumpingCurveProject}) {
        auto store = project();
        SCOPED_TRACE(store->SystemType);
        NewOfType(store->SystemType);
        const QJsonObject tool = AnalyseBoth(*store);
        // A failed tool run stops the test before any figures are compared.
        ASSERT_EQ(tool.value("status").toString(), "ok");
        ExpectDemandPages(tool);
        ExpectIncomePages(tool);
    }
}

} // namespace
} // namespace vemora::test
