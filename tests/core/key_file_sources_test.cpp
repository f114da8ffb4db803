// What a key file is read from (FIFOs, devices, folders, huge or unreadable files), the parse kept per content, and
// what the writer refuses to put into a file.

#include "common/Fault.h"
#include "common/FileIO.h"
#include "common/KeyFile.h"
#include "tests/TestFiles.h"
#include "tests/core/ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

class KeyFileSource : public ::testing::Test {
protected:
    void SetUp() override { ::chmod(dir.c_str(), 0755); }  // the other user of some tests reads in it too
    std::string Path(const char* name) const { return (dir / name).string(); }
    static void WriteBytes(const std::string& path, const std::string& bytes) { test_support::WriteBytes(path, bytes); }

    test_support::TempFolder folder;
    const fs::path& dir = folder.Path();
};

struct OddSource {
    const char* name;
    std::function<void(const std::string& path)> make;
};

void PrintTo(const OddSource& c, std::ostream* os)
{
    *os << c.name;
}

// None of these may be read: a FIFO would wait for a writer for ever, a device never ends.
const OddSource kOddSources[] = {
    {"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    {"LinkToAnEndlessDevice", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    {"Folder", [](const std::string& path) { fs::create_directory(path); }},
    {"BeyondTheBound",
     [](const std::string& path) {
         // Sparse: costs no disk.
         std::ofstream(path) << "[Count]\nCount=1\n";
         fs::resize_file(path, kMaxReadBytes + 1);
     }},
};

class OddKeyFileSource : public KeyFileSource, public ::testing::WithParamInterface<OddSource> {};

TEST_P(OddKeyFileSource, ListsNothingAndRefusesAnUpdate)
{
    const std::string path = Path("user.ini");
    GetParam().make(path);

    EXPECT_EQ(ReadRegularFile(path).status, FileReading::Status::Unusable);
    EXPECT_FALSE(IsMissingOrRegularFile(path));
    EXPECT_EQ(KeyFile::LoadShared(path)->Text(), "");
    EXPECT_EQ(KeyFile::Load(path).ReadInteger("Count", "Count", -1), -1);
    try {
        KeyFile::LoadForUpdate(path);
        FAIL() << "an update would replace what cannot be read";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::FileRead);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, OddKeyFileSource, ::testing::ValuesIn(kOddSources),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyFileSource, MissingFileReadsAsEmptyForAnUpdateToo)
{
    const std::string path = Path("user.ini");
    EXPECT_TRUE(IsMissingOrRegularFile(path));
    EXPECT_EQ(ReadRegularFile(path).status, FileReading::Status::Missing);
    EXPECT_EQ(KeyFile::LoadForUpdate(path).Text(), "");
    EXPECT_EQ(ReadRegularFile(Path("user.ini/below")).status, FileReading::Status::Missing);
}

TEST_F(KeyFileSource, UnreadableFileStopsAnUpdate)
{
    const std::optional<test_support::Account> user = test_support::UnprivilegedAccount();
    if (!user)
        GTEST_SKIP() << "needs to run as root to become \"nobody\", to whom permission bits apply";
    const std::string path = Path("user.ini");
    WriteBytes(path, "[Count]\nCount=100\n");
    ASSERT_EQ(::chown(path.c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);

    const int code = test_support::RunInChild(
        [&] {
            if (ReadRegularFile(path).status != FileReading::Status::Failed)
                return 1;
            if (!KeyFile::Load(path).Text().empty())
                return 2;
            try {
                KeyFile::LoadForUpdate(path);
                return 3;
            } catch (const Fault& fault) {
                return fault.kind() == FaultKind::FileRead ? 0 : 4;
            }
        },
        user);
    EXPECT_EQ(code, 0) << "3: an unreadable file read as empty for an update";
}

// However a file is dated (written just now, an hour back as installed files are, or in the future by a clock that
// was wrong), it is parsed once while its bytes stay the same: a 36 MB file dated ahead was parsed at every action.
TEST_F(KeyFileSource, AnUnchangedFileIsParsedOnceWhateverItsDate)
{
    for (const long long offset : {0LL, -3600LL, 3600LL}) {
        SCOPED_TRACE(offset);
        const std::string path = Path(("metal" + std::to_string(offset) + ".ini").c_str());
        WriteBytes(path, "[Count]\nCount=1\n[Name]\n0=Iron\n");
        const timespec times[2] = {{::time(nullptr) + offset, 0}, {::time(nullptr) + offset, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

        const auto first = KeyFile::LoadShared(path);
        const auto second = KeyFile::LoadShared(path);
        EXPECT_EQ(first.get(), second.get()) << "parsed again";
        EXPECT_EQ(second->ReadString("Name", "0", ""), "Iron");
    }
}

// A file whose change time lies a tick of its timestamps in the past by the cache's clock is settled: while its
// identity stays, it is not even read (seen here from a process that can open no more files). Until then it is read
// again at each reading.
TEST_F(KeyFileSource, ASettledFileCostsAStatAYoungOneIsReadAgain)
{
    const std::string path = Path("metal.ini");
    WriteBytes(path, "[Count]\nCount=1\n[Name]\n0=Iron\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const int code = test_support::RunInChild([&] {
        long long now = st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec;  // changed this very moment
        KeyFile::SetClock([&now] { return now; });
        const auto first = KeyFile::LoadShared(path);
        // No descriptor left: any open fails, a stat still works.
        const int lowest = ::dup(0);
        ::close(lowest);
        const rlimit none{static_cast<rlim_t>(lowest), static_cast<rlim_t>(lowest)};
        ::setrlimit(RLIMIT_NOFILE, &none);
        if (KeyFile::LoadShared(path) == first)
            return 1;
        now += 3'000'000'000LL;
        return KeyFile::LoadShared(path) == first ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: a young file was not read again, 2: a settled file was read again";
}

struct Change {
    const char* name;
    std::function<void(const std::string& path)> apply;  // leaves "0=Lead" where "0=Iron" was
};

void PrintTo(const Change& c, std::ostream* os)
{
    *os << c.name;
}

const Change kChanges[] = {
    {"ReplacedByRename",
     [](const std::string& path) {
         std::ofstream(path + ".new", std::ios::binary) << "[Count]\nCount=1\n[Name]\n0=Lead\n";
         fs::rename(path + ".new", path);
     }},
    // Same size, same inode, within the same clock tick as the read.
    {"RewrittenInPlaceAtOnce",
     [](const std::string& path) {
         std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp(25) << "Lead";
     }},
    {"Grown", [](const std::string& path) { std::ofstream(path, std::ios::binary) << "[Name]\n0=Lead\n1=Tin\n"; }},
};

class KeyFileChange : public KeyFileSource, public ::testing::WithParamInterface<Change> {};

TEST_P(KeyFileChange, IsReadAsTheFileNowStands)
{
    const std::string path = Path("metal.ini");
    WriteBytes(path, "[Count]\nCount=1\n[Name]\n0=Iron\n");
    ASSERT_EQ(KeyFile::LoadShared(path)->ReadString("Name", "0", ""), "Iron");
    GetParam().apply(path);
    EXPECT_EQ(KeyFile::LoadShared(path)->ReadString("Name", "0", ""), "Lead");
    EXPECT_EQ(KeyFile::Load(path).ReadString("Name", "0", ""), "Lead");
}

INSTANTIATE_TEST_SUITE_P(Changes, KeyFileChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A name pasted with line breaks would otherwise write a second [Density] section that wins over the real one.
TEST(KeyFileWrite, RefusesLineBreaksInSectionKeyAndValue)
{
    const std::string original = "[Count]\r\nCount=1\r\n[Name]\r\n0=Cork\r\n[Density]\r\n0=240\r\n";
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{"Name", "1", "Foam\r\n[Density]\r\n0=99999"}, Case{"Name", "1", "Foam\n0=1"},
                          Case{"Name", "1", "Foam\r"}, Case{"Name", "1\n0", "x"}, Case{"Na\rme", "1", "x"},
                          Case{"Name", "0", "Cork\r\n"}}) {
        SCOPED_TRACE(c.value);
        KeyFile file = KeyFile::FromText(original);
        try {
            file.Write(c.section, c.key, c.value);
            ADD_FAILURE() << "written";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::FileWrite);
        }
        EXPECT_EQ(file.Text(), original);
        EXPECT_EQ(file.ReadString("Density", "0", ""), "240");
    }
}

// Keys appended to sections are indexed as they go in, not by reparsing: after any mix of writes and deletions the
// file must read exactly as its own text read afresh would.
TEST(KeyFileWrite, ReadsAsItsTextAfterAnyMixOfWritesAndDeletions)
{
    const std::vector<std::string> starts = {
        "",
        "[Count]\r\nCount=2\r\n[Name]\r\n0=A\r\n; note\r\n\r\n[Density]\r\n0=1\r\n[Name]\r\n5=late\r\n",
        "[Name]\r0=A\r\r[Density]\r0=1",
        "[Name]\n 0 = spaced \n=blank\n;0=comment\n[x]=y\n1=B",
    };
    const std::vector<std::string> sections = {"Name", "Density", "count", "[x", "Other"};
    // Entry numbers are kept in an array, numbers far beyond the file's size and other keys in a hash index.
    const std::vector<std::string> keys = {"0", "1", "2", "5", " 3", "[k]", ";c", "", "4000000", "007", "Key"};
    std::mt19937 random(7);
    for (const std::string& start : starts) {
        KeyFile file = KeyFile::FromText(start);
        for (int step = 0; step < 400; ++step) {
            const std::string& section = sections[random() % sections.size()];
            const std::string& key = keys[random() % keys.size()];
            if (random() % 4 == 0)
                file.DeleteKey(section, key);
            else
                file.Write(section, key, "v" + std::to_string(step));
            const KeyFile reread = KeyFile::FromText(file.Text());
            for (const std::string& s : sections)
                for (const std::string& k : keys)
                    ASSERT_EQ(file.Read(s, k), reread.Read(s, k))
                        << "step " << step << " [" << s << "] " << k << " in\n"
                        << file.Text();
            ASSERT_EQ(file.HighestNumberedKey("Name"), reread.HighestNumberedKey("Name"));
            ASSERT_EQ(file.Read("Name", "KEY"), reread.Read("name", "key"));
        }
    }
}

}  // namespace
}  // namespace quillet
