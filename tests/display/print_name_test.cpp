// A name in the print dialog that must not be opened: a pipe at the name it
// offers, or a link that another user planted on shared ground. Print is
// answered with the reason, the dialog stays open and nothing is opened or
// made. A program that opens the pipe waits for ever: a watchdog opens it
// for reading once the time limit has passed, so the test ends and fails.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/PrintCopies.h"
#include "display/DisplayFixture.h"
#include "reports/frmPrint.h"
#include "support/PlantedLink.h"
#include "support/WaitLimit.h"

namespace vemora::test {
namespace {

// Opens the pipe `fifo` for reading once the time limit has passed (a
// writer waiting to open it then goes on); nothing without a pipe.
class PipeWatchdog
{
  public:
    explicit PipeWatchdog(std::string fifo)
    {
        if (fifo.empty()) return;
        thread_ = std::thread([this, fifo] {
            std::unique_lock lock(mutex_);
            const auto limit = std::chrono::milliseconds(WaitLimitMs());
            if (ended_.wait_for(lock, limit, [this] { return stop_; })) return;
            reader_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            fired_ = true;
        });
    }
    ~PipeWatchdog()
    {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        ended_.notify_all();
        thread_.join();
        if (reader_ >= 0) ::close(reader_);
    }
    bool Fired() const { return fired_; }

  private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool stop_ = false;
    std::atomic<bool> fired_ = false;
    int reader_ = -1;
    std::thread thread_;
};

enum class Ground { PipeAtOfferedName, PlantedLinkTyped };

struct NameCase
{
    const char* name;
    Ground ground;
    Press press;
};
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintNameTest : public DisplayTest, public ::testing::WithParamInterface<NameCase>
{
};

bool IsOfType(const std::string& path, mode_t type)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

TEST_P(PrintNameTest, PrintIsRefusedWithTheReasonAndTheDialogStaysOpen)
{
    const NameCase& c = GetParam();
    const bool planted = c.ground == Ground::PlantedLinkTyped;
    if (const std::string why = CannotActAsOtherUser(); planted && !why.empty())
        GTEST_SKIP() << why;
    OpenGround ground;
    const std::string link = ground.File("sticky/sub/x.pdf");
    const std::string target = ground.File("other/made.pdf");
    if (planted) {
        ASSERT_TRUE(RunIn(ground.Path(), "mkdir -m 1777 sticky; mkdir other", false));
        ASSERT_TRUE(RunIn(ground.Path(),
                          "mkdir sticky/sub; ln -s ../../other/made.pdf "
                          "sticky/sub/x.pdf",
                          true));
    }
    StartUp();
    const std::string fifo = planted ? std::string() : ProjectPdfPath(ctx).toStdString();
    ASSERT_TRUE(planted || ::mkfifo(fifo.c_str(), 0644) == 0);
    const PipeWatchdog watchdog(fifo);

    ModalScript script;
    script
        .then("the print window", Named("frmPrint"),
              [](QWidget* w) {
                  auto* print = static_cast<frmPrint*>(w);
                  EXPECT_TRUE(WaitFor([&] { return print->chkGeneral->isEnabled(); },
                                      QStringLiteral("the print boxes enabled")));
                  QTest::mouseClick(print->chkGeneral, Qt::LeftButton, {},
                                    QPoint(8, print->chkGeneral->height() / 2));
                  Click(print->sscPrint);
              })
        .then("the print dialog", PrintDialog(),
              PrintToPdf(planted ? QString::fromStdString(link) : QString(), nullptr, c.press))
        .then("the refusal",
              MessageBox(planted ? NameLinkReason() : "The name is not an ordinary file."),
              ClickButton("OK"))
        .then("the print dialog still open", PrintDialog(), ClickButton("Cancel"))
        .then("the print window again", Named("frmPrint"),
              [](QWidget* w) { Click(static_cast<frmPrint*>(w)->sscCancel); });
    Run(script, [&] { ChooseMenu(main_->mnuFile, main_->mnuPrint); });

    EXPECT_FALSE(watchdog.Fired()) << "the program waited at the pipe until the watchdog opened it";
    if (planted) {
        EXPECT_TRUE(IsOfType(link, S_IFLNK));
        EXPECT_NE(::access(target.c_str(), F_OK), 0) << "a file was made at the link's target";
    } else {
        EXPECT_TRUE(IsOfType(fifo, S_IFIFO));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PrintNameTest,
    ::testing::Values(NameCase{"PipeClicked", Ground::PipeAtOfferedName, Press::Click},
                      NameCase{"PipeByEnter", Ground::PipeAtOfferedName, Press::Enter},
                      NameCase{"PipeBySpace", Ground::PipeAtOfferedName, Press::Space},
                      NameCase{"PlantedLinkClicked", Ground::PlantedLinkTyped, Press::Click}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

} // namespace
} // namespace vemora::test
