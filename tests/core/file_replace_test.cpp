// Replacing user.ini and reports in folders others can write to: planted symlinks, two writers at once, permissions
// and links the user set, folders that only allow writing the file itself, and failures half-way.

#include "common/Fault.h"
#include "common/FileIO.h"
#include "common/KeyFile.h"
#include "items/Report.h"
#include "tests/TestFiles.h"
#include "tests/core/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <iostream>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using test_support::Account;
using test_support::RunInChild;
using test_support::UnprivilegedAccount;

using test_support::ReadBytes;
using test_support::WriteBytes;

// The two files the program replaces, each written by its own caller.
struct Writer {
    const char* name;
    const char* file;
    std::function<void(const std::string& path, const std::string& text)> write;
    std::function<std::string(const std::string& text)> bytes;  // what write puts on disk
};

void PrintTo(const Writer& w, std::ostream* os)
{
    *os << w.name;
}

const Writer kWriters[] = {
    {"UserIni", "user.ini",
     [](const std::string& path, const std::string& text) { KeyFile::FromText("[Name]\r\n0=" + text).Save(path); },
     [](const std::string& text) { return "[Name]\r\n0=" + text; }},
    {"Report", "report.txt", [](const std::string& path, const std::string& text) { SaveReportFile(path, {text}); },
     [](const std::string& text) { return text + "\r\n"; }},
    // quillet --weigh --output: the output is held back until the list is weighed, then written from where it was held.
    {"WeighedList", "weighed.txt",
     [](const std::string& path, const std::string& text) {
         HeldOutput held;
         for (std::size_t at = 0; at < text.size(); at += 7)
             held.Append(std::string_view(text).substr(at, 7));
         WriteWholeTextFile(path, [&held](int fd) { return held.WriteTo(fd); });
     },
     [](const std::string& text) { return text; }},
};

class Replace : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override
    {
        ::chmod(dir.c_str(), 0755);  // the other user of some tests works in it too
        target = dir / GetParam().file;
    }
    std::string Write(const std::string& text)
    {
        GetParam().write(target.string(), text);
        return GetParam().bytes(text);
    }
    std::vector<std::string> Entries() const { return folder.Entries(); }

    test_support::TempFolder folder;
    const fs::path& dir = folder.Path();
    fs::path target;
};

// Another user of a shared folder plants the temporary names a writer would use as links to the victim's files.
TEST_P(Replace, PlantedSymlinksAreNeverWrittenThrough)
{
    const fs::path victim = dir / "private.txt";
    WriteBytes(victim, "victim's own bytes");
    WriteBytes(target, "old");
    for (const std::string& name : {target.filename().string() + ".tmp", "." + target.filename().string() + ".tmp"})
        fs::create_symlink(victim, dir / name);

    const std::string bytes = Write("new");

    EXPECT_EQ(ReadBytes(victim), "victim's own bytes");
    EXPECT_FALSE(fs::is_symlink(target)) << "the target became the planted link";
    EXPECT_EQ(ReadBytes(target), bytes);
}

TEST_P(Replace, KeepsModeGroupAndOwnerOfTheReplacedFile)
{
    for (const mode_t mode : {mode_t{0600}, mode_t{0660}, mode_t{0644}}) {
        SCOPED_TRACE(mode);
        WriteBytes(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(target.c_str(), &before), 0);
        // A group-shared file of another owner, as a privileged writer meets it.
        const std::optional<Account> other = UnprivilegedAccount();
        if (other) {
            ASSERT_EQ(::chown(target.c_str(), other->uid, other->gid), 0);
        }

        Write("new");

        struct stat after {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, mode);
        if (other) {
            EXPECT_EQ(after.st_uid, other->uid);
            EXPECT_EQ(after.st_gid, other->gid);
        } else {
            EXPECT_EQ(after.st_gid, before.st_gid);
        }
        fs::remove(target);
    }
}

TEST_P(Replace, SymlinkedTargetStaysALinkAndItsFileIsReplaced)
{
    // Two hops, one relative and one absolute, as a synced folder and a dotfile manager make them.
    fs::create_directory(dir / "synced");
    const fs::path real = dir / "synced" / "real";
    WriteBytes(real, "old");
    fs::create_symlink(real, dir / "hop");
    fs::create_symlink("hop", target);

    const std::string bytes = Write("new");

    ASSERT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(fs::read_symlink(target), fs::path("hop"));
    EXPECT_TRUE(fs::is_symlink(dir / "hop"));
    EXPECT_EQ(ReadBytes(real), bytes);
    std::vector<std::string> expected{"hop", target.filename().string(), "synced"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected) << "a temporary file was left behind";
}

TEST_P(Replace, TwoProcessesSavingAtOnceNeverSpliceAndNeverFail)
{
    // Texts large enough that a splice of both would show; each process saves its own many times.
    const std::string a(256 * 1024, 'a');
    const std::string b(256 * 1024, 'b');
    constexpr int kSaves = 60;
    const auto saveMany = [&](const std::string& text) {
        int failures = 0;
        for (int i = 0; i < kSaves; ++i) {
            try {
                Write(text);
            } catch (const Fault&) {
                ++failures;
            }
        }
        return failures;
    };
    test_support::Child other([&] { return std::min(saveMany(b), 100); });
    const int failures = saveMany(a);
    EXPECT_EQ(other.Wait(), 0) << "saves reported failed in the other process";
    EXPECT_EQ(failures, 0);

    const std::string bytes = ReadBytes(target);
    EXPECT_TRUE(bytes == GetParam().bytes(a) || bytes == GetParam().bytes(b)) << "a splice of both writers";
    EXPECT_EQ(Entries(), std::vector<std::string>{target.filename().string()}) << "a temporary file was left behind";
}

TEST_P(Replace, FailureHalfWayLeavesTheOldBytesAndNoTemporaryFile)
{
    WriteBytes(target, "old bytes");
    // Writing the text fails after the temporary file exists, for root as well.
    const int code = RunInChild([&] {
        test_support::FileSizeLimit limit(4);
        try {
            Write(std::string(100000, 'x'));
        } catch (const Fault& fault) {
            return fault.what() == FileWriteMessage(target.string(), EFBIG) ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0) << "1: saved, 2: another message";
    EXPECT_EQ(ReadBytes(target), "old bytes");
    EXPECT_EQ(Entries(), std::vector<std::string>{target.filename().string()});
}

// One implementation, one message, whichever file it is.
TEST_P(Replace, FailureMessageNamesTheFileAndTheReason)
{
    const std::string path = (dir / "missing" / GetParam().file).string();
    try {
        GetParam().write(path, "x");
        FAIL() << "saved";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::FileWrite);
        EXPECT_EQ(fault.what(), FileWriteMessage(path, ENOENT));
        EXPECT_EQ(FileWriteMessage(path, ENOENT), "Cannot write the file \"" + path + "\": No such file or directory.");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Replace, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// A link at the chosen path is followed only where the user could have made it. Another user's report.txt link in a
// shared folder would otherwise turn the victim's save into a write of the victim's own private file.
TEST(ReplaceThroughLinks, FollowedOnlyWhereTheUserCouldHaveMadeThem)
{
    const std::optional<Account> victim = UnprivilegedAccount();
    if (!victim)
        GTEST_SKIP() << "needs to run as root to give links and folders to other users and to become \"nobody\"";
    constexpr uid_t kOther = 64001;
    const struct {
        const char* name;
        uid_t linkOwner;    // 0 root, 1 the victim, otherwise that uid
        uid_t folderOwner;  // the same
        mode_t folderMode;
        bool followed;
    } cases[] = {
        {"the user's own link in somebody else's sticky folder", 1, kOther, 01777, true},
        {"root's link in a sticky folder of root's", 0, 0, 01777, true},
        {"root's link in a shared folder", 0, 0, 0777, true},
        {"another user's link in a sticky folder", kOther, 0, 01777, false},
        {"another user's link in a group folder without the sticky bit", kOther, 0, 0777, false},
        {"root's link in somebody else's sticky folder", 0, kOther, 01777, false},
    };
    const fs::path dir = fs::temp_directory_path() / ("quillet-links-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    ::chmod(dir.c_str(), 0755);
    ASSERT_EQ(::chown((dir / "home").c_str(), victim->uid, victim->gid), 0);
    const fs::path secret = dir / "home" / "private.txt";
    const auto owner = [&](uid_t who) { return who == 1 ? victim->uid : who; };
    for (const Writer& writer : kWriters) {
        int n = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ": " + c.name);
            WriteBytes(secret, "the victim's own bytes");
            ASSERT_EQ(::chown(secret.c_str(), victim->uid, victim->gid), 0);
            const fs::path shared = dir / ("shared" + std::to_string(n++));
            fs::create_directory(shared);
            ASSERT_EQ(::chown(shared.c_str(), owner(c.folderOwner), victim->gid), 0);
            ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
            const fs::path link = shared / writer.file;
            fs::create_symlink(secret, link);
            ASSERT_EQ(::lchown(link.c_str(), owner(c.linkOwner), victim->gid), 0);

            const int code = RunInChild(
                [&] {
                    try {
                        writer.write(link.string(), "new");
                        return 0;
                    } catch (const Fault& fault) {
                        return std::string(fault.what()).find("\"" + link.string() + "\"") != std::string::npos ? 1 : 2;
                    }
                },
                victim);

            EXPECT_EQ(code, c.followed ? 0 : 1) << "0: written through, 1: refused naming the link, 2: another fault";
            EXPECT_EQ(ReadBytes(secret), c.followed ? writer.bytes("new") : "the victim's own bytes");
            EXPECT_TRUE(fs::is_symlink(link));
        }
    }
    fs::remove_all(dir);
}

// A link to a file that does not exist is written through only to the file the user agreed to create: it may lead
// out of the folder the user chose, into another one of the user's own.
TEST_P(Replace, DanglingLinkIsWrittenThroughOnlyAfterTheUserAgreed)
{
    fs::create_directory(dir / "elsewhere");
    const fs::path missing = dir / "elsewhere" / "new.txt";
    fs::create_symlink(missing, target);

    const WriteTarget where = InspectWriteTarget(target.string());
    EXPECT_EQ(where.kind, WriteTarget::Kind::DanglingLink);
    EXPECT_EQ(where.target, missing.string());
    for (const std::string& agreed : {std::string(), (dir / "elsewhere" / "other.txt").string()}) {
        ReplaceOptions options;
        options.confirmedNewTarget = agreed;
        EXPECT_THROW(ReplaceFileContents(target.string(), "new", options), Fault) << agreed;
        EXPECT_FALSE(fs::exists(missing)) << agreed;
    }
    ReplaceOptions options;
    options.confirmedNewTarget = missing.string();
    ReplaceFileContents(target.string(), "new", options);
    EXPECT_EQ(ReadBytes(missing), "new");
    EXPECT_TRUE(fs::is_symlink(target));
}

// Saving over a device node, a FIFO or a socket (as root, /dev/null) replaced it with a plain file. Nothing but a plain
// file, or a link to one, is ever replaced.
TEST_P(Replace, OnlyAPlainFileIsReplaced)
{
    const struct {
        const char* name;
        std::function<bool(const fs::path&)> make;  // false: this system does not let the test make it
        fs::file_type type;
    } specials[] = {
        {"FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0666) == 0; }, fs::file_type::fifo},
        {"device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         fs::file_type::character},
        {"socket",
         [](const fs::path& p) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (p.string().size() >= sizeof(address.sun_path))
                 return false;
             std::strcpy(address.sun_path, p.c_str());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
             ::close(fd);
             return bound;
         },
         fs::file_type::socket},
    };
    for (const auto& special : specials) {
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(special.name) + (throughLink ? " behind a link" : ""));
            const fs::path node = throughLink ? dir / "node" : target;
            if (!special.make(node)) {
                std::cout << "[ SKIPPED  ] cannot make a " << special.name << " here: " << std::strerror(errno) << "\n";
                continue;
            }
            if (throughLink)
                fs::create_symlink("node", target);
            try {
                Write("new");
                ADD_FAILURE() << "replaced";
            } catch (const Fault& fault) {
                EXPECT_EQ(fault.kind(), FaultKind::FileWrite);
                EXPECT_NE(std::string(fault.what()).find("not a plain file"), std::string::npos) << fault.what();
                EXPECT_NE(std::string(fault.what()).find(target.string()), std::string::npos) << fault.what();
            }
            EXPECT_EQ(fs::symlink_status(node).type(), special.type);
            fs::remove(target);
            fs::remove(node);
            EXPECT_TRUE(Entries().empty()) << "a temporary file was left behind";
        }
    }
}

// A folder the user may not create files in, holding a file the user may write: the report is written in place
// (it can be rebuilt at any time), user.ini is not (a torn user.ini would lose materials).
TEST(ReplaceInReadOnlyFolder, ReportIsWrittenInPlaceUserIniIsRefused)
{
    const std::optional<Account> user = UnprivilegedAccount();
    if (!user)
        GTEST_SKIP() << "needs to run as root to become \"nobody\", to whom folder permissions apply";
    const fs::path dir = fs::temp_directory_path() / ("quillet-readonly-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* name : {"report.txt", "user.ini"}) {
        WriteBytes(dir / name, "old");
        ASSERT_EQ(::chown((dir / name).c_str(), user->uid, user->gid), 0);
    }
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);  // root's folder: nobody cannot create a file in it

    const int code = RunInChild(
        [&] {
            SaveReportFile((dir / "report.txt").string(), {"new report"});
            try {
                KeyFile::FromText("[Count]\r\nCount=0\r\n").Save((dir / "user.ini").string());
                return 1;
            } catch (const Fault& fault) {
                return fault.what() == FileWriteMessage((dir / "user.ini").string(), EACCES) ? 0 : 2;
            }
        },
        user);

    EXPECT_EQ(code, 0) << "120: the report was refused, 1: user.ini was written in place, 2: another message";
    EXPECT_EQ(ReadBytes(dir / "report.txt"), "new report\r\n");
    EXPECT_EQ(ReadBytes(dir / "user.ini"), "old");
    fs::remove_all(dir);
}

// Output held beyond its memory goes to a file no one else can name or open, and comes back whole and in order.
TEST(HeldOutput, SpillsToAnUnnamedFileAndWritesEverythingInOrder)
{
    test_support::TempFolder folder;
    const char* const before = std::getenv("TMPDIR");
    const std::string saved = before ? before : "";
    ::setenv("TMPDIR", folder.Path().c_str(), 1);
    std::string expected;
    {
        HeldOutput held(64);
        for (int i = 0; i < 1000; ++i) {
            // Now and then a piece longer than the memory held.
            const std::string piece = (i % 100 == 0 ? std::string(150, 'x') : "") + "line " + std::to_string(i) + "\n";
            held.Append(piece);
            expected += piece;
        }
        EXPECT_TRUE(folder.Entries().empty()) << "the held output has a name";
        const std::string out = (folder.Path() / "out.txt").string();
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(held.WriteTo(fd));
        ::close(fd);
        EXPECT_EQ(ReadBytes(out), expected);
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"out.txt"});
    if (before)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace quillet
