#pragma once

#include "app/ui/Cut.h"
#include "app/ui/Weigh.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quillet::ui {

// Exit statuses of the program, as --help and the manual page give them.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;      // a list or file that cannot be read, weighed or written
inline constexpr int kExitUsageError = 2;  // an unknown option, a stray argument, a missing or unknown value

// What the command line asks for. The calculator itself reads no arguments: the options here print something,
// weigh an item list or plan its cuts, and end the program before any window (or display) is needed. Qt's own window
// options
// (-platform offscreen, -style fusion, -reverse, ...) are left to the window system and start the window; anything
// else is a usage error, so a mistyped option never opens the window as if nothing had been asked.
struct CommandLine {
    bool startProgram = true;  // false: print `output` and `errors` (or weigh) and end with `exitCode`
    QString output;            // for standard output
    QString errors;            // for standard error: what is wrong, then the usage lines
    int exitCode = kExitDone;
    std::optional<WeighRequest> weigh;
    std::optional<CutRequest> cut;
};

// arguments[0] is the program's name as started.
CommandLine ReadCommandLine(const QStringList& arguments);

// Reads the process's own arguments; prints (or weighs) and returns true when the program is to end without a window.
bool HandleCommandLine(int argc, char** argv, int& exitCode);

}  // namespace quillet::ui
