/*
 * Checks how the form handles the five profile shapes: which families and sizes it lists, how it
 * switches between the standard page and the free-size page, and what it books when a profile is
 * added or subtracted. The tests reach the widgets by object name through the UiTest helpers and
 * compare texts exactly, blanks and decimals included. Input follows the order shape, material,
 * family, size, unit, length, quantity, because the earlier choices refill or reset what the later
 * ones work on. After a click, results are read from the mass and volume fields, the mass list,
 * the stored item records and the report lines. Prompts go through the shared lists answers and
 * asked, so an answer is queued before the click that needs it.
 */
#include "tests/ui/UiFixture.h"

#include <QStackedWidget>

#include <string>
#include <vector>

namespace quillet::ui::testing {
namespace {

// These are the picks handed to ChooseShape. The caption expected in Label1 is spelled out
// separately in each ShapeCase, so the pick and the displayed text are checked independently.
constexpr std::string_view kAngle = "Angle", kTeeBar = "Tee Bar", kUChannel = "U-Channel", kHBeam = "H-Beam",
                           kIBeam = "I-Beam";

// The prompt text is compared as a whole, so the carriage return and line feed between the two
// sentences are part of what is expected.
const QString kMissingText = QStringLiteral("Unable to calculate.\r\nPlease recheck all your data and try again.");

class ProfileTest : public UiTest {
protected:
    QStackedWidget* Pages() const { return Find<QStackedWidget>("PageControl2"); }
    // Compares widget pointers rather than page indexes, so the check does not depend on the order
    // of the pages in the stack.
    bool StandardPageShown() const { return Pages()->currentWidget() == Find<QWidget>("TabSheet3"); }
    bool FreeSizePageShown() const { return Pages()->currentWidget() == Find<QWidget>("TabSheet4"); }
    QString ToolTip(const char* name) const { return Find<QWidget>(name)->toolTip(); }
    // Uses isHidden() instead of isVisible(): a field on a page that is not on top is not visible,
    // yet it counts as shown here unless it was hidden itself.
    bool Shown(const char* name) const { return !Find<QWidget>(name)->isHidden(); }

    // Captions of the free-size fields that are shown, top of the left column first, then the right column, then
    // the length.
    QStringList ShownFreeSizeCaptions() const
    {
        // Hidden fields are skipped without leaving a gap. A shape with three cross-section fields
        // therefore gives four captions, one with four gives five, and the length is the last one
        // in both cases.
        QStringList captions;
        for (const char* name : {"LabelP1", "LabelP2", "LabelP3", "LabelP4", "LabelPL"})
            if (Shown(name))
                captions << Text(name);
        return captions;
    }

    // Reads all five edits whether they are shown or not, so the result has five entries for every
    // shape and also reveals text left behind in a hidden EditP4.
    QStringList FreeSizeTexts() const
    {
        QStringList texts;
        for (const char* name : {"EditP1", "EditP2", "EditP3", "EditP4", "EditPL"})
            texts << Text(name);
        return texts;
    }

    // Returns a reference to the list inside the form, which grows as items are booked. A test
    // that needs the earlier state must copy the vector or remember its size; a reference or an
    // iterator taken before a click is no substitute.
    const std::vector<std::string>& ReportLines() const { return form->Totals.ReportLines(); }
};

// --- Family lists and size lists as the user sees them ------------------------------------------------------------

struct ShapeCase {
    // Becomes the last part of the test name, where GoogleTest accepts no blanks or hyphens; hence
    // TeeBar and UChannel beside the real captions.
    const char* name;
    std::string_view pick;
    QString shape;
    // The full content of ComboBox3 in display order. The first entry must be the one that is
    // selected when the shape opens.
    QStringList families;
    QString caption;
    // Counts only the sizes of the first family. For the H-Beam that is HD with 40 sizes, while
    // HEB has 24 and is checked in a test of its own.
    int firstFamilySizes;
    QString firstSize;
    // Lists only the captions that are shown, in the order ShownFreeSizeCaptions() collects them.
    QStringList freeSizeCaptions;
};

class ProfileShapeTest : public ProfileTest, public ::testing::WithParamInterface<ShapeCase> {};

// Looks at the state right after a shape is chosen, before any family is touched: the first family
// and its first size are selected and the standard page is on top.
TEST_P(ProfileShapeTest, OpensWithTheFirstFamilyAndItsSizes)
{
    const ShapeCase& c = GetParam();
    ChooseShape(c.pick);

    EXPECT_EQ(Text("Label1"), c.shape);
    EXPECT_TRUE(Shown("ComboBox3"));
    EXPECT_TRUE(Shown("Label10"));
    EXPECT_EQ(Items("ComboBox3"), c.families);
    EXPECT_EQ(Find<QComboBox>("ComboBox3")->currentIndex(), 0);
    EXPECT_TRUE(StandardPageShown());
    EXPECT_EQ(Text("Label18"), c.caption);
    const QStringList sizes = Items("ComboBox4");
    // Stops the test here if the count is wrong, because first() on the next line must not be
    // called on an empty list.
    ASSERT_EQ(sizes.size(), c.firstFamilySizes);
    EXPECT_EQ(sizes.first(), c.firstSize);
    EXPECT_EQ(Find<QComboBox>("ComboBox4")->currentIndex(), 0);
    // Choosing a shape clears both tooltips after the size list was filled.
    EXPECT_EQ(ToolTip("ComboBox3"), QString());
    EXPECT_EQ(ToolTip("ComboBox4"), QString());
}

// Free-Size is the last family of each shape, so this runs for all five and covers both the
// three-field and the four-field layout.
TEST_P(ProfileShapeTest, FreeSizeShowsEmptyCrossSectionFieldsAndKeepsTheSizeList)
{
    const ShapeCase& c = GetParam();
    ChooseShape(c.pick);
    // Copied before the family changes, so that the list can be compared with itself after the
    // page switch.
    const QStringList sizes = Items("ComboBox4");

    Choose("ComboBox3", QStringLiteral("Free-Size"));
    EXPECT_TRUE(FreeSizePageShown());
    EXPECT_EQ(ShownFreeSizeCaptions(), c.freeSizeCaptions);
    // Five empty strings, one for each edit. A null QString compares equal to an empty one, so it
    // does not matter which of the two an edit returns.
    EXPECT_EQ(FreeSizeTexts(), QStringList(5, QString()));
    EXPECT_EQ(ToolTip("ComboBox3"), QStringLiteral("Free-Size"));
    // The size list only goes out of sight; its tooltip stays as the shape choice left it.
    EXPECT_EQ(Items("ComboBox4"), sizes);
    EXPECT_EQ(ToolTip("ComboBox4"), QString());
}

// Each row runs through both tests above, giving ten tests. Angle and Tee Bar have one thickness
// and so three cross-section fields; the other three shapes have Ht and Wt and so four. The
// expected lists are literals, so adding, removing or reordering a family or a size of a first
// family has to be repeated here.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ProfileShapeTest,
    ::testing::Values(
        ShapeCase{"Angle",
                  kAngle,
                  QStringLiteral("Angle"),
                  {QStringLiteral("Equal"), QStringLiteral("Un-Equal"), QStringLiteral("Free-Size")},
                  QStringLiteral("H x W x T(mm):"),
                  83,
                  QStringLiteral("20 x 20 x 2"),
                  {QStringLiteral("Height ="), QStringLiteral("Width ="), QStringLiteral("Thickness ="),
                   QStringLiteral("Length =")}},
        ShapeCase{"TeeBar",
                  kTeeBar,
                  QStringLiteral("Tee Bar"),
                  {QStringLiteral("Standard"), QStringLiteral("Free-Size")},
                  QStringLiteral("H x W x T(mm):"),
                  15,
                  QStringLiteral("20 x 20 x 3"),
                  {QStringLiteral("Height ="), QStringLiteral("Width ="), QStringLiteral("Thickness ="),
                   QStringLiteral("Length =")}},
        ShapeCase{"UChannel",
                  kUChannel,
                  QStringLiteral("U-Channel"),
                  {QStringLiteral("UAP"), QStringLiteral("UJS"), QStringLiteral("UPE"), QStringLiteral("UPN"),
                   QStringLiteral("Free-Size")},
                  QStringLiteral("H x W x Ht x Wt (mm):"),
                  9,
                  QStringLiteral("80 x 45 x 5 x 8"),
                  {QStringLiteral("Height ="), QStringLiteral("Width ="), QStringLiteral("Ht ="),
                   QStringLiteral("Wt ="), QStringLiteral("Length =")}},
        ShapeCase{"HBeam",
                  kHBeam,
                  QStringLiteral("H-Beam"),
                  {QStringLiteral("HD"), QStringLiteral("HEA"), QStringLiteral("HEAA"), QStringLiteral("HEB"),
                   QStringLiteral("HEM"), QStringLiteral("HJS"), QStringLiteral("HP"), QStringLiteral("UB"),
                   QStringLiteral("UC"), QStringLiteral("All types"), QStringLiteral("Free-Size")},
                  QStringLiteral("H x W x Ht x Wt (mm):"),
                  40,
                  QStringLiteral("244 x 260 x 6.5 x 9.5"),
                  {QStringLiteral("Height ="), QStringLiteral("Width ="), QStringLiteral("Ht ="),
                   QStringLiteral("Wt ="), QStringLiteral("Length =")}},
        ShapeCase{"IBeam",
                  kIBeam,
                  QStringLiteral("I-Beam"),
                  {QStringLiteral("IJS"), QStringLiteral("IPE"), QStringLiteral("IPEA"), QStringLiteral("IPEAA"),
                   QStringLiteral("IPESA"), QStringLiteral("IPN"), QStringLiteral("Free-Size")},
                  QStringLiteral("H x W x Ht x Wt (mm):"),
                  36,
                  QStringLiteral("100 x 50 x 5 x 7"),
                  {QStringLiteral("Height ="), QStringLiteral("Width ="), QStringLiteral("Ht ="),
                   QStringLiteral("Wt ="), QStringLiteral("Length =")}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Choosing a family, unlike choosing a shape, sets both tooltips: one to the family name and one
// to the first size, which is also the selected one.
TEST_F(ProfileTest, AllTypesListsItsOwnTwoHundredTwelveSizes)
{
    ChooseShape(kHBeam);
    Choose("ComboBox3", QStringLiteral("All types"));

    const QStringList sizes = Items("ComboBox4");
    ASSERT_EQ(sizes.size(), 212);
    EXPECT_EQ(sizes.first(), QStringLiteral("1118 x 405 x 26 x 45"));
    EXPECT_EQ(sizes.last(), QStringLiteral("106 x 103 x 7.11 x 8.8"));
    EXPECT_EQ(Text("ComboBox4"), QStringLiteral("1118 x 405 x 26 x 45"));
    EXPECT_EQ(ToolTip("ComboBox4"), QStringLiteral("1118 x 405 x 26 x 45"));
    EXPECT_EQ(ToolTip("ComboBox3"), QStringLiteral("All types"));
    EXPECT_TRUE(StandardPageShown());
    EXPECT_EQ(Text("Label18"), QStringLiteral("H x W x Ht x Wt (mm):"));

    // Choosing another size leaves the tooltip on the first one.
    Choose("ComboBox4", 5);
    EXPECT_EQ(ToolTip("ComboBox4"), QStringLiteral("1118 x 405 x 26 x 45"));
}

TEST_F(ProfileTest, BackFromFreeSizeEmptiesTheTypedSizesAndKeepsTheLength)
{
    ChooseShape(kHBeam);
    // The length is typed before the trip to Free-Size and is checked twice afterwards, once after
    // the return to HEB and once after a change of shape.
    Type("EditLL", QStringLiteral("6"));
    Choose("ComboBox3", QStringLiteral("Free-Size"));
    for (const char* name : {"EditP1", "EditP2", "EditP3", "EditP4", "EditPL"})
        Type(name, QStringLiteral("12"));

    Choose("ComboBox3", QStringLiteral("HEB"));
    EXPECT_TRUE(StandardPageShown());
    // The free-size page is no longer on top at this point, but its edits can still be read, and
    // all five must have lost their 12.
    EXPECT_EQ(FreeSizeTexts(), QStringList(5, QString()));
    const QStringList sizes = Items("ComboBox4");
    ASSERT_EQ(sizes.size(), 24);
    EXPECT_EQ(Text("ComboBox4"), QStringLiteral("100 x 100 x 6 x 10"));
    EXPECT_EQ(ToolTip("ComboBox4"), QStringLiteral("100 x 100 x 6 x 10"));
    EXPECT_EQ(ToolTip("ComboBox3"), QStringLiteral("HEB"));
    EXPECT_EQ(Text("EditLL"), QStringLiteral("6"));

    // Typed free sizes are lost on every change of family, also from one free size to the next.
    Choose("ComboBox3", QStringLiteral("Free-Size"));
    Type("EditP1", QStringLiteral("12"));
    // The list already stands on Free-Size, so this choice does not change the index. The fields
    // must be emptied all the same, which a handler that reacts only to a changed index would not
    // do.
    Choose("ComboBox3", QStringLiteral("Free-Size"));
    EXPECT_EQ(FreeSizeTexts(), QStringList(5, QString()));

    // Nor does a choice of shape clear the standard length.
    ChooseShape(kAngle);
    EXPECT_EQ(Text("EditLL"), QStringLiteral("6"));
    EXPECT_TRUE(StandardPageShown());
    EXPECT_EQ(Text("Label18"), QStringLiteral("H x W x T(mm):"));
}

TEST_F(ProfileTest, AngleFreeSizeHasNoFourthField)
{
    ChooseShape(kHBeam);
    Choose("ComboBox3", QStringLiteral("Free-Size"));
    // Makes sure the H-Beam really showed the fourth field. Without this the checks below would
    // also pass if the field were never shown at all.
    ASSERT_TRUE(Shown("EditP4"));

    ChooseShape(kAngle);
    Choose("ComboBox3", QStringLiteral("Free-Size"));
    EXPECT_FALSE(Shown("LabelP4"));
    EXPECT_FALSE(Shown("EditP4"));
    for (const char* name : {"EditP1", "EditP2", "EditP3", "EditPL"})
        EXPECT_TRUE(Shown(name)) << name;
}

// Size labels must come out exactly as stored, neither trimmed nor merged. The two I-Beam labels
// differ only by a second blank after 200, and the HP list holds one label at two positions.
TEST_F(ProfileTest, LookAlikeAndRepeatedSizesAreListedAsStored)
{
    ChooseShape(kIBeam);
    Choose("ComboBox3", QStringLiteral("IPEAA"));
    const QStringList ipeaa = Items("ComboBox4");
    // The exact count also protects the access by index below: 17 entries make index 15 valid,
    // just as 16 do for index 13 in the next list.
    ASSERT_EQ(ipeaa.size(), 17);
    EXPECT_EQ(ipeaa[15], QStringLiteral("497 x 200  x 8.4 x 14.5"));
    Choose("ComboBox3", QStringLiteral("IPEA"));
    const QStringList ipea = Items("ComboBox4");
    ASSERT_EQ(ipea.size(), 16);
    EXPECT_EQ(ipea[13], QStringLiteral("497 x 200 x 8.4 x 14.5"));

    ChooseShape(kHBeam);
    Choose("ComboBox3", QStringLiteral("HP"));
    const QStringList hp = Items("ComboBox4");
    ASSERT_EQ(hp.size(), 42);
    EXPECT_EQ(hp[25], QStringLiteral("340 x 367 x 10 x 10"));
    EXPECT_EQ(hp[30], QStringLiteral("340 x 367 x 10 x 10"));
    EXPECT_EQ(hp.count(QStringLiteral("340 x 367 x 10 x 10")), 2);
}

// --- ADD and SUBTRACT of a profile ---------------------------------------------------------------------------------

// A metal category of two materials, one at the density the unit weights are given for.
class ProfileAddTest : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        // Count gives the number of materials, and the keys 0 and 1 tie each name to its density
        // in kg/m3. At 7860 a tabulated unit weight applies unchanged; at 2700 it is scaled by
        // 2700 / 7860.
        WriteProgramFile(QStringLiteral("metal.ini"),
                         "[Count]\r\nCount=2\r\n[Name]\r\n0=Test steel\r\n1=Test aluminium\r\n"
                         "[Density]\r\n0=7860\r\n1=2700\r\n");
    }

    // Chooses a profile shape (which reloads the metal category) and a material of the test category.
    void Prepare(std::string_view shape, const QString& material, const QString& family, const QString& size,
                 const QString& unit, const QString& length, const QString& quantity = QStringLiteral("1"))
    {
        // The shape comes first because it reloads the materials and resets the family. The family
        // must precede the size, since it refills the size list and selects its first entry.
        // Another order would lose the earlier choices.
        ChooseShape(shape);
        Choose("ComboBox1", material);
        Choose("ComboBox3", family);
        // An empty size keeps the entry the family selected, for example 100 x 100 x 6 x 10 for
        // HEB. Free-Size callers also pass an empty one, as they type their sizes instead.
        if (!size.isEmpty())
            Choose("ComboBox4", size);
        Choose("ComboBox11", unit);
        Type("EditLL", length);
        Type("QuantityEdit", quantity);
    }
};

TEST_F(ProfileAddTest, StandardSizeBooksUnitWeightTimesLengthAndQuantity)
{
    Prepare(kHBeam, QStringLiteral("Test steel"), QStringLiteral("HEB"), QString(), QStringLiteral("meter"),
            QStringLiteral("6"), QStringLiteral("3"));
    // Remembers a count rather than an iterator, because the click appends to the vector and may
    // move its elements.
    const std::size_t before = ReportLines().size();
    Click("btnAddObject");
    EXPECT_TRUE(asked.empty());

    // 20.4 kg/m x 6 m x 3 = 367.2 kg = 0.0467175572519... m3 at 7860 kg/m3; start-up units gram and cubic
    // millimetre.
    EXPECT_EQ(Text("Edit7"), QStringLiteral("367200.00000"));
    EXPECT_EQ(Text("Edit10"), QStringLiteral("46717557.25190"));
    // The mass list shows the signed items, then a rule, then the total, so the whole list changes
    // shape with every booking.
    EXPECT_EQ(Lines("MassListBox"), QStringList({QStringLiteral("+367200.00000"), QStringLiteral("---------"),
                                                 QStringLiteral("Total: 367200.00000")}));
    const ItemInputs& record = form->Totals.ItemRecords().back();
    EXPECT_EQ(record.material, "Test steel");
    EXPECT_EQ(record.family, "HEB");
    EXPECT_EQ(record.size, "100 x 100 x 6 x 10");
    // A standard size records the length as its only dimension, as the text that was typed; the
    // cross-section is held in the size label.
    EXPECT_EQ(record.dimensions, (std::vector<std::pair<std::string, std::string>>{{"Length", "6"}}));
    EXPECT_EQ(record.unit, LengthUnit::Meter);
    EXPECT_EQ(record.quantity, 3);
    // Cuts out just the lines this click appended and compares them with those CoreBookedLines
    // gives for the newest item, whose index is the item count less one.
    const std::vector<std::string> block(ReportLines().begin() + static_cast<long>(before), ReportLines().end());
    EXPECT_EQ(block, CoreBookedLines(form->Totals.ItemCount() - 1));

    // The same size in a light metal weighs in proportion to its density: 367.2 x 2700 / 7860 kg.
    Choose("ComboBox1", QStringLiteral("Test aluminium"));
    // Only the material was changed, so family, size, length and quantity carry over. Edit7 shows
    // the item without a sign and the volume stays the same; the minus appears only in the mass
    // list, where 367200 - 126137.40458 leaves 241062.59542.
    Click("btnAddAperture");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Text("Edit7"), QStringLiteral("126137.40458"));
    EXPECT_EQ(Text("Edit10"), QStringLiteral("46717557.25190"));
    EXPECT_EQ(Lines("MassListBox"), QStringList({QStringLiteral("+367200.00000"), QStringLiteral("-126137.40458"),
                                                 QStringLiteral("---------"), QStringLiteral("Total: 241062.59542")}));
    // A subtracted profile is an item of its own; it does not cancel the first one.
    EXPECT_EQ(form->Totals.ItemCount(), 2u);
}

struct BookedSizeCase {
    const char* name;
    std::string_view shape;
    QString family;
    QString size;
    QString unit;
    QString length;
    QString edit7;  // grams at 7860 kg/m3
    // The two report lines that describe the item: the shape with its size, then the length with
    // its unit.
    std::vector<std::string> shapeLines;
};

// Derives from ProfileAddTest, so each row starts with the two test materials in place.
class ProfileBookedSizeTest : public ProfileAddTest, public ::testing::WithParamInterface<BookedSizeCase> {};

TEST_P(ProfileBookedSizeTest, BooksTheSelectedSize)
{
    const BookedSizeCase& c = GetParam();
    Prepare(c.shape, QStringLiteral("Test steel"), c.family, c.size, c.unit, c.length);
    const std::size_t before = ReportLines().size();
    Click("btnAddObject");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Text("Edit7"), c.edit7);
    // The slice below ends four lines after the old end, so fewer new lines would make it run past
    // the vector.
    ASSERT_GE(ReportLines().size(), before + 4);
    // Skips the first two lines of the new block and keeps the third and fourth, which hold the
    // shape and the length.
    const std::vector<std::string> lines(ReportLines().begin() + static_cast<long>(before) + 2,
                                         ReportLines().begin() + static_cast<long>(before) + 4);
    EXPECT_EQ(lines, c.shapeLines);
}

// The quantity is 1 in all rows, so the expected grams are unit weight x length in metres x 1000.
// The tee bar gives 23.2 kg/m x 1 m = 23200, and the UPN row 1.74 x 3.048 = 5.30352 kg = 5303.52.
// The rows cover four length units, both decimal separators, a negative length and labels that are
// easily confused.
INSTANTIATE_TEST_SUITE_P(Sizes, ProfileBookedSizeTest,
                         ::testing::Values(
                             // 0.6 kg/m x 1 m
                             BookedSizeCase{"SmallestAngle",
                                            kAngle,
                                            QStringLiteral("Equal"),
                                            QStringLiteral("20 x 20 x 2"),
                                            QStringLiteral("millimeter"),
                                            QStringLiteral("1000"),
                                            QStringLiteral("600.00000"),
                                            {"ANGLE: 20 x 20 x 2 mm", "Length = 1000 (millimeter)"}},
                             // The IPEA size weighs what the IPEAA row of the same label says.
                             BookedSizeCase{"IpeaTakesTheIpeaaWeight",
                                            kIBeam,
                                            QStringLiteral("IPEA"),
                                            QStringLiteral("267 x 135 x 5.5 x 8.7"),
                                            QStringLiteral("meter"),
                                            QStringLiteral("1"),
                                            QStringLiteral("30730.00000"),
                                            {"I-Beam: 267 x 135 x 5.5 x 8.7 mm", "Length = 1 (meter)"}},
                             BookedSizeCase{"IpeaaDoubleBlank",
                                            kIBeam,
                                            QStringLiteral("IPEAA"),
                                            QStringLiteral("497 x 200  x 8.4 x 14.5"),
                                            QStringLiteral("meter"),
                                            QStringLiteral("1"),
                                            QStringLiteral("79360.00000"),
                                            {"I-Beam: 497 x 200  x 8.4 x 14.5 mm", "Length = 1 (meter)"}},
                             BookedSizeCase{"TeeBar",
                                            kTeeBar,
                                            QStringLiteral("Standard"),
                                            QStringLiteral("120 x 120 x 13"),
                                            QStringLiteral("centimeter"),
                                            QStringLiteral("100"),
                                            QStringLiteral("23200.00000"),
                                            {"TEE Bar: 120 x 120 x 13 mm", "Length = 100 (centimeter)"}},
                             // 1.74 kg/m x 120 in (3.048 m)
                             BookedSizeCase{"UpnInInches",
                                            kUChannel,
                                            QStringLiteral("UPN"),
                                            QStringLiteral("30 x 15 x 4 x 4"),
                                            QStringLiteral("inch"),
                                            QStringLiteral("120"),
                                            QStringLiteral("5303.52000"),
                                            {"U-Channel: 30 x 15 x 4 x 4 mm", "Length = 120 (inch)"}},
                             // Either decimal separator; the line repeats the text as typed.
                             BookedSizeCase{"DecimalComma",
                                            kHBeam,
                                            QStringLiteral("HEB"),
                                            QStringLiteral("100 x 100 x 6 x 10"),
                                            QStringLiteral("meter"),
                                            QStringLiteral("2,5"),
                                            QStringLiteral("51000.00000"),
                                            {"H-Beam: 100 x 100 x 6 x 10 mm", "Length = 2,5 (meter)"}},
                             BookedSizeCase{"DecimalPoint",
                                            kHBeam,
                                            QStringLiteral("HEB"),
                                            QStringLiteral("100 x 100 x 6 x 10"),
                                            QStringLiteral("meter"),
                                            QStringLiteral("2.5"),
                                            QStringLiteral("51000.00000"),
                                            {"H-Beam: 100 x 100 x 6 x 10 mm", "Length = 2.5 (meter)"}},
                             // No range check: a negative length books a negative item.
                             BookedSizeCase{"NegativeLength",
                                            kHBeam,
                                            QStringLiteral("HEB"),
                                            QStringLiteral("100 x 100 x 6 x 10"),
                                            QStringLiteral("meter"),
                                            QStringLiteral("-1"),
                                            QStringLiteral("-20400.00000"),
                                            {"H-Beam: 100 x 100 x 6 x 10 mm", "Length = -1 (meter)"}}),
                         [](const ::testing::TestParamInfo<BookedSizeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProfileAddTest, EmptyLengthIsMissingDimensionsAndBooksNothing)
{
    // The free-size fields are filled, but a standard family reads only the standard length.
    Prepare(kHBeam, QStringLiteral("Test steel"), QStringLiteral("Free-Size"), QString(), QStringLiteral("millimeter"),
            QString());
    for (const char* name : {"EditP1", "EditP2", "EditP3", "EditP4", "EditPL"})
        Type(name, QStringLiteral("10"));
    Choose("ComboBox3", QStringLiteral("HEB"));
    // The leading zeros are there for the last check: the field is rewritten to 7 even though the
    // booking is refused.
    Type("QuantityEdit", QStringLiteral("007"));
    // A copy, not a reference, so that a line added by the refused click would show up as a
    // difference.
    const std::vector<std::string> report = ReportLines();
    const QString shownMass = Text("Edit7");

    answers.push_back(PromptButton::Ok);
    Click("btnAddObject");
    // Exactly one prompt must have appeared; the assertion also protects the access to asked[0]
    // below.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Missing Dimensions"));
    EXPECT_EQ(asked[0].text, kMissingText);
    // An empty length gives a plain message without an icon, whereas a length that cannot be read
    // gives an error with one.
    EXPECT_EQ(asked[0].icon, PromptIcon::None);
    EXPECT_EQ(ReportLines(), report);
    EXPECT_EQ(form->Totals.ItemCount(), 0u);
    EXPECT_EQ(Text("Edit7"), shownMass);
    EXPECT_EQ(Text("QuantityEdit"), QStringLiteral("7"));
}

TEST_F(ProfileAddTest, UnreadableLengthIsAnErrorAndBooksNothing)
{
    Prepare(kHBeam, QStringLiteral("Test steel"), QStringLiteral("HEB"), QString(), QStringLiteral("meter"),
            QStringLiteral("6"));
    // Books one valid item first, 20.4 kg/m x 6 m = 122.4 kg, so the failures below have a real
    // result to leave untouched: one item and 122400 g.
    Click("btnAddObject");
    ASSERT_TRUE(asked.empty());
    const std::vector<std::string> report = ReportLines();

    // A text of blanks is not empty: it is read, and fails, like any other text that is no number.
    for (const QString& length :
         {QStringLiteral("abc"), QStringLiteral("1 000"), QStringLiteral("2.5.1"), QStringLiteral(" ")}) {
        // Adds the tried text to any failure message, since the checks in the loop are the same
        // for all four texts.
        SCOPED_TRACE(length.toStdString());
        // Forgets the prompt of the previous round, so that each round can expect exactly one.
        asked.clear();
        Type("EditLL", length);
        answers.push_back(PromptButton::Ok);
        Click("btnAddObject");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].caption, QStringLiteral("Quillet"));
        EXPECT_EQ(asked[0].icon, PromptIcon::Error);
        EXPECT_TRUE(asked[0].text.contains(length)) << asked[0].text.toStdString();
        EXPECT_EQ(ReportLines(), report);
        EXPECT_EQ(form->Totals.ItemCount(), 1u);
        EXPECT_EQ(Text("Edit7"), QStringLiteral("122400.00000"));
    }
}

// The standard length is set to 6000 and the free-size length to 1000 on purpose. Only the latter
// may count: 0.00248 m3 x 7860 kg/m3 = 19.4928 kg, while the other length would give six times as
// much.
TEST_F(ProfileAddTest, FreeSizeUsesTheCrossSectionFormula)
{
    // (H x Ht + (W - Ht) x 2 x Wt) x L = (100 x 6 + 94 x 2 x 10) x 1000 mm3 = 0.00248 m3: the plain section
    // without the root fillets that the HEB unit weight of 20.4 kg/m includes.
    Prepare(kHBeam, QStringLiteral("Test steel"), QStringLiteral("Free-Size"), QString(), QStringLiteral("millimeter"),
            QStringLiteral("6000"));
    Type("EditP1", QStringLiteral("100"));
    Type("EditP2", QStringLiteral("100"));
    Type("EditP3", QStringLiteral("6"));
    Type("EditP4", QStringLiteral("10"));
    Type("EditPL", QStringLiteral("1000"));
    const std::size_t before = ReportLines().size();
    Click("btnAddObject");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Text("Edit7"), QStringLiteral("19492.80000"));
    EXPECT_EQ(Text("Edit10"), QStringLiteral("2480000.00000"));
    const ItemInputs& record = form->Totals.ItemRecords().back();
    EXPECT_EQ(record.family, "Free-Size");
    // The size list still holds its entries behind the free-size page, but none of them may end up
    // in the record.
    EXPECT_TRUE(record.size.empty());
    // The dimensions follow the order of the fields, P1 to P4 and then PL, under their captions
    // without the equals sign and with the values as typed.
    EXPECT_EQ(record.dimensions,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Height", "100"}, {"Width", "100"}, {"Ht", "6"}, {"Wt", "10"}, {"Length", "1000"}}));
    const std::vector<std::string> block(ReportLines().begin() + static_cast<long>(before), ReportLines().end());
    EXPECT_EQ(block, CoreBookedLines(form->Totals.ItemCount() - 1));
}

}  // namespace
}  // namespace quillet::ui::testing
