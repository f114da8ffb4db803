/*
 * Books items through the main window's own fields and buttons, then follows each from the typed
 * text to the stored record, the totals, the result boxes, the lists, the report and the states of
 * the commands. A test selects material and units first, then books, because a press takes
 * whatever is selected at that moment; changing a unit afterwards only redraws. Results are read
 * both from form->Totals, in cubic metres and kilograms, and from the widgets, in the selected
 * units. Where a press is expected to raise a message, its answer has to be queued in answers
 * before the click.
 */
#include "tests/ui/UiFixture.h"
#include "units/LengthUnits.h"

namespace quillet::ui::testing {
namespace {

class PipelineTest : public UiTest {
public:
    // A cube of side `a` in the current length unit, booked with ADD or SUBTRACT.
    void BookCube(const QString& a, const char* button = "btnAddObject", const QString& quantity = QStringLiteral("1"))
    {
        // The shape is chosen only when the first label does not already read Cube, so repeated
        // bookings leave the selection alone. It has to come before the typing, since the fields
        // belong to the chosen shape.
        if (Text("Label1") != QStringLiteral("Cube"))
            ChooseShape("Cube");
        Type("EditA1", a);
        Type("QuantityEdit", quantity);
        Click(button);
    }

    // The report as QStrings, one per line. An item's block starts with a line holding only its
    // sign, then the material, the shape and its dimensions, so the tests find them at indices 0,
    // 1, 2 and from 3 on.
    QStringList Report() const
    {
        QStringList lines;
        for (const std::string& line : form->Totals.ReportLines())
            lines << QString::fromStdString(line);
        return lines;
    }
};

TEST_F(PipelineTest, CubeItemBlock)
{
    // Lengths are in millimetres unless a test chooses otherwise: 10 * 10 * 10 * 2 pieces is 2000
    // mm3, and dividing by 1e9 gives the cubic metres expected below.
    BookCube(QStringLiteral("10"), "btnAddObject", QStringLiteral("2"));
    ASSERT_EQ(form->Totals.ItemCount(), 1u);
    const ItemInputs& record = form->Totals.ItemRecords()[0];
    EXPECT_EQ(record.sign, '+');
    EXPECT_EQ(record.material, "Steel, carbon");
    EXPECT_EQ(record.density, 7850.0f);
    EXPECT_EQ(record.shape, "Cube");
    // The record keeps the dimension as text, not as a number, which lets the report repeat what
    // was typed.
    EXPECT_EQ(record.dimensions, (std::vector<std::pair<std::string, std::string>>{{"A", "10"}}));
    EXPECT_EQ(record.quantity, 2);
    EXPECT_EQ(form->Totals.ReportLines(), CoreBookedLines(0));
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("7850"));
    EXPECT_EQ(form->Totals.ItemVolume(), 2000 / 1000000000.0);
}

TEST_F(PipelineTest, ResultBoxesAndListsInTheSelectedUnits)
{
    BookCube(QStringLiteral("100"));  // 0.001 m3 of 7850 kg/m3
    EXPECT_EQ(Text("Edit7"), QStringLiteral("7850.00000"));
    EXPECT_EQ(Lines("MassListBox"), QStringList({"+7850.00000", "---------", "Total: 7850.00000"}));
    EXPECT_EQ(Text("Edit10"), QStringLiteral("1000000.00000"));
    EXPECT_EQ(Lines("VolumeListBox"), QStringList({"+1000000.00000", "---------", "Total: 1000000.00000"}));

    // Nothing is booked again from here on: the same item is shown anew, 7850 g as 7.85 kg and
    // 0.001 m3 as 1 liter.
    Choose("CommonUnitMass", QStringLiteral("kilogram"));
    EXPECT_EQ(Text("Edit7"), QStringLiteral("7.85000"));
    EXPECT_EQ(Lines("MassListBox"), QStringList({"+7.85000", "---------", "Total: 7.85000"}));
    EXPECT_EQ(Find<QWidget>("CommonUnitMass")->toolTip(), QStringLiteral("kilogram"));

    Choose("ComboBox16", QStringLiteral("liter"));
    EXPECT_EQ(Lines("VolumeListBox"), QStringList({"+1.00000", "---------", "Total: 1.00000"}));
}

TEST_F(PipelineTest, UnitsMenuSwitchesListsAndGoesBackToGram)
{
    BookCube(QStringLiteral("100"));
    Choose("CommonUnitMass", QStringLiteral("kilogram"));
    Action("AllMassUnits1")->trigger();
    EXPECT_TRUE(Find<QWidget>("CommonUnitMass")->isHidden());
    EXPECT_FALSE(Find<QWidget>("AllUnitMass")->isHidden());
    EXPECT_EQ(Text("AllUnitMass"), QStringLiteral("gram"));
    EXPECT_EQ(Text("Edit7"), QStringLiteral("7850.00000"));
    Choose("AllUnitMass", QStringLiteral("milligram"));
    // Triggered while the full list is already showing, the command still puts the unit back to
    // gram, so the milligram chosen above is lost.
    Action("AllMassUnits1")->trigger();
    EXPECT_EQ(Text("AllUnitMass"), QStringLiteral("gram"));
    Action("CommonMassUnits1")->trigger();
    EXPECT_EQ(Text("CommonUnitMass"), QStringLiteral("gram"));
    EXPECT_TRUE(Action("CommonMassUnits1")->isChecked());
    EXPECT_FALSE(Action("AllMassUnits1")->isChecked());
}

TEST_F(PipelineTest, AUnitChangeBeforeAnyItemShowsZero)
{
    // With nothing booked there is no item to convert, yet the box and the list must still be
    // filled with zeros.
    Choose("ComboBox16", QStringLiteral("liter"));
    EXPECT_EQ(Text("Edit10"), QStringLiteral("0.00000"));
    EXPECT_EQ(Lines("VolumeListBox"), QStringList({"---------", "Total: 0.00000"}));
}

TEST_F(PipelineTest, UndoAndResetCommandStates)
{
    // The order is undo button, undo menu item, SpeedButton1, reset menu item, save, print; the
    // expected lists below rely on it.
    const auto states = [this] {
        return QList<bool>{Find<QWidget>("btnUndo")->isEnabled(),      Action("Undo2")->isEnabled(),
                           Find<QWidget>("SpeedButton1")->isEnabled(), Action("Reset2")->isEnabled(),
                           Find<QWidget>("btnSave")->isEnabled(),      Find<QWidget>("btnPrint")->isEnabled()};
    };
    BookCube(QStringLiteral("100"));
    BookCube(QStringLiteral("200"));
    EXPECT_EQ(states(), QList<bool>({true, true, true, true, true, true}));
    Click("btnUndo");
    // Undo goes back one step only: one of the two items is still booked, but both undo commands
    // are off until something is booked again.
    EXPECT_EQ(states(), QList<bool>({false, false, true, true, true, true}));
    EXPECT_EQ(Text("Edit7"), QStringLiteral("7850.00000")) << "the first item again";
    EXPECT_EQ(Lines("MassListBox"), QStringList({"+7850.00000", "---------", "Total: 7850.00000"}));
    // Counts lines that are exactly "+", which is one for each added item left in the report.
    EXPECT_EQ(Report().count(QStringLiteral("+")), 1);
    Action("Reset2")->trigger();
    EXPECT_EQ(states(), QList<bool>({false, false, false, false, false, false}));
    EXPECT_EQ(Lines("MassListBox"), QStringList({"---------", "Total: 0.00000"}));
    EXPECT_TRUE(Report().isEmpty());
}

TEST_F(PipelineTest, AddThenUndoLeavesZeroAndKeepsSavePrintReset)
{
    BookCube(QStringLiteral("100"));
    Action("Undo2")->trigger();
    EXPECT_EQ(form->Totals.TotalMass(), 0);
    EXPECT_EQ(form->Totals.TotalVolume(), 0);
    EXPECT_EQ(Lines("MassListBox"), QStringList({"---------", "Total: 0.00000"}));
    EXPECT_EQ(Lines("VolumeListBox"), QStringList({"---------", "Total: 0.00000"}));
    // Undoing the sole item empties the totals but is not a reset: save and SpeedButton1 stay
    // enabled here, while Reset2 disables them.
    EXPECT_TRUE(Find<QWidget>("btnSave")->isEnabled());
    EXPECT_TRUE(Find<QWidget>("SpeedButton1")->isEnabled());
}

TEST_F(PipelineTest, SubtractFirstGivesNegativeTotalsAndPositiveItem)
{
    BookCube(QStringLiteral("100"), "btnAddAperture");
    // The sign belongs to the booking, not to the item: the result box stays positive while the
    // list row and the total turn negative.
    EXPECT_EQ(Text("Edit7"), QStringLiteral("7850.00000"));
    EXPECT_EQ(Lines("MassListBox"), QStringList({"-7850.00000", "---------", "Total: -7850.00000"}));
    EXPECT_EQ(Report().first(), QStringLiteral("-"));
}

TEST_F(PipelineTest, AddThenSubtractTheSameItemIsExactlyZero)
{
    BookCube(QStringLiteral("37.3"));
    Click("btnAddAperture");
    // Compared without a tolerance. Both presses must compute the identical double, so that 0 + x
    // - x leaves no residue.
    EXPECT_EQ(form->Totals.TotalMass(), 0);
    EXPECT_EQ(form->Totals.TotalVolume(), 0);
    EXPECT_EQ(Lines("MassListBox").size(), 4);
}

TEST_F(PipelineTest, SinglePrecisionDensity)
{
    WriteProgramFile(QStringLiteral("user.ini"), "[Count]\nCount=1\n[Name]\n0=Air, sea level\n[Density]\n0=1.225\n");
    Choose("MaterialType", 10);
    Choose("ComboBox11", QStringLiteral("meter"));
    BookCube(QStringLiteral("1"));
    // The density passes through a float: 1.225f is about 1.2250000238, so 1 m3 weighs
    // 1225.0000238 g and the fifth decimal shows 2. Keeping the density as a double would give
    // 1225.00000 and fail.
    EXPECT_EQ(form->Totals.ItemMass(), static_cast<double>(1.225f));
    EXPECT_EQ(Text("Edit7"), QStringLiteral("1225.00002"));
    EXPECT_EQ(Lines("MassListBox").first(), QStringLiteral("+1225.00002"));
}

TEST_F(PipelineTest, LengthUnitsConvertTheVolume)
{
    // The expected values are written as the products and quotients themselves because they are
    // compared exactly; a rounded literal, or the same factors in another form, could differ in
    // the last bit.
    const struct {
        const char* unit;
        double expected;
    } cases[] = {{"inch", 0.0254 * 0.0254 * 0.0254},
                 {"meter", 1},
                 {"centimeter", 1 / 1000000.0},
                 {"foot", 0.3048 * 0.3048 * 0.3048},
                 {"yard", 0.9144 * 0.9144 * 0.9144}};
    for (const auto& c : cases) {
        Choose("ComboBox11", QString::fromUtf8(c.unit));
        BookCube(QStringLiteral("1"));
        EXPECT_EQ(form->Totals.ItemVolume(), c.expected) << c.unit;
        EXPECT_EQ(LengthUnitInfo(form->Totals.ItemRecords().back().unit).name, c.unit);
    }
}

TEST_F(PipelineTest, QuantityIsNormalisedOnEveryPress)
{
    // Text that is not a whole number becomes 1, leading zeros go, and zero and negative numbers
    // are kept. The field and the record must agree.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"abc", "1"}, {"2.5", "1"}, {"007", "7"}, {"", "1"}, {"-3", "-3"}, {"0", "0"}};
    for (const auto& c : cases) {
        BookCube(QStringLiteral("10"), "btnAddObject", QString::fromUtf8(c.typed));
        EXPECT_EQ(Text("QuantityEdit"), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(std::to_string(form->Totals.ItemRecords().back().quantity), c.shown) << c.typed;
    }
    // Also when the press then fails.
    Type("EditA1", QString());
    // The empty dimension makes this press fail with one message, yet 09 must already have been
    // rewritten as 9, so the quantity is normalised before the dimensions are checked.
    Type("QuantityEdit", QStringLiteral("09"));
    answers = {PromptButton::Ok};
    Click("btnAddObject");
    EXPECT_EQ(Text("QuantityEdit"), QStringLiteral("9"));
}

TEST_F(PipelineTest, FailuresCommitNothing)
{
    // textPart needs only to occur in the message, while the caption must match whole and also
    // decides which icon is expected.
    struct Case {
        const char* name;
        const char* shape;
        QStringList fields;  // EditA1, EditB1, ... in order
        const char* caption;
        const char* textPart;
    };
    const Case cases[] = {
        {"missing",
         "Rectangular Prism",
         {"10", "", "30"},
         "Missing Dimensions",
         "Unable to calculate.\r\nPlease recheck all your data and try again."},
        {"tankRoundTooFull",
         "Tank_Round",
         {"1", "1", "1.5"},
         "Warning",
         "Unable to calculate.\r\nPlease recheck all your\r\ndimensions and try again."},
        {"milkTankNegative",
         "Tank_Milk tank",
         {"1", "1", "1", "-0.1"},
         "Warning",
         "Unable to calculate.\r\nPlease recheck all your data and try again."},
        {"trapezoidalTooFull",
         "Tank_Trapezoidal",
         {"1", "2", "1", "1", "2"},
         "Warning",
         "Unable to calculate.\r\nPlease recheck all your data and try again."},
        {"unreadable", "Cube", {"1.2.3"}, "Quillet", "'1.2.3'"},
        {"blanksOnly", "Cube", {"  "}, "Quillet", "is not a valid number"},
        {"negativeRoot", "Triangular Prism 2", {"10", "2", "1"}, "Quillet", "Invalid floating point operation."},
        {"milkTankDivisionByZero", "Tank_Milk tank", {"1", "0", "1", "0"}, "Quillet", "division by zero"},
        {"overflow", "Cube", {"1e200"}, "Quillet", "overflow"},
    };
    // The fields of a case fill these in order, so a case can have at most five.
    const char* const edits[] = {"EditA1", "EditB1", "EditC1", "EditD1", "EditL1"};
    // One good item is booked first, so that an unwanted change to the report, the total or the
    // undo state has something to show up against.
    BookCube(QStringLiteral("10"));
    const QStringList reportBefore = Report();
    const double totalBefore = form->Totals.TotalMass();
    for (const Case& c : cases) {
        ChooseShape(c.shape);
        for (int i = 0; i < c.fields.size(); ++i)
            Type(edits[i], c.fields[i]);
        // Cleared for each case, so the count of one below covers this press alone.
        asked.clear();
        answers = {PromptButton::Ok};
        Click("btnAddObject");
        ASSERT_EQ(asked.size(), 1u) << c.name;
        EXPECT_EQ(asked[0].caption, QString::fromUtf8(c.caption)) << c.name;
        EXPECT_TRUE(asked[0].text.contains(QString::fromUtf8(c.textPart)))
            << c.name << ": " << asked[0].text.toStdString();
        // Faults shown under the application's name carry the error icon; the form's own warnings
        // about dimensions carry none.
        EXPECT_EQ(asked[0].icon, asked[0].caption == QStringLiteral("Quillet") ? PromptIcon::Error : PromptIcon::None)
            << c.name;
        EXPECT_EQ(Report(), reportBefore) << c.name;
        EXPECT_EQ(form->Totals.TotalMass(), totalBefore) << c.name;
        EXPECT_TRUE(Find<QWidget>("btnUndo")->isEnabled()) << c.name << ": the undo copy is untouched";
        EXPECT_EQ(Text("EditA1"), c.fields[0]) << c.name << ": dimensions stay";
    }
}

TEST_F(PipelineTest, FullRoundTankIsAccepted)
{
    ChooseShape("Tank_Round");
    Choose("ComboBox11", QStringLiteral("meter"));
    Type("EditA1", QStringLiteral("1"));
    Type("EditB1", QStringLiteral("1"));
    Type("EditC1", QStringLiteral("1"));
    Click("btnAddObject");
    // The tolerance is tight enough to tell 0.78564 from pi/4, about 0.78540, so computing the
    // area with a more exact pi would fail here. A filling equal to the tank's size is the limit:
    // 1.5 is refused in the cases above.
    EXPECT_NEAR(form->Totals.ItemVolume(), 0.78564, 0.00001);
}

TEST_F(PipelineTest, DimensionTextsAreReportedAsTyped)
{
    ChooseShape("Spherical Wedge");
    Type("EditA1", QStringLiteral("12,5"));
    Type("EditB1", QStringLiteral(" 2 "));
    Click("btnAddObject");
    const QStringList report = Report();
    EXPECT_EQ(report.at(2), QStringLiteral("SPHERICAL WEDGE:"));
    EXPECT_EQ(report.at(3), QStringLiteral("Angle(a)= 12,5 (degress)"));
    EXPECT_EQ(report.at(4), QStringLiteral("Radius(r)=  2  (millimeter)"));
    // The comma is read as a decimal point and the blanks around 2 are ignored, giving 0.0116 *
    // 12.5 * 2 cubed, while the report lines above keep both texts untouched.
    EXPECT_EQ(form->Totals.ItemVolume(), 0.0116 * 12.5 * 2 * 2 * 2 * 1 / 1000000000);
}

TEST_F(PipelineTest, DensityIsReadAgainAtEveryPress)
{
    Choose("MaterialType", QStringLiteral("Liquid"));
    // The file changes after the category was chosen, so only a fresh read at the press can give
    // 500: 0.001 m3 * 500 kg/m3 is 0.5 kg, or 500 g.
    QByteArray liquids = ReadProgramFile(QStringLiteral("liquid.ini"));
    liquids.replace("23=1000", "23=500");
    WriteProgramFile(QStringLiteral("liquid.ini"), liquids);
    BookCube(QStringLiteral("100"));
    EXPECT_EQ(Text("Edit7"), QStringLiteral("500.00000"));
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("500"));
    EXPECT_EQ(Report().at(1), QStringLiteral("Material: Water; Density: 500 kg/m3"));
}

TEST_F(PipelineTest, HugeTotalsAreShownInScientificForm)
{
    Choose("ComboBox11", QStringLiteral("meter"));
    Choose("CommonUnitMass", QStringLiteral("milligram"));
    WriteProgramFile(QStringLiteral("user.ini"), "[Count]\nCount=1\n[Name]\n0=Dense\n[Density]\n0=1000000\n");
    Choose("MaterialType", 10);
    BookCube(QStringLiteral("1"));
    // 1 m3 of 1000000 kg/m3 is 1e6 kg, which is 1e12 mg.
    EXPECT_EQ(Lines("MassListBox").last(), QStringLiteral("Total: 1E12"));
}

}  // namespace
}  // namespace quillet::ui::testing
