// The main road of the program on a real display, as a user walks it: the
// start-up, File > Open, the analysis, every page of the results, the duty
// points and the IRR window, with every picture button painted disabled on
// the way (painting a disabled picture button must not take the program
// down); and a save into a folder that another user made in a shared folder.
#include <QComboBox>
#include <QLabel>

#include "display/DisplayFixture.h"
#include "project/test_files.h"
#include "results/frmIRRView.h"
#include "results/frmResults.h"
#include "support/PlantedLink.h"

namespace vemora::test {
namespace {

class WalkTest : public DisplayTest
{
};

TEST_F(WalkTest, StartUpOpenAnalyseAndEveryResultsPage)
{
    StartUp();
    EXPECT_TRUE(Shown(ctx.windows.input.Get()->widget()));
    EXPECT_GT(RepaintPictureButtonsDisabled(), 0); // the main window's toolbar

    OpenThroughMenu(SavePumpingProject(QStringLiteral("Walk")));
    EXPECT_EQ(ctx.store.ProjectName.substr(0, 4), "Walk");
    AnalyseAndContinue();

    auto* results = static_cast<frmResults*>(ctx.windows.results.Get());
    ASSERT_TRUE(results);
    for (int i = 0; i < results->sstResults->count(); ++i) {
        ClickTab(results->sstResults, i);
        EXPECT_EQ(results->sstResults->currentIndex(), i);
        RepaintPictureButtonsDisabled();
    }

    ShowPageOf(results->sstResults, results->sscDutypoint);
    Click(results->sscDutypoint);
    EXPECT_TRUE(WaitShown(results->sscPrintDutyYear));
    RepaintPictureButtonsDisabled();
    Click(results->sscHideDuty);

    ShowPageOf(results->sstResults, results->sscIRR);
    Click(results->sscIRR);
    IrrViewWindow* irr = ctx.windows.irrView.Get();
    ASSERT_TRUE(irr);
    EXPECT_TRUE(WaitShown(irr->widget()));
    EXPECT_GT(RepaintPictureButtonsDisabled(), 0);
}

// A project opened from another user's folder inside a shared folder, where
// that user then puts a link to another project in its place: File > Save
// is refused with the link's reason, and the other project keeps every byte.
TEST_F(WalkTest, ASaveThroughALinkInAFolderAnotherUserMadeInASharedFolderIsRefused)
{
    if (const std::string why = CannotActAsOtherUser(); !why.empty()) GTEST_SKIP() << why;
    OpenGround ground;
    ASSERT_TRUE(RunIn(ground.Path(), "mkdir -m 1777 sticky; mkdir other", false));
    const std::string victim = ground.File("other/victim.kpj");
    WriteBytes(victim, ReadBytes(SavePumpingProject(QStringLiteral("Victim")).toStdString()));
    WriteBytes(ground.File("seed.kpj"), ReadBytes(SavePumpingProject("Walk").toStdString()));
    ASSERT_TRUE(RunIn(ground.Path(), "mkdir sticky/sub; cp seed.kpj sticky/sub/x.kpj", true));
    StartUp();
    OpenThroughMenu(QString::fromStdString(ground.File("sticky/sub/x.kpj")));
    ASSERT_TRUE(RunIn(ground.Path(), "ln -sf ../../other/victim.kpj sticky/sub/x.kpj", true));
    const std::string before = ReadBytes(victim);

    ModalScript refused;
    refused.then("the refusal",
                 MessageBox(QStringLiteral("Can't Save the project !\n") + NameLinkReason()),
                 ClickButton(QStringLiteral("OK")));
    Run(refused, [&] { ChooseMenu(main_->mnuFile, main_->mnuSave); });
    EXPECT_EQ(ReadBytes(victim), before);
}

} // namespace
} // namespace vemora::test
