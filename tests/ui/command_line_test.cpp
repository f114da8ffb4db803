// The command line: what each line of arguments asks for, and the real program run as a shell user runs it, with and
// without a display.
#include "app/ui/CommandLine.h"
#include "common/Csv.h"
#include "common/ui/QtText.h"
#include "materials/Materials.h"
#include "prices/PriceCsv.h"
#include "prices/PriceFile.h"
#include "tests/TestText.h"
#include "tests/ui/UiFixture.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>

namespace quillet::ui::testing {
namespace {

QString Joined(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' '));
}

const QString kUsage = QStringLiteral("Usage: quillet [Qt window options]\n"
                                      "       quillet --weigh FILE [--mass-unit UNIT] [--volume-unit UNIT]\n"
                                      "               [--format report|csv] [--prices FILE]\n"
                                      "               [--csv-separator comma|semicolon|tab] [--decimal-comma]\n"
                                      "               [--output FILE]\n"
                                      "       quillet --cut FILE [--stock LENGTH[:COUNT][@PRICE]]...\n"
                                      "               [--offcut LENGTH:COUNT]... [--kerf L] [--trim L]\n"
                                      "               [--min-offcut L] [--length-unit U] [--time-limit SECONDS]\n"
                                      "               [--format report|csv] [--output FILE]\n"
                                      "       quillet --list-units mass|volume\n"
                                      "       quillet --help | --version\n");

// The calculator itself reads no arguments, but Qt reads its window options, with one dash or two, with their values:
// they start the window as if nothing had been given.
TEST(CommandLine, QtWindowOptionsStartTheWindow)
{
    const QStringList cases[] = {
        {},
        {"quillet"},
        {"quillet", "-platform", "offscreen"},
        {"quillet", "--platform", "offscreen"},
        {"quillet", "-platformpluginpath", "/opt/plugins", "-platformtheme", "gtk3", "-plugin", "evdevtouch"},
        {"quillet", "-reverse", "-nograb", "-dograb", "-widgetcount", "-sync", "-cmap"},
        {"quillet", "-style", "fusion", "-style=fusion", "-stylesheet", "my.qss", "-stylesheet=my.qss"},
        {"quillet", "-qwindowgeometry", "400x300+10+10", "-qwindowtitle", "Cut list", "-qwindowicon", "calc"},
        {"quillet", "-session", "1234_5678", "-qmljsdebugger=port:3768", "-qmljsdebugger", "port:3768"},
        {"quillet", "-display", ":1", "-geometry", "400x300", "-title", "T", "-icon", "calc", "-name", "q"},
        {"quillet", "-visual", "TrueColor", "-ncols", "16", "-graphicssystem", "raster", "-im", "ibus"},
        {"quillet", "-fn", "fixed", "-font", "fixed", "-bg", "white", "-background", "white", "-fg", "black"},
        {"quillet", "-foreground", "black", "-btn", "grey", "-button", "grey", "-inputstyle", "onthespot"},
        {"quillet", "-dialogs=xp", "-fontengine=freetype"},
        // A value that looks like an option is still the value.
        {"quillet", "-qwindowtitle", "--weigh"},
    };
    for (const QStringList& arguments : cases) {
        const CommandLine line = ReadCommandLine(arguments);
        EXPECT_TRUE(line.startProgram) << Joined(arguments).toStdString() << ": " << line.errors.toStdString();
        EXPECT_EQ(line.exitCode, kExitDone);
        EXPECT_TRUE(line.output.isEmpty());
        EXPECT_TRUE(line.errors.isEmpty());
    }
}

struct UsageCase {
    QStringList arguments;
    const char* message;  // the first line on standard error, after "quillet: "
};

// Anything else is a usage error: the program ends with status 2, says what is wrong in one line and where to read
// more, as GNU tools do, and never opens the window as if nothing had been asked.
TEST(CommandLine, UsageErrorsEndWithStatusTwo)
{
    const UsageCase cases[] = {
        {{"quillet", "--wiegh", "list.csv"}, "unknown option '--wiegh'"},
        {{"quillet", "report.txt"}, "unexpected argument 'report.txt'"},
        {{"quillet", "report.txt", "--version"}, "unexpected argument 'report.txt'"},
        {{"quillet", "--help", "--no-such-option"}, "unknown option '--no-such-option'"},
        {{"quillet", "-hv"}, "unknown option '-hv'"},
        {{"quillet", "-"}, "unexpected argument '-'"},
        {{"quillet", "--", "--help"}, "unexpected argument '--help'"},
        {{"quillet", "-platform=offscreen"}, "unknown option '-platform=offscreen'"},
        {{"quillet", "-platform"}, "option '-platform' needs a value"},
        {{"quillet", "--weigh"}, "option '--weigh' needs a value"},
        {{"quillet", "--help=yes"}, "option '--help' takes no value"},
        {{"quillet", "--weigh", "a.csv", "b.csv"}, "unexpected argument 'b.csv'"},
        {{"quillet", "--weigh", "a.csv", "--weigh", "b.csv"}, "option '--weigh' is given twice"},
        {{"quillet", "--weigh", "a.csv", "--mass-unit", "kg", "--mass-unit", "g"},
         "option '--mass-unit' is given twice"},
        {{"quillet", "--mass-unit", "kilogram"}, "option '--mass-unit' is used only with --weigh"},
        {{"quillet", "--output", "r.txt"}, "option '--output' is used only with --weigh or --cut"},
        {{"quillet", "--format", "csv"}, "option '--format' is used only with --weigh or --cut"},
        {{"quillet", "--prices", "p.csv"}, "option '--prices' is used only with --weigh"},
        {{"quillet", "--weigh", "a.csv", "--prices", "p.csv"}, "option '--prices' is used only with --format csv"},
        {{"quillet", "--weigh", "a.csv", "--list-units", "mass"}, "--weigh and --list-units cannot be used together"},
        // An empty output name is no file: it must not mean standard output.
        {{"quillet", "--weigh", "a.csv", "--output", ""}, "option '--output' needs a file name, not an empty text"},
        {{"quillet", "--weigh", "a.csv", "--output="}, "option '--output' needs a file name, not an empty text"},
        {{"quillet", "--list-units", "weight"}, "unknown unit list 'weight'; valid: 'mass', 'volume'"},
        {{"quillet", "--weigh", "a.csv", "--format", "xml"}, "unknown format 'xml'; valid: 'report', 'csv'"},
        {{"quillet", "--weigh", "a.csv", "--volume-unit", "cubic metr"},
         "unknown volume unit 'cubic metr'; nearest: 'cubic meter', "},
        {{"quillet", "--weigh", "a.csv", "--mass-unit", "KG"}, "unknown mass unit 'KG'; nearest: 'kilogram', "},
        {{"quillet", "--decimal-comma"}, "option '--decimal-comma' is used only with --weigh"},
        {{"quillet", "--weigh", "a.csv", "--csv-separator", "tab"},
         "option '--csv-separator' is used only with --format csv"},
        {{"quillet", "--weigh", "a.csv", "--format", "csv", "--csv-separator", "pipe"},
         "unknown separator 'pipe'; valid: 'comma', 'semicolon', 'tab'"},
        {{"quillet", "--weigh", "a.csv", "--format", "csv", "--csv-separator", ",", "--decimal-comma"},
         "--decimal-comma needs another separator than the comma between fields"},
        {{"quillet", "--kerf", "3"}, "option '--kerf' is used only with --cut"},
        {{"quillet", "--stock", "6000"}, "option '--stock' is used only with --cut"},
        {{"quillet", "--cut", "a.csv", "--weigh", "a.csv"}, "--cut and --weigh cannot be used together"},
        {{"quillet", "--cut", "a.csv", "--mass-unit", "kg"}, "option '--mass-unit' is used only with --weigh"},
        {{"quillet", "--cut", "a.csv", "--stock", "6 m"}, "option '--stock': the stock length '6 m' is not"},
        {{"quillet", "--cut", "a.csv", "--stock", "6000:x"}, "option '--stock': the count on hand 'x' is not"},
        {{"quillet", "--offcut", "2500:3"}, "option '--offcut' is used only with --cut"},
        {{"quillet", "--cut", "a.csv", "--offcut", "2500"},
         "option '--offcut': '2500' gives no count: an offcut on hand is LENGTH:COUNT"},
        {{"quillet", "--cut", "a.csv", "--offcut", "2,5:3"},
         "option '--offcut': the offcut length '2,5' is not a plain decimal number of millimeters more than 0"},
        {{"quillet", "--cut", "a.csv", "--offcut", "2500:-1"},
         "option '--offcut': the count on hand '-1' is not a whole number from 0 to"},
        {{"quillet", "--cut", "a.csv", "--offcut", "2500:3@10"}, "option '--offcut': the count on hand '3@10' is not"},
        {{"quillet", "--cut", "a.csv", "--kerf", "-3"}, "option '--kerf': '-3' is not a plain decimal number"},
        {{"quillet", "--cut", "a.csv", "--kerf", "0.0001"}, "option '--kerf': '0.0001' is not a plain decimal"},
        {{"quillet", "--cut", "a.csv", "--length-unit", "inch"},
         "unknown length unit of a cut plan 'inch'; valid: 'millimeter', 'centimeter', 'meter'"},
        {{"quillet", "--cut", "a.csv", "--time-limit", "0"}, "option '--time-limit': '0' is not a number of seconds"},
        {{"quillet", "--cut", "a.csv", "--format", "xml"}, "unknown format 'xml'; valid: 'report', 'csv'"},
        {{"quillet", "--cut", "a.csv", "--kerf", "3", "--kerf", "2"}, "option '--kerf' is given twice"},
        // Typed text is quoted visibly: an ESC sequence in an argument never reaches the terminal.
        {{"quillet", "--x\x1B]0;owned\x07"}, "unknown option '--x\\x1B]0;owned\\x07'"},
    };
    for (const UsageCase& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        const std::string context = Joined(c.arguments).toStdString() + "\n" + line.errors.toStdString();
        EXPECT_FALSE(line.startProgram) << context;
        EXPECT_EQ(line.exitCode, kExitUsageError) << context;
        EXPECT_TRUE(line.output.isEmpty()) << context;
        EXPECT_FALSE(line.weigh) << context;
        EXPECT_FALSE(line.cut) << context;
        EXPECT_TRUE(line.errors.startsWith(QStringLiteral("quillet: ") + QString::fromUtf8(c.message))) << context;
        EXPECT_TRUE(line.errors.endsWith(QStringLiteral("\nTry 'quillet --help' for more information.\n"))) << context;
        EXPECT_EQ(line.errors.count(QLatin1Char('\n')), 2) << context;
    }
}

TEST(CommandLine, VersionHelpAndUnitLists)
{
    const CommandLine version = ReadCommandLine({"quillet", "--version"});
    EXPECT_FALSE(version.startProgram);
    EXPECT_EQ(version.output, QStringLiteral("Quillet 7.2.1\n"));
    EXPECT_EQ(ReadCommandLine({"quillet", "-v"}).output, version.output);

    const CommandLine help = ReadCommandLine({"/usr/lib/x86_64-linux-gnu/quillet/quillet", "--help", "--version"});
    EXPECT_FALSE(help.startProgram);
    EXPECT_EQ(help.exitCode, kExitDone);
    EXPECT_TRUE(help.output.startsWith(kUsage + QLatin1Char('\n'))) << help.output.toStdString();
    for (const char* part : {"Mass and volume calculator",
                             "-h, --help",
                             "-v, --version",
                             "--weigh <FILE>",
                             "--mass-unit <UNIT>",
                             "--volume-unit <UNIT>",
                             "--format <report|csv>",
                             "--prices <FILE>",
                             "--output <FILE>",
                             "--list-units <mass|volume>",
                             "Fields are separated by commas, semicolons",
                             "whole number of pieces",
                             "--csv-separator <SEP>",
                             "--decimal-comma",
                             "below 0 for a SUBTRACT row",
                             "A column named as a dimension of a shape",
                             "which alone names the shape and family too",
                             "The length units of item lists are read in any case",
                             "written exactly so",
                             "a FIFO or a shell's <(...)",
                             "Exit status: 0 done, 1 a list or file that cannot be read, weighed or written"})
        EXPECT_TRUE(help.output.simplified().contains(QLatin1String(part))) << part << "\n"
                                                                            << help.output.toStdString();
    // The paragraphs are wrapped by the program: every symbol the unit options read is named.
    const QString flowing = help.output.simplified();
    for (const auto table : {MassUnitTable(), VolumeUnitTable()}) {
        for (const UnitRow& row : table) {
            const QString symbol = QLatin1String(" ") + ToQString(row.symbol);
            if (row.symbol.empty())
                continue;
            EXPECT_TRUE(flowing.contains(symbol + QLatin1String(",")) || flowing.contains(symbol + QLatin1String(" (")))
                << row.symbol;
        }
    }
    EXPECT_EQ(ReadCommandLine({"quillet", "-h"}).output, ReadCommandLine({"quillet", "--help"}).output);

    // Every name the unit options take, one a line, in the lists' order.
    const QStringList mass = ReadCommandLine({"quillet", "--list-units", "mass"}).output.split(QLatin1Char('\n'));
    ASSERT_EQ(static_cast<std::size_t>(mass.size()), MassUnitTable().size() + 1);
    for (std::size_t i = 0; i < MassUnitTable().size(); ++i)
        EXPECT_EQ(mass[static_cast<qsizetype>(i)].toStdString(), MassUnitTable()[i].name);
    EXPECT_TRUE(mass.last().isEmpty());
    const CommandLine volume = ReadCommandLine({"quillet", "--list-units=Volume"});
    EXPECT_FALSE(volume.startProgram);
    EXPECT_EQ(static_cast<std::size_t>(volume.output.count(QLatin1Char('\n'))), VolumeUnitTable().size());
    EXPECT_TRUE(volume.output.startsWith(QStringLiteral("acre foot\n")));
}

struct WeighCase {
    QStringList arguments;
    const char* file;
    const char* massUnit;
    const char* volumeUnit;
    WeighOutput output;
    const char* outputFile;
};

// The item list's separator and decimal commas, as --format csv is asked to write them.
TEST(CommandLine, CsvSeparatorAndDecimalComma)
{
    const struct {
        QStringList arguments;
        std::optional<char> separator;
        bool decimalComma;
    } cases[] = {
        {{"quillet", "--weigh", "a.csv", "--format", "csv"}, std::nullopt, false},
        {{"quillet", "--weigh", "a.csv", "--format", "csv", "--csv-separator", "Semicolon"}, ';', false},
        {{"quillet", "--weigh", "a.csv", "--format", "csv", "--csv-separator", ";"}, ';', false},
        {{"quillet", "--weigh", "a.csv", "--format", "csv", "--csv-separator", "\t"}, '\t', false},
        {{"quillet", "--weigh", "a.csv", "--format", "csv", "--csv-separator=comma"}, ',', false},
        {{"quillet", "--weigh", "a.csv", "--format", "csv", "--decimal-comma"}, std::nullopt, true},
        {{"quillet", "--weigh", "a.csv", "--format", "csv", "--decimal-comma", "--csv-separator", "tab"}, '\t', true},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        ASSERT_TRUE(line.weigh) << Joined(c.arguments).toStdString() << ": " << line.errors.toStdString();
        EXPECT_EQ(line.weigh->csvSeparator, c.separator) << Joined(c.arguments).toStdString();
        EXPECT_EQ(line.weigh->decimalComma, c.decimalComma) << Joined(c.arguments).toStdString();
    }
    EXPECT_EQ(ReadCommandLine({"quillet", "--weigh", "a.csv", "--output", "-"}).weigh->outputFile, QStringLiteral("-"));
}

// --weigh ends the program after weighing; unit names are read in any case and the usual symbols as written, and
// become the unit's name as the report prints it.
TEST(CommandLine, WeighTakesTheFileUnitsFormatAndOutput)
{
    const WeighCase cases[] = {
        {{"quillet", "--weigh", "cut list.csv"}, "cut list.csv", "gram", "cubic millimeter", WeighOutput::Report, ""},
        {{"quillet", "--mass-unit", "kilogram", "--weigh", "-", "--volume-unit", "liter"},
         "-",
         "kilogram",
         "liter",
         WeighOutput::Report,
         ""},
        {{"quillet", "--weigh=a.csv", "--mass-unit=KILOGRAM", "--volume-unit=Cubic Meter"},
         "a.csv",
         "kilogram",
         "cubic meter",
         WeighOutput::Report,
         ""},
        {{"quillet", "-weigh", "a.csv", "--mass-unit", "t", "--volume-unit", "l"},
         "a.csv",
         "tonne",
         "liter",
         WeighOutput::Report,
         ""},
        {{"quillet", "--weigh", "a.csv", "--mass-unit", "lb", "--volume-unit", "ft3"},
         "a.csv",
         "pound",
         "cubic foot",
         WeighOutput::Report,
         ""},
        {{"quillet", "--weigh", "a.csv", "--mass-unit", "newton", "--volume-unit", "TABLESPOON [US]"},
         "a.csv",
         "Newton",
         "Tablespoon [US]",
         WeighOutput::Report,
         ""},
        {{"quillet", "--weigh", "a.csv", "--format", "CSV", "--output", "out.csv"},
         "a.csv",
         "gram",
         "cubic millimeter",
         WeighOutput::ItemsCsv,
         "out.csv"},
        {{"quillet", "--weigh", "a.csv", "--format", "report", "-platform", "offscreen"},
         "a.csv",
         "gram",
         "cubic millimeter",
         WeighOutput::Report,
         ""},
        {{"quillet", "--weigh", ""}, "", "gram", "cubic millimeter", WeighOutput::Report, ""},
    };
    for (const WeighCase& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        const std::string context = Joined(c.arguments).toStdString() + "\n" + line.errors.toStdString();
        EXPECT_FALSE(line.startProgram) << context;
        ASSERT_TRUE(line.weigh) << context;
        EXPECT_EQ(line.weigh->file, QString::fromUtf8(c.file)) << context;
        EXPECT_EQ(line.weigh->massUnit, QString::fromUtf8(c.massUnit)) << context;
        EXPECT_EQ(line.weigh->volumeUnit, QString::fromUtf8(c.volumeUnit)) << context;
        EXPECT_EQ(line.weigh->output, c.output) << context;
        EXPECT_EQ(line.weigh->outputFile, QString::fromUtf8(c.outputFile)) << context;
    }
}

// ---- the real program ----

QString DataFile(const char* name)
{
    return QStringLiteral(QUILLET_TEST_DATA_DIR "/") + QLatin1String(name);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows of a CSV text without the column of that name, which must be there.
std::vector<std::vector<std::string>> WithoutColumn(const std::string& text, std::string_view name)
{
    std::vector<std::vector<std::string>> rows = ParseCsv(text);
    const auto column = std::find(rows[0].begin(), rows[0].end(), name);
    EXPECT_NE(column, rows[0].end()) << name;
    const auto at = column - rows[0].begin();
    for (auto& row : rows)
        if (at < static_cast<std::ptrdiff_t>(row.size()))
            row.erase(row.begin() + at);
    return rows;
}

struct Outcome {
    int status;
    QByteArray out;
    QByteArray err;
};

// The program as a shell starts it, with its own home so that nothing of the user's is read or written. Without a
// display unless one is asked for: then the offscreen one.
class ProgramRun {
public:
    explicit ProgramRun(bool display = false)
    {
        environment_.remove(QStringLiteral("DISPLAY"));
        environment_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment_.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (display)
            environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment_.insert(QStringLiteral("HOME"), home_.path());
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    }

    static QString Program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/quillet"); }

    Outcome operator()(const QStringList& arguments, const QByteArray& input = {})
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(Program(), arguments);
        process.write(input);
        process.closeWriteChannel();
        // A bound against a hang only: the program ends by itself in well under a second.
        EXPECT_TRUE(process.waitForFinished(60000)) << Joined(arguments).toStdString();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return {status, process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QProcessEnvironment& Environment() { return environment_; }
    QString Home(const char* name) const { return home_.filePath(QLatin1String(name)); }

private:
    QTemporaryDir home_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

// Without a display an unknown option used to abort the program (status 134); with one it opened the window as if
// nothing had been asked, and a script waited for it for ever.
TEST(CommandLineProgram, UsageErrorsEndWithStatusTwoWithOrWithoutADisplay)
{
    for (const bool display : {false, true}) {
        ProgramRun run(display);
        const Outcome typo = run({QStringLiteral("--wiegh"), DataFile("items_import.csv")});
        EXPECT_EQ(typo.status, kExitUsageError) << "display: " << display << "\n" << typo.err.toStdString();
        EXPECT_TRUE(typo.out.isEmpty());
        EXPECT_EQ(typo.err, "quillet: unknown option '--wiegh'\nTry 'quillet --help' for more information.\n");

        const Outcome stray = run({QStringLiteral("list.csv")});
        EXPECT_EQ(stray.status, kExitUsageError);
        EXPECT_EQ(stray.err, "quillet: unexpected argument 'list.csv'\nTry 'quillet --help' for more information.\n")
            << stray.err.toStdString();

        const Outcome unit = run({QStringLiteral("--weigh"), DataFile("items_import.csv"),
                                  QStringLiteral("--mass-unit"), QStringLiteral("kilogrm")});
        EXPECT_EQ(unit.status, kExitUsageError);
        EXPECT_TRUE(unit.out.isEmpty());
        EXPECT_TRUE(unit.err.startsWith("quillet: unknown mass unit 'kilogrm'; nearest: 'kilogram'"))
            << unit.err.toStdString();
    }

    // No control byte of an argument reaches the terminal.
    ProgramRun run;
    const Outcome hostile = run({QStringLiteral("--weigh"), QStringLiteral("x\x1B]0;owned\x07.csv")});
    EXPECT_EQ(hostile.status, kExitFailed);
    EXPECT_FALSE(hostile.err.contains('\x1B')) << hostile.err.toStdString();
    EXPECT_TRUE(hostile.err.contains("x\\x1B]0;owned\\x07.csv")) << hostile.err.toStdString();
}

// Qt's window options start the window without a display of the environment's choosing: -platform names one.
TEST(CommandLineProgram, QtWindowOptionsStartTheWindow)
{
    ProgramRun run;
    run.Environment().insert(QStringLiteral("QUILLET_STARTUP_STAMP"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(run.Environment());
    process.start(ProgramRun::Program(),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                   QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-qwindowtitle"),
                   QStringLiteral("Cut list")});
    process.setReadChannel(QProcess::StandardError);
    QByteArray err;
    // Bounded against a hang only; the window is ready within a second or two.
    while (!err.contains("quillet: ready") && process.waitForReadyRead(60000))
        err += process.readAllStandardError();
    EXPECT_TRUE(err.contains("quillet: ready")) << err.toStdString();
    EXPECT_EQ(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished();
}

// A settings file that is not a plain file is passed over for a scratch store of the program's own in TMPDIR, which
// goes with the program: when it is terminated as well (SIGTERM used to leave its folder behind).
TEST(CommandLineProgram, TerminatedTheWindowLeavesNoScratchFolder)
{
    ProgramRun run;
    const QString tmp = run.Home("tmp");
    const QString settings = run.Home("config") + QStringLiteral("/Korvel");
    ASSERT_TRUE(QDir().mkpath(tmp));
    ASSERT_TRUE(QDir().mkpath(settings));
    ASSERT_EQ(::mkfifo(QFile::encodeName(settings + QStringLiteral("/Calc.ini")).constData(), 0644), 0);
    run.Environment().insert(QStringLiteral("TMPDIR"), tmp);
    run.Environment().insert(QStringLiteral("QUILLET_STARTUP_STAMP"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(run.Environment());
    process.start(ProgramRun::Program(), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    process.setReadChannel(QProcess::StandardError);
    QByteArray err;
    // Bounded against a hang only; the window is ready within a second or two.
    while (!err.contains("quillet: ready") && process.waitForReadyRead(60000))
        err += process.readAllStandardError();
    ASSERT_TRUE(err.contains("quillet: ready")) << err.toStdString();
    const auto scratch = [&] {
        return QDir(tmp).entryList({QStringLiteral("[Qq]uillet-*")}, QDir::AllEntries | QDir::Hidden);
    };
    EXPECT_EQ(scratch().size(), 1) << "no scratch store was made in TMPDIR";

    process.terminate();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "ended by the signal, as a terminated program is";
    EXPECT_EQ(scratch(), QStringList());
}

TEST(CommandLineProgram, ListsUnitsOneALine)
{
    ProgramRun run;
    const Outcome mass = run({QStringLiteral("--list-units"), QStringLiteral("mass")});
    EXPECT_EQ(mass.status, kExitDone);
    EXPECT_EQ(static_cast<std::size_t>(mass.out.count('\n')), MassUnitTable().size());
    EXPECT_TRUE(mass.out.contains("\nkilogram\n"));
    const Outcome volume = run({QStringLiteral("--list-units"), QStringLiteral("volume")});
    EXPECT_EQ(volume.status, kExitDone);
    EXPECT_TRUE(volume.out.startsWith("acre foot\n"));
    EXPECT_EQ(static_cast<std::size_t>(volume.out.count('\n')), VolumeUnitTable().size());
}

// What --weigh writes is what the window writes for the same list: --output gives the bytes of Save (the report) or
// of Export Items (--format csv); standard output gives the same lines with LF.
class WeighAsTheWindowWrites : public UiTest {
public:
    QByteArray WindowFile(const char* action, const char* name)
    {
        saveAnswer = folder.filePath(QLatin1String(name));
        if (QLatin1String(action) == QLatin1String("btnSave"))
            Click(action);
        else
            Action(action)->trigger();
        return ReadFile(saveAnswer);
    }

    void ImportList(const QString& path)
    {
        Prompts::Handlers handlers;
        handlers.ask = [this](const Prompt& prompt) {
            asked.push_back(prompt);
            return PromptButton::Ok;
        };
        handlers.saveFileName = [this](const SaveRequest&) { return saveAnswer; };
        handlers.openFileName = [path](const SaveRequest&) { return path; };
        Prompts::SetHandlers(handlers);
        Action("ImportItems1")->trigger();
        ASSERT_EQ(asked.size(), 1u);
        ASSERT_EQ(asked[0].icon, PromptIcon::Information) << asked[0].text.toStdString();
    }
};

TEST_F(WeighAsTheWindowWrites, OutputFilesAreByteForByteSaveAndExport)
{
    const QString list = DataFile("items_import.csv");
    ImportList(list);
    const QByteArray saved = WindowFile("btnSave", "window-report.txt");
    const QByteArray exported = WindowFile("ExportItems1", "window-items.csv");
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_FALSE(exported.isEmpty());

    ProgramRun run;
    const QString report = run.Home("report.txt");
    const Outcome toFile = run({QStringLiteral("--weigh"), list, QStringLiteral("--output"), report});
    EXPECT_EQ(toFile.status, kExitDone) << toFile.err.toStdString();
    EXPECT_TRUE(toFile.out.isEmpty());
    EXPECT_TRUE(test_support::SameText(ReadFile(report).toStdString(), saved.toStdString()));

    const QString items = run.Home("items.csv");
    // An existing file is replaced, not appended to.
    {
        QFile old(items);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    const Outcome csv = run({QStringLiteral("--weigh"), list, QStringLiteral("--format"), QStringLiteral("csv"),
                             QStringLiteral("--output"), items});
    EXPECT_EQ(csv.status, kExitDone) << csv.err.toStdString();
    // The list's "note" column, which the window does not keep, is carried through in its place; the rest is the
    // window's export cell for cell, and the file ends its lines as Export does.
    EXPECT_EQ(WithoutColumn(ReadFile(items).toStdString(), "note"), ParseCsv(exported.toStdString()));
    EXPECT_TRUE(ReadFile(items).endsWith("\r\n"));

    QByteArray lf = saved;
    lf.replace("\r\n", "\n");
    const Outcome printed = run({QStringLiteral("--weigh"), list});
    EXPECT_EQ(printed.status, kExitDone) << printed.err.toStdString();
    EXPECT_TRUE(test_support::SameText(printed.out.toStdString(), lf.toStdString()));

    const Outcome printedCsv =
        run({QStringLiteral("--weigh"), QStringLiteral("-"), QStringLiteral("--format"), QStringLiteral("csv")},
            ReadFile(list));
    EXPECT_EQ(printedCsv.status, kExitDone) << printedCsv.err.toStdString();
    EXPECT_FALSE(printedCsv.out.contains("\r\n"));
    EXPECT_EQ(WithoutColumn(printedCsv.out.toStdString(), "note"), ParseCsv(exported.toStdString()));
    // Every row has its volume and mass: a spreadsheet gets its weights back.
    const std::vector<std::vector<std::string>> rows = ParseCsv(printedCsv.out.toStdString());
    ASSERT_EQ(rows.size(), 1u + 5 + 1);
    const auto cell = [&rows](const std::vector<std::string>& row, const std::string& name) {
        const auto at = std::find(rows[0].begin(), rows[0].end(), name);
        EXPECT_NE(at, rows[0].end()) << name;
        const auto column = static_cast<std::size_t>(at - rows[0].begin());
        return column < row.size() ? row[column] : std::string();
    };
    // A SUBTRACT row's results are below zero, so that each column sums to the totals line.
    for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
        EXPECT_EQ(cell(rows[r], "volume_unit"), "cubic millimeter") << "row " << r;
        EXPECT_EQ(cell(rows[r], "mass_unit"), "gram") << "row " << r;
        for (const char* number : {"volume_m3", "mass_kg", "volume", "mass"}) {
            const double value = test_support::ReadNumber(cell(rows[r], number));
            EXPECT_NE(value, 0.0) << number << " in row " << r;
            EXPECT_EQ(value < 0, cell(rows[r], "sign") == "-") << number << " in row " << r;
        }
    }
    for (const char* number : {"volume_m3", "mass_kg"}) {
        double sum = 0;
        for (std::size_t r = 1; r + 1 < rows.size(); ++r)
            sum += test_support::ReadNumber(cell(rows[r], number));
        EXPECT_NEAR(sum, test_support::ReadNumber(cell(rows.back(), number)), 1e-9) << number;
    }
}

// A list comes by name from a FIFO or a shell's <(...) as from a file, "-" is standard output as it is standard
// input, a FIFO or device named by --output is written in place, and a closed standard input says so instead of
// letting another file take its place.
TEST(CommandLineProgram, StreamsByNameAndTheStandardStreams)
{
    ProgramRun run;
    const QString list = DataFile("items_import.csv");
    const Outcome plain = run({QStringLiteral("--weigh"), list});
    ASSERT_EQ(plain.status, kExitDone) << plain.err.toStdString();
    const Outcome dash = run({QStringLiteral("--weigh"), list, QStringLiteral("--output"), QStringLiteral("-")});
    EXPECT_EQ(dash.status, kExitDone) << dash.err.toStdString();
    EXPECT_EQ(dash.out, plain.out);

    // A shell command: the program, then its arguments, under the run's environment.
    const auto shell = [&run](const QString& script, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(run.Environment());
        process.start(QStringLiteral("bash"),
                      QStringList{QStringLiteral("-c"), script, ProgramRun::Program()} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << script.toStdString();
        return Outcome{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    };
    const Outcome substituted = shell(QStringLiteral("exec \"$0\" --weigh <(cat \"$1\")"), {list});
    EXPECT_EQ(substituted.status, kExitDone) << substituted.err.toStdString();
    EXPECT_EQ(substituted.out, plain.out);

    const QString fifo = run.Home("list.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess writer;
    writer.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("cat \"$1\" > \"$2\""), QStringLiteral("sh"), list, fifo});
    const Outcome named = run({QStringLiteral("--weigh"), fifo});
    EXPECT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(named.status, kExitDone) << named.err.toStdString();
    EXPECT_EQ(named.out, plain.out);

    const Outcome device =
        run({QStringLiteral("--weigh"), list, QStringLiteral("--output"), QStringLiteral("/dev/null")});
    EXPECT_EQ(device.status, kExitDone) << device.err.toStdString();
    const QString copy = run.Home("copy.txt");
    QProcess reader;
    reader.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("cat \"$1\" > \"$2\""), QStringLiteral("sh"), fifo, copy});
    const Outcome intoFifo = run({QStringLiteral("--weigh"), list, QStringLiteral("--output"), fifo});
    EXPECT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(intoFifo.status, kExitDone) << intoFifo.err.toStdString();
    QByteArray lf = ReadFile(copy);
    EXPECT_TRUE(lf.contains("\r\n"));
    lf.replace("\r\n", "\n");
    EXPECT_EQ(lf, plain.out);
    EXPECT_EQ(QFileInfo(fifo).isFile(), false) << "the FIFO was replaced by a file";

    const Outcome closed = shell(QStringLiteral("exec \"$0\" --weigh - <&-"), {});
    EXPECT_EQ(closed.status, kExitFailed);
    EXPECT_EQ(closed.err, "quillet: Cannot read the standard input: Bad file descriptor.\n");
}

// The price list in its file (the window's) and in its CSV form (--prices) costs a list alike, and the window's cost
// line says what its export says.
TEST_F(WeighAsTheWindowWrites, PricesCostTheListAsTheWindowDoes)
{
    const std::string metal(MaterialCategories()[0].text);
    PriceList prices;
    prices.SetCurrency("€");
    prices.SetMaterialPrice({metal, "Steel, carbon", Money::Parse("1.20", '.'), PriceBasis::PerKilogram});
    prices.SetSizePrice({"I-Beam", "IJS", "100 x 50 x 5 x 7", Money::Parse("14.50", '.'), PriceBasis::PerMetre});
    prices.SetGalvanizing(Money::Parse("450", '.'));
    SavePriceFile(Paths().priceList, prices);
    const QString list = DataFile("items_import.csv");
    ImportList(list);
    const QByteArray exported = WindowFile("ExportItems1", "priced.csv");

    ProgramRun run;
    const QString priceCsv = run.Home("prices.csv");
    test_support::WriteBytes(QFile::encodeName(priceCsv).toStdString(), PriceCsvText(prices));
    const QString items = run.Home("items.csv");
    const Outcome csv = run({QStringLiteral("--weigh"), list, QStringLiteral("--format"), QStringLiteral("csv"),
                             QStringLiteral("--prices"), priceCsv, QStringLiteral("--output"), items});
    EXPECT_EQ(csv.status, kExitDone) << csv.err.toStdString();
    // The list's "note" column is carried through by --format csv; the window keeps none.
    EXPECT_EQ(WithoutColumn(ReadFile(items).toStdString(), "note"), ParseCsv(exported.toStdString()));

    // The cube of steel 7.85 kg at 1.20 per kg, the hole not charged, the angle (a density without a material) and
    // the water without a price, the beam 6 m at 14.50 per m.
    const std::vector<std::vector<std::string>> rows = ParseCsv(exported.toStdString());
    ASSERT_EQ(rows.size(), 1u + 5 + 1);
    const auto cost = [&rows](std::size_t row) {
        const auto at = std::find(rows[0].begin(), rows[0].end(), "cost");
        EXPECT_NE(at, rows[0].end());
        return rows[row].at(static_cast<std::size_t>(at - rows[0].begin()));
    };
    EXPECT_EQ(cost(1), "9.42");
    EXPECT_EQ(cost(2), "");
    EXPECT_EQ(cost(3), "\u2014");
    EXPECT_EQ(cost(4), "87.00");
    EXPECT_EQ(cost(5), "\u2014");
    EXPECT_EQ(cost(6), "96.42 (2 items without a price)");
    EXPECT_NE(Find<QLabel>("CostLabel")->toolTip().indexOf(QStringLiteral("total 96.42 € (2 items without a price)")),
              -1)
        << Find<QLabel>("CostLabel")->toolTip().toStdString();
}

// A list that cannot be weighed, or an output that cannot be written, is status 1 with the reason; the file named
// by --output is left as it was.
// With --output the report goes straight into the output's own temporary file beside it, whatever room the
// temporary folder has: a small TMPDIR used to refuse a list the target disk had room for. Standard output still
// holds the report back there until the list is weighed whole.
TEST(CommandLineProgram, OutputToAFileNeedsNoRoomInTheTemporaryFolder)
{
    ProgramRun run;
    run.Environment().insert(QStringLiteral("TMPDIR"), run.Home("no temporary folder here"));
    const QString report = run.Home("report.txt");
    QByteArray longList = "shape,dimensions,unit,density_kg_m3\n";
    for (int i = 0; i < 100000; ++i)
        longList += "Cube,A=10,millimeter,7850\n";

    const Outcome toFile =
        run({QStringLiteral("--weigh"), QStringLiteral("-"), QStringLiteral("--output"), report}, longList);
    EXPECT_EQ(toFile.status, 0) << toFile.err.toStdString();
    const QByteArray written = ReadFile(report);
    EXPECT_GT(written.size(), 8 << 20) << "more than the output held in memory";
    EXPECT_EQ(written.count("\r\n+\r\n") + 1, 100000);
    EXPECT_TRUE(written.endsWith(" (cubic millimeter)\r\n\r\n"));
    EXPECT_EQ(QDir(run.Home("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("report.txt")});

    const Outcome toStandardOutput = run({QStringLiteral("--weigh"), QStringLiteral("-")}, longList);
    EXPECT_EQ(toStandardOutput.status, kExitFailed);
    EXPECT_TRUE(toStandardOutput.out.isEmpty());
    EXPECT_TRUE(toStandardOutput.err.startsWith("quillet: Cannot write the output to a temporary file"))
        << toStandardOutput.err.toStdString();
}

TEST(CommandLineProgram, FailuresEndWithStatusOneAndLeaveTheOutputAlone)
{
    ProgramRun run;
    const QString report = run.Home("report.txt");
    {
        QFile old(report);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("yesterday's report\r\n");
    }
    QByteArray bad = ReadFile(DataFile("items_import.csv"));
    bad.replace("Tank_Round", "Tank_Square");
    const Outcome refused =
        run({QStringLiteral("--weigh"), QStringLiteral("-"), QStringLiteral("--output"), report}, bad);
    EXPECT_EQ(refused.status, kExitFailed);
    EXPECT_TRUE(refused.err.startsWith("quillet: Row 7: unknown shape 'Tank_Square'")) << refused.err.toStdString();
    EXPECT_EQ(ReadFile(report), QByteArray("yesterday's report\r\n"));

    const Outcome unwritable = run({QStringLiteral("--weigh"), DataFile("items_import.csv"), QStringLiteral("--output"),
                                    run.Home("no such folder/report.txt")});
    EXPECT_EQ(unwritable.status, kExitFailed);
    EXPECT_TRUE(unwritable.out.isEmpty());
    EXPECT_TRUE(unwritable.err.startsWith("quillet: ")) << unwritable.err.toStdString();
    EXPECT_TRUE(unwritable.err.contains("no such folder")) << unwritable.err.toStdString();

    // A list refused at its last row, after more output than is held in memory: nothing reaches the output, and the
    // held part goes with the process.
    QByteArray longList = "shape,dimensions,unit,density_kg_m3\n";
    for (int i = 0; i < 100000; ++i)
        longList += "Cube,A=10,millimeter,7850\n";
    const Outcome whole = run({QStringLiteral("--weigh"), QStringLiteral("-")}, longList);
    EXPECT_EQ(whole.status, 0);
    EXPECT_GT(whole.out.size(), 8 << 20);
    EXPECT_EQ(whole.out.count("\n+\n") + 1, 100000);
    EXPECT_TRUE(whole.out.endsWith(" (cubic millimeter)\n\n")) << whole.out.right(80).toStdString();
    const Outcome late = run({QStringLiteral("--weigh"), QStringLiteral("-"), QStringLiteral("--output"), report},
                             longList + "Cube,A=ten,millimeter,7850\n");
    EXPECT_EQ(late.status, kExitFailed);
    EXPECT_TRUE(late.out.isEmpty());
    EXPECT_EQ(late.err, "quillet: Row 100002: 'A' is not a valid number ('ten')\n");
    EXPECT_EQ(ReadFile(report), QByteArray("yesterday's report\r\n"));

    // A mass that is finite in kilograms but not in grams is refused with its row, never printed as INF.
    const Outcome overflow =
        run({QStringLiteral("--weigh"), QStringLiteral("-"), QStringLiteral("--mass-unit"), QStringLiteral("gram")},
            "shape,dimensions,unit,density_kg_m3\nCube,A=5e102,meter,1\n");
    EXPECT_EQ(overflow.status, kExitFailed);
    EXPECT_TRUE(overflow.out.isEmpty()) << overflow.out.toStdString();
    EXPECT_EQ(overflow.err, "quillet: Row 2: Floating point overflow.\n");
}

TEST(CommandLine, CutTakesTheStockTheSawAndTheUnit)
{
    const CommandLine line = ReadCommandLine(
        {"quillet", "--cut",         "list.csv", "--stock",      "6",     "--stock",  "12:3", "--offcut",
         "2.5:3",   "--offcut",      "0.75:0",   "--kerf",       "0.003", "--trim",   "0",    "--min-offcut",
         "0.5",     "--length-unit", "meter",    "--time-limit", "2.5",   "--format", "csv"});
    ASSERT_TRUE(line.cut) << line.errors.toStdString();
    EXPECT_FALSE(line.startProgram);
    EXPECT_EQ(line.cut->file, QStringLiteral("list.csv"));
    ASSERT_EQ(line.cut->stock.size(), 2u);
    EXPECT_EQ(line.cut->stock[0].length, 6'000'000);
    EXPECT_FALSE(line.cut->stock[0].onHand);
    EXPECT_EQ(line.cut->stock[1].onHand, 3);
    ASSERT_EQ(line.cut->offcuts.size(), 2u);
    EXPECT_EQ(line.cut->offcuts[0].length, 2'500'000);
    EXPECT_EQ(line.cut->offcuts[0].count, 3);
    EXPECT_EQ(line.cut->offcuts[1].length, 750'000);
    EXPECT_EQ(line.cut->offcuts[1].count, 0);
    EXPECT_EQ(line.cut->kerf, 3000);
    EXPECT_EQ(line.cut->trim, 0);
    EXPECT_EQ(line.cut->minOffcut, 500'000);
    EXPECT_EQ(line.cut->unit, LengthUnit::Meter);
    EXPECT_EQ(line.cut->timeLimitSeconds, 2.5);
    EXPECT_TRUE(line.cut->csv);
}

// The sample list's pieces: five round bars and three longer ones share 6 m bars; the plate is no piece.
const QByteArray kCutList = "shape,family,size,dimensions,unit,quantity,category,material\n"
                            "Bar_Round,,,Diameter=20; Length=1200,millimeter,5,Metal & Alloy,\"Steel, carbon\"\n"
                            "Bar_Round,,,Diameter=20; Length=2500.5,millimeter,3,Metal & Alloy,\"Steel, carbon\"\n"
                            "Plate_Rectangular,,,Width=600; Thickness=10; Length=400,millimeter,2,Metal & Alloy,"
                            "\"Steel, carbon\"\n";

TEST(CommandLineProgram, CutPrintsThePlanItsBoundAndWhatItLeftOut)
{
    ProgramRun run;
    const Outcome report = run({QStringLiteral("--cut"), QStringLiteral("-")}, kCutList);
    ASSERT_EQ(report.status, 0) << report.err.toStdString();
    const QList<QByteArray> lines = report.out.split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[0], "Cut plan: Steel, carbon: Bar_Round Diameter=20 mm");
    EXPECT_EQ(lines[1], "3 bars of 6000 mm; no plan can use fewer.");
    EXPECT_TRUE(report.out.contains("Not planned: Row 4, Plate_Rectangular is not cut from bar stock.\n"))
        << report.out.toStdString();
    // The manual's example is this list's plan, as the program prints it.
    const QByteArray manual = ReadFile(QCoreApplication::applicationDirPath() + QStringLiteral("/QUILLET.html"));
    const qsizetype example = manual.indexOf("<pre>Cut plan: ");
    ASSERT_GE(example, 0);
    const QByteArray shown = manual.mid(example + 5, manual.indexOf("</pre>", example) - example - 5);
    EXPECT_EQ(report.out.left(report.out.indexOf("\n\n")), shown);

    const Outcome csv =
        run({QStringLiteral("--cut"), QStringLiteral("-"), QStringLiteral("--format"), QStringLiteral("csv"),
             QStringLiteral("--stock"), QStringLiteral("12:1"), QStringLiteral("--stock"), QStringLiteral("6"),
             QStringLiteral("--length-unit"), QStringLiteral("m")},
            kCutList);
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    const auto rows = ParseCsv(csv.out.toStdString());
    ASSERT_GE(rows.size(), 2u);
    const auto column = [&](const char* name) {
        const auto at = std::find(rows[0].begin(), rows[0].end(), name);
        EXPECT_NE(at, rows[0].end()) << name;
        return static_cast<std::size_t>(at - rows[0].begin());
    };
    double metres = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r][column("lower_bound")], "18");
        EXPECT_EQ(rows[r][column("lower_bound_of")], "stock length");
        metres += std::stod(rows[r][column("stock_length")]) * std::stod(rows[r][column("bars")]);
    }
    EXPECT_EQ(metres, 18);
    EXPECT_EQ(rows[1][column("stock_length")], "12");
    EXPECT_EQ(rows[1][column("cuts")], "2.5005+2.5005+2.5005+1.2+1.2+1.2");

    // Too little stock on hand: status 1, the reason, no output.
    const Outcome short_ = run(
        {QStringLiteral("--cut"), QStringLiteral("-"), QStringLiteral("--stock"), QStringLiteral("6000:2")}, kCutList);
    EXPECT_EQ(short_.status, kExitFailed);
    EXPECT_TRUE(short_.out.isEmpty());
    EXPECT_TRUE(short_.err.contains("too short")) << short_.err.toStdString();

    // Three offcuts of 2600 mm on hand each hold a long piece or two short ones: one new bar fewer.
    const Outcome offcuts = run(
        {QStringLiteral("--cut"), QStringLiteral("-"), QStringLiteral("--offcut"), QStringLiteral("2600:3")}, kCutList);
    ASSERT_EQ(offcuts.status, 0) << offcuts.err.toStdString();
    const QList<QByteArray> planned = offcuts.out.split('\n');
    ASSERT_GT(planned.size(), 2);
    EXPECT_EQ(planned[1], "2 bars of 6000 mm; no plan can use fewer.");
    EXPECT_TRUE(planned[2].startsWith("Offcuts on hand cut: ")) << offcuts.out.toStdString();

    // Offcuts on hand are of one cross-section: a list of two groups does not say which.
    const Outcome twoGroups =
        run({QStringLiteral("--cut"), QStringLiteral("-"), QStringLiteral("--offcut"), QStringLiteral("2600:3")},
            kCutList + "Bar_Round,,,Diameter=25; Length=900,millimeter,1,Metal & Alloy,\"Steel, carbon\"\n");
    EXPECT_EQ(twoGroups.status, kExitFailed);
    EXPECT_TRUE(twoGroups.out.isEmpty());
    EXPECT_TRUE(twoGroups.err.contains("option '--offcut'") && twoGroups.err.contains("2 groups") &&
                twoGroups.err.contains("Diameter=25 mm"))
        << twoGroups.err.toStdString();
}

}  // namespace
}  // namespace quillet::ui::testing
