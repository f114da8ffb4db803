#pragma once

// Helpers for tests that need a second process, another user or a write that fails for root as well.

#include <functional>
#include <optional>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet::test_support {

struct Account {
    uid_t uid;
    gid_t gid;
};

// "nobody", when this process may become it (runs as root) and it exists; tests that need a user to whom the
// permission bits apply run as it, and skip with the reason otherwise.
inline std::optional<Account> UnprivilegedAccount()
{
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd* entry = ::getpwnam("nobody");
    if (!entry || entry->pw_uid == 0)
        return std::nullopt;
    return Account{entry->pw_uid, entry->pw_gid};
}

// Runs body in a child process (as account, when given) and returns its exit code: body's result, 120 for an
// exception, 121 when the account could not be taken, -1 when the child did not exit normally. The child ends with
// _exit, so nothing of this process (test output, files) is flushed or cleaned twice.
inline int RunInChild(const std::function<int()>& body, std::optional<Account> account = std::nullopt)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        int code = 0;
        if (account && (::setgroups(0, nullptr) != 0 || ::setgid(account->gid) != 0 || ::setuid(account->uid) != 0))
            ::_exit(121);
        try {
            code = body();
        } catch (...) {
            code = 120;
        }
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts body in a child process now; Wait() returns its exit code as RunInChild does.
class Child {
public:
    explicit Child(const std::function<int()>& body)
    {
        pid_ = ::fork();
        if (pid_ == 0) {
            int code = 0;
            try {
                code = body();
            } catch (...) {
                code = 120;
            }
            ::_exit(code);
        }
    }
    int Wait()
    {
        if (pid_ < 0)
            return -1;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0) {
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Sends the child a signal (a process killed half-way, as a user or the system kills it); Wait() then gives -1.
    void Signal(int signal)
    {
        if (pid_ > 0)
            ::kill(pid_, signal);
    }
    ~Child()
    {
        if (pid_ > 0)
            Wait();
    }

private:
    pid_t pid_ = -1;
};

// A child that holds something the parent tests against (a lock, a file kept open): body takes it, then calls
// held(), which tells the parent and returns only once the parent calls Release() (or ends). The parent waits for
// the hold with WaitUntilHeld, which is false when the child ended without holding.
class HoldingChild {
public:
    explicit HoldingChild(const std::function<int(const std::function<void()>& held)>& body)
        : child_([&] {
              ::close(ready_[0]);
              ::close(release_[1]);
              return body([this] {
                  char c = 0;
                  (void)!::write(ready_[1], &c, 1);
                  (void)!::read(release_[0], &c, 1);
              });
          })
    {
        ::close(ready_[1]);
        ::close(release_[0]);
    }
    HoldingChild(const HoldingChild&) = delete;
    HoldingChild& operator=(const HoldingChild&) = delete;
    ~HoldingChild()
    {
        Release();
        child_.Wait();
        ::close(ready_[0]);
    }

    bool WaitUntilHeld()
    {
        char c = 0;
        return ::read(ready_[0], &c, 1) == 1;
    }
    // Lets the child go on; it may be called more than once.
    void Release()
    {
        if (release_[1] >= 0)
            ::close(release_[1]);
        release_[1] = -1;
    }
    int Wait()
    {
        Release();
        return child_.Wait();
    }
    void Signal(int signal) { child_.Signal(signal); }

private:
    // Made before the child: the pipes are members declared first, so they exist when child_ forks.
    struct Pipe {
        int ends[2] = {-1, -1};
        Pipe() { (void)!::pipe(ends); }
    };
    Pipe readyPipe_;
    Pipe releasePipe_;
    int* ready_ = readyPipe_.ends;
    int* release_ = releasePipe_.ends;
    Child child_;
};

// While it lives, no regular file can grow beyond `bytes` in this process: writes beyond fail with EFBIG, for root
// as well, which makes any file write fail after its temporary file was created.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace quillet::test_support
