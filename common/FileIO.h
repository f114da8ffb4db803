#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// Reading and replacing the program's own files (key files, user.ini, reports) safely in shared folders: nothing
// here blocks on a FIFO, reads a device, follows a planted temporary-file symlink or leaves half a file behind.

// Bigger than any real key file by far (the largest shipped one is a few kilobytes, a million-entry metal.ini is
// 36 MB); a file beyond it is treated as unusable rather than read into memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

struct FileReading {
    enum class Status {
        Read,      // text holds the whole file
        Missing,   // no such file (or a path component is not a folder)
        Unusable,  // not a regular file, or larger than the bound
        Failed,    // exists but cannot be read: error holds the reason
    };
    Status status = Status::Missing;
    int error = 0;
    std::string text;
};

// What tells one content of a file from another without reading it: a file replaced by a rename has a new inode,
// one written in place a new size or modification time.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    long long changedSeconds = 0;
    long long changedNanoseconds = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the regular file at path (symlinks followed), or nullopt for anything else.
std::optional<FileIdentity> RegularFileIdentity(const std::string& path);

// Reads a whole regular file of at most maxBytes. Opens without blocking, so a FIFO in its place returns at once.
// identity, when given, receives the identity of the file that was read.
FileReading ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes,
                            FileIdentity* identity = nullptr);

// A regular file opened for reading piece by piece, as ReadRegularFile opens it: without blocking, so a FIFO in its
// place is refused at once. status is Read when fd is open (the caller closes it); Unusable for anything but a regular
// file or one larger than maxBytes.
struct OpenedFile {
    FileReading::Status status = FileReading::Status::Missing;
    int error = 0;
    int fd = -1;
    std::size_t size = 0;
};
OpenedFile OpenRegularFile(const std::string& path, std::size_t maxBytes, FileIdentity* identity = nullptr);

// Reads up to size bytes from fd, again after an interruption; 0 at the end, -1 with errno on failure.
long ReadSome(int fd, char* buffer, std::size_t size);

// Whether the regular file at path holds exactly `bytes`, read piece by piece and compared as it comes (never
// whole); identity receives the identity of the file compared. Opens without blocking, as ReadRegularFile does.
bool FileHolds(const std::string& path, std::string_view bytes, FileIdentity* identity = nullptr);

// True when the path names no file, or a regular file of at most maxBytes that can be opened: the check made before
// handing a path to a reader that would block on a FIFO or read a device without end.
bool IsMissingOrRegularFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);

// The one text of a file that cannot be written, naming the file and the system's reason.
std::string FileWriteMessage(const std::string& path, int error);

// Where writing a path would lead, judged before anything is written. A link is followed only where the user could
// have made it: owned by the user or by root, and not lying in a sticky folder (such as /tmp) that belongs to
// somebody else than the link's owner. Anything else at the end of the chain but a plain file is never replaced.
struct WriteTarget {
    enum class Kind {
        NewFile,       // nothing there yet: target is created
        ExistingFile,  // a plain file (the path itself or the end of its links) is replaced
        DanglingLink,  // links the user made that end where nothing is: writing would create target
        Refused,       // message says why (a link of another user, a device, a FIFO, a folder, a loop)
    };
    Kind kind = Kind::NewFile;
    std::string target;   // the file that would be written
    std::string message;  // Refused: the whole text, naming the file and the link or the kind of thing found
};
WriteTarget InspectWriteTarget(const std::string& path);

struct ReplaceOptions {
    // When the folder does not let a temporary file be created but the existing file can be written, write the file
    // in place instead. Only for files that can be rebuilt (the report): a failure half-way leaves a torn file.
    bool inPlaceWhenFolderIsReadOnly = false;
    // A dangling link is written through only to the file the user agreed to create (InspectWriteTarget's target,
    // after asking); any other dangling link is refused.
    std::string confirmedNewTarget;
};

// Replaces the contents of the file at path with text in one step. The text goes to a new file of an unpredictable
// name in the target's folder (created exclusively, never through a symlink), is flushed to disk, gets the mode,
// group and, where the process may, the owner of the file it replaces, and is renamed over it; then the folder is
// flushed. A target that is a symlink stays one: the file it points to is replaced, under InspectWriteTarget's rule.
// A write-protected target is refused, as writing it in place would be; so is anything InspectWriteTarget refuses.
// On any failure only the temporary file is removed, the old bytes stay, and Fault(FaultKind::FileWrite) is thrown
// with FileWriteMessage or InspectWriteTarget's message.
void ReplaceFileContents(const std::string& path, std::string_view text, const ReplaceOptions& options = {});

// Writes a file's whole content to fd, from its start; false with errno set when it cannot.
using ContentWriter = std::function<bool(int fd)>;

// The same with the content written by `write`, for content that is never in memory whole: it is replaced as safely
// as a text.
void ReplaceFileContents(const std::string& path, const ContentWriter& write, const ReplaceOptions& options = {});

// Writes a whole text file the way a report is saved: replaced in one step, or written in place where only that
// works. Throws Fault(FaultKind::FileWrite) with FileWriteMessage.
void WriteWholeTextFile(const std::string& path, std::string_view text, ReplaceOptions options = {});
void WriteWholeTextFile(const std::string& path, const ContentWriter& write, ReplaceOptions options = {});

// Output held back until it is known to be whole, so that a command that fails half-way writes nothing: in memory up
// to memoryBytes, beyond that in an unnamed temporary file (in TMPDIR, else /tmp) that is gone with the object.
class HeldOutput {
public:
    explicit HeldOutput(std::size_t memoryBytes = std::size_t{8} << 20);
    ~HeldOutput();
    HeldOutput(const HeldOutput&) = delete;
    HeldOutput& operator=(const HeldOutput&) = delete;

    // Throws Fault(FaultKind::FileWrite) when the temporary file cannot be made or written.
    void Append(std::string_view text);
    // Writes everything held to fd, in order; false with errno set when it cannot.
    bool WriteTo(int fd);

private:
    bool Spill();
    std::size_t memoryBytes_;
    std::string held_;
    int spill_ = -1;
};

// Creates the folder and any missing folders above it (0700: the user's own data); true when it exists afterwards.
bool MakeFolders(const std::string& folder);

// Runs the read-modify-writes of one file one after the other across processes and users: an exclusive advisory
// lock, held for the lifetime of the object, on the folder that holds the file. A folder lock needs only a read-only
// descriptor, so whoever may read the folder takes it, whoever else took it before, and nothing can be planted in
// its place. File systems that lock only descriptors open for writing (NFS) get "<file>.lock" instead. Waits up to
// timeoutMs for another holder; throws Fault(FaultKind::FileWrite) saying why when the lock cannot be taken.
class UpdateLock {
public:
    explicit UpdateLock(const std::string& file, int timeoutMs = 10000);
    ~UpdateLock();
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace quillet
