#include "common/FileIO.h"

#include "common/Fault.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

// Closes a descriptor on every way out of a scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f = -1) : fd(f) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            if (fd >= 0)
                ::close(fd);
            fd = other.Release();
        }
        return *this;
    }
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

std::string NotPlainFileMessage(const std::string& path, mode_t mode)
{
    if (S_ISDIR(mode))
        return FileWriteMessage(path, EISDIR);
    const char* what = S_ISFIFO(mode)                   ? "a named pipe (FIFO)"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "something else";
    return "Cannot write the file \"" + path + "\": it is " + what + ", not a plain file.";
}

// A link the user could have made: their own, or root's where no one else could have put it, that is not in a
// sticky folder (/tmp) of somebody else. A link of another user in a shared folder, in place of the file or of a
// folder on the way to it, would turn the user's save into a write of whatever file that user chose; the kernel's own
// protection for such links covers only some of them, so the path is resolved by hand, name by name.
bool MayFollowLink(const struct stat& link, int folder)
{
    const uid_t user = ::geteuid();
    if (link.st_uid == user)
        return true;
    if (link.st_uid != 0)
        return false;
    struct stat st {};
    if (::fstat(folder, &st) != 0)
        return false;
    const bool sharedSticky = (st.st_mode & S_ISVTX) && (st.st_mode & (S_IWGRP | S_IWOTH));
    return !sharedSticky || st.st_uid == 0 || st.st_uid == user;
}

std::string JoinPath(const std::string& folder, std::string_view name)
{
    if (folder.empty())
        return std::string(name);
    return folder.back() == '/' ? folder + std::string(name) : folder + "/" + std::string(name);
}

// A folder the resolution stands in, opened without reading it (O_PATH: a folder of 0333 will do), and the path it
// was reached by, for messages.
struct Place {
    Descriptor fd;
    std::string path;
};

bool OpenStart(Place& at, bool absolute, int& error)
{
    at.fd = Descriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    at.path.assign(absolute ? 1 : 0, '/');
    error = at.fd.fd < 0 ? errno : 0;
    return at.fd.fd >= 0;
}

// The text of the link `name` in the folder fd; false with errno set.
bool ReadLinkAt(int folder, const std::string& name, const struct stat& st, std::string& text)
{
    text.assign(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlinkat(folder, name.c_str(), text.data(), text.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= text.size()) {
        if (n >= 0)
            errno = EIO;
        return false;
    }
    text.resize(static_cast<std::size_t>(n));
    return true;
}

// How a walk ended when it did not reach its folder: the system's reason, or the link it would not follow.
struct WalkStop {
    int error = 0;
    std::string refusedLink;
};

// Puts the names of path (absolute or relative) in front of those still to go, the next one last; "." and empty names
// (a doubled slash) go nowhere.
void PushNames(std::vector<std::string>& pending, std::string_view path)
{
    std::vector<std::string> names;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, slash - start);
        if (!name.empty() && name != ".")
            names.emplace_back(name);
        start = slash + 1;
    }
    pending.insert(pending.end(), names.rbegin(), names.rend());
}

// The text of the link `name` in the folder at, which did not open as a folder (errno as the open left it), when it is
// a link the rule lets the walk follow; otherwise false, with stop saying why.
bool FollowableLink(const Place& at, const std::string& name, int& hops, WalkStop& stop, std::string& text)
{
    struct stat st {};
    if (errno != ENOTDIR && errno != ELOOP) {
        stop.error = errno;
        return false;
    }
    if (::fstatat(at.fd.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        stop.error = errno;
        return false;
    }
    if (!S_ISLNK(st.st_mode)) {
        stop.error = ENOTDIR;
        return false;
    }
    if (!MayFollowLink(st, at.fd.fd)) {
        stop.refusedLink = JoinPath(at.path, name);
        return false;
    }
    if (++hops > 40 || !ReadLinkAt(at.fd.fd, name, st, text)) {
        stop.error = hops > 40 ? ELOOP : errno;
        return false;
    }
    return true;
}

// Moves `at` into `folder` (absolute, or relative to at) name by name. A folder is opened only as what it is
// (O_NOFOLLOW): a link met on the way is followed only under MayFollowLink, its text taken in place of its name. A
// name swapped for a link after it was looked at fails to open, and is looked at again. hops counts the links
// followed, across the calls of one resolution.
bool WalkTo(Place& at, std::string_view folder, int& hops, WalkStop& stop)
{
    std::vector<std::string> pending;  // the names still to go, the next one last
    if (!folder.empty() && folder.front() == '/' && !OpenStart(at, true, stop.error))
        return false;
    PushNames(pending, folder);
    while (!pending.empty()) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        const int fd = ::openat(at.fd.fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            at.fd = Descriptor(fd);
            at.path = JoinPath(at.path, name);
            continue;
        }
        std::string text;
        if (!FollowableLink(at, name, hops, stop, text))
            return false;
        if (text.front() == '/' && !OpenStart(at, true, stop.error))
            return false;
        PushNames(pending, text);
    }
    return true;
}

std::string RefusedLinkMessage(const std::string& path, const std::string& link)
{
    return "Cannot write the file \"" + path + "\": the link \"" + link +
           "\" belongs to another user and is not followed.";
}

// Where writing a path leads (InspectWriteTarget), with the folder that holds the file open, so that the file is
// created and renamed in the folder that was checked, whatever is done to the path's names meanwhile.
struct Resolved {
    WriteTarget where;
    Place folder;  // fd -1 when the folder could not be reached: error says why
    int error = 0;
    std::string name;  // the file's name in the folder
};

void SplitPath(std::string_view path, std::string& folder, std::string& name)
{
    const auto slash = path.rfind('/');
    const std::size_t cut = slash == std::string_view::npos ? 0 : slash;
    folder.assign(path.substr(0, slash == 0 ? 1 : cut));
    name.assign(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (name.empty())
        name.assign(1, '.');  // "folder/": the folder itself, which is never replaced
}

// Ends a resolution whose walk stopped short of the file's folder.
void StopAtFolder(Resolved& r, const std::string& path, const WalkStop& stop, bool throughLink)
{
    WriteTarget& result = r.where;
    r.folder.fd = Descriptor();
    if (!stop.refusedLink.empty()) {
        result.kind = WriteTarget::Kind::Refused;
        result.message = RefusedLinkMessage(path, stop.refusedLink);
        return;
    }
    // A folder that is not there, or cannot be looked into: the write says why it fails.
    r.error = stop.error;
    result.kind = throughLink && stop.error == ENOENT ? WriteTarget::Kind::DanglingLink : WriteTarget::Kind::NewFile;
}

// Looks at the file's name in its folder: true with the link's text when it is a link to follow; otherwise the
// resolution ends there, r saying what was found.
bool NextLink(Resolved& r, const std::string& path, bool throughLink, int& hops, std::string& link)
{
    WriteTarget& result = r.where;
    struct stat st {};
    if (::fstatat(r.folder.fd.fd, r.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        result.kind = throughLink && errno == ENOENT ? WriteTarget::Kind::DanglingLink : WriteTarget::Kind::NewFile;
        return false;
    }
    if (S_ISREG(st.st_mode)) {
        result.kind = WriteTarget::Kind::ExistingFile;
        return false;
    }
    result.kind = WriteTarget::Kind::Refused;
    if (!S_ISLNK(st.st_mode))
        result.message = NotPlainFileMessage(path, st.st_mode);
    else if (!MayFollowLink(st, r.folder.fd.fd))
        result.message = RefusedLinkMessage(path, result.target);
    else if (++hops > 40 || !ReadLinkAt(r.folder.fd.fd, r.name, st, link))
        result.message = FileWriteMessage(path, hops > 40 ? ELOOP : errno);
    else
        return true;
    return false;
}

Resolved Resolve(const std::string& path)
{
    Resolved r;
    std::string& current = r.where.target;  // the path the file is reached by, for messages and the user's agreement
    current = path;
    std::string folder;
    SplitPath(path, folder, r.name);
    bool throughLink = false;
    int hops = 0;
    if (!OpenStart(r.folder, !path.empty() && path.front() == '/', r.error))
        return r;
    // The file's own links are followed, so replacing the file keeps them (a user.ini linked into a synced folder
    // stays linked); so are the folders' links on the way, under the same rule.
    for (;;) {
        WalkStop stop;
        if (!WalkTo(r.folder, folder, hops, stop)) {
            StopAtFolder(r, path, stop, throughLink);
            return r;
        }
        std::string link;
        if (!NextLink(r, path, throughLink, hops, link))
            return r;
        current = link.front() == '/' ? link : JoinPath(FolderOf(current), link);
        SplitPath(link, folder, r.name);
        throughLink = true;
    }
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

// Creates ".<name>.<random>.tmp" in the folder exclusively: an existing file or symlink of that name makes the open
// fail, and the next random name is tried. Returns the descriptor, or -1 with errno set; temporary receives the name.
int CreateTemporary(int folder, const std::string& name, mode_t mode, std::string& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = "." + name + "." + RandomSuffix() + ".tmp";
        const int fd = ::openat(folder, temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Whether a name is one CreateTemporary makes: ".<name>.<ten letters or digits>.tmp".
bool IsTemporaryName(std::string_view name)
{
    constexpr std::size_t kRandom = 10;
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() < 2 + 1 + kRandom + kEnd.size() || name.front() != '.' || !name.ends_with(kEnd))
        return false;
    const std::string_view random = name.substr(name.size() - kEnd.size() - kRandom, kRandom);
    return name[name.size() - kEnd.size() - kRandom - 1] == '.' &&
           std::all_of(random.begin(), random.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// A writer killed half-way (SIGKILL, a crash, a power cut) leaves its temporary file behind. The next write into the
// folder removes those of this user that have not changed for a minute: a writer at work changes its file all the
// time, and takes a second or two from creating it to renaming it. Another user's are theirs to remove. A folder
// that may not be listed (0333) is passed over.
void RemoveStaleTemporaries(int folder)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* entries = ::fdopendir(fd);
    if (!entries) {
        ::close(fd);
        return;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(entries)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_uid == user &&
            st.st_mtim.tv_sec + 60 < now.tv_sec)
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(entries);
}

void SyncFolder(int folder)
{
    // Makes the rename itself durable. A folder that cannot be opened or flushed (one that may not be read) changes
    // nothing about the file, which is in place already, so this is not reported.
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Takes the disk room for bytes from..to of fd (beyond its end) without changing a byte before it; 0, or the reason.
// A file system that cannot reserve room has it written: zeros past the end, which the content then overwrites.
int ReserveRoom(int fd, off_t from, off_t to)
{
    int error = ::fallocate(fd, 0, from, to - from) == 0 ? 0 : errno;
    if (error != EOPNOTSUPP)
        return error;
    const std::string zeros(std::size_t{1} << 16, '\0');
    for (off_t at = from; at < to;) {
        const auto piece = static_cast<std::size_t>(std::min<off_t>(to - at, static_cast<off_t>(zeros.size())));
        const ssize_t written = ::pwrite(fd, zeros.data(), piece, at);
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            at += written;
    }
    return 0;
}

void WriteInPlace(const std::string& path, int folder, const std::string& name, const ContentWriter& write,
                  std::optional<std::size_t> size)
{
    if (!size) {
        // The room can be taken only for a known size: the content goes to an unnamed file first, and is copied
        // over the old bytes once it is whole.
        const Descriptor held(OpenUnnamedTemporaryFile());
        struct stat st {};
        if (held.fd < 0 || !write(held.fd) || ::fstat(held.fd, &st) != 0)
            ThrowWriteFault(path, errno);
        WriteInPlace(
            path, folder, name, [&held](int fd) { return CopyFileContents(held.fd, fd); },
            static_cast<std::size_t>(st.st_size));
        return;
    }
    Descriptor out(::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (out.fd < 0)
        ThrowWriteFault(path, errno);
    struct stat st {};
    if (::fstat(out.fd, &st) != 0)
        ThrowWriteFault(path, errno);
    if (!S_ISREG(st.st_mode))
        ThrowWriteFault(path, EINVAL);
    // The old bytes are overwritten from the start: the room for all of the new ones is taken before the first, so a
    // disk that fills up fails the write while the old file is whole.
    if (static_cast<unsigned long long>(st.st_size) < *size) {
        if (const int error = ReserveRoom(out.fd, static_cast<off_t>(st.st_size), static_cast<off_t>(*size)))
            ThrowWriteFault(path, error);
    }
    if (!write(out.fd))
        ThrowWriteFault(path, errno);
    const off_t end = ::lseek(out.fd, 0, SEEK_CUR);
    if (end < 0 || ::ftruncate(out.fd, end) != 0 || ::fsync(out.fd) != 0)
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

OpenedFile OpenRegularFile(const std::string& path, std::size_t maxBytes, FileIdentity* identity)
{
    OpenedFile opened;
    const auto failed = [&](int error) {
        opened.status =
            error == ENOENT || error == ENOTDIR ? FileReading::Status::Missing : FileReading::Status::Failed;
        opened.error = error;
        return opened;
    };
    // O_NONBLOCK: opening a FIFO for reading waits for a writer otherwise, which may never come.
    Descriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.fd < 0)
        return failed(errno);
    struct stat st {};
    if (::fstat(in.fd, &st) != 0)
        return failed(errno);
    if (!S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        opened.status = FileReading::Status::Unusable;
        return opened;
    }
    if (identity)
        *identity = IdentityOf(st);
    opened.status = FileReading::Status::Read;
    opened.size = static_cast<std::size_t>(st.st_size);
    opened.fd = in.Release();
    return opened;
}

long ReadSome(int fd, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return static_cast<long>(n);
    }
}

FileReading ReadRegularFile(const std::string& path, std::size_t maxBytes, FileIdentity* identity)
{
    FileReading reading;
    const OpenedFile opened = OpenRegularFile(path, maxBytes, identity);
    reading.status = opened.status;
    reading.error = opened.error;
    if (opened.status != FileReading::Status::Read)
        return reading;
    Descriptor in(opened.fd);
    const auto failed = [&](int error) {
        reading.status = FileReading::Status::Failed;
        reading.error = error;
        reading.text.clear();
        return reading;
    };
    // One byte more than the file holds, so that its end is seen without growing the text.
    reading.text.resize(opened.size + 1);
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
        const long n = ReadSome(in.fd, reading.text.data() + filled, reading.text.size() - filled);
        if (n < 0)
            return failed(errno);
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
    return reading;
}

bool FileHolds(const std::string& path, std::string_view bytes, FileIdentity* identity)
{
    Descriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.fd < 0)
        return false;
    struct stat st {};
    if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) != bytes.size())
        return false;
    if (identity)
        *identity = IdentityOf(st);
    std::string piece(std::size_t{1} << 20, '\0');
    for (;;) {
        const ssize_t n = ::read(in.fd, piece.data(), piece.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return bytes.empty();
        const auto got = static_cast<std::size_t>(n);
        if (got > bytes.size() || std::memcmp(piece.data(), bytes.data(), got) != 0)
            return false;
        bytes.remove_prefix(got);
    }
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

WriteTarget InspectWriteTarget(const std::string& path)
{
    return Resolve(path).where;
}

namespace {

// The file to be replaced, as it is now: a plain file the user may write. A rename replaces the folder entry, so it
// would go through over a write-protected file; the protection is honoured as writing in place would honour it.
struct stat ReplaceableFile(const std::string& path, int folder, const std::string& name)
{
    struct stat existing {};
    if (::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0)
        ThrowWriteFault(path, errno);
    if (!S_ISREG(existing.st_mode))
        throw Fault(FaultKind::FileWrite, NotPlainFileMessage(path, existing.st_mode));
    if (::faccessat(folder, name.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) != 0)
        ThrowWriteFault(path, errno);
    return existing;
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view text, const ReplaceOptions& options)
{
    ReplaceFileContents(
        path, [text](int fd) { return WriteAll(fd, text); }, text.size(), options);
}

void ReplaceFileContents(const std::string& path, const ContentWriter& write, std::optional<std::size_t> size,
                         const ReplaceOptions& options)
{
    const Resolved resolved = Resolve(path);
    const WriteTarget& where = resolved.where;
    if (where.kind == WriteTarget::Kind::Refused)
        throw Fault(FaultKind::FileWrite, where.message);
    if (where.kind == WriteTarget::Kind::DanglingLink && where.target != options.confirmedNewTarget)
        throw Fault(FaultKind::FileWrite, "Cannot write the file \"" + path + "\": it is a link to \"" + where.target +
                                              "\", which does not exist.");
    const int folder = resolved.folder.fd.fd;
    if (folder < 0)
        ThrowWriteFault(path, resolved.error);
    const std::string& name = resolved.name;

    struct stat existing {};
    const bool exists = where.kind == WriteTarget::Kind::ExistingFile;
    if (exists)
        existing = ReplaceableFile(path, folder, name);

    // Private until it has the old file's mode: the text may be the content of a 0600 file. A new file gets what
    // creating it directly would have given (0666 less the umask).
    RemoveStaleTemporaries(folder);
    std::string temporary;
    Descriptor out(CreateTemporary(folder, name, exists ? 0600 : 0666, temporary));
    if (out.fd < 0) {
        const int error = errno;
        if (options.inPlaceWhenFolderIsReadOnly && exists && (error == EACCES || error == EPERM)) {
            WriteInPlace(path, folder, name, write, size);
            return;
        }
        ThrowWriteFault(path, error);
    }

    const auto fail = [&](int error) {
        // Only what this call created goes; whatever else is in the folder stays as it was.
        ::close(out.Release());
        ::unlinkat(folder, temporary.c_str(), 0);
        ThrowWriteFault(path, error);
    };
    bool written = false;
    try {
        written = write(out.fd);
    } catch (...) {
        ::close(out.Release());
        ::unlinkat(folder, temporary.c_str(), 0);
        throw;
    }
    if (!written)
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
        ::unlinkat(folder, temporary.c_str(), 0);
        ThrowWriteFault(path, error);
    }
    if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder, temporary.c_str(), 0);
        ThrowWriteFault(path, error);
    }
    SyncFolder(folder);
}

void WriteWholeTextFile(const std::string& path, std::string_view text, ReplaceOptions options)
{
    WriteWholeTextFile(
        path, [text](int fd) { return WriteAll(fd, text); }, text.size(), std::move(options));
}

void WriteWholeTextFile(const std::string& path, const ContentWriter& write, std::optional<std::size_t> size,
                        ReplaceOptions options)
{
    options.inPlaceWhenFolderIsReadOnly = true;
    ReplaceFileContents(path, write, size, options);
}

void WriteWholeTextFile(const std::string& path, const TextWriter& write, ReplaceOptions options)
{
    WriteWholeTextFile(
        path,
        [&](int fd) {
            constexpr std::size_t kBuffer = std::size_t{1} << 20;
            std::string buffer;
            buffer.reserve(kBuffer);
            write([&](std::string_view piece) {
                if (buffer.size() + piece.size() <= kBuffer) {
                    buffer.append(piece);
                    return;
                }
                if (!WriteAll(fd, buffer) || (piece.size() > kBuffer && !WriteAll(fd, piece)))
                    ThrowWriteFault(path, errno);
                buffer.clear();
                if (piece.size() <= kBuffer)
                    buffer.append(piece);
            });
            return WriteAll(fd, buffer);
        },
        std::nullopt, std::move(options));
}

HeldOutput::HeldOutput(std::size_t memoryBytes) : memoryBytes_(memoryBytes) {}

HeldOutput::~HeldOutput()
{
    if (spill_ >= 0)
        ::close(spill_);
}

bool HeldOutput::Spill()
{
    spill_ = OpenUnnamedTemporaryFile();
    return spill_ >= 0;
}

void HeldOutput::Append(std::string_view text)
{
    // The memory is taken once and never outgrown: what would not fit goes to the file first, so the string is not
    // copied into one twice its size (a peak of three times the bound).
    if (held_.capacity() < memoryBytes_)
        held_.reserve(memoryBytes_);
    if (held_.size() + text.size() > memoryBytes_ && !held_.empty()) {
        if ((spill_ < 0 && !Spill()) || !WriteAll(spill_, held_))
            throw Fault(FaultKind::FileWrite,
                        "Cannot write the output to a temporary file: " + std::string(std::strerror(errno)) + ".");
        spilled_ += held_.size();
        held_.clear();
    }
    held_.append(text);
}

bool HeldOutput::WriteTo(int fd)
{
    return (spill_ < 0 || CopyFileContents(spill_, fd)) && WriteAll(fd, held_);
}

int OpenUnnamedTemporaryFile()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && *tmp == '/' ? tmp : "/tmp";
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    // A file system without unnamed files: a name no one can guess, gone again at once.
    const Descriptor in(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::string name;
    const int named = in.fd < 0 ? -1 : CreateTemporary(in.fd, "quillet-output", 0600, name);
    if (named >= 0)
        ::unlinkat(in.fd, name.c_str(), 0);
    return named;
}

bool CopyFileContents(int from, int fd)
{
    // The kernel copies file to file (or to a pipe or terminal) itself; where it cannot, piece by piece.
    struct stat st {};
    if (::fstat(from, &st) != 0)
        return false;
    off_t offset = 0;
    while (offset < st.st_size) {
        const ssize_t sent = ::sendfile(fd, from, &offset, static_cast<std::size_t>(st.st_size - offset));
        if (sent <= 0)
            break;
    }
    if (offset == st.st_size)
        return true;
    if (::lseek(from, offset, SEEK_SET) != offset)
        return false;
    std::string piece(std::size_t{1} << 20, '\0');
    for (;;) {
        const long n = ReadSome(from, piece.data(), piece.size());
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!WriteAll(fd, std::string_view(piece.data(), static_cast<std::size_t>(n))))
            return false;
    }
}

bool MakeFolders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            break;
        if (slash == std::string::npos)
            break;
    }
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// The mode of a lock file: read and write for each class of users that may write the file it guards, nothing for
// the others. A descriptor open for reading alone takes a read lock, which holds up every writer as well; so only who
// may change the file may open its lock file at all.
mode_t LockFileMode(mode_t guarded)
{
    mode_t mode = S_IRUSR | S_IWUSR;
    if (guarded & S_IWGRP)
        mode |= S_IRGRP | S_IWGRP;
    if (guarded & S_IWOTH)
        mode |= S_IROTH | S_IWOTH;
    return mode;
}

// Gives the lock file the mode (and, where the process may, the owner and group) that LockFileMode derives from the
// guarded file; without one, what creating the file gave, less reading where there is no writing.
void MatchLockFile(int fd, int folder, const std::string& guarded)
{
    struct stat st {};
    struct stat own {};
    if (::fstat(fd, &own) != 0 || own.st_uid != ::geteuid())
        return;
    if (::fstatat(folder, guarded.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode)) {
        if (own.st_uid != st.st_uid || own.st_gid != st.st_gid) {
            if (::fchown(fd, st.st_uid, st.st_gid) != 0)
                (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
        }
    } else {
        st.st_mode = own.st_mode;
    }
    const mode_t mode = LockFileMode(st.st_mode);
    if ((own.st_mode & 07777) != mode)
        (void)::fchmod(fd, mode);
}

// Opens the lock file for writing, making it when there is none: aside first, with its mode and group, then linked
// into place, so that whoever opens it finds it as it is to stay. Returns the descriptor, or -1 with errno set.
// Makes the lock file aside and links it into place; the descriptor, or -1 with errno set (EEXIST: another process
// made it meanwhile).
int CreateLockFile(int folder, const std::string& lockFile, const std::string& guarded)
{
    std::string temporary;
    Descriptor made(CreateTemporary(folder, lockFile, 0600, temporary));
    if (made.fd < 0)
        return -1;
    MatchLockFile(made.fd, folder, guarded);
    int error = ::linkat(folder, temporary.c_str(), folder, lockFile.c_str(), 0) == 0 ? 0 : errno;
    int fd = error == 0 ? made.Release() : -1;
    if (error == EPERM || error == EOPNOTSUPP) {
        // No hard links here (FAT, some FUSE file systems): created in place instead.
        fd = ::openat(folder, lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        error = fd >= 0 ? 0 : errno;
        if (fd >= 0)
            MatchLockFile(fd, folder, guarded);
    }
    ::unlinkat(folder, temporary.c_str(), 0);
    errno = error;
    return fd;
}

int OpenLockFile(int folder, const std::string& lockFile, const std::string& guarded)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::openat(folder, lockFile.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                ::close(fd);
                errno = EINVAL;
                return -1;
            }
            MatchLockFile(fd, folder, guarded);
            return fd;
        }
        if (errno != ENOENT)
            return -1;
        const int made = CreateLockFile(folder, lockFile, guarded);
        if (made >= 0 || errno != EEXIST)
            return made;
    }
    errno = EEXIST;
    return -1;
}

// Whether the lock file's name still stands for the file open at fd: its holder takes the name away before letting
// go, so a lock taken on a file that lost its name locks nothing.
bool StillNamed(int fd, int folder, const std::string& lockFile)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::fstatat(folder, lockFile.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Waits for the write lock on the whole of fd; 0 when taken, otherwise the reason (ETIMEDOUT when the deadline
// passed, ESTALE when the file lost its name meanwhile: the lock is to be taken on the file now named). A lock of the
// open file description, not of the process: it goes with the descriptor, and a second one in the same process waits
// as another process would.
int TakeLock(int fd, int folder, const std::string& lockFile, std::chrono::steady_clock::time_point deadline,
             const UpdateLock::Waiting& whileWaiting)
{
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    int command = F_OFD_SETLK;
    while (::fcntl(fd, command, &whole) != 0) {
        const int error = errno;
        if (error == EINVAL && command == F_OFD_SETLK) {
            command = F_SETLK;  // a kernel older than 3.15: the process's lock, the program has one user of it
            continue;
        }
        if (error != EAGAIN && error != EACCES && error != EINTR)
            return error;
        if (!StillNamed(fd, folder, lockFile))
            return ESTALE;
        if (std::chrono::steady_clock::now() >= deadline)
            return ETIMEDOUT;
        if (whileWaiting)
            whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return StillNamed(fd, folder, lockFile) ? 0 : ESTALE;
}

std::string LockMessage(const std::string& file, const std::string& locked, int error, int timeoutMs)
{
    if (error == ETIMEDOUT) {
        const std::string wait = timeoutMs >= 1000 ? std::to_string(timeoutMs / 1000) + " seconds"
                                                   : std::to_string(timeoutMs) + " milliseconds";
        return "Cannot change the file \"" + file + "\": another program kept it locked for " + wait + ".";
    }
    return "Cannot change the file \"" + file + "\": \"" + locked + "\" cannot be locked: " + std::strerror(error) +
           ".";
}

}  // namespace

std::string LockFileOf(const std::string& file)
{
    const auto slash = file.rfind('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return FolderOf(file) + "/." + name + ".lock";
}

UpdateLock::UpdateLock(const std::string& file, int timeoutMs, const Waiting& whileWaiting)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string locked = LockFileOf(file);
    // The folder is reached as a written file's is: another user's link on the way is not followed.
    std::string folder;
    std::string name;
    SplitPath(file, folder, name);
    Place at;
    WalkStop stop;
    int hops = 0;
    if (!OpenStart(at, !file.empty() && file.front() == '/', stop.error) || !WalkTo(at, folder, hops, stop)) {
        if (!stop.refusedLink.empty())
            throw Fault(FaultKind::FileWrite, RefusedLinkMessage(file, stop.refusedLink));
        throw Fault(FaultKind::FileWrite, LockMessage(file, locked, stop.error, timeoutMs));
    }
    lockFile_ = "." + name + ".lock";
    int error = ESTALE;
    while (error == ESTALE) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = OpenLockFile(at.fd.fd, lockFile_, name);
        error = fd_ < 0 ? errno : TakeLock(fd_, at.fd.fd, lockFile_, deadline, whileWaiting);
    }
    if (error != 0) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        throw Fault(FaultKind::FileWrite, LockMessage(file, locked, error, timeoutMs));
    }
    folder_ = at.fd.Release();
}

UpdateLock::~UpdateLock()
{
    // The name goes first, then the lock: whoever waits on this file sees it has lost its name and takes the lock
    // on the next one, and nothing stays beside the file.
    if (fd_ >= 0) {
        ::unlinkat(folder_, lockFile_.c_str(), 0);
        ::close(fd_);
    }
    if (folder_ >= 0)
        ::close(folder_);
}

}  // namespace quillet
