#include "common/ScratchFolder.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace quillet {

namespace {

// The folders a terminating signal removes, in storage the handler may read: a path is written whole before its
// slot is marked in use, and the mark is taken back before the path is.
constexpr int kSlots = 4;
char gFolders[kSlots][PATH_MAX];
pid_t gOwners[kSlots];  // a child between fork and exec is not the folder's owner: its end leaves the folder alone
std::atomic<bool> gInUse[kSlots];

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction gPrevious[std::size(kSignals)];

// Removes the folder and what it holds (files, and folders only when empty: the libraries put nothing deeper), with
// calls a signal handler may make. Removing entries while reading the folder may make the reading skip some, so it
// reads again until nothing is left to remove.
void RemoveFolder(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        alignas(dirent64) char buffer[4096];
        for (int pass = 0; pass < 16; ++pass) {
            bool removed = false;
            ::lseek(fd, 0, SEEK_SET);
            for (;;) {
                const ssize_t n = ::getdents64(fd, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                for (ssize_t at = 0; at < n;) {
                    const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                    const char* name = entry->d_name;
                    if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
                        removed = ::unlinkat(fd, name, 0) == 0 || ::unlinkat(fd, name, AT_REMOVEDIR) == 0 || removed;
                    at += entry->d_reclen;
                }
            }
            if (!removed)
                break;
        }
        ::close(fd);
    }
    ::rmdir(path);
}

void OnTerminatingSignal(int signal)
{
    const pid_t self = ::getpid();
    for (int i = 0; i < kSlots; ++i)
        if (gInUse[i].load() && gOwners[i] == self)
            RemoveFolder(gFolders[i]);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (kSignals[i] == signal)
            ::sigaction(signal, &gPrevious[i], nullptr);
    ::raise(signal);  // delivered as the handler returns, now as it was before
}

void InstallHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            if (::sigaction(kSignals[i], nullptr, &gPrevious[i]) != 0 || gPrevious[i].sa_handler != SIG_DFL ||
                (gPrevious[i].sa_flags & SA_SIGINFO))
                continue;
            struct sigaction removing {};
            removing.sa_handler = &OnTerminatingSignal;
            sigemptyset(&removing.sa_mask);
            for (const int other : kSignals)
                sigaddset(&removing.sa_mask, other);
            ::sigaction(kSignals[i], &removing, nullptr);
        }
    });
}

std::mutex& SlotsMutex()
{
    static std::mutex mutex;
    return mutex;
}

}  // namespace

ScratchFolder::ScratchFolder(std::string_view prefix)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/" + std::string(prefix) + "-XXXXXX";
    if (pattern.size() >= PATH_MAX)
        return;
    InstallHandlers();
    // A terminating signal that comes while the folder is made waits until the handler knows it.
    sigset_t terminating;
    sigset_t before;
    sigemptyset(&terminating);
    for (const int signal : kSignals)
        sigaddset(&terminating, signal);
    pthread_sigmask(SIG_BLOCK, &terminating, &before);
    if (::mkdtemp(pattern.data())) {
        path_ = pattern;
        const std::lock_guard lock(SlotsMutex());
        for (int i = 0; i < kSlots; ++i) {
            if (!gInUse[i].load()) {
                std::memcpy(gFolders[i], path_.c_str(), path_.size() + 1);
                gOwners[i] = ::getpid();
                gInUse[i].store(true);
                slot_ = i;
                break;
            }
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

ScratchFolder::~ScratchFolder()
{
    if (path_.empty())
        return;
    if (slot_ >= 0) {
        const std::lock_guard lock(SlotsMutex());
        gInUse[slot_].store(false);
    }
    RemoveFolder(path_.c_str());
}

}  // namespace quillet
