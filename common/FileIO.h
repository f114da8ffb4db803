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

// Where writing a path would lead, judged before anything is written. The path is followed name by name, and a link,
// in place of the file or of a folder on the way, is followed only where the user could have made it: owned by the
// user or by root, and not lying in a sticky folder (such as /tmp) that belongs to somebody else than the link's
// owner. Anything else at the end of the chain but a plain file is never replaced.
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
    // in place instead. Only for files that can be rebuilt (the report): the room for the whole new content is taken
    // first, so a full disk leaves the old bytes, but any other failure half-way leaves a torn file.
    bool inPlaceWhenFolderIsReadOnly = false;
    // A dangling link is written through only to the file the user agreed to create (InspectWriteTarget's target,
    // after asking); any other dangling link is refused.
    std::string confirmedNewTarget;
};

// Replaces the contents of the file at path with text in one step. The text goes to a new file of an unpredictable
// name in the target's folder (created exclusively, never through a symlink, in the folder that was checked: it is
// held open from the check to the rename), is flushed to disk, gets the mode, group and, where the process may, the
// owner of the file it replaces, and is renamed over it; then the folder is flushed. Temporary files of this user's
// that a killed writer left in the folder, untouched for a minute, go first. A target that is a symlink stays one: the
// file it points to is replaced, under InspectWriteTarget's rule. A write-protected target is refused, as writing it in
// place would be; so is anything InspectWriteTarget refuses. On any failure only the temporary file is removed, the old
// bytes stay, and Fault(FaultKind::FileWrite) is thrown with FileWriteMessage or InspectWriteTarget's message.
void ReplaceFileContents(const std::string& path, std::string_view text, const ReplaceOptions& options = {});

// Writes a file's whole content to fd, from its start; false with errno set when it cannot. It may also throw
// (a list refused at its last row): the temporary file goes, the old bytes stay and the exception goes on.
using ContentWriter = std::function<bool(int fd)>;

// The same with the content written by `write`: `size` bytes, or nullopt when that is known only at the end. Content
// that is never in memory whole (a weighed list of millions of rows) is replaced as safely as a text.
void ReplaceFileContents(const std::string& path, const ContentWriter& write, std::optional<std::size_t> size,
                         const ReplaceOptions& options = {});

// Writes a whole text file the way a report is saved: replaced in one step, or written in place where only that
// works. Throws Fault(FaultKind::FileWrite) with FileWriteMessage. Written in place, content of a size not known
// beforehand goes to an unnamed temporary file (in TMPDIR) first: the room for it is taken before the old bytes are
// touched, and a writer that fails half-way leaves them as they were.
void WriteWholeTextFile(const std::string& path, std::string_view text, ReplaceOptions options = {});
void WriteWholeTextFile(const std::string& path, const ContentWriter& write, std::optional<std::size_t> size,
                        ReplaceOptions options = {});

// Content handed over piece by piece as it is made: `put` takes each piece, and the pieces go through a buffer of a
// megabyte straight into the file's temporary file, so a report of a million items or a weighed list costs the
// buffer, not its size. A piece the file cannot take makes put throw Fault(FaultKind::FileWrite) with
// FileWriteMessage, out of `write`; whatever `write` throws leaves the old file as it was.
using TextPieces = std::function<void(std::string_view piece)>;
using TextWriter = std::function<void(const TextPieces& put)>;
void WriteWholeTextFile(const std::string& path, const TextWriter& write, ReplaceOptions options = {});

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
    // The number of bytes held.
    std::size_t Size() const { return spilled_ + held_.size(); }

private:
    bool Spill();
    std::size_t memoryBytes_;
    std::string held_;
    std::size_t spilled_ = 0;
    int spill_ = -1;
};

// An unnamed temporary file open for reading and writing (in TMPDIR, else /tmp), gone with its last descriptor
// however the program ends: O_TMPFILE where the file system has it, else a file of an unpredictable name created
// exclusively and unlinked at once. -1 with errno set when none can be made.
int OpenUnnamedTemporaryFile();

// Writes the whole content of the regular file open at `from`, from its start, to fd; false with errno set when it
// cannot.
bool CopyFileContents(int from, int fd);

// Creates the folder and any missing folders above it (0700: the user's own data); true when it exists afterwards.
bool MakeFolders(const std::string& folder);

// Runs the read-modify-writes of one file one after the other across processes and users: a write lock, held for
// the lifetime of the object, on a lock file beside the file (LockFileOf), made for the change and removed at its
// end. Only who may change the file may open the lock file, and so hold up the others: it is open for writing, and
// it has the file's group and, for each class of users, reading and writing only where the file may be written. A
// byte-range lock on a descriptor open for writing is what NFS clients lock too, and the folder is never read, so a
// folder its user may write but not list (0333) works as well. Waits up to timeoutMs for another holder, calling
// whileWaiting (when given) every few milliseconds meanwhile; throws Fault(FaultKind::FileWrite) saying why when the
// lock cannot be taken.
inline constexpr int kUpdateLockWait = 10000;  // milliseconds
class UpdateLock {
public:
    using Waiting = std::function<void()>;
    explicit UpdateLock(const std::string& file, int timeoutMs = kUpdateLockWait, const Waiting& whileWaiting = {});
    ~UpdateLock();
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    int fd_ = -1;
    int folder_ = -1;
    std::string lockFile_;  // its name in folder_
};

// "<folder>/.<name>.lock": the lock file UpdateLock takes for the file at path, there while the lock is held (and
// after a holder that was killed, until the next holder removes it).
std::string LockFileOf(const std::string& path);

}  // namespace quillet
