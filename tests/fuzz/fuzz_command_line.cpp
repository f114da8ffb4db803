/*
 * Builds a fuzz target that runs the command-line check on its inputs.
 */
#include "tests/fuzz/ShellFuzzChecks.h"
#include "tests/fuzz/fuzz_target.h"

QUILLET_FUZZ_TARGET(quillet::fuzz::CheckCommandLine)
