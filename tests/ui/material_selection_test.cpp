/*
 * Checks how category, material and unit together determine the density shown and the density
 * kept. MaterialType loads a category's list, ComboBox1 picks the material and ComboBox6 the unit;
 * DensityLabel shows the converted value, while form->CurrentDensity stays in kg/m3. Some tests
 * replace or remove the ini files beside the program, and must do so before choosing the category,
 * because that is when the file is read. The shape test drives the picker dialog as well, since a
 * shape can change the category.
 */
#include "shapes/ShapeCatalogue.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/ui/UiFixture.h"

#include <QListWidget>

#include <string>
#include <string_view>

namespace quillet::ui::testing {
namespace {

using MaterialSelectionTest = UiTest;

// The last digits pin down the conversion. In lb/ft3, 7850 x 0.06242796 = 490.0595 just below the
// half, shown as 490.059; a factor rounded to 0.062428 would give 490.060. For index 3, 7850 /
// 0.593276 = 13231.616.
TEST_F(MaterialSelectionTest, DensityFollowsTheUnitList)
{
    // Carbon steel, 7850 kg/m3, is selected at start-up.
    const struct {
        int unit;
        const char* label;
    } steps[] = {{2, "490.059"}, {0, "7850.000"}, {1, "0.284"}, {3, "13231.616"}};
    for (const auto& step : steps) {
        Choose("ComboBox6", step.unit);
        EXPECT_EQ(Text("DensityLabel"), QString::fromUtf8(step.label)) << step.unit;
    }
    Choose("ComboBox6", 0);
    // Changing the unit shows three decimals, 7850.000. Choosing a material, even the one already
    // selected, rebuilds the label in the short form, 7850.
    Choose("ComboBox1", Find<QComboBox>("ComboBox1")->currentIndex());
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("7850"));
    EXPECT_EQ(form->CurrentDensity, 7850.0f);
}

TEST_F(MaterialSelectionTest, GasDensitiesAreStoredInThousandths)
{
    Choose("MaterialType", QStringLiteral("Gas"));
    EXPECT_EQ(Text("ComboBox1"), QStringLiteral("Air"));
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("1.293"));
    // The literal needs its f: 1.293 has no exact binary form, so the float in the field would
    // differ from the double.
    EXPECT_EQ(form->CurrentDensity, 1.293f);
    // 1.293 x 0.06242796 = 0.0807, shown with three decimals as 0.081.
    Choose("ComboBox6", 2);
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("0.081"));
    Choose("ComboBox1", 1);
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("0.081")) << "a material chosen in lb/ft3 shows the fixed format";
}

TEST_F(MaterialSelectionTest, DefaultEntryIsSelectedEachTimeACategoryLoads)
{
    const struct {
        const char* category;
        const char* material;
    } defaults[] = {{"Liquid", "Water"}, {"Metal & Alloy", "Steel, carbon"}, {"Gas", "Air"}};
    for (const auto& d : defaults) {
        Choose("MaterialType", QString::fromUtf8(d.category));
        EXPECT_EQ(Text("ComboBox1"), QString::fromUtf8(d.material));
        EXPECT_EQ(Find<QWidget>("ComboBox1")->toolTip(), QString::fromUtf8(d.material));
        EXPECT_EQ(Find<QWidget>("MaterialType")->toolTip(), QString::fromUtf8(d.category));
    }
    // Index 0 is chosen in Gas, the last category of the loop. Had the index been carried over,
    // the metals would come up with their first entry, Aluminium 1050A, instead of the steel.
    Choose("ComboBox1", 0);
    Choose("MaterialType", QStringLiteral("Liquid"));
    Choose("MaterialType", QStringLiteral("Metal & Alloy"));
    EXPECT_EQ(Text("ComboBox1"), QStringLiteral("Steel, carbon"));
}

TEST_F(MaterialSelectionTest, BrokenOrShortKeyFiles)
{
    // The default liquid is index 23, so a list of 2 selects nothing and one of 24 selects its
    // last entry. Section and key names match in any case. A density of 1000.5 is not accepted
    // here and gives 0, while $3E8 is read as hexadecimal: 3 x 256 + 14 x 16 + 8 = 1000.
    const struct {
        const char* name;
        QByteArray content;  // empty: the file is removed
        // Left empty, the list is not compared; it does not mean that the list must be empty.
        QStringList names;
        int selected;
        const char* label;
    } cases[] = {
        {"missingFile", {}, {}, -1, "0"},
        {"missingCount", "[Name]\n0=a\n[Density]\n0=5\n", {}, -1, "0"},
        {"defaultBeyondTheEnd",
         "[Count]\nCount=2\n[Name]\n0=a\n1=b\n[Density]\n0=5\n1=6\n",
         {QStringLiteral("a"), QStringLiteral("b")},
         -1,
         "0"},
        {"missingNameListsItsNumber", "[count]\ncount=24\n[NAME]\n0=a\n[Density]\n23=1000\n", {}, 23, "1000"},
        {"nonNumericDensity", "[Count]\nCount=24\n[Name]\n23=Odd\n[Density]\n23=1000.5\n", {}, 23, "0"},
        {"hexDensity", "[Count]\nCount=24\n[Name]\n23=Hex\n[Density]\n23=$3E8\n", {}, 23, "1000"},
    };
    for (const auto& c : cases) {
        QFile::remove(ProgramFilePath(QStringLiteral("liquid.ini")));
        if (!c.content.isEmpty())
            WriteProgramFile(QStringLiteral("liquid.ini"), c.content);
        // Liquid stays selected from the previous round, so this relies on choosing the same
        // category again to reload the file.
        Choose("MaterialType", QStringLiteral("Liquid"));
        if (!c.names.isEmpty()) {
            EXPECT_EQ(Items("ComboBox1"), c.names) << c.name;
        }
        EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentIndex(), c.selected) << c.name;
        EXPECT_EQ(Text("DensityLabel"), QString::fromUtf8(c.label)) << c.name;
        if (c.selected == 23 && QByteArray(c.name) == "missingNameListsItsNumber") {
            EXPECT_EQ(Items("ComboBox1").at(5), QStringLiteral("5"));
        }
    }
    // Continues from the last case, whose density is 1000. A new case added after hexDensity would
    // change this result.
    Choose("ComboBox6", 2);
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("62.428"));
}

// A shape that brings the category back to "Metal & Alloy" keeps the metal chosen there: an aluminium plate was
// weighed as the default steel, 2.9 times too heavy. Driven by the keyboard and the mouse as a user does.
TEST_F(MaterialSelectionTest, ChoosingAShapeKeepsTheChosenMetal)
{
    // Picks a shape through the real dialog. dialogAnswer must be set before btnShape is clicked,
    // because it plays the user while the dialog is up and returns the dialog's result.
    const auto chooseShape = [this](std::string_view name) {
        const ShapeInfo* shape = FindShape(name);
        ASSERT_NE(shape, nullptr) << name;
        dialogAnswer = [shape](QDialog* dialog) {
            auto* picker = qobject_cast<TfrmShape*>(dialog);
            picker->show();
            QListWidgetItem* item = picker->MView->item(shape->index);
            // The entry may lie outside the visible part of the list, where a click at its centre
            // would miss it. The click goes to the viewport, which is the widget that receives an
            // item view's mouse events.
            picker->MView->scrollToItem(item);
            QTest::mouseClick(picker->MView->viewport(), Qt::LeftButton, {},
                              picker->MView->visualItemRect(item).center());
            QTest::mouseClick(picker->btOK, Qt::LeftButton);
            picker->hide();
            return dialog->result();
        };
        QTest::mouseClick(Find<QPushButton>("btnShape"), Qt::LeftButton);
        dialogAnswer = nullptr;
        // A string_view need not end in a null character, so the length is passed along.
        EXPECT_EQ(Text("Label1"), QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    };
    auto* metals = Find<QComboBox>("ComboBox1");
    for (const std::string_view shape :
         {"Plate_Rectangular", "Bar_Round", "Pipe_Round", "Wire_Square", "C-Channel", "I-Beam"}) {
        SCOPED_TRACE(std::string(shape));
        // The aluminium is the category's first entry.
        metals->setFocus(Qt::OtherFocusReason);
        // Home selects the first entry through the key handling a user would reach, not by setting
        // the index.
        QTest::keyClick(metals, Qt::Key_Home);
        ASSERT_EQ(metals->currentText(), QStringLiteral("Aluminium 1050A"));
        EXPECT_EQ(form->CurrentDensity, 2705.0f);
        chooseShape(shape);
        EXPECT_EQ(Text("MaterialType"), QStringLiteral("Metal & Alloy"));
        EXPECT_EQ(metals->currentText(), QStringLiteral("Aluminium 1050A"));
        EXPECT_EQ(Text("DensityLabel"), QStringLiteral("2705"));
        EXPECT_EQ(form->CurrentDensity, 2705.0f);
    }

    // From another category the shape still switches to "Metal & Alloy" and its default steel.
    Choose("MaterialType", QStringLiteral("Liquid"));
    chooseShape("Plate_Round");
    EXPECT_EQ(Text("MaterialType"), QStringLiteral("Metal & Alloy"));
    EXPECT_EQ(metals->currentText(), QStringLiteral("Steel, carbon"));
}

TEST_F(MaterialSelectionTest, UserDensitiesInEveryUnit)
{
    WriteProgramFile(QStringLiteral("user.ini"),
                     "[Count]\nCount=2\n[Name]\n0=Yard\n1=Alloy\n[Density]\n0=593.276\n1=2.7\n");
    // Entry 10 is the category read from user.ini, so the file has to exist by now.
    Choose("MaterialType", 10);
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("593.276"));
    Choose("ComboBox6", 3);
    Choose("ComboBox1", 0);
    // 593.276 / 0.593276 = 1000, in the fixed format because the unit was changed before the
    // material was chosen.
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("1000.000"));
    Choose("ComboBox1", 1);
    EXPECT_EQ(form->CurrentDensity, 2.7f);
    // The float nearest to 2.7, widened to double. This fails if the field is ever made a double,
    // which would hold 2.7 more closely.
    EXPECT_EQ(static_cast<double>(form->CurrentDensity), 2.7000000476837158);
}

TEST_F(MaterialSelectionTest, ChangingTheUnitReadsNoFile)
{
    Choose("MaterialType", QStringLiteral("Liquid"));
    // The file goes after the category has loaded. Reading it again would give 0, as in the
    // missingFile case, instead of 62.428.
    QFile::remove(ProgramFilePath(QStringLiteral("liquid.ini")));
    Choose("ComboBox6", 2);
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("62.428"));
    EXPECT_EQ(form->CurrentDensity, 1000.0f);
}

}  // namespace
}  // namespace quillet::ui::testing
