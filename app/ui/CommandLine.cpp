#include "app/ui/CommandLine.h"

#include "app/Version.h"
#include "app/ui/CommandFiles.h"
#include "common/MessageText.h"
#include "common/NearestNames.h"
#include "common/ui/QtText.h"
#include "cutting/CutGroups.h"
#include "lists/ItemsCsv.h"
#include "units/LengthUnits.h"
#include "units/UnitTables.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quillet::ui {

namespace {

enum class Option {
    Help,
    Version,
    Weigh,
    MassUnit,
    VolumeUnit,
    Format,
    Prices,
    Output,
    ListUnits,
    CsvSeparator,
    DecimalComma,
    Cut,
    Stock,
    Offcut,
    Kerf,
    Trim,
    MinOffcut,
    LengthUnitOption,
    TimeLimit,
    Count
};

struct OptionRow {
    Option option;
    std::string_view name;  // without its dashes
    bool takesValue;
};

constexpr OptionRow kOptions[] = {
    {Option::Help, "help", false},
    {Option::Help, "h", false},
    {Option::Version, "version", false},
    {Option::Version, "v", false},
    {Option::Weigh, "weigh", true},
    {Option::MassUnit, "mass-unit", true},
    {Option::VolumeUnit, "volume-unit", true},
    {Option::Format, "format", true},
    {Option::Prices, "prices", true},
    {Option::Output, "output", true},
    {Option::ListUnits, "list-units", true},
    {Option::CsvSeparator, "csv-separator", true},
    {Option::DecimalComma, "decimal-comma", false},
    {Option::Cut, "cut", true},
    {Option::Stock, "stock", true},
    {Option::Offcut, "offcut", true},
    {Option::Kerf, "kerf", true},
    {Option::Trim, "trim", true},
    {Option::MinOffcut, "min-offcut", true},
    {Option::LengthUnitOption, "length-unit", true},
    {Option::TimeLimit, "time-limit", true},
};

// The window options Qt reads itself (QGuiApplication, QApplication, the X11 platform), with one or two dashes, and
// whether the next argument is their value. The X11 options of earlier Qt versions are still accepted, as scripts and
// desktop files written for them still pass them; Qt now ignores them.
struct QtOption {
    std::string_view name;
    bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"ncols", true},
    {"graphicssystem", true},
    {"fn", true},
    {"font", true},
    {"bg", true},
    {"background", true},
    {"fg", true},
    {"foreground", true},
    {"btn", true},
    {"button", true},
    {"im", true},
    {"inputstyle", true},
    {"reverse", false},
    {"nograb", false},
    {"dograb", false},
    {"widgetcount", false},
    {"sync", false},
    {"cmap", false},
    {"testability", false},
};

// Qt's options that also take their value after "=" in the same argument ("-style=fusion").
constexpr std::string_view kQtEqualsOptions[] = {"style", "stylesheet", "qmljsdebugger", "dialogs", "fontengine"};

constexpr std::string_view kUnitLists[] = {"mass", "volume"};
constexpr std::string_view kFormats[] = {"report", "csv"};
// The separators an item list is written with, by name, and the characters themselves.
constexpr std::string_view kSeparators[] = {"comma", "semicolon", "tab"};
constexpr char kSeparatorCharacters[] = {',', ';', '\t'};

QString ProgramName(const QStringList& arguments)
{
    return arguments.isEmpty() ? QStringLiteral("quillet") : QFileInfo(arguments[0]).fileName();
}

QString UsageLines(const QString& name)
{
    const QString indent(7, QLatin1Char(' '));  // under the name after "Usage: "
    const QString options(name.size() + 1, QLatin1Char(' '));
    return QStringLiteral("Usage: ") + name + QStringLiteral(" [Qt window options]\n") + indent + name +
           QStringLiteral(" --weigh FILE [--mass-unit UNIT] [--volume-unit UNIT]\n") + indent + options +
           QStringLiteral("[--format report|csv] [--prices FILE]\n") + indent + options +
           QStringLiteral("[--csv-separator comma|semicolon|tab] [--decimal-comma]\n") + indent + options +
           QStringLiteral("[--output FILE]\n") + indent + name +
           QStringLiteral(" --cut FILE [--stock LENGTH[:COUNT][@PRICE]]...\n") + indent + options +
           QStringLiteral("[--offcut LENGTH:COUNT]... [--kerf L] [--trim L]\n") + indent + options +
           QStringLiteral("[--min-offcut L] [--length-unit U] [--time-limit SECONDS]\n") + indent + options +
           QStringLiteral("[--format report|csv] [--output FILE]\n") + indent + name +
           QStringLiteral(" --list-units mass|volume\n") + indent + name + QStringLiteral(" --help | --version\n");
}

// "g, kg, mg": the symbols of a unit table, in table order.
QString Symbols(std::span<const UnitRow> table)
{
    QStringList symbols;
    for (const UnitRow& row : table)
        if (!row.symbol.empty())
            symbols << ToQString(row.symbol);
    return symbols.join(QStringLiteral(", "));
}

// A paragraph broken into lines of at most `width` characters at its blanks (a word longer than that stands alone).
QString Wrapped(const QString& paragraph, qsizetype width = 80)
{
    QString text;
    qsizetype lineLength = 0;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            text += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text;
}

// The other names of a unit table's units, e.g. "kgs, tonnes".
QString OtherNames(std::span<const UnitRow> table)
{
    QStringList names;
    for (std::size_t row = 0; row < table.size(); ++row)
        for (const std::string_view alias : UnitAliases(table, row))
            names << ToQString(alias);
    return names.join(QStringLiteral(", "));
}

QString UnitsParagraph()
{
    return QStringLiteral("Units: a name as --list-units prints it or another name of it (%1; %2), in any case "
                          "(\"Kilogram\", \"Litres\"), or one of the symbols %3 (mass) or %4 (volume), written "
                          "exactly so (\"Mg\" is not \"mg\"). The length units of item "
                          "lists are read in any case, symbols too (\"MM\", \"Mm\"): no two of them differ by case "
                          "alone. Any other text is refused with the nearest unit names.")
        .arg(OtherNames(MassUnitTable()), OtherNames(VolumeUnitTable()), Symbols(MassUnitTable()),
             Symbols(VolumeUnitTable()));
}

// The columns an item list is read from and the length units' names, from the tables that read them.
QString ItemListsParagraph()
{
    QStringList columns;
    for (const std::string_view name : ItemsCsvInputColumnNames())
        columns << ToQString(name);
    QStringList units;
    for (const LengthUnitRow& row : LengthUnitRows())
        units << (units.isEmpty() ? ToQString(row.name) + QStringLiteral(" or ") + ToQString(row.symbol)
                                  : ToQString(row.symbol));
    return QStringLiteral(
               "Item lists: the first row names the columns, in any order and any case (%1). A column named as a "
               "dimension of a shape (Width, Thickness, Length, Diameter, ...) is read as part of the row's "
               "dimensions; a value given both there and in dimensions must agree. Other columns are carried "
               "through to --format csv in their places. Every row has as many fields as the header. Fields are "
               "separated by commas, semicolons or tabs, whichever splits the first row into column names; a field "
               "holding the separator, a quote or a line break is quoted as spreadsheets quote it (\"Steel, "
               "carbon\"). Dimensions read \"Width=20; Thickness=10; Length=1000\", names in any case; with "
               "semicolons or tabs between fields a comma in a number is its decimal separator, and a point before "
               "exactly three digits (\"1.200\") is refused. unit is the length unit's name, another spelling "
               "(\"metre\", \"feet\") or its symbol (%2); quantity is a whole number of pieces, 0 or more (\"12\", "
               "\" 12 \", \"12.00\"; none given: 1), and sign (+ or -) says whether a row adds or subtracts. family "
               "and size are read as the window's lists show them, the size also by its designation (\"HEA 200\", "
               "\"HE 200 A\", blanks and case not counted), which alone names the shape and family too. A material "
               "or category name holding a control character is refused. An unknown name is refused with the "
               "nearest valid ones (\"Row 3: unknown length unit 'furlong'; valid: 'millimeter', ...\"). A row that "
               "cannot be weighed, or whose weight cannot be shown in the chosen units, stops the whole list with "
               "its row number and reason. FILE may be a regular file, a FIFO or a shell's <(...).")
        .arg(columns.join(QStringLiteral(", ")), units.join(QStringLiteral(", ")));
}

QString HelpText(const QString& name)
{
    return UsageLines(name) + QStringLiteral(R"(
Mass and volume calculator: the mass and volume of shapes made of a chosen
material. Without options it opens the calculator's window; Qt's window options
(-platform, -style, -reverse, ...) are passed on to it.

Options:
  -h, --help                  Show this help and exit.
  -v, --version               Show the version and exit.
  --weigh <FILE>              Weigh the item list FILE (CSV as Edit > Export Items
                              writes it; - reads standard input) and print the
                              report, as Save would write it, to standard output.
                              Needs no display.
  --mass-unit <UNIT>          With --weigh: unit of the weight total
                              (default: gram).
  --volume-unit <UNIT>        With --weigh: unit of the volume total
                              (default: cubic millimeter).
  --format <report|csv>       With --cut: the plan's report (the default) or its
                              CSV, one row per cutting pattern. With --weigh:
                              print the report (the default) or the
                              item list as Export Items writes it, every row's
                              volume and mass filled in, below 0 for a SUBTRACT
                              row, with the list's own separator and decimal
                              commas.
  --prices <FILE>             With --weigh --format csv: the price list FILE (CSV
                              as the Prices window exports it) that fills the
                              list's price, cost and coating_cost columns; a
                              row's own price stands for the price list's.
  --csv-separator <SEP>       With --format csv: comma, semicolon or tab between
                              the fields; with semicolon or tab the numbers have
                              decimal commas.
  --decimal-comma             With --format csv: decimal commas, and a semicolon
                              between the fields of a list that had commas.
  --output <FILE>             With --weigh or --cut: write the report or list to
                              FILE, byte for byte as Save or Export Items writes
                              it (CR LF line ends), replacing FILE in one step (a
                              FIFO or device is written in place). Without it, or
                              with -, the lines go to standard output with LF
                              line ends.
  --cut <FILE>                Plan the cuts of the item list FILE (read as --weigh
                              reads it): which stock bars to take and how to cut
                              each, group by group (one material and one
                              cross-section), with the bound no plan can beat.
                              Its pieces are the ADD rows of shapes cut from bar
                              stock (bars, wires, pipes, the profiles, the
                              C-channel), their Length and quantity; the other
                              rows are listed as not planned.
  --stock <LENGTH[:COUNT][@PRICE]>
                              With --cut: a stock length, COUNT of them on hand
                              (none: as many as the plan needs), PRICE a bar's
                              price (PRICE/m: a metre's), for the plan's cost;
                              give it once for each length (default: 6000 mm).
  --offcut <LENGTH:COUNT>     With --cut: COUNT offcuts of LENGTH on hand, cut
                              before any new bar is taken; give it once for
                              each length. Offcuts belong to one cross-section:
                              the list must hold one group only.
  --kerf <L>                  With --cut: the saw's kerf (default: 3 mm).
  --trim <L>                  With --cut: the trim at each end of a bar
                              (default: 0).
  --min-offcut <L>            With --cut: the shortest remainder kept as an
                              offcut; shorter ones are scrap (default: 500 mm).
  --length-unit <U>           With --cut: the unit of the lengths of these
                              options and of the plan (millimeter, centimeter or
                              meter; default: millimeter).
  --time-limit <SECONDS>      With --cut: the most time a group's plan may take
                              (default: 10); a plan stopped by it says so.
  --list-units <mass|volume>  Print the unit names that --mass-unit or
                              --volume-unit take, one a line.

%1

%2

Exit status: 0 done, 1 a list or file that cannot be read, weighed or written
(the reason goes to standard error), 2 a usage error (an unknown option or value,
an argument that is not an option).
)")
                                  .arg(Wrapped(UnitsParagraph()), Wrapped(ItemListsParagraph()));
}

struct Parsed {
    std::string error;  // the first usage error, empty when none
    bool help = false;
    bool version = false;
    bool decimalComma = false;
    // Values of the options that take one, in the order of Option; nullopt when not given.
    std::array<std::optional<QString>, static_cast<std::size_t>(Option::Count)> values;
    std::vector<QString> stock;    // --stock, which may be given more than once
    std::vector<QString> offcuts;  // --offcut, the same
};

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

const OptionRow* FindOption(std::string_view name)
{
    for (const OptionRow& row : kOptions)
        if (row.name == name)
            return &row;
    return nullptr;
}

const QtOption* FindQtOption(std::string_view name)
{
    for (const QtOption& row : kQtOptions)
        if (row.name == name)
            return &row;
    return nullptr;
}

bool IsQtEqualsOption(std::string_view name)
{
    for (std::string_view row : kQtEqualsOptions)
        if (row == name)
            return true;
    return false;
}

// An argument that starts with one dash or two: its name, the value after "=" if any, and how it was spelled.
struct SpelledOption {
    std::string text;
    std::string_view name;
    std::optional<std::string_view> value;
    std::string spelled;  // the dashes and the name
};

SpelledOption Spell(const QString& argument)
{
    SpelledOption option;
    option.text = Utf8(argument);
    const std::string_view body = std::string_view(option.text).substr(option.text.starts_with("--") ? 2 : 1);
    const std::size_t equals = body.find('=');
    option.name = body.substr(0, equals);
    if (equals != std::string_view::npos)
        option.value = body.substr(equals + 1);
    option.spelled = option.text.substr(0, option.text.size() - body.size() + option.name.size());
    return option;
}

// One of the program's options at arguments[i], its value taken from the argument or the next one (i moves past
// it). Returns the usage error, or nothing.
std::string ReadProgramOption(const OptionRow& row, const SpelledOption& option, const QStringList& arguments,
                              qsizetype& i, Parsed& parsed)
{
    if (!row.takesValue) {
        if (option.value)
            return "option " + QuotedText(option.spelled) + " takes no value";
        (row.option == Option::Help      ? parsed.help
         : row.option == Option::Version ? parsed.version
                                         : parsed.decimalComma) = true;
        return {};
    }
    QString value;
    if (option.value)
        value = ToQString(*option.value);
    else if (i + 1 < arguments.size())
        value = arguments[++i];
    else
        return "option " + QuotedText(option.spelled) + " needs a value";
    // An empty output name would read as no --output at all: the lines would go to standard output instead.
    if (value.isEmpty() && row.option == Option::Output)
        return "option " + QuotedText(option.spelled) + " needs a file name, not an empty text";
    if (row.option == Option::Stock || row.option == Option::Offcut) {
        (row.option == Option::Stock ? parsed.stock : parsed.offcuts).push_back(value);
        return {};
    }
    auto& slot = parsed.values[static_cast<std::size_t>(row.option)];
    if (slot)
        return "option " + QuotedText(option.spelled) + " is given twice";
    slot = value;
    return {};
}

// A window option of Qt's at arguments[i], skipped with its value; the usage error, or nothing when it is one. false
// when the argument is no window option.
bool SkipQtOption(const SpelledOption& option, const QStringList& arguments, qsizetype& i, std::string& error)
{
    if (const QtOption* row = FindQtOption(option.name); row && !option.value) {
        if (row->takesValue && ++i >= arguments.size())
            error = "option " + QuotedText(option.spelled) + " needs a value";
        return true;
    }
    return option.value && IsQtEqualsOption(option.name);
}

Parsed Parse(const QStringList& arguments)
{
    Parsed parsed;
    for (qsizetype i = 1; i < arguments.size() && parsed.error.empty(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            if (i + 1 < arguments.size())
                parsed.error = "unexpected argument " + QuotedText(Utf8(arguments[i + 1]));
            break;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            parsed.error = "unexpected argument " + QuotedText(Utf8(argument));
            break;
        }
        const SpelledOption option = Spell(argument);
        if (const OptionRow* row = FindOption(option.name))
            parsed.error = ReadProgramOption(*row, option, arguments, i, parsed);
        else if (!SkipQtOption(option, arguments, i, parsed.error))
            parsed.error = "unknown option " + QuotedText(option.text);
    }
    return parsed;
}

// The position of `text` among `names`, ignoring case, or -1.
int FindWord(std::span<const std::string_view> names, const QString& text)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (text.compare(ToQString(names[i]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

CommandLine UsageError(const QString& program, const std::string& message)
{
    CommandLine result;
    result.startProgram = false;
    result.exitCode = kExitUsageError;
    result.errors = UsageErrorText(program, message);
    return result;
}

}  // namespace

namespace {

const std::optional<QString>& Value(const Parsed& parsed, Option option)
{
    return parsed.values[static_cast<std::size_t>(option)];
}

// The usage error of the first of `options` given, "option '--x' is used only with <with>", or nothing.
std::string OnlyWith(const Parsed& parsed, std::initializer_list<std::pair<Option, const char*>> options,
                     const char* with)
{
    for (const auto& [option, name] : options)
        if (Value(parsed, option))
            return std::string("option '") + name + "' is used only with " + with;
    return {};
}

// The usage error of an option of --weigh's alone given without --weigh, or nothing.
std::string WeighAloneError(const Parsed& parsed)
{
    if (std::string error = OnlyWith(parsed,
                                     {{Option::MassUnit, "--mass-unit"},
                                      {Option::VolumeUnit, "--volume-unit"},
                                      {Option::Prices, "--prices"},
                                      {Option::CsvSeparator, "--csv-separator"}},
                                     "--weigh");
        !error.empty())
        return error;
    return parsed.decimalComma ? "option '--decimal-comma' is used only with --weigh" : std::string();
}

// The usage error of an option given without --weigh (and without --cut), or nothing.
std::string WeighOnlyOptionError(const Parsed& parsed)
{
    if (std::string error =
            OnlyWith(parsed, {{Option::Format, "--format"}, {Option::Output, "--output"}}, "--weigh or --cut");
        !error.empty())
        return error;
    return WeighAloneError(parsed);
}

// The usage error of a --cut option given without --cut, or nothing.
std::string CutOnlyOptionError(const Parsed& parsed)
{
    if (!parsed.stock.empty() || !parsed.offcuts.empty())
        return std::string("option '") + (parsed.stock.empty() ? "--offcut" : "--stock") + "' is used only with --cut";
    return OnlyWith(parsed,
                    {{Option::Kerf, "--kerf"},
                     {Option::Trim, "--trim"},
                     {Option::MinOffcut, "--min-offcut"},
                     {Option::LengthUnitOption, "--length-unit"},
                     {Option::TimeLimit, "--time-limit"}},
                    "--cut");
}

// A length of a --cut option in the request's unit, 0 allowed where `zero` says so; the usage error, or nothing.
std::string ReadCutLength(const Parsed& parsed, Option option, const char* name, bool zero, LengthUnit unit,
                          CutLength& length)
{
    const std::optional<QString>& text = Value(parsed, option);
    if (!text)
        return {};
    const std::string typed = Utf8(*text);
    if (zero && !typed.empty() && typed.find_first_not_of("0.") == std::string::npos &&
        typed.find_first_of('0') != std::string::npos && std::count(typed.begin(), typed.end(), '.') <= 1) {
        length = 0;
        return {};
    }
    const std::optional<CutLength> read = CutMicrometres(typed, unit);
    if (!read)
        return std::string("option '") + name + "': " + QuotedText(typed) + " is not a plain decimal number of " +
               std::string(LengthUnitInfo(unit).name) + "s" + (zero ? ", 0 or more" : " more than 0") +
               ", to a micrometre at the finest";
    length = *read;
    return {};
}

// --stock and --offcut into request, in its unit; the usage error, or nothing.
std::string ReadStockOptions(const Parsed& parsed, CutRequest& request)
{
    for (const QString& stock : parsed.stock) {
        try {
            request.stock.push_back(ReadCutStock(Utf8(stock), request.unit));
        } catch (const std::invalid_argument& wrong) {
            return std::string("option '--stock': ") + wrong.what();
        }
    }
    for (const QString& offcut : parsed.offcuts) {
        try {
            request.offcuts.push_back(ReadCutOffcut(Utf8(offcut), request.unit));
        } catch (const std::invalid_argument& wrong) {
            return std::string("option '--offcut': ") + wrong.what();
        }
    }
    return {};
}

// What --cut asks for into request; the usage error, or nothing.
std::string ReadCutRequest(const Parsed& parsed, CutRequest& request)
{
    request.file = *Value(parsed, Option::Cut);
    if (std::string error = WeighAloneError(parsed); !error.empty())
        return error;
    if (const auto& name = Value(parsed, Option::LengthUnitOption)) {
        const std::optional<LengthUnit> unit = FindWrittenLengthUnit(Utf8(*name));
        std::vector<std::string_view> metric;
        for (const LengthUnitRow& row : LengthUnitRows())
            if (row.perMetre > 0)
                metric.push_back(row.name);
        if (!unit || LengthUnitInfo(*unit).perMetre <= 0)
            return UnknownNameMessage("length unit of a cut plan", Utf8(*name), metric);
        request.unit = *unit;
    }
    if (std::string error = ReadStockOptions(parsed, request); !error.empty())
        return error;
    for (const auto& [option, name, zero, length] :
         {std::tuple{Option::Kerf, "--kerf", true, &request.kerf},
          std::tuple{Option::Trim, "--trim", true, &request.trim},
          std::tuple{Option::MinOffcut, "--min-offcut", true, &request.minOffcut}})
        if (std::string error = ReadCutLength(parsed, option, name, zero, request.unit, *length); !error.empty())
            return error;
    if (const auto& seconds = Value(parsed, Option::TimeLimit)) {
        bool ok = false;
        const double value = seconds->toDouble(&ok);
        if (!ok || !(value > 0) || !std::isfinite(value))
            return "option '--time-limit': " + QuotedText(Utf8(*seconds)) + " is not a number of seconds more than 0";
        request.timeLimitSeconds = value;
    }
    if (const auto& format = Value(parsed, Option::Format)) {
        const int chosen = FindWord(kFormats, *format);
        if (chosen < 0)
            return UnknownNameMessage("format", Utf8(*format), kFormats);
        request.csv = chosen == 1;
    }
    if (const auto& file = Value(parsed, Option::Output))
        request.outputFile = *file;
    return {};
}

CommandLine UnitList(const QString& program, const QString& name)
{
    const int list = FindWord(kUnitLists, name);
    if (list < 0)
        return UsageError(program, UnknownNameMessage("unit list", Utf8(name), kUnitLists));
    CommandLine result;
    result.startProgram = false;
    for (const UnitRow& row : list == 0 ? MassUnitTable() : VolumeUnitTable())
        result.output += ToQString(row.name) + QLatin1Char('\n');
    return result;
}

// The units of --weigh into request; the usage error of a unit no table names, or nothing.
std::string ReadUnits(const Parsed& parsed, WeighRequest& request)
{
    for (const auto& [option, table, what, unit] :
         {std::tuple{Option::MassUnit, MassUnitTable(), "mass unit", &request.massUnit},
          std::tuple{Option::VolumeUnit, VolumeUnitTable(), "volume unit", &request.volumeUnit}}) {
        const std::optional<QString>& text = Value(parsed, option);
        if (!text)
            continue;
        const int row = FindUnitNamed(table, Utf8(*text));
        if (row < 0)
            return UnknownUnitMessage(what, table, Utf8(*text));
        *unit = ToQString(table[static_cast<std::size_t>(row)].name);
    }
    return {};
}

// How --format csv writes the list into request; the usage error, or nothing.
std::string ReadCsvLayout(const Parsed& parsed, WeighRequest& request)
{
    const std::optional<QString>& separator = Value(parsed, Option::CsvSeparator);
    if (!separator && !parsed.decimalComma)
        return {};
    if (request.output != WeighOutput::ItemsCsv)
        return std::string("option '") + (parsed.decimalComma ? "--decimal-comma" : "--csv-separator") +
               "' is used only with --format csv";
    if (separator) {
        const QString written = *separator == QLatin1String("\t") ? QStringLiteral("tab") : *separator;
        int chosen = FindWord(kSeparators, written);
        for (std::size_t i = 0; chosen < 0 && i < std::size(kSeparatorCharacters); ++i)
            if (written == QLatin1Char(kSeparatorCharacters[i]))
                chosen = static_cast<int>(i);
        if (chosen < 0)
            return UnknownNameMessage("separator", Utf8(*separator), kSeparators);
        request.csvSeparator = kSeparatorCharacters[chosen];
    }
    if (parsed.decimalComma && request.csvSeparator == ',')
        return "--decimal-comma needs another separator than the comma between fields (--csv-separator semicolon "
               "or tab)";
    request.decimalComma = parsed.decimalComma;
    return {};
}

// What --weigh asks for into request; the usage error, or nothing.
std::string ReadWeighRequest(const Parsed& parsed, WeighRequest& request)
{
    request.file = *Value(parsed, Option::Weigh);
    if (std::string error = ReadUnits(parsed, request); !error.empty())
        return error;
    if (const auto& format = Value(parsed, Option::Format)) {
        const int chosen = FindWord(kFormats, *format);
        if (chosen < 0)
            return UnknownNameMessage("format", Utf8(*format), kFormats);
        request.output = chosen == 0 ? WeighOutput::Report : WeighOutput::ItemsCsv;
    }
    if (std::string error = ReadCsvLayout(parsed, request); !error.empty())
        return error;
    if (const auto& prices = Value(parsed, Option::Prices)) {
        // The report keeps its lines: costs are columns of the list only.
        if (request.output != WeighOutput::ItemsCsv)
            return "option '--prices' is used only with --format csv";
        request.pricesFile = *prices;
    }
    if (const auto& file = Value(parsed, Option::Output))
        request.outputFile = *file;
    return {};
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    const QString program = ProgramName(arguments);
    const Parsed parsed = Parse(arguments);
    if (!parsed.error.empty())
        return UsageError(program, parsed.error);

    CommandLine result;
    if (parsed.help || parsed.version) {
        result.startProgram = false;
        result.output = parsed.help ? HelpText(program) : QStringLiteral("Quillet " QUILLET_VERSION "\n");
        return result;
    }
    const auto& weigh = Value(parsed, Option::Weigh);
    const auto& cut = Value(parsed, Option::Cut);
    const auto& listUnits = Value(parsed, Option::ListUnits);
    if (weigh && listUnits)
        return UsageError(program, "--weigh and --list-units cannot be used together");
    if (cut && (weigh || listUnits))
        return UsageError(program, std::string("--cut and ") + (weigh ? "--weigh" : "--list-units") +
                                       " cannot be used together");
    if (!cut) {
        if (const std::string error = CutOnlyOptionError(parsed); !error.empty())
            return UsageError(program, error);
    } else {
        CutRequest request;
        if (const std::string error = ReadCutRequest(parsed, request); !error.empty())
            return UsageError(program, error);
        result.startProgram = false;
        result.cut = request;
        return result;
    }
    if (!weigh) {
        if (const std::string error = WeighOnlyOptionError(parsed); !error.empty())
            return UsageError(program, error);
        return listUnits ? UnitList(program, *listUnits) : result;
    }
    WeighRequest request;
    if (const std::string error = ReadWeighRequest(parsed, request); !error.empty())
        return UsageError(program, error);
    result.startProgram = false;
    result.weigh = request;
    return result;
}

bool HandleCommandLine(int argc, char** argv, int& exitCode)
{
    HoldClosedStandardStreams();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ReadCommandLine(arguments);
    if (line.startProgram)
        return false;
    if (line.weigh || line.cut) {
        // The program's folder (where the category files are) comes from the application object.
        QCoreApplication app(argc, argv);
        exitCode = line.weigh ? RunWeigh(*line.weigh) : RunCut(*line.cut);
        return true;
    }
    const QByteArray output = line.output.toLocal8Bit();
    std::fwrite(output.constData(), 1, static_cast<std::size_t>(output.size()), stdout);
    std::fflush(stdout);
    // The message quotes what was typed; the usage lines are the program's own.
    const QByteArray errors = QByteArray::fromStdString(PrintableMessage(line.errors.toStdString()));
    std::fwrite(errors.constData(), 1, static_cast<std::size_t>(errors.size()), stderr);
    std::fflush(stderr);
    exitCode = line.exitCode;
    return true;
}

}  // namespace quillet::ui
