#pragma once

#include <QString>
#include <QStringList>

namespace quillet::ui {

// What the command line asks for. The calculator itself reads no arguments; the options here print something or
// weigh an item list, and end the program before any window (or display) is needed. Anything else on the line, Qt's
// own options such as -platform included, is left to the window system and otherwise ignored.
struct CommandLine {
    bool startProgram = true;  // false: print `output` (or weigh) and end with `exitCode`
    QString output;
    int exitCode = 0;
    bool weigh = false;  // --weigh FILE ("-": standard input)
    QString weighFile;
    QString massUnit;
    QString volumeUnit;
};

// arguments[0] is the program's name as started.
CommandLine ReadCommandLine(const QStringList& arguments);

// Reads the process's own arguments; prints (or weighs) and returns true when the program is to end without a window.
bool HandleCommandLine(int argc, char** argv, int& exitCode);

}  // namespace quillet::ui
