// Start-up of Quillet against an empty Qt main window of the same size: the wall time from starting the process to
// its "quillet: ready <ms since epoch>" stamp on stderr, and the peak resident memory until then. The two programs
// are run alternately, so that a slow patch of the machine falls on both.
//
//   quillet_startup_bench QUILLET EMPTY_WINDOW [RUNS]     (RUNS: each, default 9)
//
// Prints one table row per measure: median, min, max and the ratio of Quillet's median to the empty window's. The CPU
// time (user + system, from the child's resource usage) is printed too: on a busy machine it varies much less than
// the wall time.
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

Sample RunOnce(const char* program)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        Fail("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    char* const argv[] = {const_cast<char*>(program), nullptr};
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
        Fail("usage: quillet_startup_bench QUILLET EMPTY_WINDOW [RUNS]");
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUILLET_STARTUP_STAMP", "1", 1);

    // One unmeasured run of each fills the file cache as a user's second start would find it.
    RunOnce(argv[1]);
    RunOnce(argv[2]);
    std::vector<double> time[2], cpu[2], memory[2];
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < 2; ++p) {
            const Sample s = RunOnce(argv[1 + p]);
            time[p].push_back(s.milliseconds);
            cpu[p].push_back(s.cpuMilliseconds);
            memory[p].push_back(s.megabytes);
        }
    }

    std::printf("%-34s %10s %10s %10s %8s\n", "start-up", "median", "min", "max", "ratio");
    const auto row = [](const char* name, const Summary& s, const char* unit, double ratio) {
        char ratioText[16] = "";
        if (ratio > 0)
            std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
        std::printf("%-34s %7.1f %-2s %7.1f %-2s %7.1f %-2s %8s\n", name, s.median, unit, s.min, unit, s.max, unit,
                    ratioText);
    };
    const Summary qt = Summarise(time[0]), et = Summarise(time[1]);
    const Summary qc = Summarise(cpu[0]), ec = Summarise(cpu[1]);
    const Summary qm = Summarise(memory[0]), em = Summarise(memory[1]);
    row("quillet: time to ready", qt, "ms", qt.median / et.median);
    row("empty window: time to ready", et, "ms", 0);
    row("quillet: CPU time to ready", qc, "ms", qc.median / ec.median);
    row("empty window: CPU time to ready", ec, "ms", 0);
    row("quillet: peak RSS", qm, "MB", qm.median / em.median);
    row("empty window: peak RSS", em, "MB", 0);
    std::printf("(%d runs of each, alternately; ratio = quillet median / empty-window median, goal <= 1.5)\n", runs);
    return 0;
}
