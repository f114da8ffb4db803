// The ten category key files are shipped data, read by entry number: a missing key, a gap in the numbering, a
// density that does not read as an integer or a default entry that drifted away from its material all turn into a
// wrong mass without any message. These tests read the files strictly, line by line, so that such a file fails here
// rather than in the calculator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef QUILLET_DATA_DIR
#error "QUILLET_DATA_DIR must name the folder of the category key files"
#endif

namespace quillet {
namespace {

struct CategoryFile {
    const char* file;
    int default_entry;
    // A part of the default material's name (case-insensitive); the list loads with this entry selected.
    const char* default_name_part;
    // Expected density of the default entry as stored; 0 when the file's own choice is not pinned.
    long long default_density;
    // Plausible stored densities: catches a value typed in the wrong unit (g/cm3, or kg/m3 in the gas file).
    long long min_density;
    long long max_density;
};

void PrintTo(const CategoryFile& category, std::ostream* out)
{
    *out << category.file;
}

// Gas densities are stored in thousandths of kg/m3, all other categories in kg/m3.
// clang-format off
const CategoryFile kCategoryFiles[] = {
    {"metal.ini", 89, "carbon", 7850, 500, 23000},
    {"non-metal.ini", 0, "ABS", 0, 500, 16000},
    {"liquid.ini", 23, "water", 1000, 500, 14000},
    {"gas.ini", 1, "air", 1293, 50, 12000},
    {"stone.ini", 27, "granite", 0, 1000, 10000},
    {"wood.ini", 0, "pine", 0, 100, 1400},
    {"construction.ini", 7, "concrete", 0, 10, 8000},
    {"fabric.ini", 3, "cotton", 0, 500, 3000},
    {"food.ini", 7, "flour", 0, 300, 2000},
    {"other.ini", 11, "paper", 0, 50, 2500},
};
// clang-format on

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// One key file as written: section name (lower case) -> key -> value, in file order per section.
struct ParsedFile {
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
    std::vector<std::string> errors;
};

ParsedFile ParseStrict(const std::string& content)
{
    ParsedFile parsed;
    std::string current;
    std::set<std::string> seen_sections;
    std::istringstream in(content);
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        const std::string where = "line " + std::to_string(line_number) + ": ";
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();  // reported once by PlainAsciiWithLineFeeds, not on every line here
        }
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) {
                parsed.errors.push_back(where + "malformed section header '" + line + "'");
                continue;
            }
            current = Lower(line.substr(1, line.size() - 2));
            if (!seen_sections.insert(current).second) {
                parsed.errors.push_back(where + "section [" + current + "] repeated");
            }
            parsed.sections[current];
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            parsed.errors.push_back(where + "not a key=value line '" + line + "'");
            continue;
        }
        if (current.empty()) {
            parsed.errors.push_back(where + "key outside any section");
            continue;
        }
        parsed.sections[current].emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return parsed;
}

bool IsPositiveDecimal(const std::string& text)
{
    // The program reads densities as plain decimal integers; no sign, no leading zero, no fraction.
    return !text.empty() && text.size() <= 9 && text.front() != '0' &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string ReadWholeFile(const std::string& path, bool& ok)
{
    std::ifstream file(path, std::ios::binary);
    ok = static_cast<bool>(file);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class CategoryKeyFile : public testing::TestWithParam<CategoryFile> {
protected:
    void SetUp() override
    {
        const std::string path = std::string(QUILLET_DATA_DIR) + "/" + GetParam().file;
        bool ok = false;
        raw_ = ReadWholeFile(path, ok);
        ASSERT_TRUE(ok) << "cannot open " << path;
        parsed_ = ParseStrict(raw_);
        for (const std::string& error : parsed_.errors) {
            ADD_FAILURE() << GetParam().file << ": " << error;
        }
        for (const char* section : {"count", "name", "density"}) {
            ASSERT_TRUE(parsed_.sections.count(section)) << GetParam().file << ": no [" << section << "]";
        }
        const auto& count_section = parsed_.sections.at("count");
        ASSERT_EQ(count_section.size(), 1u) << "[Count] must hold exactly the key Count";
        ASSERT_EQ(Lower(count_section[0].first), "count");
        ASSERT_TRUE(IsPositiveDecimal(count_section[0].second)) << "Count=" << count_section[0].second;
        count_ = std::stoi(count_section[0].second);
    }

    // Values of a section by entry number; fails on any key that is not exactly 0 .. count-1, once each.
    std::vector<std::string> Entries(const char* section) const
    {
        std::vector<std::string> values(static_cast<size_t>(count_));
        std::vector<bool> present(static_cast<size_t>(count_), false);
        for (const auto& [key, value] : parsed_.sections.at(section)) {
            const bool canonical =
                !key.empty() && key.size() <= 6 && (key == "0" || key.front() != '0') &&
                std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
            if (!canonical) {
                ADD_FAILURE() << "[" << section << "] key '" << key << "' is not an entry number";
                continue;
            }
            const int index = std::stoi(key);
            if (index >= count_) {
                ADD_FAILURE() << "[" << section << "] key " << index << " beyond Count=" << count_;
                continue;
            }
            if (present[static_cast<size_t>(index)]) {
                ADD_FAILURE() << "[" << section << "] key " << index << " repeated";
                continue;
            }
            present[static_cast<size_t>(index)] = true;
            values[static_cast<size_t>(index)] = value;
        }
        for (int i = 0; i < count_; ++i) {
            EXPECT_TRUE(present[static_cast<size_t>(i)]) << "[" << section << "] has no key " << i;
        }
        return values;
    }

    std::string raw_;
    ParsedFile parsed_;
    int count_ = 0;
};

TEST_P(CategoryKeyFile, PlainAsciiWithLineFeeds)
{
    EXPECT_FALSE(raw_.empty());
    EXPECT_EQ(raw_.find('\r'), std::string::npos) << "line ends must be LF only";
    EXPECT_EQ(raw_.back(), '\n') << "last line must end with a line feed";
    for (size_t i = 0; i < raw_.size(); ++i) {
        const auto c = static_cast<unsigned char>(raw_[i]);
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << int(c) << " at offset " << i;
    }
}

TEST_P(CategoryKeyFile, CountCoversDefaultEntry)
{
    EXPECT_GE(count_, GetParam().default_entry + 1);
}

TEST_P(CategoryKeyFile, NamesAreNumberedUniqueAndClean)
{
    const std::vector<std::string> names = Entries("name");
    std::map<std::string, int> first_use;
    for (int i = 0; i < count_; ++i) {
        const std::string& name = names[static_cast<size_t>(i)];
        SCOPED_TRACE("entry " + std::to_string(i) + " '" + name + "'");
        EXPECT_FALSE(name.empty());
        if (name.empty()) {
            continue;
        }
        // INI readers trim blanks around values and give '=', '[' and ';' meanings of their own; a name built
        // on them may show differently, or differently on another reader.
        EXPECT_NE(name.front(), ' ');
        EXPECT_NE(name.back(), ' ');
        EXPECT_EQ(name.find_first_of("=[;"), std::string::npos);
        const auto [it, inserted] = first_use.emplace(name, i);
        EXPECT_TRUE(inserted) << "same name as entry " << it->second;
    }
}

TEST_P(CategoryKeyFile, DensitiesArePositiveIntegersInRange)
{
    const std::vector<std::string> densities = Entries("density");
    for (int i = 0; i < count_; ++i) {
        const std::string& text = densities[static_cast<size_t>(i)];
        SCOPED_TRACE("entry " + std::to_string(i) + " density '" + text + "'");
        ASSERT_TRUE(IsPositiveDecimal(text));
        const long long value = std::stoll(text);
        EXPECT_GE(value, GetParam().min_density);
        EXPECT_LE(value, GetParam().max_density);
    }
}

TEST_P(CategoryKeyFile, DefaultEntryHoldsItsMaterial)
{
    const CategoryFile& expected = GetParam();
    const std::vector<std::string> names = Entries("name");
    const std::vector<std::string> densities = Entries("density");
    ASSERT_LT(expected.default_entry, count_);
    const auto index = static_cast<size_t>(expected.default_entry);
    EXPECT_NE(Lower(names[index]).find(Lower(expected.default_name_part)), std::string::npos)
        << "default entry " << expected.default_entry << " is '" << names[index] << "'";
    if (expected.default_density != 0) {
        EXPECT_EQ(densities[index], std::to_string(expected.default_density));
    }
}

std::string FileTestName(const testing::TestParamInfo<CategoryFile>& info)
{
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Categories, CategoryKeyFile, testing::ValuesIn(kCategoryFiles), FileTestName);

}  // namespace
}  // namespace quillet
