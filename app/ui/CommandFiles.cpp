/*
 * Opens the input and writes the output of commands that run without a window.
 * HoldClosedStandardStreams must run before anything else is opened; it records the streams it
 * found closed, and OpenCommandInput and CommandOutput::Write consult that record later. Write
 * sends a named regular file through WriteWholeTextFile, while standard output and stream targets
 * are first collected whole in a HeldOutput. Failures leave as exceptions whose text is ready to
 * be shown.
 */
#include "app/ui/CommandFiles.h"

#include "common/Fault.h"
#include "common/ui/QtText.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::ui {

namespace {

// Which of standard input, output and error were closed when the program started.
std::array<bool, 3>& ClosedStreams()
{
    static std::array<bool, 3> closed{};
    return closed;
}

// The reason is spelled from EBADF itself, not from errno: by now the closed number is held by
// /dev/null, so reading or writing it would succeed and the user would get an empty list or lose
// the output.
std::string BadDescriptor(std::string_view what)
{
    return "Cannot " + std::string(what) + ": " + std::strerror(EBADF) + ".";
}

// A FIFO or a character device that the output is written into in place; the path itself or a link that the user
// or root made.
bool IsStreamTarget(const std::string& path)
{
    struct stat link {};
    struct stat target {};
    if (::lstat(path.c_str(), &link) != 0 || ::stat(path.c_str(), &target) != 0)
        return false;
    if (S_ISLNK(link.st_mode) && link.st_uid != ::getuid() && link.st_uid != 0)
        return false;
    return S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode);
}

}  // namespace

void HoldClosedStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // Only EBADF means closed; a descriptor that answers, or fails for another reason, is left
        // alone.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        ClosedStreams()[static_cast<std::size_t>(fd)] = true;
        // The lowest free number is the one just found closed.
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd)
            ::close(held);
    }
}

ItemList OpenCommandInput(const QString& file)
{
    if (file == QLatin1String("-")) {
        if (ClosedStreams()[STDIN_FILENO])
            throw ImportError(BadDescriptor("read the standard input"));
        return ItemList::StandardInput();
    }
    return ItemList::OpenFileOrStream(QFile::encodeName(file).toStdString());
}

CommandOutput::CommandOutput(const QString& target)
    : path_(target == QLatin1String("-") ? std::string() : QFile::encodeName(target).toStdString())
{}

std::string_view CommandOutput::LineEnd() const
{
    return path_.empty() ? std::string_view("\n") : std::string_view("\r\n");
}

void CommandOutput::Write(const TextWriter& produce)
{
    if (!path_.empty() && !IsStreamTarget(path_)) {
        WriteWholeTextFile(path_, produce);
        return;
    }
    HeldOutput held;
    // Runs to its end before the target is opened or tested, so an exception from produce wins
    // over a closed or unwritable target.
    produce([&held](std::string_view text) { held.Append(text); });
    if (path_.empty()) {
        if (ClosedStreams()[STDOUT_FILENO])
            throw std::runtime_error(BadDescriptor("write to standard output"));
        if (!held.WriteTo(STDOUT_FILENO))
            throw std::runtime_error("Cannot write to standard output: " + std::string(std::strerror(errno)) + ".");
        return;
    }
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    const bool written = fd >= 0 && held.WriteTo(fd);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!written)
        throw std::runtime_error(FileWriteMessage(path_, error));
}

QString UsageErrorText(const QString& program, const std::string& message)
{
    return QStringLiteral("quillet: ") + ToQString(message) + QStringLiteral("\nTry '") + program +
           QStringLiteral(" --help' for more information.\n");
}

}  // namespace quillet::ui
