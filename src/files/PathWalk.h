// A path walked one part at a time from a folder descriptor, as the kernel
// walks it, so that no link is followed that the program has not looked at:
// ".", "..", repeated slashes and links (absolute and relative, in chains)
// lead to the file the kernel would reach, and a ".." after a followed link
// goes to the parent of the link's target. A link that another user may
// have planted is refused wherever it lies in the path (FolderChain).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "files/FileIo.h"
#include "files/FileReasons.h"

namespace vemora {

// Whether an entry of a folder (a file a save would replace, a link) is
// another user's in a shared folder, as the kernel's fs.protected_symlinks
// and fs.protected_regular=1 rules see it: the folder (`folderMode`,
// `folderOwner`) is sticky and world-writable, and the entry's owner is
// neither `user` nor the folder's owner. Another user may have put such an
// entry there to lead the user's save onto a file of theirs, or to read what
// the user writes into it.
bool IsAnotherUsersInSharedFolder(mode_t folderMode, uid_t folderOwner, uid_t entryOwner,
                                  uid_t user);
// The same for the open folder `folder` and the effective user; a folder that
// cannot be looked at counts as a shared folder.
bool IsAnotherUsersInSharedFolder(int folder, uid_t entryOwner);

// A folder of the chain a walk stands in: where it is, its mode and owner,
// or unknown (above a folder whose parent could not be opened).
struct ChainFolder
{
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    bool known = false;
};

// The folders a walk stands in, from "/" down (a relative path's from the
// top of what its current folder's parents show, an unknown folder above).
class FolderChain
{
  public:
    void Enter(const ChainFolder& folder) { folders_.push_back(folder); }
    // A ".." climbs to the folder above; at the top it stays.
    void Up();
    const ChainFolder& Here() const { return folders_.back(); }
    // Whether the folder the walk stands in is on shared ground: below a
    // sticky world-writable folder of the chain (which another user may have
    // made and filled), however deep, or below an unknown one. A ".." that
    // climbs above that folder, or an absolute link that starts a new chain
    // at "/", leaves it.
    bool OnSharedGround() const;
    // Whether the walk refuses to follow a link that `linkOwner` owns in the
    // folder it stands in, since another user may have planted it to lead a
    // save onto a file of the user's. The user's own links are followed. On
    // shared ground only root's are. In a sticky world-writable folder that
    // is not on shared ground, the kernel's rule
    // (IsAnotherUsersInSharedFolder): the folder owner's too, and not root's
    // unless root owns the folder. In any other world-writable folder,
    // root's only; in every other folder, every link.
    bool Refuses(uid_t linkOwner, uid_t user) const;

  private:
    std::vector<ChainFolder> folders_;
};

// The path of the file `name` in the folder at `folderPath` ("/" included).
std::string JoinPath(const std::string& folderPath, const std::string& name);

// Where a path leads: the folder that holds the file, open as a descriptor,
// and the file's name in it. Every later use opens, makes, renames or
// removes the name relative to that descriptor, so that no later lookup of
// the path can be led elsewhere.
struct WalkedPath
{
    FileHandle folder;      // opened with O_PATH
    std::string folderPath; // the same folder by a path with no link in it
    std::string name;       // "." or ".." when the path names a folder itself
    // folderPath and name together.
    std::string Path() const;
};

// Walks `path` to the folder of its file. The file itself need not exist
// (a file to be made); every folder before it must. The walk keeps the chain
// of folders it stands in (a relative path starts from the current folder's
// own chain, found by opening ".." upwards). Each link is opened itself,
// unfollowed, and its owner and target are taken from that descriptor. False
// for a link the chain refuses, for more than 40 links, and for a folder
// that cannot be looked at. Every failure sets `why`, the system's refusals
// worded for `use`. Without `followName` a link at the file's name is the
// file itself (still refused when planted).
bool WalkPath(const std::string& path, WalkedPath& out, std::string& why, FileUse use,
              bool followName = true);

// Why the file `where` names could not be opened (the system's `error`): a
// name that is not a regular file, such as a socket, which cannot be opened
// at all, by NotAFileReason; any other by the system's reason for `use`.
std::string OpenFailureReason(const WalkedPath& where, int error, FileUse use);

// Whether a program that opens `path` by its name for writing (following
// every link, and waiting for a reader at a pipe) may be let do so: the path
// is walked and its file looked at, never opened. False, with `why`, for a
// link that another user planted on the way (the walk's reason) and for a
// pipe, socket or device at the name (NotAFileReason); true for any other
// name, a folder or one the walk cannot reach included, which that program
// answers itself.
bool MayOpenByName(const std::string& path, std::string& why);

// Removes the file `path` names; a link at its name (one of the user's own)
// is removed itself, as unlink does. A pipe, socket, device or folder at
// the name stays (NotAFileReason). A missing file is named as the file, any
// other refusal is the folder's.
bool DeleteFile(const std::string& path, std::string& why);

} // namespace vemora
