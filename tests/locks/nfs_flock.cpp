// flock as a Linux NFS client has it, in place of the C library's for the program this file is linked into: the
// client emulates flock with a whole-file byte-range lock on the server, which for an exclusive lock needs a
// descriptor open for writing (a read-only file or a folder gives EBADF). The user.ini tests run once more with it,
// as no NFS server is at hand.

#include "tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

extern "C" int flock(int fd, int operation)
{
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode < 0)
        return -1;
    struct flock range {};
    range.l_whence = SEEK_SET;
    switch (operation & ~LOCK_NB) {
    case LOCK_EX:
        range.l_type = F_WRLCK;
        break;
    case LOCK_SH:
        range.l_type = F_RDLCK;
        break;
    case LOCK_UN:
        range.l_type = F_UNLCK;
        break;
    default:
        errno = EINVAL;
        return -1;
    }
    if (::fcntl(fd, (operation & LOCK_NB) ? F_SETLK : F_SETLKW, &range) == 0)
        return 0;
    if (errno == EACCES || errno == EAGAIN)
        errno = EWOULDBLOCK;
    return -1;
}

namespace {

// Without this, the tests beside it would run with the real flock and prove nothing about NFS.
TEST(NfsLikeFlock, AnExclusiveLockNeedsADescriptorOpenForWriting)
{
    quillet::test_support::TempFolder folder;
    const std::string file = (folder / "f").string();
    quillet::test_support::WriteBytes(file, "x");
    const struct {
        const char* what;
        std::string path;
        int flags;
        bool locks;
    } cases[] = {
        {"a folder", folder.Path().string(), O_RDONLY | O_DIRECTORY, false},
        {"a file open for reading", file, O_RDONLY, false},
        {"a file open for writing", file, O_RDWR, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int fd = ::open(c.path.c_str(), c.flags | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        errno = 0;
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB) == 0, c.locks);
        if (!c.locks) {
            EXPECT_EQ(errno, EBADF);
        }
        ::close(fd);
    }
}

}  // namespace
