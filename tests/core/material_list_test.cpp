// The names of a material key file as the material list and the import see them.

#include "common/KeyFile.h"
#include "materials/MaterialList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

TEST(MaterialList, NamesAndSearchFollowTheFile)
{
    // A "Count" beyond the entries, a missing name, a name given twice and one that reads like an entry number.
    const auto file = std::make_shared<const KeyFile>(
        KeyFile::FromText("[Count]\r\nCount=999\r\n[Name]\r\n0=Iron\r\n1=Tin\r\n3=Iron\r\n4=2\r\n"
                          "[Density]\r\n5=7000\r\n"));
    const MaterialList list(file);
    ASSERT_EQ(list.Count(), 6);
    const char* names[] = {"Iron", "Tin", "2", "Iron", "2", "5"};
    for (int entry = 0; entry < list.Count(); ++entry)
        EXPECT_EQ(list.Name(entry), names[entry]) << entry;
    const struct {
        const char* name;
        int entry;
    } searches[] = {{"Iron", 0}, {"Tin", 1}, {"2", 2}, {"5", 5}, {"iron", -1}, {"Lead", -1}, {"", -1}};
    // Twice: the first searches go through the names in order, later ones through the index.
    for (int round = 0; round < 2; ++round)
        for (const auto& s : searches)
            EXPECT_EQ(list.Find(s.name), s.entry) << s.name << " in round " << round;

    const MaterialList given(std::vector<std::string>{"Cork", "Felt", "Cork"});
    EXPECT_EQ(given.Count(), 3);
    EXPECT_EQ(given.Name(1), "Felt");
    EXPECT_EQ(given.Find("Cork"), 0);
    EXPECT_EQ(MaterialList().Count(), 0);
}

// Choosing a category again whose file did not change must not build its list again (a million names).
TEST(MaterialList, KeptWhileTheFileStaysTheSame)
{
    const fs::path path = fs::temp_directory_path() / ("quillet-list-" + std::to_string(::getpid()) + ".ini");
    std::ofstream(path, std::ios::binary) << "[Count]\nCount=1\n[Name]\n0=Iron\n";
    const auto first = LoadMaterialList(path.string());
    EXPECT_EQ(LoadMaterialList(path.string()), first);
    std::ofstream(path, std::ios::binary) << "[Count]\nCount=2\n[Name]\n0=Iron\n1=Lead\n";
    const auto changed = LoadMaterialList(path.string());
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->Find("Lead"), 1);
    fs::remove(path);
}

}  // namespace
}  // namespace quillet
