// The private folder for files a library must have by name: gone with the object, and with the process that made it
// when a terminating signal ends it, what the folder holds included.

#include "common/ScratchFolder.h"
#include "tests/TestFiles.h"
#include "tests/core/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* before = std::getenv("TMPDIR");
        previous = before ? std::optional<std::string>(before) : std::nullopt;
        ::setenv("TMPDIR", tmp.Path().c_str(), 1);
    }
    void TearDown() override
    {
        if (previous)
            ::setenv("TMPDIR", previous->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    test_support::TempFolder tmp;
    std::optional<std::string> previous;
};

TEST_F(ScratchFolderTest, GoesWithWhatItHoldsWhenTheObjectGoes)
{
    std::string path;
    {
        const ScratchFolder scratch("quillet");
        path = scratch.Path();
        ASSERT_EQ(fs::path(path).parent_path(), tmp.Path());
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        test_support::WriteBytes(fs::path(path) / "settings.ini", "[Options]\n");
        fs::create_directory(fs::path(path) / ".lock");
    }
    EXPECT_FALSE(fs::exists(path));
}

// SIGTERM runs no destructor: the folder of the terminated process goes all the same. A child forked from the
// process (and not yet running another program) is not its owner: its end leaves the parent's folder in place.
TEST_F(ScratchFolderTest, GoesWithTheProcessThatMadeItWhenItIsTerminated)
{
    for (const bool madeByTheChild : {true, false}) {
        SCOPED_TRACE(madeByTheChild ? "made by the terminated process" : "made by its parent");
        std::optional<ScratchFolder> parents;
        if (!madeByTheChild)
            parents.emplace("quillet");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        test_support::Child child([&] {
            std::optional<ScratchFolder> own;
            if (madeByTheChild) {
                own.emplace("quillet");
                test_support::WriteBytes(fs::path(own->Path()) / "settings.ini", "[Options]\n");
            }
            const std::string path = (own ? own->Path() : parents->Path()) + "\n";
            (void)!::write(ready[1], path.data(), path.size());
            for (;;)
                ::pause();
            return 0;
        });
        ::close(ready[1]);
        std::string path;
        char c = 0;
        while (::read(ready[0], &c, 1) == 1 && c != '\n')
            path += c;
        ::close(ready[0]);
        ASSERT_TRUE(fs::is_directory(path)) << path;

        child.Signal(SIGTERM);
        EXPECT_EQ(child.Wait(), -1);
        EXPECT_EQ(fs::exists(path), !madeByTheChild);
    }
    EXPECT_TRUE(tmp.Entries().empty());
}

}  // namespace
}  // namespace quillet
