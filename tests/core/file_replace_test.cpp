// Replacing user.ini and reports in folders others can write to: planted symlinks, two writers at once, permissions
// and links the user set, folders that only allow writing the file itself, and failures half-way.

#include "common/Fault.h"
#include "common/FileIO.h"
#include "common/KeyFile.h"
#include "tests/TestFiles.h"
#include "tests/core/ChildProcess.h"
#include "totals/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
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

}  // namespace
}  // namespace quillet
