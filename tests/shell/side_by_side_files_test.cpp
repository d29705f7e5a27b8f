// Project files whose names differ only in blanks at their ends, side by
// side: the file opened is the one every later save, stamp, printed label
// and delete uses, and Save As writes the file its dialog chose.
#include <QDir>
#include <QDirIterator>

#include "ProjectFilesFixture.h"
#include "app/PageRun.h"
#include "pages/PageFrames.h"
#include "platform/RecordingPageDevice.h"
#include "platform/ReportPrinter.h"
#include "project/ProjectFile.h"

namespace vemora::test {
namespace {

const char* const SideBySide[] = {"x.kpj", "x.kpj ", "x.kpj  "};

class SideBySideTest : public ProjectFilesTest, public ::testing::WithParamInterface<const char*>
{
  protected:
    void SetUp() override
    {
        ProjectFilesTest::SetUp();
        FillGravity();
        ASSERT_TRUE(SaveAs("plain.kpj"));
        for (int i = 0; i < 3; ++i)
            Write(SideBySide[i], 41.0f + static_cast<float>(i));
    }

    // Another program moves a project whose end level is `level` to `name`.
    void Write(const char* name, float level)
    {
        ProjectRecord rec = ctx.store.ProjectRec;
        rec.EndReservoirLevel = level;
        QFile file(path("new"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(EncodeRecord(rec)));
        file.close();
        ASSERT_EQ(::rename(QFile::encodeName(file.fileName()).constData(),
                           QFile::encodeName(path(name)).constData()),
                  0);
        bytes[name] = Bytes(name);
    }

    float LevelIn(const char* name) const
    {
        ProjectRecord rec;
        int64_t number = 0;
        EXPECT_EQ(ReadProjectFile(path(name).toStdString(), rec, number), FileStatus::Ok);
        return rec.EndReservoirLevel;
    }

    // Every file but the one opened keeps each byte it had.
    void ExpectTheOthersKept() const
    {
        for (const char* name : SideBySide) {
            if (name != std::string(GetParam())) {
                EXPECT_EQ(Bytes(name), bytes.at(name)) << name;
            }
        }
    }

    QString Opened() const { return path(GetParam()); }

    std::map<std::string, QByteArray> bytes;
};

TEST_P(SideBySideTest, OpenSaveStampLabelAndDeleteTouchOnlyTheFileOpened)
{
    scripted.files.push_back(Opened());
    OpenProject(ctx);
    EXPECT_EQ(w->txtBRWL->text(), QString::number(LevelIn(GetParam())));
    EXPECT_EQ(w->lblFileName->text(), Opened());
    RecordingPageDevice device;
    ReportPrinter printer(device);
    PageRun run{HeaderTextsOf(ctx.store)};
    ReportPages pages(ctx, run, printer);
    pages.PrintPageHeader();
    EXPECT_NE(device.pages().back().findText(Opened()), nullptr);

    // Another program changes the files beside it: the save asks nothing.
    for (const char* name : SideBySide)
        if (name != std::string(GetParam())) Write(name, 99);
    w->txtBRWL->setText(QStringLiteral("7"));
    const size_t said = scripted.messages.size();
    EXPECT_EQ(SaveProject(ctx), SaveOutcome::Saved);
    EXPECT_EQ(scripted.messages.size(), said);
    EXPECT_EQ(LevelIn(GetParam()), 7.0f);
    ExpectTheOthersKept();

    // It changes the file opened: the save asks first.
    const float theirs = 98;
    Write(GetParam(), theirs);
    w->txtBRWL->setText(QStringLiteral("8"));
    scripted.answers.push_back(MsgAnswer::Cancel);
    EXPECT_EQ(SaveProject(ctx), SaveOutcome::Cancelled);
    EXPECT_TRUE(scripted.lastMessage().startsWith("The project file has been changed"));
    EXPECT_EQ(LevelIn(GetParam()), theirs);

    w->txtBRWL->setText(QStringLiteral("7")); // as saved: nothing pending
    scripted.answers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(DeleteProject(ctx));
    EXPECT_FALSE(QFile::exists(Opened()));
    ExpectTheOthersKept();
}

INSTANTIATE_TEST_SUITE_P(EachName, SideBySideTest, ::testing::ValuesIn(SideBySide));

// The names the Save As dialog returns, one each time it shows (it comes
// back after a name of blanks only; nullptr: cancelled), the files already
// there, and the answer to the question whether to replace the file of the
// typed name without blanks at its ends.
struct SaveAsCase
{
    const char* what;
    std::vector<const char*> existing;
    std::vector<const char*> chosen;
    std::optional<MsgAnswer> answer; // no question asked without one
    const char* written;             // nothing written without one
};

void PrintTo(const SaveAsCase& c, std::ostream* os)
{
    *os << c.what;
}

class SaveAsNameTest : public ProjectFilesTest, public ::testing::WithParamInterface<SaveAsCase>
{
};

TEST_P(SaveAsNameTest, WritesTheFileChosenOrAsksBeforeReplacingItsTrimmedName)
{
    const SaveAsCase& c = GetParam();
    std::map<std::string, QByteArray> before;
    for (const char* name : c.existing) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before[name] = QByteArray("an earlier file: ") + name);
    }
    FillGravity();
    for (const char* name : c.chosen) {
        if (name) QDir().mkpath(QFileInfo(path(name)).path());
        scripted.files.push_back(name ? std::optional(path(name)) : std::nullopt);
    }
    if (c.answer) scripted.answers.push_back(*c.answer);
    EXPECT_EQ(SaveProjectAs(ctx), c.written ? SaveOutcome::Saved : SaveOutcome::Cancelled);

    // Each name but the last was refused; the dialog came back in its folder.
    ASSERT_EQ(scripted.fileRequests.size(), c.chosen.size());
    QStringList said(static_cast<qsizetype>(c.chosen.size() - 1),
                     QStringLiteral("Enter a name for the project file."));
    for (size_t i = 1; i < c.chosen.size(); ++i)
        EXPECT_EQ(scripted.fileRequests[i].req.initDir, QFileInfo(path(c.chosen[i - 1])).path());
    if (c.answer) said << QStringLiteral("x.kpj already exists.\nDo you want to replace it?");
    QStringList asked;
    for (const ScriptedUi::Message& message : scripted.messages)
        asked << message.text;
    EXPECT_EQ(asked.join('|').toStdString(), said.join('|').toStdString());
    if (c.answer && !scripted.messages.empty()) {
        EXPECT_EQ(scripted.messages.back().title, "SAVE THE VEMORA PROJECT");
        EXPECT_EQ(scripted.messages.back().buttons, MsgButtons::YesNo);
    }
    // Only the file written changed, and no other appeared.
    for (const auto& [name, kept] : before) {
        if (!c.written || name != c.written) {
            EXPECT_EQ(Bytes(name.c_str()), kept) << name;
        }
    }
    if (c.written) {
        EXPECT_EQ(Bytes(c.written).size(), ProjectRecord::Size);
        EXPECT_EQ(ctx.store.ProjectFilePath, path(c.written).toStdString());
        before[c.written];
    }
    size_t files = 0;
    for (QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();
         it.next())
        ++files;
    EXPECT_EQ(files, before.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveAsNameTest,
    ::testing::Values(
        SaveAsCase{
            "PickedBesideItsTrimmedName", {"x.kpj", "x.kpj ", "x.kpj  "}, {"x.kpj "}, {}, "x.kpj "},
        SaveAsCase{
            "TypedOverTheTrimmedNameAnsweredNo", {"x.kpj"}, {"x.kpj "}, MsgAnswer::No, nullptr},
        SaveAsCase{
            "TypedOverTheTrimmedNameAnsweredYes", {"x.kpj"}, {" x.kpj "}, MsgAnswer::Yes, "x.kpj"},
        SaveAsCase{"TypedWhereNoFileIs", {}, {"x.kpj  "}, {}, "x.kpj"},
        SaveAsCase{"PickedWithABlankBeforeIt", {"x.kpj", " x.kpj"}, {" x.kpj"}, {}, " x.kpj"},
        SaveAsCase{"TypedInAFolder", {}, {"bl/ x.kpj"}, {}, "bl/x.kpj"},
        SaveAsCase{"TypedInAFolderWithBlanks", {}, {" my dir /x .kpj"}, {}, " my dir /x.kpj"},
        SaveAsCase{"TypedWithBlanksTheDialogSuffixed", {}, {"  x  .kpj"}, {}, "x.kpj"},
        SaveAsCase{"BlanksOnlyAskForAName", {}, {"bl/   .kpj", "   ", "x.kpj"}, {}, "x.kpj"},
        SaveAsCase{"BlanksOnlyThenCancelled", {}, {" .kpj", nullptr}, {}, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace vemora::test
