// Keeps the solver's code, and with it CLP, in quillet_linked_solver, as if the program called it directly.
#include "cutting/solver/CutSolver.h"

extern "C" {
// Read by nothing; its address makes the linker keep SolveCutPlan.
__attribute__((used))
quillet::CutPlan (*const quillet_linked_solve)(const quillet::CutGroup&, const quillet::CutSolveOptions&,
                                               quillet::CutSolveStats*) = &quillet::SolveCutPlan;
}
