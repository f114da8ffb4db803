// user.ini changed by several running instances: each change is made to the file as it stands, under its lock.

#include "common/Fault.h"
#include "common/FileIO.h"
#include "common/KeyFile.h"
#include "common/NumberFormat.h"
#include "materials/Materials.h"
#include "materials/UserMaterials.h"
#include "tests/TestFiles.h"
#include "tests/core/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder with a user.ini path in it, so no test sees another's
// entries. Tests put raw bytes in place, run a change, then reread the file through Listed() or
// FileText(), which checks what was stored and not just what the call returned.
class UserMaterialsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(".");
        path = (dir / "user.ini").string();
    }
    void WriteFile(const std::string& bytes) { test_support::WriteBytes(path, bytes); }
    std::string FileText() const { return test_support::ReadBytes(path); }
    // Names and densities come from one load, so both lists describe the same state of the file
    // and index i means the same entry in each.
    UserMaterialList Listed() const
    {
        const KeyFile file = KeyFile::LoadForUpdate(path);
        return {ReadMaterialNames(file), ReadUserDensities(file)};
    }

    test_support::TempFolder folder;
    // Refers into folder, so folder has to stay declared above it: members are initialised in
    // declaration order.
    const fs::path& dir = folder.Path();
    std::string path;
};

// Felt is entry 1 with density 130.5, and the next added entry becomes number 3. The removals
// below rely on both.
const std::string kThree = "[Count]\nCount=3\n[Name]\n0=Cork\n1=Felt\n2=Foam\n[Density]\n0=240\n1=130.5\n2=30\n";

TEST_F(UserMaterialsFile, TwoProcessesAddingAtOnceLoseNoEntry)
{
    WriteFile(kThree);
    constexpr int kEach = 25;
    // The loop number doubles as the density, so a name stored beside another entry's density
    // shows up: B7 must have density 7.
    const auto addMany = [&](const std::string& prefix) {
        for (int i = 0; i < kEach; ++i)
            AddUserMaterial(path, prefix + std::to_string(i), i);
        return 0;
    };
    // The child is started before this process adds its own entries and is waited for only
    // afterwards, so the two loops can overlap. Waiting first would run them one after the other
    // and test nothing about sharing.
    test_support::Child other([&] { return addMany("B"); });
    addMany("A");
    ASSERT_EQ(other.Wait(), 0);

    const UserMaterialList list = Listed();
    // 3 entries from the start plus 25 from each process make 53. The order of the new ones
    // depends on timing, so they are looked up by name below.
    ASSERT_EQ(list.names.size(), 3u + 2 * kEach);
    for (const char* prefix : {"A", "B"})
        for (int i = 0; i < kEach; ++i) {
            const std::string name = prefix + std::to_string(i);
            const auto at = std::find(list.names.begin(), list.names.end(), name);
            ASSERT_NE(at, list.names.end()) << name << " was lost";
            EXPECT_EQ(list.densities[static_cast<size_t>(at - list.names.begin())], i);
        }
    EXPECT_EQ(std::vector<std::string>(list.names.begin(), list.names.begin() + 3),
              (std::vector<std::string>{"Cork", "Felt", "Foam"}));
}

TEST_F(UserMaterialsFile, AddKeepsEntriesWrittenSinceTheListWasLoaded)
{
    WriteFile(kThree);
    // The child finishes before this process adds anything. It reports through its exit code, 0 if
    // its list had four names, because an expectation failing inside the child would not be
    // recorded here.
    ASSERT_EQ(test_support::RunInChild([&] { return AddUserMaterial(path, "FromB", 5).names.size() == 4 ? 0 : 1; }), 0);

    const UserMaterialList list = AddUserMaterial(path, "FromA", 7);

    // FromB stands before FromA although this process never loaded it, so the returned list must
    // have been built from the file.
    EXPECT_EQ(list.names, (std::vector<std::string>{"Cork", "Felt", "Foam", "FromB", "FromA"}));
    EXPECT_EQ(list.densities, (std::vector<double>{240, 130.5, 30, 5, 7}));
    EXPECT_EQ(Listed().names, list.names);
}

// One removal: the file as it stands, the entry as the user saw it, and the outcome. The two views
// may disagree, which is the point of most rows.
struct RemoveCase {
    const char* id;
    std::string before;  // user.ini when the removal runs
    const char* name;    // the entry the user selected (shown density 130.5 unless said)
    // 130.5 is exact in a float as well as in a double, so rounding cannot cause a mismatch in
    // these rows.
    float shown;
    // Position in the list the user saw, which may be out of date: in ShiftedByAnotherRemoval, 1
    // now belongs to Foam.
    int selected;
    bool removed;
    std::vector<std::string> after;
};

// GoogleTest finds this overload by argument type and prints the id in failure messages instead of
// the bytes of the struct.
void PrintTo(const RemoveCase& c, std::ostream* os)
{
    *os << c.id;
}

const RemoveCase kRemoveCases[] = {
    {"AsListed", kThree, "Felt", 130.5f, 1, true, {"Cork", "Foam"}},
    // Another instance removed Cork meanwhile: Felt is now entry 0, and Foam must not go in its place.
    {"ShiftedByAnotherRemoval",
     "[Count]\nCount=2\n[Name]\n0=Felt\n1=Foam\n[Density]\n0=130.5\n1=30\n",
     "Felt",
     130.5f,
     1,
     true,
     {"Foam"}},
    {"Vanished",
     "[Count]\nCount=2\n[Name]\n0=Cork\n1=Foam\n[Density]\n0=240\n1=30\n",
     "Felt",
     130.5f,
     1,
     false,
     {"Cork", "Foam"}},
    {"DensityChanged",
     "[Count]\nCount=3\n[Name]\n0=Cork\n1=Felt\n2=Foam\n[Density]\n0=240\n1=99\n2=30\n",
     "Felt",
     130.5f,
     1,
     false,
     {"Cork", "Felt", "Foam"}},
    // Same name twice: the selected one goes.
    {"SameNameTwice",
     "[Count]\nCount=3\n[Name]\n0=Felt\n1=Felt\n2=Foam\n[Density]\n0=1\n1=130.5\n2=30\n",
     "Felt",
     130.5f,
     1,
     true,
     {"Felt", "Foam"}},
    // A missing density reads as 0 when the entry is selected.
    {"MissingDensity", "[Count]\nCount=2\n[Name]\n0=Cork\n1=Felt\n[Density]\n0=240\n", "Felt", 0.0f, 1, true, {"Cork"}},
};

class UserMaterialsRemove : public UserMaterialsFile, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(UserMaterialsRemove, RemovesTheSelectedEntryAsTheFileNowStands)
{
    const RemoveCase& c = GetParam();
    WriteFile(c.before);

    const UserMaterialRemoval removal = RemoveUserMaterial(path, c.name, c.shown, c.selected);

    EXPECT_EQ(removal.removed, c.removed);
    EXPECT_EQ(removal.list.names, c.after);
    EXPECT_EQ(Listed().names, c.after);
    if (!c.removed) {
        // A refused removal must leave the file byte for byte as it was, which comparing the names
        // alone would not show.
        EXPECT_EQ(FileText(), c.before);
    }
}

// The ids become part of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, UserMaterialsRemove, ::testing::ValuesIn(kRemoveCases),
                         [](const auto& info) { return std::string(info.param.id); });

// A user.ini that exists but cannot be read must not be replaced by the one new entry.
TEST_F(UserMaterialsFile, UnreadableFileStopsAddAndRemove)
{
    const std::optional<test_support::Account> user = test_support::UnprivilegedAccount();
    if (!user)
        GTEST_SKIP() << "needs to run as root to become \"nobody\", to whom permission bits apply";
    WriteFile(kThree);
    ASSERT_EQ(::chown(dir.c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chown(path.c_str(), user->uid, user->gid), 0);
    // The owner may write but not read. With the folder owned by the same account, replacing the
    // file would be possible, so only the failed read can stop the change.
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);

    const int code = test_support::RunInChild(
        [&] {
            int failures = 0;
            for (const auto& change : std::vector<std::function<void()>>{
                     [&] { AddUserMaterial(path, "New", 1); }, [&] { RemoveUserMaterial(path, "Felt", 130.5f, 1); }}) {
                try {
                    change();
                } catch (const Fault& fault) {
                    // Counts only faults of kind FileRead. A change that goes through adds
                    // nothing, so the child exits with 0 only if both the add and the removal
                    // failed to read.
                    failures += fault.kind() == FaultKind::FileRead;
                }
            }
            return failures == 2 ? 0 : 1;
        },
        user);

    EXPECT_EQ(code, 0);
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(FileText(), kThree);
}

// The first Add of an installed program's user makes the data folder user.ini goes to.
TEST_F(UserMaterialsFile, AddMakesTheMissingFolder)
{
    const std::string nested = (dir / "share" / "Quillet" / "user.ini").string();
    EXPECT_EQ(AddUserMaterial(nested, "Slate", 2800).names, std::vector<std::string>{"Slate"});
    EXPECT_EQ(KeyFile::LoadForUpdate(nested).ReadString("Name", "0", ""), "Slate");
}

// Members of a group share user.ini in a group folder. Whoever changed the file or took the lock before, every
// member's Add and Remove go through: the first Add used to leave a lock file only its maker could open for writing.
TEST_F(UserMaterialsFile, GroupMembersChangeTheFileWhoeverChangedItBefore)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to run as root to become two members of one group";
    constexpr gid_t kGroup = 64000;
    const test_support::Account a{64001, kGroup};
    const test_support::Account b{64002, kGroup};
    WriteFile(kThree);
    ASSERT_EQ(::chown(dir.c_str(), 0, kGroup), 0);
    // The set-group-ID bit gives files created here the folder's group, and group write access
    // lets either member create or replace files.
    ASSERT_EQ(::chmod(dir.c_str(), 02775), 0);
    ASSERT_EQ(::chown(path.c_str(), 0, kGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);

    // Runs one change in a child process under the member's ids and turns a Fault into exit code
    // 1, with its text on stderr.
    const auto as = [&](const test_support::Account& member, const std::function<void()>& change) {
        return test_support::RunInChild(
            [&] {
                ::umask(022);  // what each member makes is not writable by the others
                try {
                    change();
                    return 0;
                } catch (const Fault& fault) {
                    std::fprintf(stderr, "%s\n", fault.what());
                    return 1;
                }
            },
            member);
    };
    EXPECT_EQ(as(a, [&] { AddUserMaterial(path, "Slate", 2800); }), 0);
    EXPECT_EQ(as(b, [&] { AddUserMaterial(path, "Tin", 7310); }), 0);
    // Slate was added after Cork, Felt and Foam, so it is entry 3. Here b removes what a added,
    // and next a changes the file b wrote last.
    EXPECT_EQ(as(b, [&] { RemoveUserMaterial(path, "Slate", 2800, 3); }), 0);
    EXPECT_EQ(as(a, [&] { RemoveUserMaterial(path, "Felt", 130.5f, 1); }), 0);

    EXPECT_EQ(Listed().names, (std::vector<std::string>{"Cork", "Foam", "Tin"}));
}

// Any local user may read a folder of 0755: such a user takes every lock that can be taken on the folder and on what
// it holds, and holds them, a lock file left by a change that was killed half-way included. The owner's changes
// still go through at once, and leave nothing beside user.ini.
TEST_F(UserMaterialsFile, WhoMayOnlyReadTheFolderCannotHoldUpAChange)
{
    const std::optional<test_support::Account> intruder = test_support::UnprivilegedAccount();
    if (!intruder)
        GTEST_SKIP() << "needs to run as root to become \"nobody\" and the folder's owner";
    const test_support::Account owner{64001, 64001};
    WriteFile(kThree);
    ASSERT_EQ(::chown(dir.c_str(), owner.uid, owner.gid), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::chown(path.c_str(), owner.uid, owner.gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const auto change = [&](const std::function<void()>& body) {
        return test_support::RunInChild(
            [&] {
                try {
                    body();
                    return 0;
                } catch (const Fault& fault) {
                    std::fprintf(stderr, "%s\n", fault.what());
                    return 1;
                }
            },
            owner);
    };
    ASSERT_EQ(change([&] { AddUserMaterial(path, "Slate", 2800); }), 0);
    test_support::HoldingChild killed([&](const std::function<void()>& held) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(owner.gid) != 0 || ::setuid(owner.uid) != 0)
            return 121;
        const UpdateLock lock(path);
        held();
        return 0;
    });
    ASSERT_TRUE(killed.WaitUntilHeld());
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.Wait(), -1);

    test_support::HoldingChild holder([&](const std::function<void()>& held) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(intruder->gid) != 0 || ::setuid(intruder->uid) != 0)
            return 121;
        std::vector<std::string> names{dir.string()};
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().string());
        for (const std::string& name : names) {
            const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
            if (fd < 0)
                continue;
            (void)::flock(fd, LOCK_EX | LOCK_NB);
            struct flock shared {};
            shared.l_type = F_RDLCK;
            (void)::fcntl(fd, F_OFD_SETLK, &shared);
        }
        held();
        return 0;
    });
    ASSERT_TRUE(holder.WaitUntilHeld()) << "the intruder did not start";

    EXPECT_EQ(change([&] { UpdateLock(path, 100); }), 0) << "the intruder holds the lock";
    EXPECT_EQ(change([&] { AddUserMaterial(path, "Tin", 7310); }), 0);
    EXPECT_EQ(change([&] { RemoveUserMaterial(path, "Felt", 130.5f, 1); }), 0);

    EXPECT_EQ(holder.Wait(), 0);
    EXPECT_EQ(Listed().names, (std::vector<std::string>{"Cork", "Foam", "Slate", "Tin"}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"user.ini"});
}

// A folder its user may write into but not list (0333) holds user.ini as any other: nothing needs to read the folder.
TEST_F(UserMaterialsFile, AFolderTheUserMayWriteButNotListHoldsUserIni)
{
    const std::optional<test_support::Account> user = test_support::UnprivilegedAccount();
    if (!user)
        GTEST_SKIP() << "needs to run as root to become \"nobody\", to whom folder permissions apply";
    WriteFile(kThree);
    ASSERT_EQ(::chown(dir.c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chown(path.c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0333), 0);

    const int code = test_support::RunInChild(
        [&] {
            try {
                AddUserMaterial(path, "Slate", 2800);
                RemoveUserMaterial(path, "Felt", 130.5f, 1);
                return 0;
            } catch (const Fault& fault) {
                std::fprintf(stderr, "%s\n", fault.what());
                return 1;
            }
        },
        user);

    ASSERT_EQ(::chmod(dir.c_str(), 0700), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Listed().names, (std::vector<std::string>{"Cork", "Foam", "Slate"}));
}

// Where earlier versions kept their lock file, another user may have put a link or a folder: it holds nothing up.
TEST_F(UserMaterialsFile, ALinkOrFolderNamedLikeALockFileHoldsNothingUp)
{
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
    } planted[] = {
        {"link to nowhere", [](const fs::path& p) { fs::create_symlink("/nonexistent/lock", p); }},
        {"link to a file", [&](const fs::path& p) { fs::create_symlink(path, p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& p : planted) {
        SCOPED_TRACE(p.name);
        WriteFile(kThree);
        const fs::path lock = path + ".lock";
        // Clears what the previous round planted. For a link this removes the link itself, not the
        // user.ini it points to.
        fs::remove_all(lock);
        p.plant(lock);

        EXPECT_NO_THROW(AddUserMaterial(path, "Slate", 2800));
        EXPECT_NO_THROW(RemoveUserMaterial(path, "Slate", 2800, 3));
        EXPECT_EQ(Listed().names, (std::vector<std::string>{"Cork", "Felt", "Foam"}));
    }
}

// A change that cannot get the lock says why.
TEST_F(UserMaterialsFile, ALockHeldTooLongIsNamedInTheFault)
{
    test_support::HoldingChild holder([&](const std::function<void()>& held) {
        const UpdateLock lock(path);
        held();
        return 0;
    });
    ASSERT_TRUE(holder.WaitUntilHeld());

    try {
        const UpdateLock lock(path, 50);
        ADD_FAILURE() << "locked twice";
    } catch (const Fault& fault) {
        EXPECT_EQ(std::string(fault.what()),
                  "Cannot change the file \"" + path + "\": another program kept it locked for 50 milliseconds.");
    }
    EXPECT_EQ(holder.Wait(), 0);
    EXPECT_NO_THROW(UpdateLock(path, 50));
}

// A name is kept as typed: whatever user.ini holds for it reads back as that name, after the Add that stored it and
// after later changes that write every entry back (another Add, a Remove that moves it up one).
TEST_F(UserMaterialsFile, EveryStorableNameReadsBackAsTyped)
{
    const std::string longest(kKeyFileValueCharacters, 'x');
    for (const std::string& name : {std::string(),
                                    std::string("''"),
                                    std::string("\"\""),
                                    std::string("'Foam'"),
                                    std::string("\"Foam\""),
                                    std::string("' Foam '"),
                                    std::string(" Foam"),
                                    std::string("Foam "),
                                    std::string("  "),
                                    std::string("'"),
                                    std::string("\"Foam"),
                                    std::string("Foam'"),
                                    std::string("\"a\" and \"b\""),
                                    std::string("'a\""),
                                    std::string(";Foam"),
                                    std::string("#Foam"),
                                    std::string("[Density]"),
                                    std::string("0=Foam"),
                                    std::string("="),
                                    std::string("Mousse \xC3\xA0 raser"),
                                    std::string("\xC2\xA0"
                                                "Foam\xC2\xA0"),
                                    longest}) {
        SCOPED_TRACE("name \"" + name.substr(0, 40) + "\"");
        WriteFile(kThree);
        EXPECT_EQ(AddUserMaterial(path, name, 5).names.back(), name);
        EXPECT_EQ(Listed().names.back(), name);
        AddUserMaterial(path, "After", 6);
        ASSERT_TRUE(RemoveUserMaterial(path, "Cork", 240, 0).removed);
        const UserMaterialList list = Listed();
        EXPECT_EQ(list.names, (std::vector<std::string>{"Felt", "Foam", name, "After"}));
        EXPECT_EQ(list.densities, (std::vector<double>{130.5, 30, 5, 6}));
    }
}

TEST(UserMaterialName, ControlCharactersAndOverlongNamesCannotBeStored)
{
    for (const char* name : {"Foam", "", "Stahl 1.4301 (V2A)", "Mousse \xC3\xA0 raser"})
        EXPECT_EQ(MaterialNameRefusal(name), "") << name;
    for (const char* name : {"Foam\r\n[Density]\r\n0=99999", "Foam\n", "\rFoam", "Fo\tam", "Foam\x7F", "\x1B[31m",
                             "\xC2\x9B"
                             "31m"})
        EXPECT_EQ(MaterialNameRefusal(name), "A material name cannot contain line breaks or other control characters.")
            << name;
    EXPECT_EQ(MaterialNameRefusal(std::string(kKeyFileValueCharacters + 1, 'x')),
              "A material name cannot be longer than " + std::to_string(kKeyFileValueCharacters) +
                  " bytes (this one takes " + std::to_string(kKeyFileValueCharacters + 1) +
                  "): user.ini would give back only its beginning.");
}

// Should a caller skip the check, the file is not written with a name that would come back cut short.
TEST_F(UserMaterialsFile, AnOverlongNameLeavesTheFileAsItWas)
{
    WriteFile(kThree);
    EXPECT_THROW(AddUserMaterial(path, std::string(kKeyFileValueCharacters + 1, 'x'), 5), Fault);
    EXPECT_EQ(FileText(), kThree);
}

}  // namespace
}  // namespace quillet
