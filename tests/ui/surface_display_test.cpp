#include "tests/ui/UiFixture.h"

#include <QLineEdit>

// The surface row under the result lists: the last item's outer surface and the total of the surfaces, in the unit
// chosen beside them, through ADD, SUBTRACT, Undo and Reset as the mass and the volume go.

namespace quillet::ui::testing {
namespace {

const QString kDash = QString::fromUtf8("\u2014");

class SurfaceDisplayTest : public UiTest {
public:
    void BookCube(const QString& a, const char* button = "btnAddObject")
    {
        if (Text("Label1") != QStringLiteral("Cube"))
            ChooseShape("Cube");
        Type("EditA1", a);
        Click(button);
    }

    QStringList Shown() const { return {Text("SurfaceItemEdit"), Text("SurfaceTotalEdit")}; }
};

TEST_F(SurfaceDisplayTest, FollowsAddSubtractUndoAndResetInTheChosenUnit)
{
    EXPECT_EQ(Text("SurfaceUnit"), QString::fromUtf8("m\u00b2"));
    BookCube(QStringLiteral("100"));  // 6 faces of 0.01 m2
    EXPECT_EQ(Shown(), QStringList({"0.06000", "0.06000"}));
    BookCube(QStringLiteral("50"), "btnAddAperture");  // a piece taken away: 0.015 m2 off the total
    EXPECT_EQ(Shown(), QStringList({"0.01500", "0.04500"}));

    Choose("SurfaceUnit", QString::fromUtf8("cm\u00b2"));
    EXPECT_EQ(Shown(), QStringList({"150.00000", "450.00000"}));
    Choose("SurfaceUnit", QString::fromUtf8("in\u00b2"));
    EXPECT_EQ(Shown(), QStringList({"23.25005", "69.75014"}));

    Click("btnUndo");
    EXPECT_EQ(Shown(), QStringList({"93.00019", "93.00019"}));
    Click("SpeedButton1");
    EXPECT_EQ(Shown(), QStringList({"0.00000", "0.00000"}));
}

// An item whose surface has no value books as always; its box says so, the total has none until it is undone.
TEST_F(SurfaceDisplayTest, AnItemWithoutSurfaceLeavesNoTotal)
{
    BookCube(QStringLiteral("100"));
    ChooseShape("Oblong 1");
    Type("EditA1", QStringLiteral("2"));
    Type("EditB1", QStringLiteral("10"));
    Type("EditC1", QStringLiteral("1"));  // the smaller end lies inside the larger
    Type("EditD1", QStringLiteral("1"));
    Click("btnAddObject");
    EXPECT_EQ(form->Totals.ItemCount(), 2u);
    EXPECT_EQ(Shown(), QStringList({kDash, kDash}));
    EXPECT_FALSE(Find<QLineEdit>("SurfaceItemEdit")->toolTip().isEmpty());
    EXPECT_TRUE(Find<QLineEdit>("SurfaceTotalEdit")->toolTip().startsWith(QStringLiteral("1 item has no surface")));
    EXPECT_TRUE(asked.empty());

    Click("btnUndo");
    EXPECT_EQ(Shown(), QStringList({"0.06000", "0.06000"}));
}

}  // namespace
}  // namespace quillet::ui::testing
