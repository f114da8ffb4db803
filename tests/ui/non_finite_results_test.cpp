// Items and totals beyond the range of a double: the general error display reports the floating-point fault and
// nothing is booked, whether the item itself, the running total or the display in a tiny unit overflows.

#include "tests/ui/UiFixture.h"

namespace quillet::ui::testing {
namespace {

class NonFiniteResults : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ChooseShape("Cube");
        Choose("ComboBox11", QStringLiteral("meter"));
        Choose("ComboBox16", QStringLiteral("cubic meter"));
        Choose("CommonUnitMass", QStringLiteral("tonne"));
    }

    struct Shown {
        QStringList mass, volume;
        QString item, itemVolume;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown Displays() const { return {Lines("MassListBox"), Lines("VolumeListBox"), Text("Edit7"), Text("Edit10")}; }

    void Press(const char* button, const QString& side)
    {
        Type("EditA1", side);
        Click(button);
    }

    void ExpectFault(const QString& text)
    {
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].caption, QApplication::applicationName());
        EXPECT_EQ(asked[0].icon, PromptIcon::Error);
        EXPECT_EQ(asked[0].text, text);
        asked.clear();
    }
};

TEST_F(NonFiniteResults, AnItemWhoseMassOverflowsIsNotBooked)
{
    Press("btnAddObject", QStringLiteral("1"));
    const Shown before = Displays();

    // 5.6e102 m: a volume of 1.76e308 m3, a double still; its mass in any metal is not.
    for (const char* button : {"btnAddObject", "btnAddAperture"}) {
        answers.push_back(PromptButton::Ok);
        Press(button, QStringLiteral("5.6e102"));
        ExpectFault(QStringLiteral("Floating point overflow."));
        EXPECT_EQ(Displays(), before) << button;
    }
    EXPECT_TRUE(Find<QPushButton>("btnUndo")->isEnabled());
    Click("btnUndo");
    EXPECT_EQ(Lines("VolumeListBox"), QStringList({QStringLiteral("---------"), QStringLiteral("Total: 0.00000")}));
}

TEST_F(NonFiniteResults, ATotalThatWouldOverflowIsNotBooked)
{
    // Each cube is 9.1e307 m3; the second makes the total volume infinite.
    Choose("MaterialType", 3);  // air: a mass that stays finite
    Press("btnAddObject", QStringLiteral("4.5e102"));
    ASSERT_TRUE(asked.empty()) << asked[0].text.toStdString();
    const Shown before = Displays();

    answers.push_back(PromptButton::Ok);
    Press("btnAddObject", QStringLiteral("4.5e102"));
    ExpectFault(QStringLiteral("Floating point overflow."));
    EXPECT_EQ(Displays(), before);
}

TEST_F(NonFiniteResults, UnitsTheTotalOverflowsInShowTheFault)
{
    // 1e300 m3 is a double; in cubic millimetres it would be 1e309.
    Choose("MaterialType", 3);
    Press("btnAddObject", QStringLiteral("1e100"));
    ASSERT_TRUE(asked.empty());
    const Shown before = Displays();

    answers.push_back(PromptButton::Ok);
    Choose("ComboBox16", QStringLiteral("cubic millimeter"));
    ExpectFault(QStringLiteral("Floating point overflow."));
    EXPECT_EQ(Displays(), before);

    // Committing in that unit is refused the same way, before anything is booked.
    answers.push_back(PromptButton::Ok);
    Press("btnAddObject", QStringLiteral("1"));
    ExpectFault(QStringLiteral("Floating point overflow."));
    EXPECT_EQ(Lines("MassListBox").size(), before.mass.size());

    Choose("ComboBox16", QStringLiteral("cubic kilometer"));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Lines("VolumeListBox").size(), before.volume.size());
}

}  // namespace
}  // namespace quillet::ui::testing
