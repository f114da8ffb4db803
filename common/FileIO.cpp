#include "common/FileIO.h"

#include "common/Fault.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

// Closes a descriptor on every way out of a scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

[[noreturn]] void ThrowWriteFault(const std::string& path, int error)
{
    throw Fault(FaultKind::FileWrite, FileWriteMessage(path, error ? error : EIO));
}

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// The file a path finally names: the last component's symlinks are followed, so replacing it keeps the links (a
// user.ini linked into a synced folder stays linked). The folders on the way are followed by the system anyway.
std::string FinalTarget(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size())
            return current;
        link.resize(static_cast<std::size_t>(n));
        current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
    }
    return current;  // a loop: the rename below replaces the last link with the file and the fault is the system's
}

std::string RandomSuffix()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device device;
    std::string suffix;
    for (int part = 0; part < 2; ++part) {
        unsigned int bits = device();
        for (int i = 0; i < 5; ++i) {
            suffix += kAlphabet[bits % 62];
            bits /= 62;
        }
    }
    return suffix;
}

// Creates "<folder>/.<name>.<random>.tmp" exclusively: an existing file or symlink of that name makes the open fail,
// and the next random name is tried. Returns the descriptor, or -1 with errno set.
int CreateTemporary(const std::string& target, mode_t mode, std::string& temporary)
{
    const std::string folder = FolderOf(target);
    const auto slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/." + name + "." + RandomSuffix() + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const std::string& target)
{
    // Makes the rename itself durable. A folder that cannot be opened or flushed changes nothing about the file,
    // which is in place already, so this is not reported.
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void WriteInPlace(const std::string& path, const std::string& target, std::string_view text)
{
    Descriptor out(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (out.fd < 0)
        ThrowWriteFault(path, errno);
    struct stat st {};
    if (::fstat(out.fd, &st) != 0)
        ThrowWriteFault(path, errno);
    if (!S_ISREG(st.st_mode))
        ThrowWriteFault(path, EINVAL);
    if (!WriteAll(out.fd, text) || ::ftruncate(out.fd, static_cast<off_t>(text.size())) != 0 || ::fsync(out.fd) != 0)
        ThrowWriteFault(path, errno);
    if (::close(out.Release()) != 0)
        ThrowWriteFault(path, errno);
}

FileIdentity IdentityOf(const struct stat& st)
{
    FileIdentity id;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modifiedSeconds = st.st_mtim.tv_sec;
    id.modifiedNanoseconds = st.st_mtim.tv_nsec;
    id.changedSeconds = st.st_ctim.tv_sec;
    id.changedNanoseconds = st.st_ctim.tv_nsec;
    return id;
}

}  // namespace

std::optional<FileIdentity> RegularFileIdentity(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return IdentityOf(st);
}

FileReading ReadRegularFile(const std::string& path, std::size_t maxBytes, FileIdentity* identity)
{
    FileReading reading;
    const auto failed = [&](int error) {
        reading.status =
            error == ENOENT || error == ENOTDIR ? FileReading::Status::Missing : FileReading::Status::Failed;
        reading.error = error;
        reading.text.clear();
        return reading;
    };
    // O_NONBLOCK: opening a FIFO for reading waits for a writer otherwise, which may never come.
    Descriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.fd < 0)
        return failed(errno);
    struct stat st {};
    if (::fstat(in.fd, &st) != 0)
        return failed(errno);
    if (!S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        reading.status = FileReading::Status::Unusable;
        return reading;
    }
    if (identity)
        *identity = IdentityOf(st);
    reading.text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == reading.text.size()) {
            // The file may have grown since fstat; read on until its end or the bound.
            if (reading.text.size() > maxBytes) {
                reading.status = FileReading::Status::Unusable;
                reading.text.clear();
                return reading;
            }
            reading.text.resize(std::min(maxBytes + 1, reading.text.size() + 65536));
        }
        const ssize_t n = ::read(in.fd, reading.text.data() + filled, reading.text.size() - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(errno);
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    if (filled > maxBytes) {
        reading.status = FileReading::Status::Unusable;
        reading.text.clear();
        return reading;
    }
    reading.text.resize(filled);
    reading.status = FileReading::Status::Read;
    return reading;
}

bool IsMissingOrRegularFile(const std::string& path, std::size_t maxBytes)
{
    Descriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.fd < 0)
        return errno == ENOENT || errno == ENOTDIR;
    struct stat st {};
    return ::fstat(in.fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) <= maxBytes;
}

std::string FileWriteMessage(const std::string& path, int error)
{
    return "Cannot write the file \"" + path + "\": " + std::strerror(error) + ".";
}

void ReplaceFileContents(const std::string& path, std::string_view text, const ReplaceOptions& options)
{
    const std::string target = FinalTarget(path);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            ThrowWriteFault(path, EISDIR);
        // A rename replaces the folder entry, so it would go through over a write-protected file; honour the
        // protection as writing in place would.
        if (::access(target.c_str(), W_OK) != 0)
            ThrowWriteFault(path, errno);
    }

    // Private until it has the old file's mode: the text may be the content of a 0600 file. A new file gets what
    // creating it directly would have given (0666 less the umask).
    std::string temporary;
    Descriptor out(CreateTemporary(target, exists ? 0600 : 0666, temporary));
    if (out.fd < 0) {
        const int error = errno;
        if (options.inPlaceWhenFolderIsReadOnly && exists && S_ISREG(existing.st_mode) &&
            (error == EACCES || error == EPERM)) {
            WriteInPlace(path, target, text);
            return;
        }
        ThrowWriteFault(path, error);
    }

    const auto fail = [&](int error) {
        // Only what this call created goes; whatever else is in the folder stays as it was.
        ::close(out.Release());
        ::unlink(temporary.c_str());
        ThrowWriteFault(path, error);
    };
    if (!WriteAll(out.fd, text))
        fail(errno);
    if (exists) {
        // The owner can only be kept by a privileged process, the group by a member of it; what cannot be kept is
        // left as the creating process made it. Mode after owner: a change of owner clears set-id bits.
        if (::fchown(out.fd, existing.st_uid, existing.st_gid) != 0)
            (void)::fchown(out.fd, static_cast<uid_t>(-1), existing.st_gid);
        if (::fchmod(out.fd, existing.st_mode & 07777) != 0)
            fail(errno);
    }
    // On disk before the rename: a crash right after it must not leave an empty file in place of the old one.
    if (::fsync(out.fd) != 0)
        fail(errno);
    if (::close(out.Release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowWriteFault(path, error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowWriteFault(path, error);
    }
    SyncFolder(target);
}

void WriteWholeTextFile(const std::string& path, std::string_view text)
{
    ReplaceFileContents(path, text, ReplaceOptions{.inPlaceWhenFolderIsReadOnly = true});
}

FileLock::FileLock(const std::string& lockPath, int timeoutMs)
{
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0)
        ThrowWriteFault(lockPath, errno);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd_);
            fd_ = -1;
            ThrowWriteFault(lockPath, error);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_);  // releases the lock
}

}  // namespace quillet
