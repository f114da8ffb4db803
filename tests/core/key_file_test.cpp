/*
 * Checks how KeyFile turns key-file text into values and back again. Most tests work in memory:
 * FromText parses a literal, reads or edits run on the object, and Text gives the result, so an
 * edit is judged by the exact bytes of the whole file. The tests on disk go through Load and Save
 * in a folder of their own. Number parsing also depends on the decimal separator, which the tests
 * share and must put back.
 */
#include "common/Fault.h"
#include "common/KeyFile.h"
#include "common/NumberFormat.h"
#include "tests/TestFiles.h"
#include "tests/core/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillet {
namespace {

// Blanks around the key and value, quotes, mixed case and a repeated section are all deliberate.
// Several tests share this text, and one searches it for "Count=3", so an edit here can change
// their expectations.
const char* const kSample = "; a comment line\r\n"
                            "[Count]\r\n"
                            "Count=3\r\n"
                            "\r\n"
                            "[name]\r\n"
                            "0 = Steel \r\n"
                            "1=\"Quoted\"\r\n"
                            "NAME=shadowed section key\r\n"
                            "[Density]\r\n"
                            "0=7850\r\n"
                            "1=$1F\r\n"
                            "2=0x10\r\n"
                            "3=-12\r\n"
                            "4=7850.5\r\n"
                            "5=2.5\r\n"
                            "6=\r\n"
                            "7=99999999999\r\n"
                            "[NAME]\r\n"
                            "2=second section of the same name is ignored\r\n";

TEST(KeyFileRead, SectionsAndKeysMatchRegardlessOfCase)
{
    const KeyFile file = KeyFile::FromText(kSample);
    EXPECT_EQ(file.ReadString("count", "COUNT", "?"), "3");
    EXPECT_EQ(file.ReadString("Name", "0", "?"), "Steel");
    EXPECT_EQ(file.ReadString("NAME", "1", "?"), "Quoted");
    // Key 2 stands only in the second section of this name, so getting the default proves that the
    // two sections are not merged.
    EXPECT_EQ(file.ReadString("Name", "2", "default"), "default");
    EXPECT_EQ(file.ReadString("Missing", "0", "default"), "default");
}

TEST(KeyFileRead, IntegerRules)
{
    const KeyFile file = KeyFile::FromText(kSample);
    // The fallback -1 is no value in the section, so it marks a refusal. "$1F" and "0x10" are both
    // hexadecimal, 31 and 16. A fraction is refused rather than truncated (7850.5 does not give
    // 7850), and so are an empty value, a number too large for a 32-bit int and an absent key.
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"0", 7850}, {"1", 31}, {"2", 16}, {"3", -12}, {"4", -1}, {"5", -1}, {"6", -1}, {"7", -1}, {"99", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(file.ReadInteger("Density", c.key, -1), c.expected) << "key " << c.key;
}

TEST(KeyFileRead, DecimalUsesTheUsersSeparatorOnly)
{
    const KeyFile file = KeyFile::FromText("[Density]\n0=2.5\n1=2,5\n2=\n3=x\n");
    SetDecimalSeparator(".");
    EXPECT_EQ(file.ReadFloat("Density", "0", 0), 2.5);
    EXPECT_EQ(file.ReadFloat("Density", "1", 0), 0);
    EXPECT_EQ(file.ReadFloat("Density", "2", 1.0), 1.0);
    EXPECT_EQ(file.ReadFloat("Density", "3", 1.0), 1.0);
    // The file is not parsed again, yet the results swap: text becomes a number at each read, by
    // the separator set at that moment.
    SetDecimalSeparator(",");
    EXPECT_EQ(file.ReadFloat("Density", "0", 0), 0);
    EXPECT_EQ(file.ReadFloat("Density", "1", 0), 2.5);
    // Later tests in the same process would otherwise read with a comma. The checks above are
    // EXPECT, not ASSERT, so a failure still reaches this reset.
    SetDecimalSeparator(".");
}

TEST(KeyFileRead, ValuesAreCutAt2047Characters)
{
    const std::string longValue(5000, 'x');
    const KeyFile file = KeyFile::FromText("[Name]\n0=" + longValue + "\n");
    EXPECT_EQ(file.ReadString("Name", "0", "").size(), 2047u);
}

TEST(KeyFileRead, LineEndsOfEveryKind)
{
    for (const char* text : {"[A]\nk=v\n", "[A]\r\nk=v\r\n", "[A]\rk=v\r", "[A]\nk=v"}) {
        const KeyFile file = KeyFile::FromText(text);
        EXPECT_EQ(file.ReadString("A", "k", "?"), "v") << text;
        EXPECT_EQ(file.Text(), text);
    }
}

TEST(KeyFileWrite, ReplacesInPlaceAndKeepsEveryOtherLine)
{
    KeyFile file = KeyFile::FromText(kSample);
    file.Write("COUNT", "count", "4");
    std::string expected = kSample;
    // 7 is the length of "Count=3". The key takes the spelling passed to Write, while the section
    // header keeps its own.
    expected.replace(expected.find("Count=3"), 7, "count=4");
    EXPECT_EQ(file.Text(), expected);
}

TEST(KeyFileWrite, AppendsANewKeyAfterTheLastKeyOfItsSection)
{
    KeyFile file = KeyFile::FromText("[Count]\nCount=1\n\n[Name]\n0=a\n\n[Density]\n0=1\n");
    // The new line goes directly below "0=a", so the blank line still separates the sections.
    file.Write("Name", "1", "b");
    EXPECT_EQ(file.Text(), "[Count]\nCount=1\n\n[Name]\n0=a\n1=b\n\n[Density]\n0=1\n");
}

TEST(KeyFileWrite, NewFileGetsItsSectionsInWritingOrder)
{
    KeyFile file;
    file.Write("Count", "Count", "1");
    file.Write("Name", "0", "Foam");
    file.Write("Density", "0", "480.553901035172");
    EXPECT_EQ(file.Text(), "[Count]\r\nCount=1\r\n[Name]\r\n0=Foam\r\n[Density]\r\n0=480.553901035172\r\n");
}

TEST(KeyFileWrite, AppendsAfterALastLineWithoutEnding)
{
    // The last line has no ending, so one must be added first, or the result would be "k=vj=w".
    // New lines follow the file's "\n", whereas a file begun empty gets "\r\n".
    KeyFile file = KeyFile::FromText("[A]\nk=v");
    file.Write("A", "j", "w");
    file.Write("B", "x", "y");
    EXPECT_EQ(file.Text(), "[A]\nk=v\nj=w\n[B]\nx=y\n");
}

TEST(KeyFileWrite, DeleteKeyRemovesItsLineOnlyAndAbsentKeysAreNoError)
{
    KeyFile file = KeyFile::FromText("[Name]\n0=a\n1=b\n[Density]\n1=2\n");
    file.DeleteKey("name", "1");
    // Here the section exists without the key; in the next call the section itself is absent.
    file.DeleteKey("Name", "7");
    file.DeleteKey("Nowhere", "1");
    EXPECT_EQ(file.Text(), "[Name]\n0=a\n[Density]\n1=2\n");
    EXPECT_EQ(file.ReadString("Density", "1", ""), "2");
}

TEST(KeyFileWrite, WrittenValueReadsBack)
{
    KeyFile file = KeyFile::FromText(kSample);
    // The sample has two sections of this name and reads use the first, so a value added to the
    // second would come back as the empty default.
    file.Write("Name", "5", "Brass, CuZn37");
    EXPECT_EQ(KeyFile::FromText(file.Text()).ReadString("Name", "5", ""), "Brass, CuZn37");
}

// "[k=v]" reads as a section header: once a value ends the key "[k"'s line with "]", the file holds no such key.
TEST(KeyFileWrite, AValueThatMakesTheLineAHeaderReadsAsTheTextDoes)
{
    // Without a closing bracket "[k=x" is an ordinary line whose key is "[k". After the write, j
    // belongs to the new section "k=v".
    KeyFile file = KeyFile::FromText("[A]\n[k=x\nj=y\n");
    file.Write("A", "[k", "v]");
    EXPECT_EQ(file.Text(), "[A]\n[k=v]\nj=y\n");
    EXPECT_EQ(file.Read("A", "[k"), std::nullopt);
    EXPECT_EQ(file.Read("A", "j"), std::nullopt);
    EXPECT_EQ(file.Read("k=v", "j"), "y");
}

TEST(KeyFileHighestNumberedKey, IgnoresNonNumbersAndLeadingZeros)
{
    // "012" would win as 12 if leading zeros were accepted. A section that is absent gives -1,
    // which stays distinct from a highest key of 0.
    const KeyFile file = KeyFile::FromText("[Name]\n0=a\n7=b\nx=c\n012=d\n");
    EXPECT_EQ(file.HighestNumberedKey("Name"), 7);
    EXPECT_EQ(file.HighestNumberedKey("Density"), -1);
}

class KeyFileOnDisk : public ::testing::Test {
protected:
    static std::string Slurp(const std::filesystem::path& path) { return test_support::ReadBytes(path); }

    test_support::TempFolder temp;
    // Refers into temp, so temp must stay declared first: members are initialized in declaration
    // order.
    const std::filesystem::path& folder = temp.Path();
};

TEST_F(KeyFileOnDisk, MissingFileReadsAsEmpty)
{
    const KeyFile file = KeyFile::Load((folder / "absent.ini").string());
    EXPECT_EQ(file.ReadInteger("Count", "Count", 0), 0);
    EXPECT_EQ(file.Text(), "");
}

TEST_F(KeyFileOnDisk, SaveCreatesAndReplacesWithoutLeavingATemporaryFile)
{
    const auto path = folder / "user.ini";
    KeyFile file;
    file.Write("Count", "Count", "0");
    file.Save(path.string());
    file.Write("Count", "Count", "1");
    file.Save(path.string());
    EXPECT_EQ(Slurp(path), "[Count]\r\nCount=1\r\n");
    // Exactly one entry means that the second save replaced the file and left nothing beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(KeyFileOnDisk, FailedSaveLeavesTheFileAndNamesIt)
{
    // No file may grow: the write fails for any user, root included, after the temporary file was created.
    const auto path = folder / "user.ini";
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(path, std::ios::binary) << "[Count]\nCount=2\n";
    }
    KeyFile file = KeyFile::Load(path.string());
    file.Write("Count", "Count", "3");
    try {
        // The limit's scope ends with the try block, before the handler and the checks after it
        // run.
        test_support::FileSizeLimit noRoom(0);
        file.Save(path.string());
        FAIL() << "saved";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::FileWrite);
        EXPECT_NE(std::string(fault.what()).find(path.string()), std::string::npos);
    }
    EXPECT_EQ(Slurp(path), "[Count]\nCount=2\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace quillet
