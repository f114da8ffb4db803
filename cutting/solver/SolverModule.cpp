// The entry of the solver's module (cutting/CutSolverModule.h loads it). Only C types and pointers cross: every error
// becomes a code and a message, which the program's side throws again as its own exception.
#include "cutting/CutSolverModule.h"
#include "cutting/solver/CutSolver.h"

extern "C" __attribute__((visibility("default"))) int quillet_cut_solver_abi()
{
    return quillet::kCutSolverAbi;
}

extern "C" __attribute__((visibility("default"))) int quillet_cut_solve(const quillet::CutGroup* group,
                                                                        const quillet::CutSolveOptions* options,
                                                                        quillet::CutPlan* plan, std::string* message)
{
    try {
        *plan = quillet::SolveCutPlan(*group, *options);
        return static_cast<int>(quillet::CutSolverOutcome::Solved);
    } catch (const quillet::CutPlanRefused& refused) {
        *message = refused.what();
        return static_cast<int>(quillet::CutSolverOutcome::Refused);
    } catch (const quillet::CutSolveCancelled& cancelled) {
        *message = cancelled.what();
        return static_cast<int>(quillet::CutSolverOutcome::Cancelled);
    } catch (const std::exception& failed) {
        *message = failed.what();
    } catch (...) {
        *message = "an unknown error";
    }
    return static_cast<int>(quillet::CutSolverOutcome::Failed);
}
