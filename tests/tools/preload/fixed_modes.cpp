// Preloaded into a tool by the tests (LD_PRELOAD): a file system that refuses
// to change a file's mode or owner, as some network shares and removable
// media do, so that every file keeps the mode it was made with.
#include <sys/types.h>

#include <cerrno>

extern "C" {

int fchmod(int, mode_t)
{
    errno = EPERM;
    return -1;
}

int fchown(int, uid_t, gid_t)
{
    errno = EPERM;
    return -1;
}

} // extern "C"
