// A file that a save or a print replaces keeps its owner and group where the
// system allows it, else its group alone, else neither (and the save goes
// on), and its permission bits without set-ID or sticky bits: kpj-tool saves
// and print-tool prints over another user's file, as root and as "nobody".
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "../project/test_files.h"
#include "support/FileAccess.h"

namespace vemora {
namespace {

struct OwnerCase
{
    const char* name;
    const char* file;
    uid_t owner;
    gid_t group;
    mode_t mode;
    const char* saver; // setpriv's options, "" for root
    uid_t newOwner;
    gid_t newGroup;
    mode_t newMode;
};

constexpr uid_t Nobody = test::OtherUser;
constexpr gid_t NoGroup = 65534, Daemon = 1;
const char* const AsNobody = "--reuid=nobody --regid=nogroup --clear-groups";

TEST(ReplacedFile, KeepsItsOwnerWhereAllowedAndNoSetIdBits)
{
    if (const std::string why = test::CannotActAsOtherUser(); !why.empty()) GTEST_SKIP() << why;
    const OwnerCase cases[] = {
        {"root saves over nobody's set-ID file", "theirs.kpj", Nobody, NoGroup, 06777, "", Nobody,
         NoGroup, 0777},
        {"root prints over nobody's PDF", "theirs.pdf", Nobody, NoGroup, 0644, "", Nobody, NoGroup,
         0644},
        {"nobody may give neither", "roots.kpj", 0, 0, 0666, AsNobody, Nobody, NoGroup, 0666},
        {"nobody may give the group", "roots.kpj", 0, Daemon, 0666,
         "--reuid=nobody --regid=nogroup --groups=1", Nobody, Daemon, 0666},
    };
    test::TempFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    const std::string tools = std::string(VEMORA_BINARY_DIR) + "/tools/";
    const std::string example = VEMORA_SOURCE_DIR "/Projects/Gravity main.kpj";
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.File(c.file);
        test::WriteBytes(file, "");
        ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        const std::string run =
            std::string(c.saver).empty() ? "" : "setpriv " + std::string(c.saver) + " ";
        const std::string tool = file.ends_with(".pdf") ? "print-tool/print-tool '" + example +
                                                              "' '" + file + "' General"
                                                        : "kpj-tool/kpj-tool new '" + file + "'";
        ASSERT_EQ(std::system(("QT_QPA_PLATFORM=offscreen " + run + tools + tool).c_str()), 0);
        struct stat info
        {
        };
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_GT(info.st_size, 0);
        EXPECT_EQ(info.st_uid, c.newOwner);
        EXPECT_EQ(info.st_gid, c.newGroup);
        EXPECT_EQ(info.st_mode & 07777, c.newMode) << std::oct << (info.st_mode & 07777);
    }
}

} // namespace
} // namespace vemora
