// The path walk that every open, save, print and delete goes through: it
// reaches the file the kernel reaches, and knows which links another user
// may have planted (their routes are the shell's shared-ground test's).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "files/FileReasons.h"
#include "files/PathWalk.h"
#include "files/SafeReplace.h"
#include "project/ProjectFile.h"
#include "project/RecordCodec.h"
#include "project/test_files.h"

namespace vemora {
namespace {

namespace fs = std::filesystem;
using test::NewProjectRecord;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The inode the walk's folder and name lead to; 0 when the walk fails.
ino_t WalkedInode(const std::string& path, std::string& why)
{
    WalkedPath where;
    if (!WalkPath(path, where, why, FileUse::Read)) return 0;
    struct stat info
    {
    };
    if (::fstatat(where.folder.Get(), where.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    // The path without links names the same file.
    struct stat again
    {
    };
    if (::lstat(where.Path().c_str(), &again) != 0 || again.st_ino != info.st_ino) return 0;
    return info.st_ino;
}

ino_t KernelInode(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Each path reaches the file the kernel reaches, from the absolute path and
// from a relative one alike.
TEST(PathWalk, ReachesTheFileTheKernelReaches)
{
    TempFolder root;
    const std::string r = root.Path().string();
    fs::create_directories(r + "/a/b/c");
    WriteBytes(r + "/a/b/file", "b");
    WriteBytes(r + "/a/file", "a");
    fs::create_directory_symlink("a/b", r + "/rel");        // relative, to a folder two deep
    fs::create_directory_symlink(r + "/a/b/c", r + "/abs"); // absolute
    fs::create_symlink("../file", r + "/a/b/c/up");         // relative with ".."
    fs::create_symlink("chain2", r + "/chain1");            // a chain of three
    fs::create_symlink("rel/c/up", r + "/chain2");
    fs::create_directory_symlink("..", r + "/a/b/c/parent");
    const char* paths[] = {
        "a/b/file",
        "a//b///file",
        "./a/./b/./file",
        "rel/file",
        "rel/../file",
        "abs/../file",
        "abs/up",
        "abs/../../file",
        "chain1",
        "abs/parent/file",
        "rel/c/../../b/file",
        "abs/parent/../file",
        "a/b/c/parent/c/../../file",
    };
    const std::string cwd = fs::current_path().string();
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        std::string why;
        const ino_t kernel = KernelInode(r + "/" + path);
        ASSERT_NE(kernel, 0u);
        EXPECT_EQ(WalkedInode(r + "/" + path, why), kernel) << why;
        ASSERT_EQ(::chdir((r + "/a").c_str()), 0);
        EXPECT_EQ(WalkedInode(std::string("../") + path, why), kernel) << why;
        ASSERT_EQ(::chdir(cwd.c_str()), 0);
    }
}

// Forty links in a row are followed, as the kernel follows them; one more is
// the system's loop of links.
TEST(PathWalk, StopsAfterFortyLinks)
{
    TempFolder root;
    const std::string r = root.Path().string();
    WriteBytes(r + "/file", "x");
    fs::create_symlink("file", r + "/l0");
    for (int i = 1; i <= 40; ++i)
        fs::create_symlink("l" + std::to_string(i - 1), r + "/l" + std::to_string(i));
    std::string why;
    EXPECT_EQ(WalkedInode(r + "/l39", why), KernelInode(r + "/file")) << why;
    EXPECT_EQ(KernelInode(r + "/l40"), 0u);
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(WalkedInode(r + "/l40", why), 0u);
    EXPECT_EQ(why, SystemErrorReason(ELOOP, FileUse::Read));
    fs::create_symlink("loop", r + "/loop");
    EXPECT_EQ(WalkedInode(r + "/loop/file", why), 0u);
    EXPECT_EQ(why, SystemErrorReason(ELOOP, FileUse::Read));
}

// The one rule for a link to follow and a file to replace: another user's
// entry is refused only in a folder both sticky and world-writable, and only
// when neither the user nor the folder's owner owns it; root is no exception.
TEST(SharedFolderRule, RefusesOnlyAnotherUsersEntryInAStickyWorldWritableFolder)
{
    constexpr uid_t user = 1000, owner = 2000, other = 3000;
    struct Case
    {
        mode_t folderMode;
        uid_t folderOwner, entryOwner, user;
        bool refused;
    };
    const Case cases[] = {
        {S_IFDIR | 01777, owner, other, user, true}, // like /tmp
        {01733, owner, other, user, true},           // others may not list it
        {01777, user, other, user, true},            // the user's own shared folder
        {01777, owner, other, 0, true},              // root
        {01777, owner, user, user, false},           // the user's own
        {01777, owner, owner, user, false},          // the folder owner's
        {0777, owner, other, user, false},           // not sticky
        {01775, owner, other, user, false},          // not world-writable
        {01770, owner, other, user, false},          // writable by its group only
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAnotherUsersInSharedFolder(c.folderMode, c.folderOwner, c.entryOwner, c.user),
                  c.refused)
            << std::oct << c.folderMode << std::dec << " " << c.folderOwner << " " << c.entryOwner
            << " " << c.user;
}

// The chain of folders a walk stands in, one letter a folder from "/" down
// ('.' a ".." climb), and the owners of the links the walk refuses in the
// last one: u(ser), r(oot), o(ther).
struct ChainCase
{
    const char* name;
    const char* chain;
    bool shared;
    const char* refused;
};

void PrintTo(const ChainCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr uid_t ChainUser = 1000, ChainOther = 3000;

// '/' root's, 'k' root's sticky world-writable (/tmp), 'K' the user's and
// 'S' the other's, 'o' the other's, 'w' root's world-writable, '?' unknown.
ChainFolder FolderOf(char letter)
{
    struct Kind
    {
        char letter;
        mode_t mode;
        uid_t owner;
    };
    constexpr Kind kinds[] = {{'/', 0755, 0},          {'k', 01777, 0},
                              {'K', 01777, ChainUser}, {'S', 01777, ChainOther},
                              {'o', 0755, ChainOther}, {'w', 0777, 0}};
    for (const Kind& k : kinds)
        if (k.letter == letter) return {0, 0, S_IFDIR | k.mode, k.owner, true};
    return {}; // '?'
}

class FolderChainTest : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(FolderChainTest, KnowsSharedGroundAndTheLinksItRefuses)
{
    const ChainCase& c = GetParam();
    FolderChain chain;
    for (const char* letter = c.chain; *letter; ++letter) {
        if (*letter == '.')
            chain.Up();
        else
            chain.Enter(FolderOf(*letter));
    }
    EXPECT_EQ(chain.OnSharedGround(), c.shared);
    std::string refused;
    for (const auto& [letter, owner] : {std::pair{'u', ChainUser}, {'r', 0u}, {'o', ChainOther}})
        if (chain.Refuses(owner, ChainUser)) refused += letter;
    EXPECT_EQ(refused, c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, FolderChainTest,
    ::testing::Values(ChainCase{"a folder of root's", "/", false, ""},
                      ChainCase{"another user's folder", "/o", false, ""},
                      ChainCase{"a world-writable folder", "/w", false, "o"},
                      ChainCase{"a shared folder", "/k", false, "o"},
                      ChainCase{"the user's own shared folder", "/K", false, "ro"},
                      ChainCase{"another user's shared folder", "/S", false, "r"},
                      ChainCase{"one folder below a shared folder", "/ko", true, "o"},
                      ChainCase{"two folders below", "/koo", true, "o"},
                      ChainCase{"three folders below", "/kooo", true, "o"},
                      ChainCase{"a shared folder in a shared folder", "/kS", true, "o"},
                      ChainCase{"a '..' that stays below it", "/kooo.o", true, "o"},
                      ChainCase{"a '..' that climbs above it", "/oko..o", false, ""},
                      ChainCase{"a '..' at the top", "/k...o", false, ""},
                      ChainCase{"below an unknown folder", "?o", true, "o"},
                      ChainCase{"two folders below an unknown one", "?oo", true, "o"}));

} // namespace
} // namespace vemora
