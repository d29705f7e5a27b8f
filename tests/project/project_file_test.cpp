/*
 * Tests for reading and writing project files made of fixed-size records. The record to read or
 * write is chosen from the file's length, rounded half to even, never below 1, and refused when it
 * passes the 32-bit range. Reads refuse missing, short and damaged files and leave their
 * out-parameters untouched. Writes replace only the chosen record, keep the bytes before it and
 * grow a short file. A failed or forbidden write leaves the old file byte for byte and leaves no
 * stray file in the folder.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <optional>
#include <sys/resource.h>

#include "project/ProjectFile.h"
#include "project/ProjectStore.h"
#include "project/RecordCodec.h"
#include "project/RecordStore.h"
#include "support/FileAccess.h"
#include "test_files.h"

namespace vemora {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

using test::NewProjectRecord;

// The length is divided by the 16650-byte record and rounded half to even. 24975 (1.5) gives 2 and
// 41625 (2.5) also gives 2, but 41626 gives 3, and 0 gives 1 rather than 0.
TEST(ProjectFile, RecordNumberRoundsHalfToEvenAndNeverGivesZero)
{
    const std::pair<int64_t, int32_t> cases[] = {
        {0, 1},     {100, 1},   {8325, 1},  {16650, 1}, {24974, 1},
        {24975, 2}, {33300, 2}, {41625, 2}, {41626, 3}, {58275, 4},
    };
    for (auto [length, record] : cases)
        EXPECT_EQ(RecordNumberForLength(length), record) << length;
}

TEST(ProjectFile, RecordNumbersBeyondThirtyTwoBitsAreRefusedNotWrapped)
{
    constexpr int64_t Size = ProjectRecord::Size;
    constexpr int64_t Max = std::numeric_limits<int32_t>::max();
    // Max is 2^31 − 1, which is odd. A length exactly half a record past it rounds half to even up
    // to 2^31, which does not fit, so it is refused. One byte less rounds down to Max.
    EXPECT_EQ(RecordNumberForLength(Size * Max), Max);
    EXPECT_EQ(RecordNumberForLength(Size * Max + Size / 2 - 1), Max);
    EXPECT_EQ(RecordNumberForLength(Size * Max + Size / 2), std::nullopt); // to even: 2^31
    EXPECT_EQ(RecordNumberForLength(Size * (Max + 1)), std::nullopt);
    EXPECT_EQ(RecordNumberForLength(Size * ((int64_t{1} << 32) + 1)), std::nullopt);
    // The largest length must be refused without the arithmetic overflowing.
    EXPECT_EQ(RecordNumberForLength(std::numeric_limits<int64_t>::max()), std::nullopt);
}

// Sparse files of tens of terabytes: only a memory-backed file system takes
// them (ext4 stops at 16 TiB), so these checks run where /dev/shm does.
TEST(ProjectFile, HugeSparseFilesAreReadAndWrittenAtTheirRecordOrRefused)
{
    TempFolder folder("/dev/shm");
    if (!folder.Made()) GTEST_SKIP() << "no /dev/shm";
    constexpr int64_t Size = ProjectRecord::Size;
    const std::string first = EncodeRecord(NewProjectRecord(0));

    // Record 2^32 + 1 must not wrap to record 1 and load that one silently.
    const std::string wraps = folder.File("wraps.kpj");
    // Record 2^32 + 1 would become record 1 if cut to 32 bits. Both calls must refuse it, keep
    // number at 5, and leave the first record and the file size untouched.
    if (!test::MakeSparseFile(wraps, Size * ((int64_t{1} << 32) + 1)))
        GTEST_SKIP() << "the file system refuses a sparse file of 71 TB";
    test::WriteBytesAt(wraps, 0, first);
    ProjectRecord out = NewProjectRecord(1);
    int64_t number = 5;
    EXPECT_EQ(ReadProjectFile(wraps, out, number), FileStatus::CannotOpen);
    EXPECT_EQ(WriteProjectFile(wraps, NewProjectRecord(1), number), FileStatus::CannotWrite);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(test::ReadBytesAt(wraps, 0, first.size()), first);
    EXPECT_EQ(std::filesystem::file_size(wraps), static_cast<uintmax_t>(Size) * ((1ull << 32) + 1));
    std::filesystem::remove(wraps);

    // The last record number that fits: read and saved at 35.7 TB.
    const int64_t last = std::numeric_limits<int32_t>::max();
    const std::string largest = folder.File("largest.kpj");
    ASSERT_TRUE(test::MakeSparseFile(largest, Size * last));
    test::WriteBytesAt(largest, 0, first);
    // Only the last record carries system type 1, so the check below shows the read used that
    // record and not the one at offset 0.
    test::WriteBytesAt(largest, (last - 1) * Size, EncodeRecord(NewProjectRecord(1)));
    ASSERT_EQ(ReadProjectFile(largest, out, number), FileStatus::Ok);
    EXPECT_EQ(number, last);
    EXPECT_EQ(out.SystemType, 1);
    const ProjectRecord saved = NewProjectRecord(0);
    ASSERT_EQ(WriteProjectFile(largest, saved, number), FileStatus::Ok);
    EXPECT_EQ(test::ReadBytesAt(largest, (last - 1) * Size, Size), EncodeRecord(saved));
    EXPECT_EQ(test::ReadBytesAt(largest, 0, first.size()), first);
    // The first file was removed above, so one entry means the save left no temporary file behind.
    EXPECT_EQ(test::EntryCount(folder.Path()), 1u);
}

TEST(ProjectFile, NewFileHoldsOneRecordThatReadsBackUnchanged)
{
    TempFolder folder;
    const std::string path = folder.File("new.kpj");
    ProjectRecord rec = NewProjectRecord(1);
    // A non-ASCII byte and trailing spaces must come back byte for byte in the comparison below.
    rec.ProjectName = std::string("Pipeline \xC9") + std::string(70, ' '); // "É" in the code page
    rec.ReservedValue = 3.5f;
    int64_t number = 0;
    ASSERT_EQ(WriteProjectFile(path, rec, number), FileStatus::Ok);
    EXPECT_EQ(number, 1);
    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 16650u);
    EXPECT_EQ(bytes[0], 1);

    ProjectRecord back;
    ASSERT_EQ(ReadProjectFile(path, back, number), FileStatus::Ok);
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(back == rec);
    // Only the file is left in the folder: no temporary file lingers.
    EXPECT_EQ(test::EntryCount(folder.Path()), 1u);
}

// A save into an existing file writes the record its length gives, keeps
// the bytes before it and grows a short file to hold it.
TEST(ProjectFile, SavingWritesOnlyTheRecordTheLengthGives)
{
    const struct
    {
        size_t length;
        int64_t record;
    } cases[] = {{100, 1}, {24975, 2}, {33300, 2}}; // one and a half records: record 2
    TempFolder folder;
    const ProjectRecord rec = NewProjectRecord(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string path = folder.File("old.kpj");
        // A patterned fill, so that the bytes before the written record can be compared after the
        // save.
        const std::string before = test::PatternBytes(c.length, 7);
        WriteBytes(path, before);
        int64_t number = 0;
        ASSERT_EQ(WriteProjectFile(path, rec, number), FileStatus::Ok);
        EXPECT_EQ(number, c.record);
        const std::string after = ReadBytes(path);
        const size_t at = static_cast<size_t>(c.record - 1) * 16650;
        ASSERT_EQ(after.size(), at + 16650);
        EXPECT_EQ(after.substr(0, at), before.substr(0, at));
        EXPECT_EQ(after.substr(at), EncodeRecord(rec));

        ProjectRecord back;
        ASSERT_EQ(ReadProjectFile(path, back, number), FileStatus::Ok);
        EXPECT_EQ(number, c.record);
        EXPECT_TRUE(back == rec);
    }
}

TEST(ProjectFile, ReadingRefusesMissingAndShortFilesAndCreatesNothing)
{
    TempFolder folder;
    const ProjectRecord sentinel = NewProjectRecord(1);
    ProjectRecord out = sentinel;
    // A sentinel record and number show that no refused read writes to its outputs.
    int64_t number = 42;

    const std::string missing = folder.File("missing.kpj");
    EXPECT_EQ(ReadProjectFile(missing, out, number), FileStatus::CannotOpen);
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string good = EncodeRecord(NewProjectRecord(0));
    const std::pair<std::string, std::string> shortFiles[] = {
        {"empty.kpj", ""},
        {"hundred.kpj", good.substr(0, 100)},
        {"almost.kpj", good.substr(0, 16649)},
        {"half.kpj", good + good.substr(0, 8325)}, // record 2 lies past the end
    };
    for (const auto& [name, bytes] : shortFiles) {
        WriteBytes(folder.File(name), bytes);
        EXPECT_EQ(ReadProjectFile(folder.File(name), out, number), FileStatus::CannotOpen) << name;
        EXPECT_EQ(ReadBytes(folder.File(name)), bytes) << name;
    }
    EXPECT_TRUE(out == sentinel);
    EXPECT_EQ(number, 42);

    // Just under one and a half records is still read at record 1.
    WriteBytes(folder.File("long.kpj"), good + std::string(8324, 'x'));
    EXPECT_EQ(ReadProjectFile(folder.File("long.kpj"), out, number), FileStatus::Ok);
    EXPECT_EQ(number, 1);
}

// The read refuses any record the record check refuses (each range is the
// check's own test), and changes nothing.
TEST(ProjectFile, DamagedRecordsAreRefusedAndNothingChanges)
{
    using Damage = void (*)(ProjectRecord&);
    // Each entry pushes one field out of the range that the record check accepts.
    const std::pair<const char*, Damage> damages[] = {
        {"system type", [](ProjectRecord& r) { r.SystemType = 2; }},
        {"design life", [](ProjectRecord& r) { r.DesignLife = 1; }},
        {"pumping hours", [](ProjectRecord& r) { r.PumpingHours = 0; }},
    };
    TempFolder folder;
    const ProjectRecord sentinel = NewProjectRecord(0);
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const std::string path = folder.File("bad.kpj");
        ProjectRecord bad = NewProjectRecord(1);
        damage(bad);
        const std::string bytes = EncodeRecord(bad);
        WriteBytes(path, bytes);

        ProjectRecord out = sentinel;
        int64_t number = 9;
        // The file length is valid here, so the refusal is Damaged rather than CannotOpen.
        EXPECT_EQ(ReadProjectFile(path, out, number), FileStatus::Damaged);
        EXPECT_TRUE(out == sentinel);
        EXPECT_EQ(number, 9);
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

// Runs `body` with files limited to `limit` bytes, so that writing more fails.
template <typename Body> void WithFileSizeLimit(rlim_t limit, Body body)
{
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it
    // makes the write fail with an error instead. The limit and the handler are restored after the
    // body.
    auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old;
    lower.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
    body();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
}

TEST(ProjectFile, AFailedWriteLeavesTheOldFileAsItWas)
{
    TempFolder folder;
    const std::string path = folder.File("keep.kpj");
    const std::string before = test::PatternBytes(33300, 3);
    WriteBytes(path, before);
    int64_t number = 5;

    // Record 2 spans bytes 16650 to 33300, past the 20000-byte limit, so the write cannot
    // complete.
    WithFileSizeLimit(20000, [&] {
        EXPECT_EQ(WriteProjectFile(path, NewProjectRecord(1), number), FileStatus::CannotWrite);
    });
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(test::EntryCount(folder.Path()), 1u);
}

TEST(ProjectFile, AReadOnlyFileIsNotReplaced)
{
    TempFolder folder;
    const std::string path = folder.File("locked.kpj");
    const std::string before = EncodeRecord(NewProjectRecord(0));
    WriteBytes(path, before);
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
    // The folder stays writable, so only the file's own permission can stop the save.
    std::filesystem::permissions(folder.Path(), perms::all); // only the file is read-only
    int64_t number = 0;
    test::AsOtherUser other; // root may write any file
    EXPECT_EQ(WriteProjectFile(path, NewProjectRecord(1), number), FileStatus::CannotWrite);
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace
} // namespace vemora
