// The stamp that tells a file from another and from itself after a change,
// and the save's check that a temporary file's name still leads to it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/FileStamp.h"
#include "files/SafeReplace.h"
#include "project/test_files.h"

namespace vemora {
namespace {

using test::TempFolder;
using test::WriteBytes;

TEST(FileStamp, IsTheStatOfTheFileAPathLeadsTo)
{
    TempFolder dir;
    const std::string path = dir.File("a.kpj");
    WriteBytes(path, "twelve bytes");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    const std::optional<FileStamp> stamp = StampOfFile(path);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(*stamp, StampOf(info));
    EXPECT_EQ(stamp->size, 12);
    EXPECT_FALSE(StampOfFile(dir.File("missing.kpj")).has_value());
    // A link gives the stamp of the file it leads to.
    std::filesystem::create_symlink(path, dir.File("link.kpj"));
    EXPECT_EQ(StampOfFile(dir.File("link.kpj")), stamp);
}

TEST(FileStamp, TellsAChangedFileFromAnotherFile)
{
    TempFolder dir;
    const std::string path = dir.File("a.kpj");
    WriteBytes(path, "short");
    const FileStamp before = StampOfFile(path).value();
    WriteBytes(path, "a longer text"); // truncated and written in place
    const FileStamp after = StampOfFile(path).value();
    EXPECT_NE(before, after);
    EXPECT_EQ(after.size, 13);
    EXPECT_TRUE(before.SameFile(after));
    // Another file of the same size is not the same file.
    WriteBytes(dir.File("b.kpj"), "a longer text");
    const FileStamp other = StampOfFile(dir.File("b.kpj")).value();
    EXPECT_FALSE(after.SameFile(other));
    EXPECT_NE(after, other);
}

TEST(FileStamp, AReplacedFileIsAnotherFile)
{
    TempFolder dir;
    const std::string path = dir.File("a.kpj");
    WriteBytes(path, "old contents");
    const FileStamp before = StampOfFile(path).value();
    FileReplacement replacement;
    std::string why;
    ASSERT_TRUE(replacement.Begin(path, why)) << why;
    ASSERT_TRUE(replacement.WritePatched(0, "new contents", why)) << why;
    ASSERT_TRUE(replacement.Commit(why)) << why;
    const FileStamp after = StampOfFile(path).value();
    EXPECT_FALSE(before.SameFile(after)); // renamed over it: a new inode
    EXPECT_EQ(after.size, 12);
}

} // namespace
} // namespace vemora
