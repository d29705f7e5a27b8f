// Folders and links that another user makes, as an attacker would: shell
// commands that the user "nobody" runs (through setpriv), beside those of
// the test's own user. The suite runs as root; only root may act as another
// user.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/FileAccess.h"

namespace vemora::test {

// A fresh folder that "nobody" may enter, made under "/" so that no sticky
// world-writable folder such as /tmp stands above it: shared ground starts
// only where a test makes it. Removed with everything in it.
class OpenGround
{
  public:
    OpenGround()
    {
        std::string pattern = "/vemora-ground-XXXXXX";
        if (::mkdtemp(pattern.data()) && ::chmod(pattern.c_str(), 0755) == 0) path_ = pattern;
    }
    ~OpenGround()
    {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    OpenGround(const OpenGround&) = delete;
    OpenGround& operator=(const OpenGround&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Runs the shell commands `commands` (no single quote in them) in `folder`,
// which they know as $BASE, as the test's user or as "nobody" without any
// group but its own; true when every command succeeded.
inline bool RunIn(const std::string& folder, const std::string& commands, bool asNobody)
{
    const std::string command =
        "cd '" + folder + "' && BASE='" + folder + "' " +
        (asNobody ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "") + "sh -ec '" +
        commands + "'";
    return std::system(command.c_str()) == 0;
}

// The reasons a refused link gives, at a folder of the path and at the name.
inline const char* FolderLinkReason()
{
    return "The path goes through a link that another user made in a shared folder; it is not "
           "followed.";
}
inline const char* NameLinkReason()
{
    return "The name is a link that another user made in a shared folder; it is not followed.";
}

} // namespace vemora::test
