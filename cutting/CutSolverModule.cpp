/*
 * Loads the solver's shared library on first use and calls it through a plain function pointer.
 * The overload without a folder finds the program's own folder and passes it on; the other gets
 * the function from Load, runs it and turns its integer result into a returned plan or an
 * exception. The map of loaded modules is the only shared state.
 */
#include "cutting/CutSolverModule.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace quillet {

namespace {

using AbiFunction = int (*)();
using SolveFunction = int (*)(const CutGroup*, const CutSolveOptions*, CutPlan*, std::string*);

// The solve function of the module in a folder, loaded once per folder and kept for the life of the program.
SolveFunction Load(const std::string& folder)
{
    // Held through the whole load, so threads asking for the same folder at once load it once. The
    // solve itself runs after the lock is released.
    static std::mutex mutex;
    static std::map<std::string, SolveFunction> loaded;
    const std::lock_guard<std::mutex> lock(mutex);
    // Only successes are stored, so a folder that failed is tried again on the next call.
    if (const auto found = loaded.find(folder); found != loaded.end())
        return found->second;

    const std::string path = folder + "/" + kCutSolverModuleName;
    const auto missing = [&](const std::string& reason) {
        return CutSolverMissing("The cut-plan solver " + path + " cannot be loaded: " + reason +
                                ". It is installed beside the program; reinstalling Quillet puts it back.");
    };
    if (access(path.c_str(), F_OK) != 0)
        throw missing("there is no such file");
    // RTLD_LOCAL: the module's libraries stay its own.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // dlerror describes the latest failure and clears it, so it is read once, before any other
        // dl call.
        const char* error = dlerror();
        throw missing(error ? error : "unknown error");
    }
    const auto abi = reinterpret_cast<AbiFunction>(dlsym(module, "quillet_cut_solver_abi"));
    const auto solve = reinterpret_cast<SolveFunction>(dlsym(module, "quillet_cut_solve"));
    // The order matters: abi is called only once both symbols are known to exist.
    if (!abi || !solve || abi() != kCutSolverAbi) {
        dlclose(module);
        throw missing("it belongs to another version of Quillet");
    }
    // The handle is never closed after this, which keeps the stored pointer valid.
    loaded.emplace(folder, solve);
    return solve;
}

}  // namespace

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the length it returns.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    std::string path(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    // A program directly under the root keeps the slash: "/app" gives "/", while "/opt/app" gives
    // "/opt".
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

CutPlan SolveCutPlanInModule(const std::string& folder, const CutGroup& group, const CutSolveOptions& options)
{
    const SolveFunction solve = Load(folder);
    CutPlan plan;
    std::string message;
    // A value outside the enum matches no case and ends in the same error as Failed.
    switch (static_cast<CutSolverOutcome>(solve(&group, &options, &plan, &message))) {
    case CutSolverOutcome::Solved:
        return plan;
    case CutSolverOutcome::Refused:
        throw CutPlanRefused(message);
    case CutSolverOutcome::Cancelled:
        throw CutSolveCancelled();
    case CutSolverOutcome::Failed:
        break;
    }
    throw std::runtime_error("The cut-plan solver failed: " + message);
}

CutPlan SolveCutPlanInModule(const CutGroup& group, const CutSolveOptions& options)
{
    const std::string folder = ProgramFolder();
    // An empty folder would make Load look in the root directory, so it is refused here.
    if (folder.empty())
        throw CutSolverMissing("The cut-plan solver cannot be found: the program's own folder is unknown "
                               "(/proc/self/exe cannot be read).");
    return SolveCutPlanInModule(folder, group, options);
}

}  // namespace quillet
