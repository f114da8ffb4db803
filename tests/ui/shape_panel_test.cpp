/*
 * Drives the shape picker and checks what the main window shows for the chosen shape: captions,
 * picture, profile family list, material category and the fields that are emptied. The tests name
 * a shape through ChooseShape or work on the picker form itself, then read the widgets back by
 * object name. ShownCaptions and ShowsPictureOf turn the panel's state into values that can be
 * compared. Expected pictures, names and category resets come from the shape catalogue, so those
 * checks follow its entries, while captions and unit texts are written out here.
 */
#include "shapes/ShapeCatalogue.h"
#include "shapes/ui/Pictures.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/ui/UiFixture.h"

#include <QListWidget>
#include <QStackedWidget>

namespace quillet::ui::testing {
namespace {

using ShapePanelTest = UiTest;

// The captions of the shown fields of the current page, top to bottom as the panel lists them.
QStringList ShownCaptions(const UiTest& t)
{
    // The list order of the labels decides the order of the result, so a new label must be
    // inserted where the panel shows it. A label missing from this list goes unnoticed by the
    // caption checks.
    QStringList shown;
    for (const char* label : {"LabelA1", "LabelB1", "LabelC1", "LabelD1", "LabelL1", "LabelP1", "LabelP2", "LabelP3",
                              "LabelP4", "LabelPL"}) {
        auto* l = t.Find<QLabel>(label);
        // Index 5 is the first character after "Label": 'A' in LabelA1 means the plain page
        // TabSheet1, 'P' in LabelP3 or LabelPL means TabSheet2.
        const bool onPlainPage = label[5] != 'P';
        auto* page = t.Find<QStackedWidget>("PageControl1");
        const bool pageShown = onPlainPage ? page->currentWidget() == t.Find<QWidget>("TabSheet1")
                                           : page->currentWidget() == t.Find<QWidget>("TabSheet2");
        // isHidden reports a widget's own hidden state and says nothing about the page it stands
        // on. The page test is therefore needed too, or labels of the page at the back would be
        // listed.
        if (pageShown && !l->isHidden())
            shown << l->text();
    }
    return shown;
}

// Image1 keeps its picture while the shape's picture is the same one, so it must be redrawn whenever it is not.
bool ShowsPictureOf(const UiTest& t, std::string_view shape)
{
    auto* image = t.Find<QLabel>("Image1");
    // The lookup result is used directly, so the name must be one the catalogue holds. The picture
    // is asked for at the label's present size, because images of different sizes would not
    // compare equal.
    const QPixmap expected = ShapePicture(FindShape(shape)->picture, image->size());
    // Two null pixmaps would give equal images, so a shape without a picture must fail here first.
    // The comparison goes through QImage, which compares pixel content.
    return !expected.isNull() && image->pixmap().toImage() == expected.toImage();
}

TEST_F(ShapePanelTest, EachShapeShowsExactlyItsFields)
{
    // Captions are compared as whole lists, so an extra field, a missing one or a changed order
    // fails as well as a wrong text. "Frustum of Pyramid" needs both "a =" and "A =", which differ
    // only in case.
    const struct {
        const char* name;
        QStringList captions;
    } cases[] = {
        {"Plate_Round", {"Diameter =", "Thickness ="}},
        {"Bar_Round", {"Diameter =", "Length ="}},
        {"Spherical Wedge", {"Angle (a) =", "Radius (r) ="}},
        {"Tank_Trapezoidal", {"a =", "b =", "Height (H) =", "Length (L) =", "Level (h) ="}},
        {"Cube", {"A ="}},
        {"45° Elbow", {"Radius (R) =", "Diameter (d) =", "Thickness (t) ="}},
        {"Pipe_Rectangular", {"Width =", "Height =", "Thickness =", "Length ="}},
        {"Sheet_Square", {"Width =", "Thickness ="}},
        {"Frustum of Pyramid", {"a =", "b =", "A =", "B =", "h ="}},
    };
    for (const auto& c : cases) {
        ChooseShape(c.name);
        EXPECT_EQ(Text("Label1"), QString::fromUtf8(c.name));
        EXPECT_EQ(ShownCaptions(*this), c.captions) << c.name;
        EXPECT_TRUE(ShowsPictureOf(*this, c.name)) << c.name;
    }
    // LabelDegrees is not in the caption list and is checked apart: shown for the wedge, hidden
    // again for the cube. Choosing Cube twice in a row covers the case where the picture stays the
    // same and must still be on show.
    ChooseShape("Spherical Wedge");
    EXPECT_FALSE(Find<QWidget>("LabelDegrees")->isHidden());
    EXPECT_EQ(Text("LabelDegrees"), QStringLiteral("degrees"));
    EXPECT_TRUE(ShowsPictureOf(*this, "Spherical Wedge"));
    ChooseShape("Cube");
    EXPECT_TRUE(Find<QWidget>("LabelDegrees")->isHidden());
    EXPECT_TRUE(ShowsPictureOf(*this, "Cube"));
    ChooseShape("Cube");
    EXPECT_TRUE(ShowsPictureOf(*this, "Cube"));
}

TEST_F(ShapePanelTest, ProfileShapesShowTheirFamilies)
{
    ChooseShape("H-Beam");
    EXPECT_FALSE(Find<QWidget>("ComboBox3")->isHidden());
    EXPECT_EQ(Text("ComboBox3"), QStringLiteral("HD"));
    EXPECT_EQ(Items("ComboBox3").size(), 11);
    EXPECT_EQ(Text("Label18"), QStringLiteral("H x W x Ht x Wt (mm):"));
    EXPECT_EQ(Find<QStackedWidget>("PageControl2")->currentWidget(), Find<QWidget>("TabSheet3"));
    // Going from a profile to a plain bar proves that the family list and Label10 are hidden again
    // and do not linger from the earlier shape.
    ChooseShape("Bar_Rectangular");
    EXPECT_TRUE(Find<QWidget>("ComboBox3")->isHidden());
    EXPECT_TRUE(Find<QWidget>("Label10")->isHidden());
}

TEST_F(ShapePanelTest, ChoosingAShapeEmptiesTheFieldsAndKeepsUnitAndStandardLength)
{
    ChooseShape("Rectangular Prism");
    Type("EditA1", QStringLiteral("10"));
    Type("EditB1", QStringLiteral("20"));
    Type("QuantityEdit", QStringLiteral("4"));
    Choose("ComboBox11", 3);
    Find<QLineEdit>("EditLL")->setText(QStringLiteral("6000"));
    // Choosing the current shape again still counts as a choice: the sides become empty and the
    // quantity goes back to 1, while the unit in row 3 (inch) and the standard length 6000 stay.
    ChooseShape("Rectangular Prism");  // the same shape again
    EXPECT_EQ(Text("EditA1"), QString());
    EXPECT_EQ(Text("EditB1"), QString());
    EXPECT_EQ(Text("QuantityEdit"), QStringLiteral("1"));
    EXPECT_EQ(Text("ComboBox11"), QStringLiteral("inch"));
    EXPECT_EQ(Text("EditLL"), QStringLiteral("6000"));
}

TEST_F(ShapePanelTest, OnlySomeShapesResetTheMaterialCategory)
{
    for (const ShapeInfo& shape : Shapes()) {
        // Liquid and material row 0 are set anew for each shape, so a reset caused by the shape
        // before cannot make this one pass.
        Choose("MaterialType", QStringLiteral("Liquid"));
        Choose("ComboBox1", 0);
        ChooseShape(shape.name);
        if (shape.categoryReset) {
            EXPECT_EQ(Text("MaterialType"), QStringLiteral("Metal & Alloy")) << shape.name;
            EXPECT_EQ(Text("ComboBox1"), QStringLiteral("Steel, carbon")) << shape.name;
        } else {
            EXPECT_EQ(Text("MaterialType"), QStringLiteral("Liquid")) << shape.name;
            EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentIndex(), 0) << shape.name;
        }
    }
}

TEST_F(ShapePanelTest, OkWithNothingSelectedKeepsTheShapeButResetsItsFields)
{
    ChooseShape("Rectangular Prism");
    Type("EditA1", QStringLiteral("10"));
    Type("QuantityEdit", QStringLiteral("3"));
    auto* view = Find<QListWidget>("MView");
    // A Qt list keeps its selection and its current row separately, so both are cleared to reach
    // the state with nothing chosen. ShapeIndex then gives -1 although Label1 still names the
    // prism.
    view->clearSelection();
    view->setCurrentRow(-1);
    AppWindows().frmShape()->btOKClick();
    EXPECT_EQ(ShapeIndex(), -1);
    EXPECT_EQ(Text("Label1"), QStringLiteral("Rectangular Prism"));
    EXPECT_EQ(Text("EditA1"), QString());
    EXPECT_TRUE(Find<QWidget>("EditB1")->isHidden()) << "optional fields hidden by the common reset";
    EXPECT_EQ(Text("QuantityEdit"), QStringLiteral("1"));
}

TEST_F(ShapePanelTest, PickerListsEveryShapeAndCancelChangesNothing)
{
    ASSERT_NE(AppWindows().frmShape(), nullptr);  // made when first asked for
    auto* view = Find<QListWidget>("MView");
    ASSERT_EQ(view->count(), static_cast<int>(Shapes().size()));
    // The catalogue index of a shape is also its row in the list, so the order of the rows matters
    // and not just their number.
    for (const ShapeInfo& shape : Shapes())
        EXPECT_EQ(view->item(shape.index)->text().toStdString(), std::string(shape.name));
    EXPECT_EQ(view->currentRow(), -1);

    ChooseShape("Cylinder");
    Type("EditA1", QStringLiteral("5"));
    // The answer moves to another row before pressing Cancel. A picker that applied a shape as
    // soon as the row changed would alter Label1 or empty EditA1, and the checks below would fail.
    dialogAnswer = [](QDialog* dialog) {
        auto* picker = qobject_cast<TfrmShape*>(dialog);
        picker->MView->setCurrentRow(47);
        QTest::mouseClick(picker->btCancel, Qt::LeftButton);
        return dialog->result();
    };
    Click("btnShape");
    EXPECT_EQ(Text("Label1"), QStringLiteral("Cylinder"));
    EXPECT_EQ(Text("EditA1"), QStringLiteral("5"));
}

TEST_F(ShapePanelTest, DoubleClickActsAsOkAndTheSelectionIsKept)
{
    auto* picker = AppWindows().frmShape();
    picker->MView->setCurrentRow(24);
    // The handler is called directly while the picker has not been shown by this test, so the
    // choice has to work without the dialog being open.
    picker->MViewDblClick();
    EXPECT_EQ(Text("Label1"), QStringLiteral("Sheet_Round"));
    EXPECT_EQ(picker->MView->currentRow(), 24);
    picker->show();  // thumbnails are drawn the first time the picker is shown
    EXPECT_FALSE(picker->MView->item(24)->icon().isNull());
    picker->hide();
}

}  // namespace
}  // namespace quillet::ui::testing
