#include "app/ui/Program.h"
#include "common/ui/ListSearch.h"
#include "conversion/ui/ConversionDialog.h"
#include "profiles/ProfileTable.h"
#include "profiles/ui/SizeNotes.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/ui/UiFixture.h"

#include <QListView>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

namespace quillet::ui::testing {
namespace {

constexpr std::string_view kBarRound = "Bar_Round", kHBeam = "H-Beam", kRectangularPrism = "Rectangular Prism";

class KeyboardEntryTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // The pause after which a list's search ends, as the lists' filters time it; null for a list without one.
    static QTimer* SearchPause(QComboBox* list) { return list->findChild<QTimer*>(QStringLiteral("TypeToFindPause")); }

    // A pause in typing long enough to end the search under way, without waiting for it: the running search timers
    // time out now.
    static void PauseTyping()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QTimer* pause : top->findChildren<QTimer*>(QStringLiteral("TypeToFindPause")))
                if (pause->isActive()) {
                    pause->stop();
                    QMetaObject::invokeMethod(pause, "timeout");
                }
    }

    static QString FocusName()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    // Presses Tab (or Shift+Tab) until the focus reaches `last`, and gives the names it passed on the way.
    static QStringList TabUntil(const char* last, bool backwards = false)
    {
        QStringList passed;
        for (int i = 0; i < 40 && FocusName() != QLatin1String(last); ++i) {
            QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            passed << FocusName();
        }
        return passed;
    }

    QComboBox* PrepareHea()
    {
        ChooseShape(kHBeam);
        Choose("ComboBox3", QStringLiteral("HEA"));
        return Find<QComboBox>("ComboBox4");
    }
};

// ---- the quantity field ----

TEST_F(KeyboardEntryTest, TypingAfterFocusingTheQuantityReplacesIt)
{
    QLineEdit* quantity = Find<QLineEdit>("QuantityEdit");
    // At start-up the quantity has the focus.
    EXPECT_EQ(FocusName(), QStringLiteral("QuantityEdit"));
    QTest::keyClicks(quantity, QStringLiteral("12"));
    EXPECT_EQ(quantity->text(), QStringLiteral("12"));

    // By keyboard, after a change of shape.
    ChooseShape(kRectangularPrism);
    ASSERT_EQ(quantity->text(), QStringLiteral("1"));
    Find<QPushButton>("btnShape")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(FocusName(), QStringLiteral("QuantityEdit"));
    QTest::keyClicks(quantity, QStringLiteral("12"));
    EXPECT_EQ(quantity->text(), QStringLiteral("12"));

    // By a click, after another change of shape.
    ChooseShape(kBarRound);
    Find<QPushButton>("btnShape")->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(quantity, Qt::LeftButton, {}, QPoint(quantity->width() - 4, quantity->height() / 2));
    ASSERT_EQ(FocusName(), QStringLiteral("QuantityEdit"));
    QTest::keyClicks(quantity, QStringLiteral("12"));
    EXPECT_EQ(quantity->text(), QStringLiteral("12"));

    // A click into the field that already has the focus places the caret.
    QTest::mouseClick(quantity, Qt::LeftButton, {}, QPoint(quantity->width() - 4, quantity->height() / 2));
    QTest::keyClicks(quantity, QStringLiteral("0"));
    EXPECT_EQ(quantity->text(), QStringLiteral("120"));
}

TEST_F(KeyboardEntryTest, ConversionQuantityIsReplacedByTyping)
{
    for (const char* command : {"VolumeConversion1", "MassConversion1"}) {
        SCOPED_TRACE(command);
        WhileOpen<ConversionDialog>(command, [&](ConversionDialog& d) {
            QApplication::setActiveWindow(&d);
            ASSERT_EQ(QApplication::focusWidget(), d.Edit1);
            EXPECT_EQ(d.Edit1->selectedText(), d.Edit1->text());
            QTest::keyClicks(d.Edit1, QStringLiteral("250"));
            EXPECT_EQ(d.Edit1->text(), QStringLiteral("250"));

            d.ComboBox1->setFocus(Qt::OtherFocusReason);
            QTest::mouseClick(d.Edit1, Qt::LeftButton, {}, QPoint(d.Edit1->width() - 4, d.Edit1->height() / 2));
            QTest::keyClicks(d.Edit1, QStringLiteral("3"));
            EXPECT_EQ(d.Edit1->text(), QStringLiteral("3"));
        });
    }
    EXPECT_TRUE(asked.empty());
}

// ---- Return, Tab and the focus after ADD ----

TEST_F(KeyboardEntryTest, ReturnInTheLastFieldAddsTheItemAndGoesBackToTheFirstField)
{
    ChooseShape(kRectangularPrism);
    Type("EditA1", QStringLiteral("2"));
    Type("EditB1", QStringLiteral("3"));
    Type("EditC1", QStringLiteral("4"));
    Type("QuantityEdit", QStringLiteral("5"));
    QTest::keyClick(Find<QLineEdit>("EditC1"), Qt::Key_Return);

    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Lines("VolumeListBox").size(), 3);  // one item, the line and the total
    EXPECT_EQ(Text("Edit10"), QStringLiteral("120.00000"));
    QLineEdit* first = Find<QLineEdit>("EditA1");
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->selectedText(), QStringLiteral("2"));

    // Return in the quantity adds too, and SUBTRACT also hands the focus back to the first field.
    QTest::keyClick(Find<QLineEdit>("QuantityEdit"), Qt::Key_Return);
    EXPECT_EQ(Text("Edit10"), QStringLiteral("120.00000"));
    EXPECT_EQ(Lines("VolumeListBox").size(), 4);
    Click("btnAddAperture");
    EXPECT_EQ(Lines("VolumeListBox").size(), 5);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->selectedText(), QStringLiteral("2"));
}

TEST_F(KeyboardEntryTest, FirstFieldIsTheFirstOneTheShapeShows)
{
    ChooseShape(kBarRound);  // diameter and length only, on the free-size page
    Type("EditP2", QStringLiteral("10"));
    Type("EditPL", QStringLiteral("100"));
    QTest::keyClick(Find<QLineEdit>("EditPL"), Qt::Key_Return);
    EXPECT_EQ(FocusName(), QStringLiteral("EditP2"));

    ChooseShape(kHBeam);
    Type("EditLL", QStringLiteral("6"));
    QTest::keyClick(Find<QLineEdit>("EditLL"), Qt::Key_Enter);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(FocusName(), QStringLiteral("EditLL"));
    EXPECT_EQ(Find<QLineEdit>("EditLL")->selectedText(), QStringLiteral("6"));
}

TEST_F(KeyboardEntryTest, TabRunsFromTheFieldsToAddAndSubtractBeforeTheResults)
{
    ChooseShape(kRectangularPrism);
    Find<QLineEdit>("QuantityEdit")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(TabUntil("btnAddObject"), QStringList({"ComboBox11", "EditA1", "EditB1", "EditC1", "btnAddObject"}));
    EXPECT_EQ(TabUntil("ComboBox16"), QStringList({"btnAddAperture", "Edit7", "MassListBox", "CommonUnitMass", "Edit10",
                                                   "VolumeListBox", "ComboBox16"}));
    Find<QLineEdit>("EditA1")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(TabUntil("btnShape", true), QStringList({"ComboBox11", "QuantityEdit", "btnShape"}));

    ChooseShape(kHBeam);
    Find<QLineEdit>("QuantityEdit")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(TabUntil("btnAddObject"),
              QStringList({"ComboBox11", "ComboBox3", "ComboBox4", "EditLL", "btnAddObject"}));
}

TEST_F(KeyboardEntryTest, AnEmptyResultListShowsItHasTheFocus)
{
    auto* list = Find<QListView>("MassListBox");
    ASSERT_TRUE(Lines("MassListBox").isEmpty());
    Find<QLineEdit>("QuantityEdit")->setFocus(Qt::OtherFocusReason);
    const QImage without = list->grab().toImage();
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_NE(list->grab().toImage(), without);
}

// ---- the shape picker ----

TEST_F(KeyboardEntryTest, PickerWheelStepMovesOneRow)
{
    auto* picker = AppWindows().frmShape;
    QListWidget* view = picker->MView;
    picker->show();
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    const int row = view->visualItemRect(view->item(2)).top() - view->visualItemRect(view->item(0)).top();
    ASSERT_GT(row, 0);

    const auto wheel = [&](int delta) {
        const QPointF at(view->viewport()->width() / 2.0, view->viewport()->height() / 2.0);
        QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    wheel(-120);
    EXPECT_EQ(bar->value(), row);
    wheel(-60);  // half a step of a touchpad: nothing yet
    EXPECT_EQ(bar->value(), row);
    wheel(-60);
    EXPECT_EQ(bar->value(), 2 * row);
    wheel(120);
    EXPECT_EQ(bar->value(), row);
    picker->hide();
}

// ---- standard sizes by designation ----

TEST_F(KeyboardEntryTest, TypingInTheSizeListFindsADesignation)
{
    QComboBox* sizes = PrepareHea();
    sizes->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(sizes, QStringLiteral("200"));
    EXPECT_EQ(sizes->currentText(), QStringLiteral("190 x 200 x 6.5 x 10"));
    PauseTyping();
    QTest::keyClicks(sizes, QStringLiteral("HEA 220"));  // the blank is part of the search
    EXPECT_EQ(sizes->currentText(), QStringLiteral("210 x 220 x 7 x 11"));
    EXPECT_FALSE(sizes->view()->isVisible());
    PauseTyping();
    QTest::keyClicks(sizes, QStringLiteral("96 x"));  // labels are found as before
    EXPECT_EQ(sizes->currentText(), QStringLiteral("96 x 100 x 5 x 8"));

    // In the open list the match becomes the current row, and Return takes it.
    PauseTyping();
    sizes->showPopup();
    QTest::keyClicks(sizes->view(), QStringLiteral("hea 1000"));
    QTest::keyClick(sizes->view(), Qt::Key_Return);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("990 x 300 x 16.5 x 31"));
    EXPECT_TRUE(asked.empty());
}

TEST_F(KeyboardEntryTest, SizeToolTipAppendsTheDesignationAndUnitWeight)
{
    QComboBox* sizes = PrepareHea();
    const QString property = sizes->toolTip();
    ASSERT_EQ(property, QStringLiteral("96 x 100 x 5 x 8"));
    EXPECT_EQ(SizeToolTip(sizes), QStringLiteral("96 x 100 x 5 x 8\nHEA 100 \u00b7 16.7 kg/m \u00b7 0.561 m\u00b2/m"));

    // Choosing another size does not rewrite the property; the appended line names the size it describes.
    Choose("ComboBox4", QStringLiteral("190 x 200 x 6.5 x 10"));
    EXPECT_EQ(sizes->toolTip(), property);
    EXPECT_EQ(SizeToolTip(sizes),
              QStringLiteral("96 x 100 x 5 x 8\n190 x 200 x 6.5 x 10: HEA 200 \u00b7 42.3 kg/m \u00b7 1.14 m\u00b2/m"));

    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), sizes->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(sizes, &help);
    EXPECT_EQ(QToolTip::text(), SizeToolTip(sizes));
    QToolTip::hideText();

    // An estimate is marked.
    ChooseShape("Angle");
    Choose("ComboBox4", QStringLiteral("20 x 20 x 2.5"));
    EXPECT_TRUE(
        SizeToolTip(sizes).endsWith(QStringLiteral("L 20x20x2.5 \u00b7 \u22480.75 kg/m \u00b7 \u22480.080 m\u00b2/m")));
}

TEST_F(KeyboardEntryTest, SizeNoteBesideTheListNamesTheSelectedSize)
{
    QComboBox* sizes = PrepareHea();
    auto* note = Find<QLabel>("SizeNoteLabel");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Text("SizeNoteLabel"), QStringLiteral("HEA 100 \u00b7 16.7 kg/m \u00b7 0.561 m\u00b2/m"));
    Choose("ComboBox4", QStringLiteral("190 x 200 x 6.5 x 10"));
    EXPECT_EQ(Text("SizeNoteLabel"), QStringLiteral("HEA 200 \u00b7 42.3 kg/m \u00b7 1.14 m\u00b2/m"));
    sizes->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(sizes, Qt::Key_Down);
    EXPECT_EQ(Text("SizeNoteLabel"), QStringLiteral("HEA 220 \u00b7 50.5 kg/m \u00b7 1.26 m\u00b2/m"));

    // A new family, a new shape: the note of the new list's first size.
    Choose("ComboBox3", QStringLiteral("All types"));
    EXPECT_EQ(Text("SizeNoteLabel"), QStringLiteral("W 1100x499 \u00b7 499 kg/m \u00b7 3.75 m\u00b2/m"));
    ChooseShape("Angle");
    EXPECT_EQ(Text("SizeNoteLabel"), QStringLiteral("L 20x20x2 \u00b7 0.6 kg/m \u00b7 \u22480.080 m\u00b2/m"));
    EXPECT_TRUE(note->isVisibleTo(form));
}

// Every size list keeps its item texts, and every entry carries its row's note.
TEST_F(KeyboardEntryTest, EverySizeListKeepsItsTextsAndCarriesItsNotes)
{
    const std::string_view shapes[] = {"Angle", "Tee Bar", "U-Channel", kHBeam, "I-Beam"};
    int checked = 0;
    for (std::string_view shape : shapes) {
        ChooseShape(shape);
        const std::string name = Text("Label1").toStdString();
        for (std::string_view family : ProfileFamilies(name)) {
            if (!IsStandardFamily(name, family))
                continue;
            SCOPED_TRACE(name + " " + std::string(family));
            Choose("ComboBox3", QString::fromUtf8(family.data(), static_cast<int>(family.size())));
            QComboBox* sizes = Find<QComboBox>("ComboBox4");
            const std::vector<const ProfileRow*> rows = ProfileFamilyRows(name, family);
            ASSERT_EQ(sizes->count(), static_cast<int>(rows.size()));
            for (int i = 0; i < sizes->count(); ++i) {
                const ProfileRow& row = *rows[static_cast<size_t>(i)];
                ASSERT_EQ(sizes->itemText(i).toStdString(), row.label);
                ASSERT_EQ(sizes->itemData(i, kSizeNoteRole).toString().toStdString(), SizeNote(row));
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 816);
}

// Sizes typed as catalogues print them, with and without blanks, with "x" or "×", find that size, and the note beside
// the closed list confirms it. A text that first matches a larger section ("W 310" is "W 310x342") must not stop
// there.
struct TypedSize {
    const char* test_name;
    std::string_view shape;
    const char* family;
    const char* typed;
    const char* label;
    const char* note;
    const char* found;  // what the note line shows of the size while the search lasts
};

class TypingASize : public KeyboardEntryTest, public ::testing::WithParamInterface<TypedSize> {};

TEST_P(TypingASize, SelectsThatSize)
{
    const TypedSize& c = GetParam();
    ChooseShape(c.shape);
    Choose("ComboBox3", QString::fromUtf8(c.family));
    QComboBox* sizes = Find<QComboBox>("ComboBox4");
    QSignalSpy chosen(sizes, &QComboBox::activated);
    sizes->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(sizes, QString::fromUtf8(c.typed));
    EXPECT_EQ(sizes->currentText(), QString::fromUtf8(c.label));
    // While the search lasts the note line quotes it; then it names the size alone.
    EXPECT_EQ(Text("SizeNoteLabel"),
              QStringLiteral("\u201c%1\u201d: %2").arg(QString::fromUtf8(c.typed), QString::fromUtf8(c.found)));
    PauseTyping();
    EXPECT_EQ(Text("SizeNoteLabel"), QString::fromUtf8(c.note));
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(chosen.last().at(0).toInt(), sizes->currentIndex());
    EXPECT_TRUE(asked.empty());
}

const TypedSize kTypedSizes[] = {
    {"WideFlangeWithBlanks", kHBeam, "All types", "W 310 x 28.3", "309 x 102 x 5.97 x 8.9",
     "W 310x28.3 \u00b7 28.3 kg/m \u00b7 1.00 m\u00b2/m", "W 310x28.3 \u00b7 28.3 kg/m"},
    {"WideFlangeWithoutBlanks", kHBeam, "All types", "W310x28.3", "309 x 102 x 5.97 x 8.9",
     "W 310x28.3 \u00b7 28.3 kg/m \u00b7 1.00 m\u00b2/m", "W 310x28.3 \u00b7 28.3 kg/m"},
    {"WideFlangeWithTimesSign", kHBeam, "All types", "w 310 \u00d7 28.3", "309 x 102 x 5.97 x 8.9",
     "W 310x28.3 \u00b7 28.3 kg/m \u00b7 1.00 m\u00b2/m", "W 310x28.3 \u00b7 28.3 kg/m"},
    {"AngleWithBlanks", "Angle", "Equal", "L 50 x 50 x 5", "50 x 50 x 5",
     "L 50x50x5 \u00b7 3.77 kg/m \u00b7 0.194 m\u00b2/m", "L 50x50x5 \u00b7 3.77 kg/m"},
    {"AngleWithoutBlanks", "Angle", "Equal", "L50x50x5", "50 x 50 x 5",
     "L 50x50x5 \u00b7 3.77 kg/m \u00b7 0.194 m\u00b2/m", "L 50x50x5 \u00b7 3.77 kg/m"},
    {"LabelWithoutItsDoubledBlank", "I-Beam", "IPEAA", "497x200x8.4x14.5", "497 x 200  x 8.4 x 14.5",
     "IPE A 500 \u00b7 79.36 kg/m \u00b7 1.74 m\u00b2/m", "IPE A 500 \u00b7 79.36 kg/m"},
};

INSTANTIATE_TEST_SUITE_P(Sizes, TypingASize, ::testing::ValuesIn(kTypedSizes),
                         [](const auto& info) { return std::string(info.param.test_name); });

// A text that matches nothing in a list leaves the list where it was before the text was typed, chosen as it was, and
// says so at the list; the first keys of such a text may have matched something else on the way ("W 310 x 28.4"
// matched "W 310x283" up to its "28"). Lists that are not size lists had the same fault: the toolkit's own search
// stayed on what the first keys had found.
struct UnmatchedText {
    const char* test_name;
    std::string_view shape;  // chosen first, or nothing
    const char* family;      // chosen first, or nullptr
    const char* list;        // typed into
    const char* before;      // chosen in that list before typing, or nullptr for what it shows
    const char* typed;
    const char* message;
};

class TypingNothingThatMatches : public KeyboardEntryTest, public ::testing::WithParamInterface<UnmatchedText> {};

TEST_P(TypingNothingThatMatches, LeavesTheListWhereItWas)
{
    const UnmatchedText& c = GetParam();
    if (!c.shape.empty())
        ChooseShape(c.shape);
    if (c.family)
        Choose("ComboBox3", QString::fromUtf8(c.family));
    if (c.before)
        Choose(c.list, QString::fromUtf8(c.before));
    QComboBox* list = Find<QComboBox>(c.list);
    const QString before = list->currentText();
    const QString density = Text("DensityLabel");
    const QString note = Text("SizeNoteLabel");
    QSignalSpy chosen(list, &QComboBox::activated);

    list->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(list, QString::fromUtf8(c.typed));
    EXPECT_EQ(list->currentText(), before);
    // Whatever the first keys chose on the way was chosen back, so the list's handler has seen the list as it is.
    if (!chosen.isEmpty()) {
        EXPECT_EQ(chosen.last().at(0).toInt(), list->currentIndex());
    }
    EXPECT_EQ(Text("DensityLabel"), density);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.message));
    PauseTyping();
    EXPECT_EQ(Text("SizeNoteLabel"), note);
    QToolTip::hideText();
    EXPECT_TRUE(asked.empty());
}

const UnmatchedText kUnmatchedTexts[] = {
    {"WideFlangeNotListed", kHBeam, "All types", "ComboBox4", nullptr, "W 310 x 28.4",
     "No size matches \u201cW 310 x 28.4\u201d"},
    {"AngleNotListed", "Angle", "Equal", "ComboBox4", "50 x 50 x 6", "L 50 x 50 x 9",
     "No size matches \u201cL 50 x 50 x 9\u201d"},
    {"Material",
     {},
     nullptr,
     "ComboBox1",
     "Aluminium 1050A",
     "Steel stainless",
     "No material matches \u201cSteel stainless\u201d"},
    {"Category", {}, nullptr, "MaterialType", nullptr, "Wox", "No category matches \u201cWox\u201d"},
    {"ProfileType", kHBeam, nullptr, "ComboBox3", nullptr, "HEX", "No type matches \u201cHEX\u201d"},
    {"VolumeUnit", {}, nullptr, "ComboBox16", nullptr, "cubic fz", "No unit matches \u201ccubic fz\u201d"},
    {"LengthUnit", {}, nullptr, "ComboBox11", nullptr, "foox", "No unit matches \u201cfoox\u201d"},
};

INSTANTIATE_TEST_SUITE_P(Lists, TypingNothingThatMatches, ::testing::ValuesIn(kUnmatchedTexts),
                         [](const auto& info) { return std::string(info.param.test_name); });

// In the open list the current row goes back as well, so that Return does not take a size the text did not name.
TEST_F(KeyboardEntryTest, TypingNothingThatMatchesInTheOpenListLeavesItsRow)
{
    ChooseShape(kHBeam);
    Choose("ComboBox3", QStringLiteral("All types"));
    QComboBox* sizes = Find<QComboBox>("ComboBox4");
    sizes->showPopup();
    QAbstractItemView* view = sizes->view();
    QTest::keyClicks(view, QStringLiteral("W 310 x 28.4"));
    EXPECT_EQ(view->currentIndex().row(), 0);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("No size matches \u201cW 310 x 28.4\u201d"));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("1118 x 405 x 26 x 45"));
    QToolTip::hideText();
}

// A search lasts while the user types, pauses to look included, until the pause timer runs out or the user leaves the
// list; while it lasts the note line quotes all of it. A text that matches nothing moves nothing.
TEST_F(KeyboardEntryTest, ASizeSearchLastsUntilAPauseOrLeavingTheList)
{
    ChooseShape("Angle");
    Choose("ComboBox3", QStringLiteral("Equal"));
    QComboBox* sizes = Find<QComboBox>("ComboBox4");
    const QString first = sizes->currentText();
    sizes->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(sizes, QStringLiteral("L 50x50"));
    QTimer* pause = SearchPause(sizes);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isActive());
    EXPECT_EQ(pause->interval(), kSearchPauseMs);
    QTest::keyClicks(sizes, QStringLiteral("x5"));  // after a look at the list
    EXPECT_EQ(sizes->currentText(), QStringLiteral("50 x 50 x 5"));
    EXPECT_EQ(Text("SizeNoteLabel"), QStringLiteral("\u201cL 50x50x5\u201d: L 50x50x5 \u00b7 3.77 kg/m"));

    QTest::keyClick(sizes, Qt::Key_9);
    EXPECT_EQ(sizes->currentText(), first) << "back where the search began";
    EXPECT_EQ(Text("SizeNoteLabel"), QStringLiteral("\u201cL 50x50x59\u201d: no size"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("No size matches \u201cL 50x50x59\u201d"));
    QTest::keyClick(sizes, Qt::Key_Backspace);
    QTest::keyClick(sizes, Qt::Key_Backspace);
    QTest::keyClick(sizes, Qt::Key_6);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("50 x 50 x 6"));

    // Leaving the list ends the search; a lone "x", in every size's dimensions, names none.
    Find<QLineEdit>("EditLL")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(pause->isActive());
    const QString note = Text("SizeNoteLabel");
    EXPECT_EQ(note, QStringLiteral("L 50x50x6 \u00b7 4.47 kg/m \u00b7 0.194 m\u00b2/m"));
    sizes->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(sizes, Qt::Key_X);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("50 x 50 x 6"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("No size matches \u201cx\u201d"));
    PauseTyping();
    EXPECT_EQ(Text("SizeNoteLabel"), note);
    QToolTip::hideText();
    EXPECT_TRUE(asked.empty());
}

// A list without a note line shows the search under way at the list; after a pause the next keys search anew.
TEST_F(KeyboardEntryTest, AUnitSearchShowsWhatWasTypedAtTheList)
{
    QComboBox* volume = Find<QComboBox>("ComboBox16");
    volume->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(volume, QStringLiteral("cubic f"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Finding \u201ccubic f\u201d"));
    PauseTyping();
    EXPECT_FALSE(SearchPause(volume)->isActive());
    QTest::keyClicks(volume, QStringLiteral("liter"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Finding \u201cliter\u201d"));
    EXPECT_EQ(volume->currentText(), QStringLiteral("liter"));
    QToolTip::hideText();
}

// ---- unit lists ----

TEST_F(KeyboardEntryTest, TypingInAUnitListFindsNamesWithBlanks)
{
    QComboBox* volume = Find<QComboBox>("ComboBox16");
    QSignalSpy chosen(volume, &QComboBox::activated);
    volume->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(volume, QStringLiteral("cubic f"));
    EXPECT_EQ(volume->currentText(), QStringLiteral("cubic foot"));
    EXPECT_FALSE(volume->view()->isVisible());
    ASSERT_FALSE(chosen.isEmpty());  // chosen as the user chooses, so the list's handler runs
    EXPECT_EQ(chosen.last().at(0).toInt(), volume->currentIndex());

    // No name starts with the text: a name that contains it.
    PauseTyping();
    QTest::keyClicks(volume, QStringLiteral("bic yar"));
    EXPECT_EQ(volume->currentText(), QStringLiteral("cubic yard"));

    Action("AllMassUnits1")->trigger();
    QComboBox* mass = Find<QComboBox>("AllUnitMass");
    PauseTyping();
    QTest::keyClicks(mass, QStringLiteral("ton [m"));
    EXPECT_EQ(mass->currentText(), QStringLiteral("ton [metric]"));
    EXPECT_TRUE(asked.empty());
}

TEST_F(KeyboardEntryTest, UnitPopupShowsTwentyRows)
{
    Action("AllMassUnits1")->trigger();
    for (const char* name : {"ComboBox16", "AllUnitMass"}) {
        SCOPED_TRACE(name);
        QComboBox* list = Find<QComboBox>(name);
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible());
        const int rowHeight = view->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        EXPECT_EQ(view->viewport()->height() / rowHeight, 20) << view->viewport()->height() << " / " << rowHeight;
        list->hidePopup();
    }
}

}  // namespace
}  // namespace quillet::ui::testing
