/*
 * Drives adding, removing and reading the user's own materials through the real windows, and
 * compares the material list, the density shown and the bytes of user.ini afterwards. A test
 * usually writes user.ini, queues its replies to message boxes in answers, sets dialogAnswer to
 * act as the user of the New material dialog, and then clicks a button; the boxes that came up are
 * found in asked. Replies must be queued before the click, because the boxes open and close inside
 * it. Child processes play another running instance that edits or locks the same file.
 */
#include "common/KeyFile.h"
#include "materials/UserMaterials.h"
#include "materials/ui/Unit2.h"
#include "tests/core/ChildProcess.h"
#include "tests/ui/UiFixture.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace quillet::ui::testing {
namespace {

using quillet::test_support::FileSizeLimit;
using quillet::test_support::RunInChild;

// The values are used directly as indexes into the unit lists of both the dialog and the main
// window, so their order must stay that of the lists.
enum { kKgPerCubicMetre, kLbPerCubicInch, kLbPerCubicFoot, kLbPerCubicYard };
// The index of "User defined", the last of the eleven categories.
constexpr int kUserDefined = 10;

const QString kConfirmText = QStringLiteral("This material will be deleted. Are you sure?");

// Splits at either kind of line ending, so expected lines need not say which one the file uses.
// The empty piece after a final line break is dropped, while blank lines inside are kept:
// "a\r\n\r\nb\n" gives "a", "" and "b".
QStringList SplitLines(const QByteArray& content)
{
    QStringList lines = QString::fromUtf8(content).split(QRegularExpression(QStringLiteral("\r\n|\n")));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The button lists are compared in order, so the same buttons in another sequence fail too.
void ExpectPrompt(const Prompt& prompt, const QString& caption, const QString& text, PromptIcon icon,
                  const QList<PromptButton>& buttons)
{
    EXPECT_EQ(prompt.caption, caption);
    EXPECT_EQ(prompt.text, text);
    EXPECT_EQ(prompt.icon, icon);
    EXPECT_EQ(prompt.buttons, buttons);
}

// The main window's lists are reached through the window: the New material dialog has a "ComboBox6" too.
class UserMaterialsTest : public UiTest {
protected:
    // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the
    // signal is sent by hand. It is sent even when the index is already current, as happens when
    // entry 0 is picked in a freshly filled list.
    static void Pick(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }

    static QStringList ItemsOf(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // Asked for anew at each use, so no pointer to the dialog is kept across StopProgram and
    // StartProgram.
    TForm2* Dialog() const { return AppWindows().Form2; }

    // Answers the New material dialog as the user does: fills it in and presses OK, or Cancel.
    void AnswerDialog(const QString& name, const QString& density, int unit, bool ok = true)
    {
        // Captured by value, because the function runs during a later click, when the arguments of
        // AnswerDialog no longer exist.
        dialogAnswer = [this, name, density, unit, ok](QDialog* dialog) {
            EXPECT_EQ(dialog, Dialog());
            dialog->setResult(0);  // as showing it modally does
            Dialog()->Edit1->setText(name);
            Dialog()->Edit2->setText(density);
            Dialog()->ComboBox6->setCurrentIndex(unit);
            (ok ? Dialog()->BitBtn1 : Dialog()->JvXPButton2)->click();
            // Handed back as the outcome of the modal call: what pressing OK or Cancel has set, or
            // still 0 if the dialog refused to close.
            return dialog->result();
        };
    }

    void AddMaterial(const QString& name, const QString& density, int unit)
    {
        AnswerDialog(name, density, unit);
        Click("btAdd");
        // Cleared so that a dialog opened later in the test is not filled in with this material.
        dialogAnswer = nullptr;
    }

    // Choosing the category fills ComboBox1 with the user's materials, so it comes before the
    // pick. The timer's handler is then run by hand, because it is what enables btRemove. A failed
    // assertion here leaves only this helper; the calling test goes on.
    void SelectUserMaterial(int index)
    {
        Choose("MaterialType", kUserDefined);
        Pick(form->ComboBox1, index);
        form->Timer1Timer();
        ASSERT_TRUE(Find<QWidget>("btRemove")->isEnabled());
    }

    QStringList FileLines() const { return SplitLines(ReadProgramFile(QStringLiteral("user.ini"))); }

    // Makes replacing user.ini fail whoever runs the test (root included): no file can grow until the test ends.
    void BlockWritingAside() { blockWrites.emplace(0); }

    // The limit is lifted before the base class cleans up, so that files written during the
    // teardown are not blocked by it.
    void TearDown() override
    {
        blockWrites.reset();
        UiTest::TearDown();
    }

    // Empty until BlockWritingAside; the limit lasts as long as the object held here.
    std::optional<FileSizeLimit> blockWrites;
};

// The starting file of many tests. A material is the pair of lines with the same number in [Name]
// and [Density], counted from 0: Felt is entry 1 with 130.5 kg/m3.
const QByteArray kThreeMaterials =
    "[Count]\nCount=3\n[Name]\n0=Cork\n1=Felt\n2=Foam\n[Density]\n0=240\n1=130.5\n2=30\n";

// ---- adding ----

struct AddCase {
    // Becomes the suffix of the test's name, so it must be unique within the table and consist of
    // letters, digits and underscores.
    const char* id;
    const char* name;
    const char* typed;
    int unit;
    const char* stored;  // the density line's value, kg/m3
    const char* label;   // the density display afterwards, in the dialog's unit
};

// GoogleTest finds this by the argument's namespace and prints the id in place of the struct's raw
// bytes.
void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.id;
}

class AddToNoFile : public UserMaterialsTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddToNoFile, CreatesTheFileAndSelectsTheNewMaterialInTheDialogsUnit)
{
    const AddCase& c = GetParam();
    // Makes sure the test begins without a user.ini; a null array is told apart from the empty
    // content of an existing file.
    ASSERT_TRUE(ReadProgramFile(QStringLiteral("user.ini")).isNull());
    const QString name = QString::fromUtf8(c.name);

    AddMaterial(name, QString::fromUtf8(c.typed), c.unit);

    // The whole file is compared, so the add must create the three sections in this order and
    // write the density in kg/m3 whatever unit was typed.
    EXPECT_EQ(FileLines(), QStringList({QStringLiteral("[Count]"), QStringLiteral("Count=1"), QStringLiteral("[Name]"),
                                        QStringLiteral("0=") + name, QStringLiteral("[Density]"),
                                        QStringLiteral("0=") + QLatin1String(c.stored)}));
    EXPECT_EQ(Text("MaterialType"), QStringLiteral("User defined"));
    EXPECT_EQ(ItemsOf(form->ComboBox1), QStringList{name});
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox6->currentIndex(), c.unit);
    EXPECT_EQ(Text("DensityLabel"), QString::fromUtf8(c.label));
    // The main window holds the density in kg/m3 as a 32-bit float, so the stored text is narrowed
    // the same way before the exact comparison.
    EXPECT_EQ(form->CurrentDensity, static_cast<float>(std::stod(c.stored)));
    EXPECT_TRUE(asked.empty());
}

// The stored value is the typed number times the unit's factor: 30 lb/ft3 × 16.0184633678 gives
// 480.5539, and 100 lb/yd3 × 0.593276 gives 59.3276. The factors are not exact multiples of one
// another (27679.8985808516 / 1728 is 16.0184598), so an expected value must be worked out with
// the factor of its own unit. The labels of the pound units have three decimals, while those in
// kg/m3 are shown as short as possible.
const AddCase kAddCases[] = {
    {"FoamInPoundsPerCubicFoot", "Foam", "30", kLbPerCubicFoot, "480.553901035172", "30.000"},
    {"PoundsPerCubicYard", "Cork", "100", kLbPerCubicYard, "59.3276", "100.000"},
    {"PoundsPerCubicInch", "Lead shot", "1", kLbPerCubicInch, "27679.8985808516", "1.000"},
    {"KilogramsPerCubicMetre", "Brick", "1920", kKgPerCubicMetre, "1920", "1920"},
    {"CommaTypedForThePoint", "Gel", "2,5", kKgPerCubicMetre, "2.5", "2.5"},
    {"EmptyName", "", "12", kKgPerCubicMetre, "12", "12"},
    {"EmptyDensityIsZero", "Air pocket", "", kKgPerCubicMetre, "0", "0"},
};

INSTANTIATE_TEST_SUITE_P(Units, AddToNoFile, ::testing::ValuesIn(kAddCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(UserMaterialsTest, TheDialogOpensEmptyAndKeepsItsUnit)
{
    QStringList seen;
    // The same function answers both clicks. It notes what the dialog holds on opening, then fills
    // it in and cancels, so the second round shows what survives: the texts are empty again, but
    // the unit stays at lb/yd3 although the first dialog was cancelled.
    dialogAnswer = [&](QDialog*) {
        seen << Dialog()->Edit1->text() << Dialog()->Edit2->text() << Dialog()->ComboBox6->currentText();
        Dialog()->Edit1->setText(QStringLiteral("Slate"));
        Dialog()->Edit2->setText(QStringLiteral("2800"));
        Dialog()->ComboBox6->setCurrentIndex(kLbPerCubicYard);
        Dialog()->JvXPButton2->click();
        return Dialog()->result();
    };
    Click("btAdd");
    Click("btAdd");
    EXPECT_EQ(seen, QStringList({QString(), QString(), QStringLiteral(" kg/m3"), QString(), QString(),
                                 QStringLiteral(" lb/yd3")}));
}

// The click switches to the user's category even when the dialog is cancelled, which leaves its
// first material, Cork, selected with its density in the unit that was set before. The lb/ft3
// chosen in the dialog must not reach the main window.
TEST_F(UserMaterialsTest, CancelChangesNothingButTheCategory)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    AnswerDialog(QStringLiteral("Slate"), QStringLiteral("2800"), kLbPerCubicFoot, false);
    Click("btAdd");

    EXPECT_EQ(ReadProgramFile(QStringLiteral("user.ini")), kThreeMaterials);
    EXPECT_EQ(Text("MaterialType"), QStringLiteral("User defined"));
    EXPECT_EQ(ItemsOf(form->ComboBox1),
              QStringList({QStringLiteral("Cork"), QStringLiteral("Felt"), QStringLiteral("Foam")}));
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Cork"));
    EXPECT_EQ(form->ComboBox6->currentText(), QStringLiteral(" kg/m3"));
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("240"));
    EXPECT_EQ(form->CurrentDensity, 240.0f);
}

TEST_F(UserMaterialsTest, AddKeepsEveryOtherLineAndTheDensitiesTheFileHoldsNow)
{
    // At start-up the file knows one material; another program then adds two, one of them without a density.
    WriteProgramFile(QStringLiteral("user.ini"), "[Count]\nCount=1\n[Name]\n0=Cork\n[Density]\n0=240\n");
    // The restart makes the program read the one-entry file; the write after it goes unnoticed
    // until the add. An add that relied on the densities held in memory would lose Felt's 130.5.
    StopProgram();
    StartProgram();
    WriteProgramFile(QStringLiteral("user.ini"),
                     "; kept by hand\n[Count]\nCount=3\n[Name]\n0=Cork\n1=Felt\n2=Gel\n[Density]\n0=240\n1=130.5\n"
                     "[Notes]\nCork=from the supplier's sheet\n");

    AddMaterial(QStringLiteral("Foam"), QStringLiteral("30"), kKgPerCubicMetre);

    // The new entry takes the number 3, the old Count, and its lines go to the end of their
    // sections. Gel had no density, so the add writes the 1 it is taken as; the comment and
    // [Notes] keep their places.
    EXPECT_EQ(FileLines(), QStringList({"; kept by hand", "[Count]", "Count=4", "[Name]", "0=Cork", "1=Felt", "2=Gel",
                                        "3=Foam", "[Density]", "0=240", "1=130.5", "2=1", "3=30", "[Notes]",
                                        "Cork=from the supplier's sheet"}));
    EXPECT_EQ(form->UserDensities, (std::vector<double>{240, 130.5, 1, 30}));
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Foam"));
    EXPECT_EQ(form->ComboBox1->currentIndex(), 3);
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("30"));
}

TEST_F(UserMaterialsTest, NoUpperLimitOnTheNumberOfMaterials)
{
    // Entry i is named M<i> and has the density i + 1, so the last one, 500, has 501 and the added
    // material must become entry 501.
    QByteArray content = "[Count]\nCount=501\n[Name]\n";
    for (int i = 0; i < 501; ++i)
        content += QByteArray::number(i) + "=M" + QByteArray::number(i) + "\n";
    content += "[Density]\n";
    for (int i = 0; i < 501; ++i)
        content += QByteArray::number(i) + "=" + QByteArray::number(i + 1) + "\n";
    WriteProgramFile(QStringLiteral("user.ini"), content);

    AddMaterial(QStringLiteral("Number 502"), QStringLiteral("7"), kKgPerCubicMetre);

    const QStringList lines = FileLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Count=502")));
    EXPECT_TRUE(lines.contains(QStringLiteral("501=Number 502")));
    // Can only be the density line of entry 500, whose name line reads 500=M500, so it shows that
    // the last old entry came through.
    EXPECT_TRUE(lines.contains(QStringLiteral("500=501")));
    EXPECT_EQ(ItemsOf(form->ComboBox1).size(), 502);
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Number 502"));
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("7"));
}

TEST_F(UserMaterialsTest, UnreadableDensityKeepsTheDialogOpenWithTheError)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    bool stayedOpen = false;
    // Shows the dialog itself, because this function takes the place of the modal call and
    // isVisible() would otherwise be false from the start.
    dialogAnswer = [&](QDialog* dialog) {
        dialog->setResult(0);
        dialog->show();
        Dialog()->Edit1->setText(QStringLiteral("Slate"));
        Dialog()->Edit2->setText(QStringLiteral("abc"));
        // Queued for the error box, which opens and has to be answered within the click on OK
        // below.
        answers.push_back(PromptButton::Ok);
        Dialog()->BitBtn1->click();
        stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
        // The user corrects the density and confirms.
        Dialog()->Edit2->setText(QStringLiteral("2800"));
        // No reply is queued this time: the corrected number must be accepted without another box,
        // which the count of one in asked confirms.
        Dialog()->BitBtn1->click();
        EXPECT_FALSE(dialog->isVisible());
        return dialog->result();
    };
    Click("btAdd");

    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Quillet"));
    EXPECT_EQ(asked[0].icon, PromptIcon::Error);
    EXPECT_EQ(asked[0].buttons, QList<PromptButton>{PromptButton::Ok});
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("abc"))) << asked[0].text.toStdString();
    EXPECT_EQ(ItemsOf(form->ComboBox1), QStringList({QStringLiteral("Cork"), QStringLiteral("Felt"),
                                                     QStringLiteral("Foam"), QStringLiteral("Slate")}));
    // The unit was never touched in the dialog, so 2800 is taken as kg/m3 and stored unchanged.
    EXPECT_TRUE(FileLines().contains(QStringLiteral("3=2800")));
}

TEST_F(UserMaterialsTest, FailedAddShowsTheErrorAndLeavesFileAndListAsTheyWere)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    // Comes after user.ini is written, since the limit would stop the test's own write as well.
    BlockWritingAside();
    // The error box has Yes as its only button, so this merely closes it.
    answers.push_back(PromptButton::Yes);

    AddMaterial(QStringLiteral("Slate"), QStringLiteral("2800"), kLbPerCubicFoot);

    ASSERT_EQ(asked.size(), 1u);
    ExpectPrompt(asked[0], QStringLiteral("Error"), QStringLiteral("Error at addition of a material"),
                 PromptIcon::Error, {PromptButton::Yes});
    // A failed write must not leave a shortened or half-written user.ini, so the bytes are
    // compared and not just the lines.
    EXPECT_EQ(ReadProgramFile(QStringLiteral("user.ini")), kThreeMaterials);
    EXPECT_EQ(ItemsOf(form->ComboBox1),
              QStringList({QStringLiteral("Cork"), QStringLiteral("Felt"), QStringLiteral("Foam")}));
    EXPECT_EQ(form->ComboBox6->currentText(), QStringLiteral(" kg/m3")) << "the unit changes only with a written file";
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Cork"));
    EXPECT_EQ(form->CurrentDensity, 240.0f);
}

// ---- removing ----

struct RemoveCase {
    const char* id;
    const char* file;
    // Index of the entry to remove, which is both its place in the list and its number in the
    // file.
    int removed;
    // The unit set in the main window before the removal; label is expected in this unit, density
    // in kg/m3.
    int unit;
    std::vector<const char*> fileAfter;
    std::vector<const char*> listAfter;
    const char* label;
    float density;
};

void PrintTo(const RemoveCase& c, std::ostream* os)
{
    *os << c.id;
}

// Runs a removal for a row of kRemoveCases and checks the file, the list and the density display
// together, since all three have to describe the same entries afterwards.
class RemoveMaterial : public UserMaterialsTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveMaterial, ShiftsTheLaterEntriesDownAndSelectsTheFirst)
{
    const RemoveCase& c = GetParam();
    WriteProgramFile(QStringLiteral("user.ini"), c.file);
    // The unit is set before the material is selected, so the display is already in that unit when
    // the removal refreshes it.
    Pick(form->ComboBox6, c.unit);
    SelectUserMaterial(c.removed);
    answers.push_back(PromptButton::Yes);

    Click("btRemove");

    // Exactly one box, the question: a successful removal reports nothing more.
    ASSERT_EQ(asked.size(), 1u);
    ExpectPrompt(asked[0], QStringLiteral("Confirm"), kConfirmText, PromptIcon::Question,
                 {PromptButton::Yes, PromptButton::No});
    QStringList fileAfter, listAfter;
    for (const char* line : c.fileAfter)
        fileAfter << QString::fromUtf8(line);
    for (const char* name : c.listAfter)
        listAfter << QString::fromUtf8(name);
    EXPECT_EQ(FileLines(), fileAfter);
    EXPECT_EQ(ItemsOf(form->ComboBox1), listAfter);
    // QComboBox uses -1 for no selection, which is what an emptied list must end with.
    EXPECT_EQ(form->ComboBox1->currentIndex(), listAfter.isEmpty() ? -1 : 0);
    EXPECT_EQ(Text("DensityLabel"), QString::fromUtf8(c.label));
    EXPECT_EQ(form->CurrentDensity, c.density);
    EXPECT_EQ(form->ComboBox1->toolTip(), listAfter.isEmpty() ? QString() : listAfter[0]);
    // The busy cursor is an application-wide override that stays until it is restored, so one left
    // behind would cover the other windows too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Only the timer's handler updates the button, so it has to run before the button can show
    // that the list became empty.
    form->Timer1Timer();
    EXPECT_EQ(Find<QWidget>("btRemove")->isEnabled(), !listAfter.isEmpty());
}

// The rows using kThreeMaterials keep a pointer into that array, so it must be defined above this
// table and never modified. In the first row removing entry 1 moves Foam and its 30 from number 2
// to number 1 and lowers Count to 2. In the lb/yd3 row Felt's 593.276 kg/m3 divided by 0.593276 is
// shown as 1000, without decimals.
const RemoveCase kRemoveCases[] = {
    {"MiddleOfThree",
     kThreeMaterials.constData(),
     1,
     kKgPerCubicMetre,
     {"[Count]", "Count=2", "[Name]", "0=Cork", "1=Foam", "[Density]", "0=240", "1=30"},
     {"Cork", "Foam"},
     "240",
     240.0f},
    {"LastOfThree",
     kThreeMaterials.constData(),
     2,
     kKgPerCubicMetre,
     {"[Count]", "Count=2", "[Name]", "0=Cork", "1=Felt", "[Density]", "0=240", "1=130.5"},
     {"Cork", "Felt"},
     "240",
     240.0f},
    // After a removal the density is shown in the general format, not the fixed one of a selection.
    {"FirstShownInPoundsPerCubicYard",
     "[Count]\nCount=2\n[Name]\n0=Cork\n1=Felt\n[Density]\n0=240\n1=593.276\n",
     0,
     kLbPerCubicYard,
     {"[Count]", "Count=1", "[Name]", "0=Felt", "[Density]", "0=593.276"},
     {"Felt"},
     "1000",
     593.276f},
    // A shifted entry without a density is written as 0 and read back as 0; lines of no entry stay.
    {"ShiftedEntryWithoutDensity",
     "; kept by hand\r\n[Count]\r\nCount=3\r\n[Name]\r\n0=Cork\r\n1=Felt\r\n2=Gel\r\n[Density]\r\n0=240\r\n1=130.5\r\n"
     "[Notes]\r\nGel=soft\r\n",
     1,
     kKgPerCubicMetre,
     {"; kept by hand", "[Count]", "Count=2", "[Name]", "0=Cork", "1=Gel", "[Density]", "0=240", "1=0", "[Notes]",
      "Gel=soft"},
     {"Cork", "Gel"},
     "240",
     240.0f},
    {"TheOnlyOne",
     "[Count]\nCount=1\n[Name]\n0=Foam\n[Density]\n0=30\n",
     0,
     kKgPerCubicMetre,
     {"[Count]", "Count=0", "[Name]", "[Density]"},
     {},
     "0",
     0.0f},
};

INSTANTIATE_TEST_SUITE_P(Entries, RemoveMaterial, ::testing::ValuesIn(kRemoveCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(UserMaterialsTest, NoToTheConfirmationLeavesFileAndListUntouched)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    SelectUserMaterial(1);
    // Declining must end the matter before the file is touched, and Felt must stay selected.
    answers.push_back(PromptButton::No);

    Click("btRemove");

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, kConfirmText);
    EXPECT_EQ(ReadProgramFile(QStringLiteral("user.ini")), kThreeMaterials);
    EXPECT_EQ(ItemsOf(form->ComboBox1),
              QStringList({QStringLiteral("Cork"), QStringLiteral("Felt"), QStringLiteral("Foam")}));
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Felt"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(UserMaterialsTest, FailedRemoveShowsTheErrorAndLeavesFileAndListAsTheyWere)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    SelectUserMaterial(1);
    BlockWritingAside();
    // The first reply confirms the deletion, the second closes the error box that the blocked
    // write brings up.
    answers = {PromptButton::Yes, PromptButton::Yes};

    Click("btRemove");

    ASSERT_EQ(asked.size(), 2u);
    ExpectPrompt(asked[1], QStringLiteral("Error"), QStringLiteral("Error at removing of a material"),
                 PromptIcon::Error, {PromptButton::Yes});
    EXPECT_EQ(ReadProgramFile(QStringLiteral("user.ini")), kThreeMaterials);
    EXPECT_EQ(ItemsOf(form->ComboBox1),
              QStringList({QStringLiteral("Cork"), QStringLiteral("Felt"), QStringLiteral("Foam")}));
    // The selection stays on the entry that could not be removed, so the list still agrees with
    // the unchanged file.
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Felt"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The timer enables the button at most every half second, so the button can still be enabled just after another
// category was chosen; the removal must not then work on that category's list.
TEST_F(UserMaterialsTest, RemoveDoesNothingOutsideTheUserCategory)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    SelectUserMaterial(0);
    Choose("MaterialType", 0);
    // The timer's handler has not run since the category changed, so the button still has its old
    // state; without this check the click below might test nothing.
    ASSERT_TRUE(Find<QWidget>("btRemove")->isEnabled());

    Click("btRemove");

    // Not even the question may appear, as it would be about a material of a category that cannot
    // be edited.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(ReadProgramFile(QStringLiteral("user.ini")), kThreeMaterials);
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Steel, carbon"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- another instance changing user.ini meanwhile ----

std::string UserIniPath(const QTemporaryDir& folder)
{
    // The functions that work on the file take its path as bytes, so the QString is converted to
    // the file system's encoding.
    return QFile::encodeName(folder.filePath(QStringLiteral("user.ini"))).toStdString();
}

TEST_F(UserMaterialsTest, EntryAddedByAnotherInstanceWhileTheDialogIsOpenStays)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    // The child adds its entry after the dialog has opened and before OK is pressed, so the
    // window's list is out of date at that moment. The add must read the file again: FromB keeps
    // number 3 and FromA becomes 4. Numbering from the old list would give both the number 3.
    dialogAnswer = [&](QDialog* dialog) {
        // Another running Quillet adds its material now.
        EXPECT_EQ(
            RunInChild([&] { return AddUserMaterial(UserIniPath(folder), "FromB", 5).names.size() == 4 ? 0 : 1; }), 0);
        dialog->setResult(0);
        Dialog()->Edit1->setText(QStringLiteral("FromA"));
        Dialog()->Edit2->setText(QStringLiteral("7"));
        Dialog()->ComboBox6->setCurrentIndex(kKgPerCubicMetre);
        Dialog()->BitBtn1->click();
        return dialog->result();
    };
    Click("btAdd");

    const QStringList all{QStringLiteral("Cork"), QStringLiteral("Felt"), QStringLiteral("Foam"),
                          QStringLiteral("FromB"), QStringLiteral("FromA")};
    EXPECT_EQ(ItemsOf(form->ComboBox1), all);
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("FromA"));
    EXPECT_EQ(Text("DensityLabel"), QStringLiteral("7"));
    EXPECT_TRUE(FileLines().contains(QStringLiteral("3=FromB")));
    EXPECT_TRUE(FileLines().contains(QStringLiteral("4=FromA")));
    EXPECT_TRUE(FileLines().contains(QStringLiteral("3=5")));
    // The densities in memory must include the other instance's 5 at index 3, or FromA's 7 would
    // be looked up one place too early.
    EXPECT_EQ(form->UserDensities, (std::vector<double>{240, 130.5, 30, 5, 7}));
    EXPECT_TRUE(asked.empty());
}

// Another program holds user.ini's lock for a while: Add and Remove wait for it (up to ten seconds) with the busy
// cursor, and after a second say what they wait for; the window goes on painting meanwhile. What the window shows
// during the wait is looked at from inside it, by a timer of the test's own, which then lets the lock go.
TEST_F(UserMaterialsTest, WaitingForTheLockShowsTheBusyCursorAndThenWhatItWaitsFor)
{
    // Adding and removing go through the same steps and checks; the file is written afresh for
    // each pass because the first one changes it.
    for (const bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "Add" : "Remove");
        WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
        // The child owns the lock for as long as its lock object lives, and calls held() to report
        // that it has it.
        quillet::test_support::HoldingChild holder([&](const std::function<void()>& held) {
            const UpdateLock lock(UserIniPath(folder));
            held();
            return 0;
        });
        // The lock must be taken before the click, or the handler would get it at once and have
        // nothing to wait for.
        ASSERT_TRUE(holder.WaitUntilHeld());

        // Each field starts at the value that fails the checks below, so a look that never took
        // place cannot pass.
        struct {
            bool waited = false;
            bool busy = false;
            int delay = 0;
            bool noticeAtOnce = true;
            bool noticeAfterTheDelay = false;
            QString notice;
        } seen;
        // Declared apart from its body because the function posts itself again and so has to refer
        // to itself by name.
        std::function<void()> look;
        int looks = 0;
        look = [&] {
            // An active LockWaitTimer is the sign that the handler has reached its wait.
            auto* timer = form->findChild<QTimer*>(QStringLiteral("LockWaitTimer"));
            if (!timer || !timer->isActive()) {
                // Not waiting yet: the click is still on its way to the handler.
                if (++looks < 10000)
                    QTimer::singleShot(0, look);
                else
                    holder.Release();
                return;
            }
            // From here on the code runs inside the handler's wait, between the click and its
            // return.
            seen.waited = true;
            // overrideCursor() is null when no cursor is set, hence the check before its shape is
            // read.
            seen.busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            seen.delay = timer->interval();
            // Gives the text only while the label is visible, so a notice that exists but is
            // hidden counts as none.
            const auto shown = [&] {
                auto* notice = form->findChild<QLabel*>(QStringLiteral("LockWaitNotice"));
                return notice && notice->isVisible() ? notice->text() : QString();
            };
            seen.noticeAtOnce = !shown().isEmpty();
            // Called by name because timeout is a private signal that other code cannot emit; it
            // spares the test the real second of waiting.
            QMetaObject::invokeMethod(timer, "timeout");  // the delay is up
            seen.notice = shown();
            seen.noticeAfterTheDelay = !seen.notice.isEmpty();
            // Let go only after both states have been noted, since the handler then gets the lock
            // and takes the notice down.
            holder.Release();
        };
        // Posted before the action, because the click returns only once the handler has finished.
        // An early look that finds no wait simply posts itself again.
        QTimer::singleShot(0, look);
        if (adding) {
            AddMaterial(QStringLiteral("Slate"), QStringLiteral("2800"), kKgPerCubicMetre);
        } else {
            SelectUserMaterial(1);
            answers.push_back(PromptButton::Yes);
            Click("btRemove");
        }
        EXPECT_EQ(holder.Wait(), 0);  // released here should the handler not have waited

        ASSERT_TRUE(seen.waited) << "the handler did not wait for the lock";
        EXPECT_TRUE(seen.busy);
        EXPECT_EQ(seen.delay, 1000);
        EXPECT_FALSE(seen.noticeAtOnce);
        EXPECT_TRUE(seen.noticeAfterTheDelay);
        EXPECT_TRUE(seen.notice.contains(folder.filePath(QStringLiteral("user.ini")))) << seen.notice.toStdString();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
        auto* notice = form->findChild<QLabel*>(QStringLiteral("LockWaitNotice"));
        EXPECT_TRUE(!notice || !notice->isVisible()) << "the notice stayed";
        // After the wait the action must really have been done: Slate as entry 3 when adding, a
        // Count of 2 when removing, and neither of them in the opposite pass.
        EXPECT_EQ(FileLines().contains(QStringLiteral("3=Slate")), adding);
        EXPECT_EQ(FileLines().contains(QStringLiteral("Count=2")), !adding);
        asked.clear();
    }
}

TEST_F(UserMaterialsTest, RemovingAnEntryAnotherInstanceRemovedChangesNothingAndSaysSo)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    SelectUserMaterial(1);  // Felt
    // The child removes Felt by the same name, density and index that the window has selected.
    // Foam moves up to number 1, while the window's list still shows Felt there.
    ASSERT_EQ(RunInChild([&] { return RemoveUserMaterial(UserIniPath(folder), "Felt", 130.5f, 1).removed ? 0 : 1; }),
              0);
    const QByteArray afterOther = ReadProgramFile(QStringLiteral("user.ini"));
    // Yes confirms the deletion, Ok closes the message that there was nothing to delete.
    answers = {PromptButton::Yes, PromptButton::Ok};

    Click("btRemove");

    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].icon, PromptIcon::Information);
    EXPECT_TRUE(asked[1].text.contains(QStringLiteral("nothing was deleted"))) << asked[1].text.toStdString();
    EXPECT_EQ(ReadProgramFile(QStringLiteral("user.ini")), afterOther) << "Foam, now entry 1, was removed instead";
    // The list is brought up to date with the file even though this removal changed nothing.
    EXPECT_EQ(ItemsOf(form->ComboBox1), QStringList({QStringLiteral("Cork"), QStringLiteral("Foam")}));
}

TEST_F(UserMaterialsTest, RemoveFindsTheSelectedEntryAfterAnotherInstanceRemovedOneBefore)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    SelectUserMaterial(1);  // Felt
    // With Cork gone Felt is entry 0, but the window still has it at index 1. The removal must
    // find it by its name and density; going by the index would delete Foam and keep Felt.
    ASSERT_EQ(RunInChild([&] { return RemoveUserMaterial(UserIniPath(folder), "Cork", 240, 0).removed ? 0 : 1; }), 0);
    answers = {PromptButton::Yes};

    Click("btRemove");

    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(ItemsOf(form->ComboBox1), QStringList{QStringLiteral("Foam")});
    EXPECT_EQ(FileLines(),
              QStringList({QStringLiteral("[Count]"), QStringLiteral("Count=1"), QStringLiteral("[Name]"),
                           QStringLiteral("0=Foam"), QStringLiteral("[Density]"), QStringLiteral("0=30")}));
}

// A FIFO (or anything else that is not a plain file) in place of user.ini is neither read nor replaced.
TEST_F(UserMaterialsTest, UserIniThatCannotBeReadStopsAddAndRemove)
{
    StopProgram();
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("user.ini")));
    ASSERT_EQ(::mkfifo(path.constData(), 0644), 0);
    // The start reads user.ini too and must get past the FIFO without blocking on it.
    StartProgram();
    answers.push_back(PromptButton::Yes);

    AddMaterial(QStringLiteral("Slate"), QStringLiteral("2800"), kKgPerCubicMetre);

    ASSERT_EQ(asked.size(), 1u);
    ExpectPrompt(asked[0], QStringLiteral("Error"), QStringLiteral("Error at addition of a material"),
                 PromptIcon::Error, {PromptButton::Yes});
    EXPECT_EQ(asked[0].details, QStringLiteral("Cannot write the file \"") + QFile::decodeName(path) +
                                    QStringLiteral("\": it is a named pipe (FIFO), not a plain file."))
        << "the box says why";
    // lstat looks at the path itself, so this shows that the failed add did not put a plain file
    // in the FIFO's place.
    struct stat st {};
    ASSERT_EQ(::lstat(path.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(form->ComboBox1->count(), 0);
}

// user.ini as a link to a file that is not there (a synced folder not yet filled): Add asks before it creates that
// file, and writes nothing on No.
TEST_F(UserMaterialsTest, AddAsksBeforeCreatingUserIniThroughALinkToNothing)
{
    // The folder exists but the file in it does not, so the link leads nowhere and yet its target
    // can be created.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("synced")));
    const QString link = ProgramFilePath(QStringLiteral("user.ini"));
    const QString target = ProgramFilePath(QStringLiteral("synced/user.ini"));
    ASSERT_TRUE(QFile::link(target, link));

    answers = {PromptButton::No};
    AddMaterial(QStringLiteral("Slate"), QStringLiteral("2800"), kKgPerCubicMetre);
    ASSERT_EQ(asked.size(), 1u);
    ExpectPrompt(asked[0], QStringLiteral("Confirm"),
                 link + QStringLiteral(" is a link to ") + target +
                     QStringLiteral(", which does not exist.\r\nDo you want to create ") + target + QStringLiteral("?"),
                 PromptIcon::Question, {PromptButton::Yes, PromptButton::No});
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(form->ComboBox1->count(), 0);

    answers = {PromptButton::Yes};
    AddMaterial(QStringLiteral("Slate"), QStringLiteral("2800"), kKgPerCubicMetre);
    EXPECT_EQ(ItemsOf(form->ComboBox1), QStringList{QStringLiteral("Slate")});
    // The new content must go into the target; replacing the link by a plain file would cut the
    // connection to the synced folder.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target));
    // Drops the questions of the first two adds, so that an empty list now means the third add
    // asked nothing.
    asked.clear();
    AddMaterial(QStringLiteral("Tin"), QStringLiteral("7310"), kKgPerCubicMetre);
    EXPECT_TRUE(asked.empty()) << "an existing user.ini is written without a question";
}

// user.ini swapped for another user's link in a group folder: Add does not write through it, and says why.
TEST_F(UserMaterialsTest, AnotherUsersLinkInPlaceOfUserIniIsNotWrittenThrough)
{
    // Only root may change a file's owner, so the situation cannot be set up in an ordinary
    // account.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to run as root to give a link to another user";
    WriteProgramFile(QStringLiteral("own.txt"), "own bytes");
    const QString link = ProgramFilePath(QStringLiteral("user.ini"));
    ASSERT_TRUE(QFile::link(ProgramFilePath(QStringLiteral("own.txt")), link));
    // lchown changes the link and not the file it points to: own.txt keeps its owner, and the
    // link's owner alone has to make the add refuse.
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    answers = {PromptButton::Yes};

    AddMaterial(QStringLiteral("Slate"), QStringLiteral("2800"), kKgPerCubicMetre);

    ASSERT_EQ(asked.size(), 1u);
    ExpectPrompt(asked[0], QStringLiteral("Error"), QStringLiteral("Error at addition of a material"),
                 PromptIcon::Error, {PromptButton::Yes});
    EXPECT_TRUE(
        asked[0].details.contains(QStringLiteral("the link \"") + link + QStringLiteral("\" belongs to another user")))
        << asked[0].details.toStdString();
    EXPECT_EQ(ReadProgramFile(QStringLiteral("own.txt")), QByteArray("own bytes"));
}

// A name pasted with line breaks would write a [Density] section of its own, one longer than user.ini's values are
// read would come back cut short; the dialog refuses them and stays open.
TEST_F(UserMaterialsTest, NameWithALineBreakIsRefusedAndTheDialogStaysOpen)
{
    WriteProgramFile(QStringLiteral("user.ini"), kThreeMaterials);
    bool stayedOpen = false;
    // "\xC3\xA0" is two bytes: the bound is on the bytes user.ini holds.
    const QString overlong(static_cast<qsizetype>(kKeyFileValueCharacters / 2 + 1), QChar(0xE0));
    dialogAnswer = [&](QDialog* dialog) {
        dialog->setResult(0);
        dialog->show();
        // The names hold a line break with a section of their own, a tab, and too many bytes. Each
        // must bring up one error box, which makes the three counted below.
        for (const QString& name :
             {QStringLiteral("Foam\r\n[Density]\r\n0=99999"), QStringLiteral("Fo\tam"), overlong}) {
            Dialog()->Edit1->setText(name);
            Dialog()->Edit2->setText(QStringLiteral("30"));
            answers.push_back(PromptButton::Ok);
            Dialog()->BitBtn1->click();
            stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
            // Stops at the first name that is accepted, leaving stayedOpen false, because further
            // clicks would go to a closed dialog.
            if (!stayedOpen)
                break;
        }
        // Cancel ends the dialog, so nothing of the refused names may be found in the file or the
        // list.
        Dialog()->JvXPButton2->click();
        return dialog->result();
    };
    Click("btAdd");

    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].icon, PromptIcon::Error);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("line break"))) << asked[0].text.toStdString();
    // The long name has only about half as many characters as the bound but one or two bytes more
    // than it, so this box appears only if bytes are counted.
    EXPECT_TRUE(asked[2].text.contains(QStringLiteral("longer than"))) << asked[2].text.toStdString();
    EXPECT_EQ(ReadProgramFile(QStringLiteral("user.ini")), kThreeMaterials);
    EXPECT_EQ(ItemsOf(form->ComboBox1),
              QStringList({QStringLiteral("Cork"), QStringLiteral("Felt"), QStringLiteral("Foam")}));
}

// ---- reading the user's densities ----

struct ReadCase {
    const char* id;
    // The decimal separator in force while the file is read and the density is shown.
    const char* separator;
    const char* file;
    std::vector<const char*> names;
    const char* label;
    double density;  // exactly as held, a 32-bit float
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.id;
}

// Reads a prepared user.ini without changing it; choosing the category is the only action.
class ReadUserMaterial : public UserMaterialsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadUserMaterial, ListAndDensity)
{
    const ReadCase& c = GetParam();
    // Set before the category is chosen, because that is when the file's numbers are turned into
    // densities.
    SetDecimalSeparator(c.separator);
    WriteProgramFile(QStringLiteral("user.ini"), c.file);

    Choose("MaterialType", kUserDefined);

    QStringList names;
    for (const char* name : c.names)
        names << QString::fromUtf8(name);
    EXPECT_EQ(ItemsOf(form->ComboBox1), names);
    EXPECT_EQ(Text("DensityLabel"), QString::fromUtf8(c.label));
    // Widening a float to double is exact, so this compares the very value held: 2.7 in the file
    // must give 2.7000000476837158 and not 2.7.
    EXPECT_EQ(static_cast<double>(form->CurrentDensity), c.density);
}

// Numbers in the file follow the separator in force, so "2.5" is unreadable under a comma and
// counts as 0, while "2,5" is read as 2.5. An entry without a name appears under its number, here
// "1", which keeps the later entries at their own indexes. Without a Count the list is empty even
// though the file has a name and a density.
const ReadCase kReadCases[] = {
    {"PointUnderCommaSeparatorReadsZero", ",", "[Count]\nCount=1\n[Name]\n0=Gel\n[Density]\n0=2.5\n", {"Gel"}, "0", 0},
    {"CommaUnderCommaSeparator", ",", "[Count]\nCount=1\n[Name]\n0=Gel\n[Density]\n0=2,5\n", {"Gel"}, "2,5", 2.5},
    {"MissingNameListsTheEntryNumber",
     ".",
     "[Count]\nCount=3\n[Name]\n0=a\n2=c\n[Density]\n0=1\n1=2\n2=3\n",
     {"a", "1", "c"},
     "1",
     1},
    {"DensityIsHeldAsA32BitFloat",
     ".",
     "[Count]\nCount=1\n[Name]\n0=Al\n[Density]\n0=2.7\n",
     {"Al"},
     "2.7",
     2.7000000476837158},
    {"NoCountNoList", ".", "[Name]\n0=a\n[Density]\n0=1\n", {}, "0", 0},
};

INSTANTIATE_TEST_SUITE_P(Files, ReadUserMaterial, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace quillet::ui::testing
