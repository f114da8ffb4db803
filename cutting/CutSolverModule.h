#pragma once

// The solver is a module of its own beside the program, loaded when a plan is first solved: linking it into the
// program would load CLP and the numerical libraries under it at every start (bench/RESULTS.md, "Cut plans").

#include "cutting/CutPlan.h"

#include <stdexcept>
#include <string>

namespace quillet {

// Raised with the module whenever what crosses between it and the program changes.
inline constexpr int kCutSolverAbi = 1;

// The module's file name, in the program's folder.
inline constexpr const char* kCutSolverModuleName = "quillet-cut-solver.so";

enum class CutSolverOutcome { Solved = 0, Refused = 1, Cancelled = 2, Failed = 3 };

// The module is missing or cannot be loaded; the message names its path and the reason.
class CutSolverMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Solves a group through the module in the program's own folder (the resolved folder of /proc/self/exe; never a
// search path, nor the working folder). Throws what SolveCutPlan throws, and CutSolverMissing. Safe to call from
// several threads; the module is loaded once.
CutPlan SolveCutPlanInModule(const CutGroup& group, const CutSolveOptions& options);

// The same with the module in `folder`, for the tests.
CutPlan SolveCutPlanInModule(const std::string& folder, const CutGroup& group, const CutSolveOptions& options);

// The folder of the running program, resolved; empty when /proc/self/exe cannot be read.
std::string ProgramFolder();

}  // namespace quillet
