// Stored numbers on a real display: the boxes and grid cells show each value
// in the shortest text that reads back as it (plain digits up to 12
// characters, else the graphs' exponent form), each cell's text whole, and a
// save with no edit writes the file it opened byte for byte.
#include <QFile>
#include <QLineEdit>
#include <limits>

#include "app/InputFields.h"
#include "display/DisplayFixture.h"
#include "engine/EngineProjects.h"
#include "input/frmLCC.h"
#include "project/ProjectOptions.h"

namespace vemora::test {
namespace {

using Limits = std::numeric_limits<float>;
// clang-format off
const std::pair<float, const char*> Values[] = {
    {Limits::max(), "3.4028235E+38"}, {Limits::denorm_min(), "1E-45"}, {1e-20f, "1E-20"},
    {Limits::min(), "1.1754944E-38"}, {1.5e-7f, "0.00000015"}, {-0.0f, "-0"}, {1e20f, "1E+20"},
    {-1.2345678e-5f, "-1.2345678E-05"}, {123456789.0f, "123456790"}, {1e11f, "100000000000"},
    {0.1f, "0.1"}, {-12.25f, "-12.25"}};
// clang-format on
constexpr std::size_t Count = std::size(Values);

// The number boxes a gravity project with a cement mortar lining saves.
bool GravityNumber(const FieldBox& b)
{
    return b.field->number && CopiedBySave(*b.field, true, true);
}

// Each cell of the column from row 1 shows the values from `first` on, whole:
// three pixels either side of the text and the grid line stay free.
void ExpectColumnShows(FlexGrid* grid, int col, std::size_t first)
{
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString text = grid->TextMatrix(r, col);
        EXPECT_EQ(text.toStdString(),
                  Values[(first + static_cast<std::size_t>(r) - 1) % Count].second);
        EXPECT_LE(QFontMetrics(grid->font()).horizontalAdvance(text) + 7,
                  grid->cellRect(1, col).width());
    }
}

using NumbersTest = DisplayTest;

TEST_F(NumbersTest, EveryValueShowsWholeAndASaveWithoutEditsKeepsEveryByte)
{
    std::vector<Node> nodes;
    for (std::size_t k = 0; k < Count; ++k)
        nodes.push_back({Values[k].first, 100.0f * static_cast<float>(k)});
    auto project = GravityProject(100, 50, nodes);
    AddCosts(*project);
    project->ProjectDate = "09/03/2026";
    project->DemandMode = DemandOption::Varying;
    project->DesignLife = Count;
    for (int i = 1; i <= MaxNodes; ++i)
        project->NodeNumber[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    for (std::size_t i = 1; i <= Count; ++i)
        project->SecondaryLoss[i] = project->YearDemand[i] = Values[i % Count].first;
    std::size_t k = 0;
    for (const FieldBox& b : EveryBox())
        if (GravityNumber(b)) project.get()->*b.field->number = Values[k++ % Count].first;
    const QString path = SaveProjectFile(*project, QStringLiteral("Values"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray opened = file.readAll();
    file.close();

    StartWith(path);
    k = 0;
    for (const FieldBox& b : EveryBox())
        if (GravityNumber(b)) {
            EXPECT_EQ(Input()->BoxText(b.field->box).toStdString(), Values[k++ % Count].second);
            // Its sign and first digits in sight, however narrow the box.
            EXPECT_EQ(Input()->findChild<QLineEdit*>(b.field->name)->cursorPosition(), 0);
        }
    ExpectColumnShows(Input()->msgProfile, 1, 0);
    ExpectColumnShows(Input()->msgProfile, 6, 1);
    ExpectColumnShows(Input()->msgDemand, 1, 1);

    ASSERT_TRUE(file.remove()); // the save makes it again
    ChooseMenu(main_->mnuFile, main_->mnuSave);
    ASSERT_TRUE(WaitFor([&] { return file.exists(); }, QStringLiteral("the saved file")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), opened);
}

} // namespace
} // namespace vemora::test
