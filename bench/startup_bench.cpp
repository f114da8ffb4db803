// Start-up of Quillet against two yardsticks, the same program in two forms (bench/EmptyWindow.cpp): a Qt main window
// of Quillet's size showing one line of text, and the same window empty. Measured for each: the wall time from
// starting the process to its "quillet: ready <ms since epoch>" stamp on stderr, the CPU time (user + system, from
// the child's resource usage; on a busy machine it varies much less than the wall time) and the peak resident memory
// until then. The three programs are run in turn, round after round, so that a slow patch of the machine falls on all.
//
//   quillet_startup_bench QUILLET EMPTY_WINDOW [RUNS [BASELINE]]     (RUNS: each, default 9)
//
// BASELINE, when given, is another build of Quillet (the program before a change) run in the same rounds.
//
// Prints one table row per measure and program: median, min, max, and for Quillet its median's ratio to the one-label
// window's (the goal, <= 1.10) and to the empty window's (the figure earlier results were given in).
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Sample {
    double milliseconds = 0;     // wall time to the stamp
    double cpuMilliseconds = 0;  // user + system time until killed just after the stamp
    double megabytes = 0;
};

long long NowMicrosSinceEpoch()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<long long>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "quillet_startup_bench: %s\n", what.c_str());
    std::exit(2);
}

Sample RunOnce(const char* program, const char* argument)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        Fail("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    char* const argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    pid_t pid = 0;
    const long long started = NowMicrosSinceEpoch();
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0)
        Fail(std::string("cannot start ") + program);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);

    // Read stderr until the stamp; give up after 60 s.
    std::string output;
    long long stamp = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (stamp < 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd pfd{pipeFds[0], POLLIN, 0};
        if (poll(&pfd, 1, 1000) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, static_cast<size_t>(n));
        const auto at = output.find("quillet: ready ");
        if (at != std::string::npos && output.find('\n', at) != std::string::npos)
            stamp = std::atoll(output.c_str() + at + std::strlen("quillet: ready "));
    }
    kill(pid, SIGKILL);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (stamp < 0)
        Fail(std::string(program) + " printed no ready stamp (is QUILLET_STARTUP_STAMP honoured?):\n" + output);
    Sample sample;
    sample.milliseconds = static_cast<double>(stamp * 1000 - started) / 1000.0;
    sample.cpuMilliseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    sample.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return sample;
}

struct Summary {
    double median, min, max;
};

Summary Summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        Fail("usage: quillet_startup_bench QUILLET EMPTY_WINDOW [RUNS [BASELINE]]");
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUILLET_STARTUP_STAMP", "1", 1);

    struct Program {
        const char* name;
        const char* path;
        const char* argument;  // nullptr: none
        std::vector<double> time, cpu, memory;
    };
    std::vector<Program> programs = {
        {"quillet", argv[1], nullptr, {}, {}, {}},
        {"one-label window", argv[2], "--one-label", {}, {}, {}},
        {"empty window", argv[2], nullptr, {}, {}, {}},
    };
    if (argc > 4)
        programs.push_back({"quillet (baseline)", argv[4], nullptr, {}, {}, {}});
    // Figures from a busy machine mean little: the load average goes with them.
    const auto printLoad = [](const char* when) {
        double load[3] = {0, 0, 0};
        if (getloadavg(load, 3) == 3)
            std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
    };
    printLoad("before");
    // One unmeasured run of each fills the file cache as a user's second start would find it.
    for (Program& p : programs)
        RunOnce(p.path, p.argument);
    for (int i = 0; i < runs; ++i) {
        for (Program& p : programs) {
            // A pause between runs lets the system finish with the previous process (its memory is returned while
            // the next one would already be starting): without it the window run after Quillet was a third slower.
            usleep(200000);
            const Sample s = RunOnce(p.path, p.argument);
            p.time.push_back(s.milliseconds);
            p.cpu.push_back(s.cpuMilliseconds);
            p.memory.push_back(s.megabytes);
        }
    }

    printLoad("after");
    std::printf("%-38s %10s %10s %10s %11s %11s\n", "start-up", "median", "min", "max", "/one-label", "/empty");
    const auto table = [&](const char* measure, const char* unit, std::vector<double> Program::*values) {
        const Summary quillet = Summarise(programs[0].*values);
        const double medians[] = {quillet.median, Summarise(programs[1].*values).median,
                                  Summarise(programs[2].*values).median};
        for (const Program& p : programs) {
            const Summary s = Summarise(p.*values);
            char ratios[2][16] = {"", ""};
            if (&p == &programs[0] || (programs.size() > 3 && &p == &programs[3])) {
                const double median = Summarise(p.*values).median;
                std::snprintf(ratios[0], sizeof ratios[0], "%.2f", median / medians[1]);
                std::snprintf(ratios[1], sizeof ratios[1], "%.2f", median / medians[2]);
            }
            const std::string name = std::string(p.name) + ": " + measure;
            std::printf("%-38s %7.1f %-2s %7.1f %-2s %7.1f %-2s %11s %11s\n", name.c_str(), s.median, unit, s.min, unit,
                        s.max, unit, ratios[0], ratios[1]);
        }
    };
    table("time to ready", "ms", &Program::time);
    table("CPU time to ready", "ms", &Program::cpu);
    table("peak RSS", "MB", &Program::memory);
    std::printf("(%d runs of each, in turn; ratio = Quillet's median / the yardstick's median; goal <= 1.10 against "
                "the one-label window)\n",
                runs);
    return 0;
}
