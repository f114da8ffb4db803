/*
 * Tests the page that works backwards from a mass or volume to a length: the side of a cube, or
 * the length of a bar, round bar or tube of known cross-section. SizePageTest opens the page and
 * offers helpers that choose list items, type into fields and press CALCULATE. Tables of cases
 * feed the parameterised tests for results, missing data, errors and keyboard use, and single
 * tests cover clearing, layout, Tab order and tube walls. Order matters in the helpers: the kind
 * is chosen before the unit, and choosing the shape page or the length unit clears the shown
 * result. Prompts are answered from answers and recorded in asked.
 */
#include "common/Fault.h"
#include "tests/ui/UiFixture.h"
#include "units/LengthUnits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quillet::ui::testing {
namespace {

// The values are the tab indexes of ShapeType, passed straight to setCurrentIndex and tabText, so
// their order must match the order of the tabs.
enum Page { kCube, kBar, kRoundBar, kRoundTube };

const QString kMissingDataText = QStringLiteral("Unable to calculate.\r\nPlease recheck all your data and try again.");
const QString kBarHint = QStringLiteral("Calculates the length if both A and B is known.");

// What the page is given: the shape page, the kind and unit of the source value, the value, the cross-section (bar
// only) and the length unit of the answer.
struct Inputs {
    Page page;
    const char* kind;
    const char* value;
    const char* unit;
    // These go into Edit2 and Edit3. The cube cases pass empty strings, and the round bar and tube
    // fields are filled separately by the tests that use them.
    const char* a;
    const char* b;
    const char* lengthUnit;
};

// The page's controls are reached through the main window: several windows have an "Edit1" or a "ComboBox2".
class SizePageTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it must be checked
        // here before form is used.
        if (HasFatalFailure())
            return;
        form->MainPages->setCurrentIndex(1);
    }

    // The failed assertion leaves only this helper, and the calling test runs on. Texts must match
    // exactly, including blanks, as in " lb/ft3 ".
    static void Pick(QComboBox* list, const char* text)
    {
        const int index = list->findText(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << "No item \"" << text << "\" in " << list->objectName().toStdString();
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so the signal is sent by hand to reach handlers connected to it.
        Q_EMIT list->activated(index);
    }

    // Replaces the content with real key events, so the field behaves as it does under a user's
    // hands. An empty text types nothing after the Delete and leaves the field empty.
    static void Retype(QLineEdit* edit, const char* text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }

    static QStringList ItemsOf(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // Selecting the tab that is already current emits no change signal, so handlers of a page
    // change run only when the index really differs.
    void ShowPage(Page page) { form->ShapeType->setCurrentIndex(page); }

    // The source value and the cross-section; none of them clears the result.
    void EnterSource(const Inputs& in)
    {
        // The kind comes first because it refills ComboBox5 and selects its first unit. Picked the
        // other way round, the unit would be lost or not found in the list.
        Pick(form->ComboBox2, in.kind);
        Pick(form->ComboBox5, in.unit);
        Retype(form->Edit1, in.value);
        Retype(form->Edit2, in.a);
        Retype(form->Edit3, in.b);
    }

    // Chooses the page, the source and the length unit. Since the page and the unit both clear the
    // result, a test that needs an earlier result to survive calls EnterSource instead.
    void Enter(const Inputs& in)
    {
        ShowPage(in.page);
        EnterSource(in);
        Pick(form->ComboBox7, in.lengthUnit);
    }

    QString Result() const { return form->Edit4->text(); }

    void PressCalculate() { QTest::mouseClick(form->btnCalcL, Qt::LeftButton); }

    QString Calculate(const Inputs& in)
    {
        Enter(in);
        PressCalculate();
        return Result();
    }
};

// ---- results ----

struct ResultCase {
    // The id becomes part of the GoogleTest name, so it must be unique within its table and made
    // of letters and digits.
    const char* id;
    Inputs in;
    const char* caption;  // of Label12
    const char* result;
};

// GoogleTest finds this overload by argument lookup and prints the id for a failing case, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const ResultCase& c, std::ostream* os)
{
    *os << c.id;
}

class SizeResult : public SizePageTest, public ::testing::WithParamInterface<ResultCase> {};

// The material at start-up is carbon steel, 7850 kg/m3.
TEST_P(SizeResult, IsWrittenWithFiveDecimals)
{
    const ResultCase& c = GetParam();
    EXPECT_EQ(Calculate(c.in), QString::fromUtf8(c.result));
    EXPECT_EQ(form->Label12->text(), QString::fromUtf8(c.caption));
    // No prompt may have appeared on the way to a good result.
    EXPECT_TRUE(asked.empty());
}

const ResultCase kResults[] = {
    {"CubeOfOneKilogramOfSteel", {kCube, "Mass", "1", "kilogram", "", "", "millimeter"}, "A =", "50.31646"},
    {"CubeOfOnePoundOfSteel", {kCube, "Mass", "1", "pound", "", "", "inch"}, "A =", "1.52206"},
    {"CubeOfThousandLitres", {kCube, "Volume", "1000", "liter", "", "", "millimeter"}, "A =", "1000.00000"},
    // The page's cubic yard is 1/1.31 m3, a little more than a real one.
    {"CubeOfOneCubicYard", {kCube, "Volume", "1", "cubic yard", "", "", "yard"}, "A =", "0.99948"},
    {"CubeOfSevenDryGallons", {kCube, "Volume", "7", "gallon [US, dry]", "", "", "foot"}, "A =", "1.02880"},
    {"CubeOfNothing", {kCube, "Volume", "0", "cubic meter", "", "", "meter"}, "A =", "0.00000"},
    {"CommaTypedForThePoint", {kCube, "Volume", "0,125", "cubic meter", "", "", "centimeter"}, "A =", "50.00000"},
    {"BarOfOneLitre", {kBar, "Volume", "1", "liter", "10", "10", "millimeter"}, "L =", "10000.00000"},
    {"BarOfOneCubicFoot", {kBar, "Volume", "1", "cubic foot", "12", "6", "inch"}, "L =", "24.00317"},
    {"BarOfSteelMass", {kBar, "Mass", "7.85", "kilogram", "100", "10", "millimeter"}, "L =", "1000.00000"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SizeResult, ::testing::ValuesIn(kResults),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(SizePageTest, SourceKindReplacesTheUnitsAndSelectsTheFirst)
{
    // The page starts on kilogram, but a return to Mass selects gram, the first of the refilled
    // list. The start-up choice is thus not what a refill gives.
    EXPECT_EQ(ItemsOf(form->ComboBox5).size(), 7);
    EXPECT_EQ(form->ComboBox5->currentText(), QStringLiteral("kilogram"));
    ASSERT_EQ(Calculate({kCube, "Volume", "1000", "liter", "", "", "millimeter"}), QStringLiteral("1000.00000"));

    Pick(form->ComboBox2, "Volume");
    EXPECT_EQ(ItemsOf(form->ComboBox5).size(), 21);
    EXPECT_EQ(form->ComboBox5->currentText(), QStringLiteral("cubic meter"));
    Pick(form->ComboBox2, "Mass");
    EXPECT_EQ(ItemsOf(form->ComboBox5).size(), 7);
    EXPECT_EQ(form->ComboBox5->currentText(), QStringLiteral("gram"));

    EXPECT_EQ(form->Edit1->text(), QStringLiteral("1000"));
    EXPECT_EQ(Result(), QStringLiteral("1000.00000")) << "the result stays until CALCULATE";
}

TEST_F(SizePageTest, MassCalculationReadsTheDensityOfTheMaterialNow)
{
    // The file is written before the user category, row 10, is chosen. Its density of 1000 turns 1
    // kg into 0.001 m3, a cube with a side of 0.1 m, hence 100.00000 after the second press.
    WriteProgramFile(QStringLiteral("user.ini"), "[Count]\nCount=1\n[Name]\n0=Water\n[Density]\n0=1000\n");
    ASSERT_EQ(Calculate({kCube, "Mass", "1", "kilogram", "", "", "millimeter"}), QStringLiteral("50.31646"));

    Choose("MaterialType", 10);
    EXPECT_EQ(Result(), QStringLiteral("50.31646")) << "a new material does not change the shown result";
    PressCalculate();
    EXPECT_EQ(Result(), QStringLiteral("100.00000"));
}

TEST_F(SizePageTest, OnlyTheMassCaseRefreshesTheDensityDisplay)
{
    // Switching the density unit away and back leaves "7850.000" in the label, a different text
    // from the "7850" a mass calculation writes. That difference shows whether a calculation
    // touched the label.
    const auto unitRoundTrip = [this] {
        Pick(form->ComboBox6, " lb/ft3 ");
        Pick(form->ComboBox6, " kg/m3");
        ASSERT_EQ(Text("DensityLabel"), QStringLiteral("7850.000"));
    };
    unitRoundTrip();
    // A volume needs no density, so the marker text must still stand afterwards. Both the cube and
    // the bar are then tried with a mass, each after a new round trip.
    Calculate({kCube, "Volume", "1", "liter", "", "", "millimeter"});
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("7850.000"));
    Calculate({kCube, "Mass", "1", "kilogram", "", "", "millimeter"});
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("7850"));
    unitRoundTrip();
    Calculate({kBar, "Mass", "1", "kilogram", "10", "10", "millimeter"});
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("7850"));
}

// ---- missing inputs ----

struct MissingCase {
    const char* id;
    Inputs in;
    QLineEdit* TForm1::*emptied;  // the field left empty
};

void PrintTo(const MissingCase& c, std::ostream* os)
{
    *os << c.id;
}

// Each row of kMissing becomes one test of this class, through the instantiation below the table.
class MissingData : public SizePageTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingData, EmptiesTheResultAndSaysSo)
{
    const MissingCase& c = GetParam();
    // The complete inputs are calculated first. This proves that the field emptied next is what
    // causes the prompt, and it leaves a result on show that the failing press must remove.
    ASSERT_FALSE(Calculate(c.in).isEmpty());
    // The table holds a pointer to a member of TForm1 because it is built before a form exists. It
    // is bound to the form of the running test here.
    Retype(form->*c.emptied, "");
    // The reply is queued before the press, since the prompt opens while the click is being
    // handled.
    answers.push_back(PromptButton::Ok);

    PressCalculate();

    EXPECT_EQ(Result(), QString());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Missing Data"));
    EXPECT_EQ(asked[0].text, kMissingDataText);
    EXPECT_EQ(asked[0].buttons, QList<PromptButton>{PromptButton::Ok});
}

const MissingCase kMissing[] = {
    {"CubeWithoutValue", {kCube, "Volume", "1", "liter", "", "", "millimeter"}, &TForm1::Edit1},
    {"BarWithoutValue", {kBar, "Volume", "1", "liter", "10", "10", "millimeter"}, &TForm1::Edit1},
    {"BarWithoutA", {kBar, "Volume", "1", "liter", "10", "10", "millimeter"}, &TForm1::Edit2},
    {"BarWithoutB", {kBar, "Mass", "1", "kilogram", "10", "10", "millimeter"}, &TForm1::Edit3},
};

INSTANTIATE_TEST_SUITE_P(Cases, MissingData, ::testing::ValuesIn(kMissing),
                         [](const auto& info) { return std::string(info.param.id); });

// ---- errors the page does not expect ----

// What the core raises for the case, so the test follows the wording of the general error display.
std::string ConversionMessage(const char* text)
{
    try {
        ParseDecimal(text);
    } catch (const Fault& fault) {
        return fault.what();
    }
    // If the text converts after all, this sentence is returned. It cannot equal the prompt's
    // text, so the comparison fails and names the cause.
    return "no fault for \"" + std::string(text) + "\"";
}

// Raises the fault on purpose and takes its message. An empty string comes back if nothing was
// thrown.
std::string FloatingMessage(FaultKind kind)
{
    try {
        ThrowFloatingFault(kind);
    } catch (const Fault& fault) {
        return fault.what();
    }
    return {};
}

struct ErrorCase {
    const char* id;
    Inputs in;
    bool userCategory;       // "User defined" without user.ini: no material, density 0
    const char* unreadable;  // the text that fails to convert, or nullptr
    // Used only when unreadable is nullptr; the conversion cases leave it value-initialised.
    FaultKind kind;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.id;
}

class SizeError : public SizePageTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SizeError, IsShownByTheGeneralErrorDisplayAndKeepsTheResult)
{
    // One expected text serves both pages: 1 cubic meter gives a cube with a side of 1000 mm, and
    // a bar of 1000 x 1000 mm is 1000 mm long.
    const ErrorCase& c = GetParam();
    // A first result, on the same page and in the same unit, which the failing calculation must leave alone.
    ASSERT_EQ(Calculate({c.in.page, "Volume", "1", "cubic meter", "1000", "1000", c.in.lengthUnit}),
              QStringLiteral("1000.00000"));
    // The material may change at this point because a new material leaves the shown result alone,
    // and the first calculation, being a volume, did not depend on density.
    if (c.userCategory)
        Choose("MaterialType", 10);
    answers.push_back(PromptButton::Ok);

    // Enter would choose the length unit again and clear the result, and the last check could then
    // not tell whether the error had kept it.
    EnterSource(c.in);
    PressCalculate();

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Quillet"));
    EXPECT_EQ(asked[0].icon, PromptIcon::Error);
    EXPECT_EQ(asked[0].buttons, QList<PromptButton>{PromptButton::Ok});
    const std::string expected = c.unreadable ? ConversionMessage(c.unreadable) : FloatingMessage(c.kind);
    EXPECT_EQ(asked[0].text.toStdString(), expected);
    EXPECT_EQ(Result(), QStringLiteral("1000.00000"));
}

// The kind of fault follows the arithmetic. A nonzero source over a zero section or density is a
// division by zero, as with 1 liter over 0 x 10. Zero over zero, as with 0 liter over 10 x 0 or 0
// kg at density 0, is an invalid operation, and so is the cube root of a negative volume. "1O"
// ends in the letter O, not a zero.
const ErrorCase kErrors[] = {
    {"LettersInTheValue", {kCube, "Volume", "abc", "liter", "", "", "millimeter"}, false, "abc", {}},
    // Blanks count as a typed value and then do not convert.
    {"BlanksForTheValue", {kCube, "Mass", "  ", "kilogram", "", "", "millimeter"}, false, "  ", {}},
    {"LettersInSideB", {kBar, "Volume", "1", "liter", "10", "1O", "millimeter"}, false, "1O", {}},
    {"SideAOfZero", {kBar, "Volume", "1", "liter", "0", "10", "millimeter"}, false, nullptr, FaultKind::DivisionByZero},
    {"NoVolumeAndSideOfZero",
     {kBar, "Volume", "0", "liter", "10", "0", "millimeter"},
     false,
     nullptr,
     FaultKind::InvalidOperation},
    {"NegativeVolumeOfACube",
     {kCube, "Volume", "-1", "liter", "", "", "millimeter"},
     false,
     nullptr,
     FaultKind::InvalidOperation},
    {"NegativeMassOfACube",
     {kCube, "Mass", "-1", "kilogram", "", "", "millimeter"},
     false,
     nullptr,
     FaultKind::InvalidOperation},
    {"CubeWithoutDensity",
     {kCube, "Mass", "1", "kilogram", "", "", "millimeter"},
     true,
     nullptr,
     FaultKind::DivisionByZero},
    {"BarWithoutDensity",
     {kBar, "Mass", "1", "kilogram", "10", "10", "millimeter"},
     true,
     nullptr,
     FaultKind::DivisionByZero},
    {"NoMassAndNoDensity",
     {kCube, "Mass", "0", "kilogram", "", "", "millimeter"},
     true,
     nullptr,
     FaultKind::InvalidOperation},
};

INSTANTIATE_TEST_SUITE_P(Cases, SizeError, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.id); });

// ---- what clears the result ----

TEST_F(SizePageTest, ShapePageSetsTheCaptionAndTheHintAndClearsTheResult)
{
    EXPECT_EQ(form->Label12->text(), QStringLiteral("A ="));
    EXPECT_EQ(form->btnCalcL->toolTip(), QString());
    EXPECT_TRUE(form->Edit4->isReadOnly());
    EXPECT_EQ(form->Edit4->toolTip(), QStringLiteral("Actual result"));

    // The cube has no use for the two sides of 10, but typing them now lets the bar page calculate
    // below without further input.
    ASSERT_FALSE(Calculate({kCube, "Volume", "1", "liter", "10", "10", "millimeter"}).isEmpty());
    ShowPage(kBar);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("L ="));
    EXPECT_EQ(form->btnCalcL->toolTip(), kBarHint);
    EXPECT_EQ(Result(), QString());

    PressCalculate();
    ASSERT_EQ(Result(), QStringLiteral("10000.00000"));
    ShowPage(kCube);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("A ="));
    EXPECT_EQ(form->btnCalcL->toolTip(), QString());
    EXPECT_EQ(Result(), QString());
}

TEST_F(SizePageTest, ResultUnitAndResetClearOnlyTheResult)
{
    // The sides are read in the unit of the answer. With 10 x 10 mm a liter gives 10000 mm; after
    // the change to centimeter the same digits mean 10 x 10 cm, and 1000 cm3 / 100 cm2 gives 10
    // cm.
    const Inputs bar{kBar, "Volume", "1", "liter", "10", "10", "millimeter"};
    ASSERT_EQ(Calculate(bar), QStringLiteral("10000.00000"));
    Pick(form->ComboBox7, "centimeter");
    EXPECT_EQ(Result(), QString());

    PressCalculate();
    ASSERT_EQ(Result(), QStringLiteral("10.00000"));
    QTest::mouseClick(form->btnReset, Qt::LeftButton);
    EXPECT_EQ(Result(), QString());

    // Reset is not a return to start-up values: the typed numbers, the chosen kind, both units and
    // the shape page stay as they were.
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("10"));
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("10"));
    EXPECT_EQ(form->ComboBox2->currentText(), QStringLiteral("Volume"));
    EXPECT_EQ(form->ComboBox5->currentText(), QStringLiteral("liter"));
    EXPECT_EQ(form->ComboBox7->currentText(), QStringLiteral("centimeter"));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("L ="));
    EXPECT_EQ(form->ShapeType->currentIndex(), kBar);
    EXPECT_TRUE(asked.empty());
}

// ---- every kind from the keyboard ----

// The fields of a kind, in the order the user fills them, with what is typed.
using Field = QLineEdit* TForm1::*;
struct KeyCase {
    const char* id;
    Page page;
    const char* kind;
    const char* unit;
    // Both loops of the test walk this list: one types the texts, the other presses Return in each
    // field, so a field left out is neither filled nor tried.
    std::vector<std::pair<Field, const char*>> fields;  // the source value first
    const char* caption;
    const char* result;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.id;
}

class SizeByKeyboard : public SizePageTest, public ::testing::WithParamInterface<KeyCase> {};

// Return in any of a kind's fields presses CALCULATE. The cube and the bar answer as they always did; the round
// stock's lengths are worked by hand from the section of the first page's round bar (0.7854 D²) and round pipe
// (3.1416 T (D - T)).
TEST_P(SizeByKeyboard, ReturnInAnyFieldCalculates)
{
    const KeyCase& c = GetParam();
    ShowPage(c.page);
    Pick(form->ComboBox2, c.kind);
    Pick(form->ComboBox5, c.unit);
    // The fields are filled completely before the first Return, because a field still empty would
    // bring up the missing data prompt instead of a result.
    for (const auto& [field, text] : c.fields) {
        (form->*field)->setFocus(Qt::TabFocusReason);
        Retype(form->*field, text);
    }
    for (const auto& [field, text] : c.fields) {
        SCOPED_TRACE((form->*field)->objectName().toStdString());
        // Clearing before each Return makes the key press produce the result itself; otherwise the
        // text left by the previous field would satisfy the check.
        QTest::mouseClick(form->btnReset, Qt::LeftButton);
        ASSERT_EQ(Result(), QString());
        QTest::keyClick(form->*field, Qt::Key_Return);
        EXPECT_EQ(Result(), QString::fromUtf8(c.result));
    }
    EXPECT_EQ(form->Label12->text(), QString::fromUtf8(c.caption));
    EXPECT_TRUE(asked.empty());
}

const KeyCase kKeyCases[] = {
    {"Cube", kCube, "Mass", "kilogram", {{&TForm1::Edit1, "1"}}, "A =", "50.31646"},
    {"Bar",
     kBar,
     "Volume",
     "liter",
     {{&TForm1::Edit1, "1"}, {&TForm1::Edit2, "10"}, {&TForm1::Edit3, "10"}},
     "L =",
     "10000.00000"},
    // 1,000,000 mm3 / (0.7854 x 100 x 100 mm2) = 127.323657 mm
    {"RoundBarOfOneLitre",
     kRoundBar,
     "Volume",
     "liter",
     {{&TForm1::Edit1, "1"}, {&TForm1::RoundBarDiameter, "100"}},
     "L =",
     "127.32366"},
    // 10 kg / 7850 kg/m3 = 0.00127389 m3; / (0.7854 x 0.05 x 0.05 m2) = 0.64878296 m
    {"RoundBarOfTenKilograms",
     kRoundBar,
     "Mass",
     "kilogram",
     {{&TForm1::Edit1, "10"}, {&TForm1::RoundBarDiameter, "50"}},
     "L =",
     "648.78296"},
    // 1,000,000 mm3 / (3.1416 x 5 x 55 mm2) = 1157.487789 mm
    {"RoundTubeOfOneLitre",
     kRoundTube,
     "Volume",
     "liter",
     {{&TForm1::Edit1, "1"}, {&TForm1::RoundTubeDiameter, "60"}, {&TForm1::RoundTubeWall, "5"}},
     "L =",
     "1157.48779"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SizeByKeyboard, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(SizePageTest, RoundStockPagesHaveTheirCaptionsAndHints)
{
    EXPECT_EQ(form->ShapeType->tabText(kRoundBar), QStringLiteral(" Round "));
    EXPECT_EQ(form->ShapeType->tabText(kRoundTube), QStringLiteral(" Tube "));
    EXPECT_EQ(form->RoundBarDiameterLabel->text(), QStringLiteral("D ="));
    EXPECT_EQ(form->RoundTubeDiameterLabel->text(), QStringLiteral("D ="));
    EXPECT_EQ(form->RoundTubeWallLabel->text(), QStringLiteral("T ="));
    // Gives the first page change a result to clear. The list of pages ends on the cube, which
    // shows that the tooltip of the round pages is removed again.
    ASSERT_FALSE(Calculate({kCube, "Volume", "1", "liter", "", "", "millimeter"}).isEmpty());
    const struct {
        Page page;
        const char* caption;
        const char* hint;
    } pages[] = {
        {kRoundBar, "L =", "Calculates the length if D is known."},
        {kRoundTube, "L =", "Calculates the length if both D and T are known."},
        {kCube, "A =", ""},
    };
    for (const auto& p : pages) {
        ShowPage(p.page);
        EXPECT_EQ(form->Label12->text(), QString::fromUtf8(p.caption));
        EXPECT_EQ(form->btnCalcL->toolTip(), QString::fromUtf8(p.hint));
        EXPECT_EQ(Result(), QString()) << "a new page clears the result";
    }
}

// The cross-section is typed in the length unit of the answer: each field says which, right after it in its row.
TEST_F(SizePageTest, EveryCrossSectionFieldShowsTheLengthUnitAfterIt)
{
    const std::pair<QLineEdit*, QLabel*> fields[] = {
        {form->Edit2, form->Edit2Unit},
        {form->Edit3, form->Edit3Unit},
        {form->RoundBarDiameter, form->RoundBarDiameterUnit},
        {form->RoundTubeDiameter, form->RoundTubeDiameterUnit},
        {form->RoundTubeWall, form->RoundTubeWallUnit},
    };
    for (const auto& [field, unit] : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        // geometry() is relative to the parent widget, so the two rectangles can be compared only
        // when the field and its unit share a parent.
        ASSERT_EQ(unit->parentWidget(), field->parentWidget());
        const QRect f = field->geometry(), u = unit->geometry();
        EXPECT_GE(u.left(), f.right());
        // The vertical ranges must overlap, which allows a label that is shorter than the field or
        // slightly offset from it.
        EXPECT_TRUE(u.top() < f.bottom() && f.top() < u.bottom()) << "in the field's row";
        // Nothing stands between the field and its unit.
        for (QWidget* other : field->parentWidget()->findChildren<QWidget*>()) {
            if (other != field && other != unit && other->isVisibleTo(form)) {
                EXPECT_FALSE(other->geometry().intersects(QRect(f.topRight(), u.bottomLeft())))
                    << other->objectName().toStdString();
            }
        }
    }
    // Goes through the whole unit table, so a new unit is covered without a change here. The name
    // is passed on as a C string and must therefore end in a null character.
    for (const LengthUnitRow& row : LengthUnitRows()) {
        Pick(form->ComboBox7, row.name.data());
        for (const auto& [field, unit] : fields)
            EXPECT_EQ(unit->text().toStdString(), row.symbol) << field->objectName().toStdString();
    }
}

// A tube is a round bar with a bore: the outer diameter typed on one of the two pages stands on the other.
TEST_F(SizePageTest, RoundAndTubePagesShareTheDiameter)
{
    ShowPage(kRoundBar);
    Retype(form->RoundBarDiameter, "50");
    ShowPage(kRoundTube);
    EXPECT_EQ(form->RoundTubeDiameter->text(), QStringLiteral("50"));
    Retype(form->RoundTubeWall, "5");
    // The shared value is the typed text, comma included, and not a number written out again. The
    // first half of the test carries it from bar to tube, this half from tube to bar, and the wall
    // is left alone.
    Retype(form->RoundTubeDiameter, "60,5");
    ShowPage(kRoundBar);
    EXPECT_EQ(form->RoundBarDiameter->text(), QStringLiteral("60,5"));
    EXPECT_EQ(form->RoundTubeWall->text(), QStringLiteral("5"));
}

// Tab runs through the page as it reads: the shape and its cross-section on the left first, then the column on the
// right, each from top to bottom and, within a row, from left to right.
TEST_F(SizePageTest, TabRunsLeftToRightAndTopToBottom)
{
    form->activateWindow();
    // Keyboard focus follows the active window, so without this wait focusWidget could be null and
    // the Tab presses would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QWidget* const page = form->MainPages->widget(1);
    // The left edge of ComboBox2, in the page's coordinates, divides the page: a widget starting
    // left of it belongs to the shape column, the rest to the right column.
    const int rightColumn = form->ComboBox2->mapTo(page, QPoint()).x();
    for (const Page shape : {kCube, kBar, kRoundBar, kRoundTube}) {
        SCOPED_TRACE(shape);
        ShowPage(shape);
        form->ShapeType->tabBar()->setFocus(Qt::TabFocusReason);
        QList<QWidget*> stops{QApplication::focusWidget()};
        // Each Tab goes to the widget that has the focus now. The limit of 20 steps ends the walk
        // if the chain goes round without reaching btnReset, and the assertion below then fails.
        for (int i = 0; i < 20 && stops.back() != form->btnReset; ++i) {
            QTest::keyClick(stops.back(), Qt::Key_Tab);
            stops << QApplication::focusWidget();
        }
        ASSERT_EQ(stops.back(), form->btnReset);
        QStringList names;
        for (QWidget* w : stops)
            names << w->objectName();
        for (qsizetype i = 1; i < stops.size(); ++i) {
            // Position is mapped to the page because the stops have different parents, and their
            // own geometry would not be comparable.
            const QRect a(stops[i - 1]->mapTo(page, QPoint()), stops[i - 1]->size());
            const QRect b(stops[i]->mapTo(page, QPoint()), stops[i]->size());
            // Within a column a step must go right if the two widgets overlap vertically, and down
            // if they do not. Between columns it may go only from left to right, so a jump back to
            // the shape side fails.
            const bool sameColumn = (a.left() < rightColumn) == (b.left() < rightColumn);
            const bool sameRow = a.top() < b.bottom() && b.top() < a.bottom();
            const bool onward = sameColumn ? (sameRow ? b.left() > a.left() : b.top() > a.top())
                                           : a.left() < rightColumn && b.left() >= rightColumn;
            EXPECT_TRUE(onward) << names.join(QLatin1String(", ")).toStdString() << ": " << i;
        }
    }
}

// A tube wall that leaves no bore or no material is refused with what would do, and no result stays on show.
TEST_F(SizePageTest, RoundTubeRefusesAWallThatLeavesNoBore)
{
    ShowPage(kRoundTube);
    Pick(form->ComboBox2, "Volume");
    Pick(form->ComboBox5, "liter");
    Retype(form->Edit1, "1");
    Retype(form->RoundTubeDiameter, "50");
    Retype(form->RoundTubeWall, "5");
    PressCalculate();
    // A result has to be on show here, or the first refusal would have nothing to remove.
    ASSERT_FALSE(Result().isEmpty());

    // Half of D = 50 is 25, so a wall of 30 closes the bore, and a wall of 0 has no material. Each
    // has its own message, with the numbers and the unit as the user entered them.
    const struct {
        const char* wall;
        const char* text;
    } walls[] = {
        {"30",
         "A wall of T = 30 millimeter leaves no bore in D = 50 millimeter.\r\nThe wall must be less than half of D "
         "(25 millimeter)."},
        {"0", "A wall of T = 0 millimeter leaves no material.\r\nThe wall must be greater than 0 and less than half of "
              "D."},
    };
    for (const auto& w : walls) {
        Retype(form->RoundTubeWall, w.wall);
        answers.push_back(PromptButton::Ok);
        // Earlier prompts are dropped so that the count of one below belongs to this wall alone.
        asked.clear();
        QTest::keyClick(form->RoundTubeWall, Qt::Key_Return);
        EXPECT_EQ(Result(), QString());
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].caption, QStringLiteral("Wrong Dimensions"));
        EXPECT_EQ(asked[0].text, QString::fromUtf8(w.text));
        EXPECT_EQ(asked[0].buttons, QList<PromptButton>{PromptButton::Ok});
    }
}

}  // namespace
}  // namespace quillet::ui::testing
