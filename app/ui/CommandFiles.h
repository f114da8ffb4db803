#pragma once

#include "common/FileIO.h"
#include "lists/ItemList.h"

#include <QString>

#include <string>
#include <string_view>

namespace quillet::ui {

// The files of a command that reads an item list and writes what it makes of it without a window (--weigh and the
// commands like it), opened and written as GNU tools do it. Every such command goes through here.

// Called first when the program starts, before anything is opened: a standard stream that was closed (the program
// started with "<&-") is held by /dev/null, so that no file the program opens later takes its number and gets read
// or written as if it were that stream; the command then says "Bad file descriptor" when it would use it.
void HoldClosedStandardStreams();

// The list a command reads: "-" reads standard input; any other name a regular file, or a FIFO or character device
// (a shell's "<(...)") read to its end. Throws ImportError naming the file and the reason.
ItemList OpenCommandInput(const QString& file);

// Where a command's output goes: "-" or nothing standard output, with LF line ends; any other name that file, with
// CR LF line ends as the window writes its files: a regular file (or a new one) replaced in one step, a FIFO or a
// character device written in place. A command that fails half-way writes nothing: a file gets the output in its own
// temporary file beside it as it is made, renamed into place at the end, so it needs no room anywhere else; standard
// output, a FIFO or a device get it once it is whole, held back meanwhile in memory and, beyond that, in TMPDIR.
class CommandOutput {
public:
    explicit CommandOutput(const QString& target);

    std::string_view LineEnd() const;
    // Writes what `produce` hands over to the target; whatever produce throws leaves the target as it was. Throws
    // std::exception with a message naming the target and the reason.
    void Write(const TextWriter& produce);

private:
    std::string path_;  // empty: standard output
};

// The lines a usage error prints, as GNU tools print them: "quillet: <message>" and where to read more.
QString UsageErrorText(const QString& program, const std::string& message);

}  // namespace quillet::ui
