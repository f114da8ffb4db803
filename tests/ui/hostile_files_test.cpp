// Category files and user.ini as nobody should write them: huge, binary, with 100 KB lines, CR-only line ends, a
// "Count" of 2147483647 over three entries. The program starts, shows what it can read, keeps the lists to the entries
// the file really has and answers the next click in good time.

#include "materials/Materials.h"
#include "tests/ui/UiFixture.h"

#include <QElapsedTimer>

#include <random>

#include <sys/stat.h>

namespace quillet::ui::testing {
namespace {

// Sanitizer builds run several times slower; the bounds are for what a user would notice, not for a profile.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kSlowdown = 5;
#else
constexpr double kSlowdown = 1;
#endif
#else
constexpr double kSlowdown = 1;
#endif

QByteArray Entries(int count, const QByteArray& eol, const QByteArray& countText)
{
    QByteArray names = "[Name]" + eol;
    QByteArray densities = "[Density]" + eol;
    for (int i = 0; i < count; ++i) {
        names += QByteArray::number(i) + "=Material " + QByteArray::number(i) + eol;
        densities += QByteArray::number(i) + "=" + QByteArray::number(1000 + i % 1000) + eol;
    }
    return "[Count]" + eol + "Count=" + countText + eol + names + densities;
}

QByteArray Garbage(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray out(size, '\0');
    for (char& c : out)
        c = static_cast<char>(random() & 0xFF);
    return out;
}

QByteArray LongLines()
{
    const QByteArray longText(100 * 1024, 'x');
    return "[Count]\nCount=3\n[Name]\n0=" + longText + "\n1=Short\n" + longText + "\n2=" + longText +
           "\n[Density]\n0=" + longText + "\n1=2500\n";
}

struct HostileCase {
    const char* id;
    const char* file;  // metal.ini (entry 89 is selected after loading) or user.ini (entry 0)
    QByteArray (*content)();
    int items;
    int selected;       // index after the category is loaded
    const char* label;  // density display then
    const char* last;   // text of the last item, if any
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.id;
}

const HostileCase kCases[] = {
    {"MetalWith100000Entries", "metal.ini", [] { return Entries(100000, "\r\n", "100000"); }, 100000, 89, "1089",
     "Material 99999"},
    {"UserWith100000Entries", "user.ini", [] { return Entries(100000, "\r\n", "100000"); }, 100000, 0, "1000",
     "Material 99999"},
    {"MetalCountOfIntMaxOverThreeEntries", "metal.ini", [] { return Entries(3, "\n", "2147483647"); }, 3, -1, "0",
     "Material 2"},
    {"UserCountOfIntMaxOverThreeEntries", "user.ini", [] { return Entries(3, "\n", "2147483647"); }, 3, 0, "1000",
     "Material 2"},
    {"MetalWithCarriageReturnsOnly", "metal.ini", [] { return Entries(100, "\r", "100"); }, 100, 89, "1089",
     "Material 99"},
    {"UserWithCarriageReturnsOnly", "user.ini", [] { return Entries(100, "\r", "100"); }, 100, 0, "1000",
     "Material 99"},
    {"MetalWith100KBLines", "metal.ini", LongLines, 3, -1, "0", "xxx"},
    {"UserWith100KBLines", "user.ini", LongLines, 3, 0, "0", "xxx"},
    {"MetalOfBinaryGarbage", "metal.ini", [] { return Garbage(1 << 20, 1); }, 0, -1, "0", nullptr},
    {"UserOfBinaryGarbage", "user.ini", [] { return Garbage(1 << 20, 2); }, 0, -1, "0", nullptr},
};

class HostileFile : public UiTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFile, StartsShowsWhatItCanReadAndStaysResponsive)
{
    const HostileCase& c = GetParam();
    const bool user = QByteArray(c.file) == "user.ini";

    // user.ini is read while the main window is created, the first category when it is first activated.
    StopProgram();
    WriteProgramFile(QString::fromLatin1(c.file), c.content());
    QElapsedTimer clock;
    clock.start();
    StartProgram();
    QApplication::processEvents();
    const double startSeconds = clock.elapsed() / 1000.0;
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // Only a hang guard: the speed itself is measured by the benchmarks.
    EXPECT_LT(startSeconds, 60.0 * kSlowdown) << "start-up";

    clock.restart();
    Choose("MaterialType", user ? kUserCategory : 0);
    const double changeSeconds = clock.elapsed() / 1000.0;
    EXPECT_LT(changeSeconds, 60.0 * kSlowdown) << "category change";
    RecordProperty("category_change_ms", static_cast<int>(changeSeconds * 1000));

    QComboBox* list = Find<QComboBox>("ComboBox1");
    ASSERT_EQ(list->count(), c.items);
    EXPECT_EQ(list->currentIndex(), c.selected);
    EXPECT_EQ(Text("DensityLabel"), QString::fromUtf8(c.label));
    if (c.last) {
        EXPECT_TRUE(list->itemText(c.items - 1).startsWith(QString::fromUtf8(c.last)));
    }
    if (user) {
        EXPECT_EQ(form->UserDensities.size(), static_cast<size_t>(c.items));
    }

    // The window still works: a material chosen from the end of the list, a cube added.
    if (c.items > 0) {
        Choose("ComboBox1", c.items - 1);
        EXPECT_EQ(list->currentIndex(), c.items - 1);
    }
    ChooseShape("Cube");
    Type("EditA1", QStringLiteral("10"));
    Click("btnAddObject");
    EXPECT_FALSE(Lines("VolumeListBox").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.id); });

// A FIFO waits for a writer that never comes, a link to a device never ends: in place of a category file, user.ini
// or the settings file, neither may hold up start-up or a category change. They list nothing, like missing files.
TEST_F(UiTest, FifosAndDevicesInPlaceOfTheFilesListNothingAndHoldNothingUp)
{
    StopProgram();
    for (const char* name : {"metal.ini", "user.ini", "settings.ini"}) {
        const QByteArray path = QFile::encodeName(ProgramFilePath(QString::fromLatin1(name)));
        QFile::remove(QString::fromLocal8Bit(path));
        ASSERT_EQ(::mkfifo(path.constData(), 0644), 0) << name;
    }
    QFile::remove(ProgramFilePath(QStringLiteral("liquid.ini")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), ProgramFilePath(QStringLiteral("liquid.ini"))));

    StartProgram();
    QApplication::processEvents();

    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Find<QComboBox>("ComboBox1")->count(), 0);
    Choose("MaterialType", 2);  // liquids: the device
    EXPECT_EQ(Find<QComboBox>("ComboBox1")->count(), 0);
    Choose("MaterialType", kUserCategory);
    EXPECT_EQ(Find<QComboBox>("ComboBox1")->count(), 0);
    Choose("MaterialType", 1);
    EXPECT_GT(Find<QComboBox>("ComboBox1")->count(), 0) << "the plain files still read";
    StopProgram();  // writes the settings, which must not wait on the FIFO either
}

}  // namespace
}  // namespace quillet::ui::testing
