#pragma once

namespace quillet::ui {

// True when the arguments ask for work without a window (--weigh, --help).
bool IsCommandLineRun(int argc, char** argv);

// Runs that work and returns the exit status: the item list's report on standard output (0), or the reason on
// standard error (non-zero). Needs no display.
int RunCommandLine(int argc, char** argv);

}  // namespace quillet::ui
