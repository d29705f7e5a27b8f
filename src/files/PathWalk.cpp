#include "files/PathWalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <vector>

namespace vemora {

namespace {

constexpr int MaxLinkHops = 40; // the system's own limit for one path

// The parts of `path` between its slashes, in order; a path that ends in a
// slash names the folder itself, as a last part ".".
void PushParts(const std::string& path, std::deque<std::string>& parts)
{
    std::deque<std::string> own;
    size_t begin = 0;
    while (begin <= path.size()) {
        const size_t slash = std::min(path.find('/', begin), path.size());
        if (slash > begin) own.push_back(path.substr(begin, slash - begin));
        begin = slash + 1;
    }
    if (!path.empty() && path.back() == '/') own.push_back(".");
    parts.insert(parts.begin(), own.begin(), own.end());
}

bool IsSharedFolder(mode_t mode)
{
    constexpr mode_t Shared = S_ISVTX | S_IWOTH;
    return (mode & Shared) == Shared;
}

ChainFolder ChainFolderOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_mode, info.st_uid, true};
}

// Whether another user may have planted a link in a folder (`folderMode`,
// `folderOwner`), by the rules FolderChain::Refuses gives.
bool IsPlantedLink(mode_t folderMode, uid_t folderOwner, bool onSharedGround, uid_t linkOwner,
                   uid_t user)
{
    if (linkOwner == user) return false;
    if (!onSharedGround && IsSharedFolder(folderMode))
        return IsAnotherUsersInSharedFolder(folderMode, folderOwner, linkOwner, user);
    return (onSharedGround || (folderMode & S_IWOTH)) && linkOwner != 0;
}

// The folder a walk stands in, by descriptor and by a path without links,
// with the chain of folders from "/" down to it.
class WalkFolder
{
  public:
    bool Start(bool absolute)
    {
        absolute_ = absolute;
        parts_.clear();
        folder_.Reset(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        return folder_.IsOpen() && Climb();
    }
    // Enters the folder `entry` (its descriptor, taken over, and `info`),
    // named `name` in the folder the walk stands in.
    void Enter(FileHandle& entry, const std::string& name, const struct stat& info)
    {
        folder_.Reset(entry.Get());
        entry.Release();
        parts_.push_back(name);
        chain_.Enter(ChainFolderOf(info));
    }
    bool Up()
    {
        const int parent = ::openat(folder_.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (parent < 0) return false;
        folder_.Reset(parent);
        if (!parts_.empty() && parts_.back() != "..")
            parts_.pop_back();
        else if (!absolute_)
            parts_.push_back(".."); // above the folder the walk began in
        chain_.Up();
        // A folder moved meanwhile has another parent: the chain is found again.
        struct stat info
        {
        };
        if (::fstat(folder_.Get(), &info) != 0) return false;
        const ChainFolder& back = chain_.Here();
        return (back.device == info.st_dev && back.inode == info.st_ino) || Climb();
    }
    bool Refuses(uid_t linkOwner) const { return chain_.Refuses(linkOwner, ::geteuid()); }
    int Get() const { return folder_.Get(); }
    std::string Path() const
    {
        std::string path = absolute_ ? "/" : "";
        for (const std::string& part : parts_)
            path += (path.empty() || path.back() == '/' ? "" : "/") + part;
        return path.empty() ? "." : path;
    }
    // Hands the folder to `out`, with the file's name in it; true.
    bool MoveTo(WalkedPath& out, std::string name)
    {
        out.folderPath = Path();
        out.folder.Reset(folder_.Get());
        folder_.Release();
        out.name = std::move(name);
        return true;
    }

  private:
    // The chain from "/" down to the folder, found by opening ".." upwards;
    // a parent that cannot be opened stands for folders that may be shared.
    bool Climb()
    {
        std::vector<ChainFolder> upwards;
        FileHandle at(::fcntl(folder_.Get(), F_DUPFD_CLOEXEC, 0));
        struct stat info
        {
        };
        if (!at.IsOpen() || ::fstat(at.Get(), &info) != 0) return false;
        for (;;) {
            upwards.push_back(ChainFolderOf(info));
            at.Reset(::openat(at.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            struct stat parent
            {
            };
            if (!at.IsOpen() || ::fstat(at.Get(), &parent) != 0) {
                upwards.push_back({});
                break;
            }
            if (parent.st_dev == info.st_dev && parent.st_ino == info.st_ino) break; // "/"
            info = parent;
        }
        chain_ = FolderChain();
        for (auto folder = upwards.rbegin(); folder != upwards.rend(); ++folder)
            chain_.Enter(*folder);
        return true;
    }

    FileHandle folder_;
    std::vector<std::string> parts_;
    FolderChain chain_;
    bool absolute_ = false;
};

bool Refused(std::string& why, std::string reason)
{
    why = std::move(reason);
    return false;
}

// The target of the link open as `link` (O_PATH | O_NOFOLLOW).
bool ReadLink(int link, std::string& target, std::string& why)
{
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t size = ::readlinkat(link, "", buffer.data(), buffer.size());
    if (size <= 0 || static_cast<size_t>(size) >= buffer.size())
        return Refused(why, SystemErrorReason(size < 0 ? errno : ENOENT, FileUse::Read));
    target.assign(buffer.data(), static_cast<size_t>(size));
    return true;
}

// A folder of the path that is missing is the folder's, for a save; one the
// user may not enter (the only refusal of a look-up) is the folder's always.
std::string WalkReason(int error, FileUse use)
{
    if (error == EACCES) return ClosedFolderReason(use);
    return SystemErrorReason(error,
                             error == ENOENT && use != FileUse::Read ? FileUse::Folder : use);
}

} // namespace

bool IsAnotherUsersInSharedFolder(mode_t folderMode, uid_t folderOwner, uid_t entryOwner,
                                  uid_t user)
{
    return IsSharedFolder(folderMode) && entryOwner != user && entryOwner != folderOwner;
}

void FolderChain::Up()
{
    if (folders_.size() > 1) folders_.pop_back();
}

bool FolderChain::OnSharedGround() const
{
    return std::any_of(folders_.begin(), folders_.end() - 1,
                       [](const ChainFolder& f) { return !f.known || IsSharedFolder(f.mode); });
}

bool FolderChain::Refuses(uid_t linkOwner, uid_t user) const
{
    return IsPlantedLink(Here().mode, Here().owner, OnSharedGround(), linkOwner, user);
}

bool IsAnotherUsersInSharedFolder(int folder, uid_t entryOwner)
{
    const uid_t user = ::geteuid();
    if (entryOwner == user) return false;
    struct stat info
    {
    };
    if (::fstat(folder, &info) != 0) return true;
    return IsAnotherUsersInSharedFolder(info.st_mode, info.st_uid, entryOwner, user);
}

std::string JoinPath(const std::string& folderPath, const std::string& name)
{
    return folderPath == "/" ? "/" + name : folderPath + "/" + name;
}

std::string WalkedPath::Path() const
{
    return JoinPath(folderPath, name);
}

bool WalkPath(const std::string& path, WalkedPath& out, std::string& why, FileUse use,
              bool followName)
{
    if (path.empty()) return Refused(why, SystemErrorReason(ENOENT, use));
    WalkFolder folder;
    if (!folder.Start(path.front() == '/')) return Refused(why, WalkReason(errno, use));
    std::deque<std::string> parts;
    PushParts(path, parts);
    for (int hops = 0; !parts.empty();) {
        const std::string name = std::move(parts.front());
        parts.pop_front();
        const bool last = parts.empty();
        if (last && (name == "." || name == "..")) return folder.MoveTo(out, name);
        if (name == ".") continue;
        if (name == "..") {
            if (!folder.Up()) return Refused(why, WalkReason(errno, use));
            continue;
        }
        // The entry itself, a link unfollowed: what is checked is what is read.
        FileHandle entry(::openat(folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info
        {
        };
        if (!entry.IsOpen() || ::fstat(entry.Get(), &info) != 0) {
            if (last && errno == ENOENT) return folder.MoveTo(out, name); // a file to be made
            return Refused(why, WalkReason(errno, use));
        }
        if (S_ISLNK(info.st_mode)) {
            if (++hops > MaxLinkHops) return Refused(why, SystemErrorReason(ELOOP, use));
            if (folder.Refuses(info.st_uid))
                return Refused(why, last ? PlantedLinkReason() : PlantedFolderLinkReason());
            if (last && !followName) return folder.MoveTo(out, name);
            std::string target;
            if (!ReadLink(entry.Get(), target, why)) return false;
            PushParts(target, parts);
            if (target.front() == '/' && !folder.Start(true))
                return Refused(why, WalkReason(errno, use));
            continue;
        }
        if (last) return folder.MoveTo(out, name);
        if (!S_ISDIR(info.st_mode)) return Refused(why, WalkReason(ENOTDIR, use));
        folder.Enter(entry, name, info);
    }
    return Refused(why, SystemErrorReason(ENOENT, use)); // not reached: the last part returns
}

std::string OpenFailureReason(const WalkedPath& where, int error, FileUse use)
{
    struct stat info
    {
    };
    if (::fstatat(where.folder.Get(), where.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        return NotAFileReason(info.st_mode);
    return SystemErrorReason(error, use);
}

bool MayOpenByName(const std::string& path, std::string& why)
{
    WalkedPath walked;
    std::string walkWhy;
    if (!WalkPath(path, walked, walkWhy, FileUse::Write)) {
        if (walkWhy != PlantedLinkReason() && walkWhy != PlantedFolderLinkReason()) return true;
        return Refused(why, walkWhy);
    }
    struct stat info
    {
    };
    if (::fstatat(walked.folder.Get(), walked.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
        return true;
    return Refused(why, NotAFileReason(info.st_mode));
}

bool DeleteFile(const std::string& path, std::string& why)
{
    WalkedPath walked;
    if (!WalkPath(path, walked, why, FileUse::Write, false)) return false;
    // Only a project file goes, never a pipe, socket or device of that name.
    struct stat info
    {
    };
    if (::fstatat(walked.folder.Get(), walked.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        why = NotAFileReason(info.st_mode);
        return false;
    }
    if (::unlinkat(walked.folder.Get(), walked.name.c_str(), 0) == 0) return true;
    // A file already gone is named as the file; any other refusal is the folder's.
    why = SystemErrorReason(errno, errno == ENOENT ? FileUse::Write : FileUse::Folder);
    return false;
}

} // namespace vemora
