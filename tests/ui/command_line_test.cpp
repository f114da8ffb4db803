#include "app/ui/CommandLine.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace quillet::ui::testing {
namespace {

struct LineCase {
    QStringList arguments;
    bool startProgram;
};

// Only --help and --version end the program early; everything else, Qt's one-dash word options among them, starts
// the calculator as if nothing had been given.
TEST(CommandLine, OnlyHelpAndVersionKeepTheWindowFromStarting)
{
    const LineCase cases[] = {
        {{"quillet"}, true},
        {{"quillet", "report.txt"}, true},
        {{"quillet", "--no-such-option"}, true},
        {{"quillet", "-platform", "offscreen"}, true},
        {{"quillet", "-reverse"}, true},
        {{"quillet", "-visual", "x"}, true},
        {{"quillet", "-stylesheet", "my.qss"}, true},
        {{"quillet", "-hv"}, true},
        {{"quillet", "--version"}, false},
        {{"quillet", "-v"}, false},
        {{"quillet", "--help"}, false},
        {{"quillet", "-h"}, false},
        {{"quillet", "report.txt", "--version"}, false},
        {{}, true},
    };
    for (const LineCase& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_EQ(line.startProgram, c.startProgram) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(line.exitCode, 0);
        EXPECT_EQ(line.output.isEmpty(), c.startProgram);
    }
}

TEST(CommandLine, VersionAndHelpTexts)
{
    EXPECT_EQ(ReadCommandLine({"quillet", "--version"}).output, QStringLiteral("Quillet 7.2.1\n"));

    const QString help = ReadCommandLine({"/usr/lib/x86_64-linux-gnu/quillet/quillet", "--help", "--version"}).output;
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: quillet [options]\n"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("Mass and volume calculator"))) << help.toStdString();
    for (const char* option :
         {"-h, --help", "-v, --version", "--weigh <FILE>", "--mass-unit <NAME>", "--volume-unit <NAME>"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(help.endsWith(QLatin1Char('\n')));
}

// --weigh ends the program after weighing, with the units named or the window's defaults.
TEST(CommandLine, WeighTakesTheFileAndTheUnits)
{
    const CommandLine plain = ReadCommandLine({"quillet", "--weigh", "cut list.csv"});
    EXPECT_FALSE(plain.startProgram);
    EXPECT_TRUE(plain.weigh);
    EXPECT_EQ(plain.weighFile, QStringLiteral("cut list.csv"));
    EXPECT_EQ(plain.massUnit, QStringLiteral("gram"));
    EXPECT_EQ(plain.volumeUnit, QStringLiteral("cubic millimeter"));

    const CommandLine units =
        ReadCommandLine({"quillet", "--mass-unit", "kilogram", "--weigh", "-", "--volume-unit", "liter"});
    EXPECT_TRUE(units.weigh);
    EXPECT_EQ(units.weighFile, QStringLiteral("-"));
    EXPECT_EQ(units.massUnit, QStringLiteral("kilogram"));
    EXPECT_EQ(units.volumeUnit, QStringLiteral("liter"));

    EXPECT_TRUE(ReadCommandLine({"quillet", "--weigh", ""}).weigh);
    EXPECT_TRUE(ReadCommandLine({"quillet", "--mass-unit", "kilogram"}).startProgram);
}

}  // namespace
}  // namespace quillet::ui::testing
