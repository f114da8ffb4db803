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
         WriteWholeTextFile(
             path, [&held](int fd) { return held.WriteTo(fd); }, held.Size());
     },
     [](const std::string& text) { return text; }},
    // quillet --weigh --output and Save: the pieces go straight into the target's temporary file as they are made.
    {"Streamed", "streamed.txt",
     [](const std::string& path, const std::string& text) {
         WriteWholeTextFile(path, [&text](const TextPieces& put) {
             for (std::size_t at = 0; at < text.size(); at += 7)
                 put(std::string_view(text).substr(at, 7));
         });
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

// A writer killed half-way leaves its temporary file beside the target. The next write into that folder removes such
// files of the user's own that have not changed for a minute, and nothing else.
TEST_P(Replace, StaleTemporaryFilesOfOurOwnGoWithTheNextWrite)
{
    WriteBytes(target, "old");
    int writing[2];
    ASSERT_EQ(::pipe(writing), 0);
    test_support::Child killed([&] {
        ReplaceFileContents(
            target.string(),
            [&](int fd) {
                char c = 0;
                (void)!::write(fd, "half", 4);
                (void)!::write(writing[1], &c, 1);
                for (;;)
                    ::pause();
                return true;
            },
            8);
        return 0;
    });
    ::close(writing[1]);
    char c = 0;
    ASSERT_EQ(::read(writing[0], &c, 1), 1);
    ::close(writing[0]);
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.Wait(), -1);
    std::vector<std::string> left = Entries();
    ASSERT_EQ(left.size(), 2u) << "the killed writer left no temporary file";
    const std::string leftover = left[0] == target.filename().string() ? left[1] : left[0];

    const std::string name = target.filename().string();
    const struct {
        std::string name;
        bool stale;  // untouched for two minutes, else a few seconds ago
        bool stays;
    } files[] = {
        {leftover, true, false},
        {".other.ini.Ab3dEfGh9j.tmp", true, false},     // another file's, of the same program
        {"." + name + ".Ab3dEfGh9j.tmp", false, true},  // a writer at work
        {"." + name + ".tmp", true, true},
        {name + ".Ab3dEfGh9j.tmp", true, true},
        {"." + name + ".Ab3dEfGh9.tmp", true, true},
        {"." + name + ".Ab3dEf-h9j.tmp", true, true},
        {".Ab3dEfGh9j.tmp", true, true},
    };
    for (const auto& f : files) {
        if (f.name != leftover)
            WriteBytes(dir / f.name, "x");
        timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= f.stale ? 120 : 5;
        times[1] = times[0];
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / f.name).c_str(), times, 0), 0) << f.name;
    }
    // Only the user's own: another user's file of that name in a shared folder is theirs to remove.
    const std::string othersName = "." + name + ".0therUser0.tmp";
    const std::optional<Account> other = UnprivilegedAccount();
    if (other) {
        WriteBytes(dir / othersName, "x");
        ASSERT_EQ(::chown((dir / othersName).c_str(), other->uid, other->gid), 0);
        timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 120;
        times[1] = times[0];
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / othersName).c_str(), times, 0), 0);
    }

    const std::string bytes = Write("new");

    EXPECT_EQ(ReadBytes(target), bytes);
    for (const auto& f : files)
        EXPECT_EQ(fs::exists(dir / f.name), f.stays) << f.name;
    if (other) {
        EXPECT_TRUE(fs::exists(dir / othersName));
    }
}

// Content made as it is written may stop half-way for a reason of its own (a list refused at its last row): the
// exception goes on, the old bytes stay and the temporary file goes.
TEST_P(Replace, ContentThatStopsHalfWayLeavesTheOldBytes)
{
    WriteBytes(target, "old bytes");
    EXPECT_THROW(WriteWholeTextFile(target.string(),
                                    [](const TextPieces& put) {
                                        put(std::string(3 << 20, 'x'));
                                        throw std::runtime_error("Row 100002: 'A' is not a valid number ('ten')");
                                    }),
                 std::runtime_error);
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

// A link on the way to the file is followed only where the user could have made it, whether it is the file's own
// name or a folder on the way. Another user's report.txt link in a shared folder would otherwise turn the victim's
// save into a write of the victim's own private file; another user's link to the victim's home in a sticky folder
// would plant a new file there, and so would one in place of a folder that the victim's own link goes through.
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
    enum class Place { File, Folder, FolderForANewFile, FolderBehindTheUsersOwnLink };
    const struct {
        const char* name;
        Place place;
    } places[] = {
        {"the file's name", Place::File},
        {"a folder on the way", Place::Folder},
        {"a folder on the way to a new file", Place::FolderForANewFile},
        {"a folder the user's own link goes through", Place::FolderBehindTheUsersOwnLink},
    };
    const fs::path dir = fs::temp_directory_path() / ("quillet-links-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    ::chmod(dir.c_str(), 0755);
    ASSERT_EQ(::chown((dir / "home").c_str(), victim->uid, victim->gid), 0);
    const fs::path secret = dir / "home" / "private.txt";
    const fs::path planted = dir / "home" / "planted.csv";
    const auto owner = [&](uid_t who) { return who == 1 ? victim->uid : who; };
    int n = 0;
    for (const Writer& writer : kWriters) {
        for (const auto& place : places) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(writer.name) + ", at " + place.name + ": " + c.name);
                WriteBytes(secret, "the victim's own bytes");
                ASSERT_EQ(::chown(secret.c_str(), victim->uid, victim->gid), 0);
                fs::remove(planted);
                const std::string number = std::to_string(n++);
                const fs::path shared = dir / ("shared" + number);
                fs::create_directory(shared);
                ASSERT_EQ(::chown(shared.c_str(), owner(c.folderOwner), victim->gid), 0);
                ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
                // The link under test, and the path the victim writes.
                fs::path link = shared / writer.file;
                fs::path path = link;
                const fs::path* written = &secret;
                if (place.place == Place::File) {
                    fs::create_symlink(secret, link);
                } else {
                    link = shared / "folder";
                    fs::create_symlink(dir / "home", link);
                    path = link / "private.txt";
                    if (place.place == Place::FolderForANewFile) {
                        path = link / "planted.csv";
                        written = &planted;
                    }
                }
                ASSERT_EQ(::lchown(link.c_str(), owner(c.linkOwner), victim->gid), 0);
                if (place.place == Place::FolderBehindTheUsersOwnLink) {
                    const fs::path own = dir / ("own" + number);
                    fs::create_directory(own);
                    ASSERT_EQ(::chown(own.c_str(), victim->uid, victim->gid), 0);
                    path = own / writer.file;
                    fs::create_symlink(fs::path("..") / ("shared" + number) / "folder" / "private.txt", path);
                    ASSERT_EQ(::lchown(path.c_str(), victim->uid, victim->gid), 0);
                }

                const int code = RunInChild(
                    [&] {
                        try {
                            writer.write(path.string(), "new");
                            return 0;
                        } catch (const Fault& fault) {
                            return std::string(fault.what()).find("\"" + path.string() + "\"") != std::string::npos ? 1
                                                                                                                    : 2;
                        }
                    },
                    victim);

                EXPECT_EQ(code, c.followed ? 0 : 1)
                    << "0: written through, 1: refused naming the path, 2: another fault";
                if (written == &planted)
                    EXPECT_EQ(fs::exists(planted), c.followed);
                else
                    EXPECT_EQ(ReadBytes(secret), c.followed ? writer.bytes("new") : "the victim's own bytes");
                EXPECT_TRUE(fs::is_symlink(link));
            }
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

// A folder of root's that "nobody" may not create files in, holding files "nobody" may write.
class ReplaceInReadOnlyFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        user = UnprivilegedAccount();
        if (!user)
            GTEST_SKIP() << "needs to run as root to become \"nobody\", to whom folder permissions apply";
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    }
    void TearDown() override { fs::remove_all(dir); }
    // A file of that user's in the folder.
    fs::path UsersFile(const std::string& name, const std::string& bytes) const
    {
        WriteBytes(dir / name, bytes);
        EXPECT_EQ(::chown((dir / name).c_str(), user->uid, user->gid), 0);
        return dir / name;
    }

    std::optional<Account> user;
    const fs::path dir = fs::temp_directory_path() / ("quillet-readonly-" + std::to_string(::getpid()));
};

// The report is written in place (it can be rebuilt at any time), user.ini is not (a torn user.ini would lose
// materials).
TEST_F(ReplaceInReadOnlyFolder, ReportIsWrittenInPlaceUserIniIsRefused)
{
    for (const char* name : {"report.txt", "user.ini"})
        UsersFile(name, "old");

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
}

// Written in place, the old bytes are overwritten from the start: a disk that fills up half-way (here a file size
// limit, which fails the write the same way for root as well) must stop the write before the first byte, with the
// room for the whole new text taken first. Reports of every kind go this way: a text, a weighed list held back.
TEST_F(ReplaceInReadOnlyFolder, ADiskThatFillsUpLeavesTheOldBytes)
{
    const std::string old(1000, 'o');
    for (const Writer& writer : kWriters) {
        if (std::string(writer.name) == "UserIni")
            continue;  // never written in place
        SCOPED_TRACE(writer.name);
        const fs::path target = UsersFile(writer.file, old);

        const int code = RunInChild(
            [&] {
                test_support::FileSizeLimit limit(4096);  // room for the old bytes and a little more
                try {
                    writer.write(target.string(), std::string(100000, 'n'));
                    return 1;
                } catch (const Fault& fault) {
                    return fault.what() == FileWriteMessage(target.string(), EFBIG) ? 0 : 2;
                }
            },
            user);

        EXPECT_EQ(code, 0) << "1: written, 2: another message";
        EXPECT_TRUE(ReadBytes(target) == old) << "the old bytes were overwritten";
    }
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
