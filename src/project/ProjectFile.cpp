/*
 * Reads and writes one fixed-size record of a project file, the record being chosen from the
 * file's length by RecordNumberForLength. A read opens the walked path without following a final
 * link, takes only a regular file long enough for that record, and decodes and checks the record
 * before giving it out. A write checks the record first, then patches it into a FileReplacement of
 * the file and commits.
 */
#include "project/ProjectFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <exception>
#include <utility>

#include "files/FileIo.h"
#include "files/FileReasons.h"
#include "files/PathWalk.h"
#include "files/SafeReplace.h"
#include "project/RecordCheck.h"
#include "project/RecordCodec.h"

namespace vemora {

namespace {

constexpr int64_t RecordSize = ProjectRecord::Size;

int64_t RecordOffset(int64_t recordNumber)
{
    // Record 1 starts at byte 0.
    return (recordNumber - 1) * RecordSize;
}

// `status`, with `reason` given to the caller who asked for one.
FileStatus Refused(FileStatus status, std::string* why, std::string reason)
{
    if (why) *why = std::move(reason);
    return status;
}

} // namespace

std::optional<int64_t> RecordNumberForLength(int64_t length)
{
    // An empty file still maps to record 1.
    if (length <= 0) return 1;
    int64_t r = length / RecordSize;
    const int64_t twiceRest = 2 * (length % RecordSize);
    // The length divided by RecordSize is rounded to the nearest whole number, a half going to the
    // even one: with a record of S bytes, 2.5S gives 2, 3.5S gives 4, and 0.4S gives 0, which is
    // returned as 1.
    if (twiceRest > RecordSize || (twiceRest == RecordSize && r % 2 == 1)) ++r;
    if (r > MaxRecordNumber) return std::nullopt;
    return r == 0 ? 1 : r;
}

FileStatus ReadProjectFile(const std::string& path, ProjectRecord& out, int64_t& recordNumber,
                           std::string* why)
{
    constexpr FileStatus CannotOpen = FileStatus::CannotOpen;
    // The path is walked as a save walks it, so that Open refuses what Save
    // would refuse (a link another user planted in a shared folder).
    WalkedPath where;
    std::string reason;
    if (!WalkPath(path, where, reason, FileUse::Read)) return Refused(CannotOpen, why, reason);
    // O_NONBLOCK keeps a FIFO from blocking the open, and the S_ISREG test below then refuses it.
    FileHandle file(::openat(where.folder.Get(), where.name.c_str(),
                             O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    struct stat info
    {
    };
    if (!file.IsOpen())
        return Refused(CannotOpen, why, OpenFailureReason(where, errno, FileUse::Read));
    if (::fstat(file.Get(), &info) != 0)
        return Refused(CannotOpen, why, SystemErrorReason(errno, FileUse::Read));
    if (!S_ISREG(info.st_mode)) return Refused(CannotOpen, why, NotAFileReason(info.st_mode));

    const int64_t length = static_cast<int64_t>(info.st_size);
    const std::optional<int64_t> r = RecordNumberForLength(length);
    if (!r) return Refused(CannotOpen, why, TooLongReason(length));
    // The chosen record must lie wholly in the file: 2.6S rounds to 3 and, being shorter than 3S,
    // is refused, while 2.4S reads record 2 and leaves the rest.
    if (length < *r * RecordSize)
        return Refused(CannotOpen, why, TooShortReason(length, *r * RecordSize));

    std::string bytes(RecordSize, '\0');
    if (!ReadAt(file.Get(), bytes.data(), bytes.size(), RecordOffset(*r)))
        return Refused(CannotOpen, why, SystemErrorReason(errno, FileUse::Read));
    const ProjectRecord rec = DecodeRecord(bytes.data());
    std::string check;
    if (!CheckRecord(rec, &check))
        return Refused(FileStatus::Damaged, why, DamagedFileReason(check));
    // out and recordNumber change only once the record has passed its check.
    out = rec;
    recordNumber = *r;
    return FileStatus::Ok;
}

FileStatus WriteProjectFile(const std::string& path, const ProjectRecord& rec,
                            int64_t& recordNumber, std::string* why)
{
    constexpr FileStatus CannotWrite = FileStatus::CannotWrite;
    std::string reason;
    // A record that fails the check is refused before the file is touched.
    if (!CheckRecord(rec, &reason))
        return Refused(FileStatus::Damaged, why, UnsavableRecordReason(reason));
    try {
        FileReplacement file;
        if (!file.Begin(path, reason)) return Refused(CannotWrite, why, reason);
        const std::optional<int64_t> r = RecordNumberForLength(file.Old().length);
        if (!r) return Refused(CannotWrite, why, TooLongReason(file.Old().length));
        if (!file.WritePatched(RecordOffset(*r), EncodeRecord(rec), reason) || !file.Commit(reason))
            return Refused(CannotWrite, why, reason);
        recordNumber = *r;
        return FileStatus::Ok;
    } catch (const std::exception&) {
        // Out of memory or the like: the old file is untouched, and the
        // project in memory is kept by the caller.
        return Refused(CannotWrite, why, SystemErrorReason(ENOMEM, FileUse::Write));
    }
}

} // namespace vemora
