/*
 * Drives the volume and weight conversion dialogs through their menu actions with simulated keys
 * and clicks, and checks the result line, its tooltip and placeholder, and the prompts raised. A
 * test opens a dialog with WhileOpen, acts on it inside a lambda through Pick, Retype or key
 * clicks, and compares the prompts collected in `asked`. Replies go into `answers` before the
 * action that raises a box. Behaviour common to both dialogs runs once for each row of kDialogs,
 * and Return in a unit list once for each row of kReturnCases. A dialog keeps its state between
 * openings, so a second visit starts from what the first one left.
 */
#include "conversion/ui/ConversionDialog.h"
#include "conversion/ui/frmMassConversion.h"
#include "conversion/ui/frmVolumeConversion.h"
#include "tests/ui/UiFixture.h"
#include "units/UnitTables.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <ostream>

namespace quillet::ui::testing {
namespace {

// Compared as a whole with the text of the information box, so the \r\n breaks and the spacing
// count as much as the words.
const QString kInformation =
    QStringLiteral("This is the result of your conversion, suitable for copy and paste as needed.\r\n"
                   "Select the text you wish to copy and press Ctrl-C to copy then press Ctrl-V to\r\n"
                   "paste it into the application of your choice.\r\n"
                   "The format used follows the international standard called the SI standard.\r\n"
                   "Digits are separated by spaces in groups of three, this makes them easier to\r\n"
                   "read. Some countries use the comma as a separator which may be confused\r\n"
                   "with the period so the SI standard is preferred.\r\n"
                   "Scientific notation is displayed in the e-format, such as 1.0e-18 or 1.0e+24.");

// What differs between the two dialogs; everything else they do alike.
struct DialogCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* test_name;
    const char* menuAction;
    const char* objectName;
    const char* caption;
    // A function instead of the rows themselves: the table is fetched when a test runs, not while
    // the static kDialogs array is being set up.
    std::span<const UnitRow> (*table)();
    const char* initialUnit;
    // Object name for findChild; it is a case value because the two dialogs name this button
    // differently.
    const char* infoButton;
    const char* otherUnit;  // a target unit with an exact factor
    const char* otherLine;  // 2.5 of the initial unit in otherUnit
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// DialogCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.test_name;
}

std::string DialogCaseName(const ::testing::TestParamInfo<DialogCase>& info)
{
    return info.param.test_name;
}

// Builds the expected result line. The result comes before the target unit in the text although it
// is the last parameter: Line("2", "cubic meter", "liter", "2000") gives "2 cubic meter = 2000
// liter".
QString Line(const char* quantity, const char* from, const char* to, const char* result)
{
    // One arg() call with all four values fills the places in a single pass, so a "%" inside a
    // unit name could not be taken for a place marker.
    return QStringLiteral("%1 %2 = %3 %4")
        .arg(QLatin1String(quantity), QLatin1String(from), QLatin1String(result), QLatin1String(to));
}

class ConversionDialogTest : public UiTest {
protected:
    void WhileOpen(const char* menuAction, const std::function<void(ConversionDialog&)>& whileOpen)
    {
        // The qualification is needed: this class's own WhileOpen hides the base template of the
        // same name.
        UiTest::WhileOpen<ConversionDialog>(menuAction, whileOpen);
    }

    // Replaces the text key by key, so the dialog sees each stage. "2,5" passes through the empty
    // text, "2" and "2," before it is complete, and a stage that cannot be read would raise a box
    // of its own.
    static void Retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Picks a row of a list as the user does.
    static void Pick(QComboBox* list, const char* name)
    {
        // An exact, case-sensitive match keeps "liter" from finding "centiliter" or another name
        // that merely contains it.
        const int row = list->findText(QLatin1String(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A failed ASSERT returns from Pick alone; the calling test runs on with the old
        // selection.
        ASSERT_GE(row, 0) << "no unit " << name;
        // setCurrentIndex does not emit activated(), which Qt keeps for choices made by the user,
        // so the signal is sent by hand. The row is set first so that a slot reading the current
        // unit finds the new one.
        list->setCurrentIndex(row);
        Q_EMIT list->activated(row);
    }

    // Reads the completer's filtered model instead of the list's own rows, so the names come in
    // the order in which the search offers them. The list must be editable, since otherwise it has
    // no completer.
    static QStringList Offered(QComboBox* list)
    {
        QStringList names;
        const QAbstractItemModel* model = list->completer()->completionModel();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }

    // Counts all prompts collected since `asked` was last cleared, so a second box fails the check
    // even if the first was right. The size is asserted before asked[0] is read.
    void ExpectOneError(const QString& text)
    {
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].caption, QStringLiteral("Quillet"));
        EXPECT_EQ(asked[0].icon, PromptIcon::Error);
        EXPECT_EQ(asked[0].text, text);
        EXPECT_EQ(asked[0].buttons, QList<PromptButton>{PromptButton::Ok});
    }
};

// Joins the dialog helpers with a DialogCase parameter; a TEST_P on it runs once for Volume and
// once for Weight.
class BothDialogs : public ConversionDialogTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(BothDialogs, FirstOpeningShowsTheInitialState)
{
    const DialogCase& c = GetParam();
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        EXPECT_EQ(d.objectName(), QLatin1String(c.objectName));
        EXPECT_EQ(d.windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(d.size(), QSize(470, 212));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        EXPECT_EQ(d.Edit2->width(), 377);
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Convert what quantity? "));
        EXPECT_EQ(d.Label2->text(), QStringLiteral("From:"));
        EXPECT_EQ(d.Label3->text(), QStringLiteral("To:"));
        EXPECT_EQ(d.Label4->text(), QStringLiteral("Result: "));

        EXPECT_EQ(d.Edit1->text(), QStringLiteral("1"));
        EXPECT_EQ(d.ComboBox1->currentText(), QLatin1String(c.initialUnit));
        EXPECT_EQ(d.ComboBox2->currentText(), QLatin1String(c.initialUnit));
        // Opening alone converts nothing: the quantity is already "1" and both units are set, yet
        // the result line stays empty until something changes.
        EXPECT_TRUE(d.Edit2->text().isEmpty());

        // The names of the main window's table, in its order: the selected row is the row of the factor.
        const auto table = c.table();
        for (QComboBox* list : {d.ComboBox1, d.ComboBox2}) {
            // Must be an ASSERT, because the loop below uses the list's row numbers to index the
            // table and would read past its end if the list were longer.
            ASSERT_EQ(list->count(), static_cast<int>(table.size()));
            for (int row = 0; row < list->count(); ++row)
                EXPECT_EQ(list->itemText(row).toStdString(), table[static_cast<size_t>(row)].name) << row;
        }
    });
    EXPECT_TRUE(asked.empty());
}

TEST_P(BothDialogs, ConvertsOnEveryKeystroke)
{
    const DialogCase& c = GetParam();
    const char* unit = c.initialUnit;
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        d.Edit1->setFocus();
        // Puts the cursor behind the "1" with nothing selected, so the Backspace removes exactly
        // that character.
        d.Edit1->end(false);
        QTest::keyClick(d.Edit1, Qt::Key_Backspace);
        // An empty quantity counts as 0 and raises no box; this is what lets Retype clear the
        // field on its way to a new text.
        EXPECT_EQ(d.Edit2->text(), Line("0", unit, unit, "0"));
        QTest::keyClick(d.Edit1, '1');
        EXPECT_EQ(d.Edit2->text(), Line("1", unit, unit, "1"));

        // The quantity is "1" again here. The Backspace then empties it and the keys build up "2",
        // "2," and "2,5", each stage converted to the new target unit.
        Pick(d.ComboBox2, c.otherUnit);
        QTest::keyClick(d.Edit1, Qt::Key_Backspace);
        EXPECT_EQ(d.Edit2->text(), Line("0", unit, c.otherUnit, "0"));
        QTest::keyClick(d.Edit1, '2');
        QTest::keyClick(d.Edit1, ',');  // "2," reads as 2
        // The "2000" is written out for both dialogs, so it relies on a factor of 1000 between the
        // initial and the other unit: 2 x 1000.
        EXPECT_EQ(d.Edit2->text(), Line("2", unit, c.otherUnit, "2000"));
        QTest::keyClick(d.Edit1, '5');
        EXPECT_EQ(d.Edit2->text(), QLatin1String(c.otherLine));  // shown as read: "2.5"
        EXPECT_EQ(d.Edit2->toolTip(), d.Edit2->text());

        // A change of the "From:" list converts as well.
        Pick(d.ComboBox1, c.otherUnit);
        // Both lists now name the same unit, so the factor is 1 and the 2.5 comes back unchanged.
        EXPECT_EQ(d.Edit2->text(), Line("2.5", c.otherUnit, c.otherUnit, "2.5"));
        EXPECT_EQ(d.Edit2->toolTip(), d.Edit2->text());
    });
    EXPECT_TRUE(asked.empty());
}

TEST_P(BothDialogs, KeepsItsStateWhenReopened)
{
    const DialogCase& c = GetParam();
    // Set inside the first visit and only compared in the second, to show that both openings use
    // one dialog object.
    ConversionDialog* first = nullptr;
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        first = &d;
        Pick(d.ComboBox2, c.otherUnit);
        Retype(d.Edit1, QStringLiteral("2,5"));
    });
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        EXPECT_EQ(&d, first);
        // The field keeps the comma as typed, while the result line kept with it shows the
        // quantity as "2.5".
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("2,5"));
        EXPECT_EQ(d.ComboBox1->currentText(), QLatin1String(c.initialUnit));
        EXPECT_EQ(d.ComboBox2->currentText(), QLatin1String(c.otherUnit));
        EXPECT_EQ(d.Edit2->text(), QLatin1String(c.otherLine));
    });
}

TEST_P(BothDialogs, InformationMessage)
{
    const DialogCase& c = GetParam();
    // The reply has to be waiting before the click, because the box opens and is answered while
    // mouseClick is still running.
    answers = {PromptButton::Ok};
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        auto* button = d.findChild<QToolButton*>(QLatin1String(c.infoButton));
        // Leaves the lambda if the button is missing; the count of prompts after the visit then
        // fails as well.
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Quillet"));
    EXPECT_EQ(asked[0].text, kInformation);
    EXPECT_EQ(asked[0].buttons, QList<PromptButton>{PromptButton::Ok});
    // Any icon but the error one is accepted here.
    EXPECT_NE(asked[0].icon, PromptIcon::Error);
}

// A quantity that cannot be read leaves no result: the line of the last quantity would be copied as the answer for
// this one. The line says why, and the error box still tells it as well.
TEST_P(BothDialogs, AQuantityThatIsNoNumberEmptiesTheResult)
{
    const DialogCase& c = GetParam();
    const struct {
        const char* typed;
        const char* error;
        const char* why;
    } cases[] = {
        {"1 0", "'1 0' is not a valid number.", "\u201c1 0\u201d is not a number"},
        {"12a", "'12a' is not a valid number.", "\u201c12a\u201d is not a number"},
        {"-", "'-' is not a valid number.", "\u201c-\u201d is not a number"},
    };
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        Pick(d.ComboBox2, c.otherUnit);
        for (const auto& q : cases) {
            SCOPED_TRACE(q.typed);
            // Each round starts from a good result, so an empty line afterwards can only come from
            // the bad quantity and not from the round before.
            Retype(d.Edit1, QStringLiteral("2,5"));
            ASSERT_EQ(d.Edit2->text(), QLatin1String(c.otherLine));
            // Cleared just before the bad text, so that ExpectOneError counts this round's box
            // alone.
            asked.clear();
            answers = {PromptButton::Ok};
            // Only the complete text may raise a box. For "12a" the stages are empty, "1", "12"
            // and "12a", and the first three convert; for "1 0" the stage "1 " must pass without a
            // box too.
            Retype(d.Edit1, QLatin1String(q.typed));
            EXPECT_EQ(d.Edit2->text(), QString());
            EXPECT_EQ(d.Edit2->toolTip(), QString());
            // The reason holds curly quotes encoded as UTF-8, so it needs fromUtf8; the error text
            // is plain ASCII and can go through QLatin1String.
            EXPECT_EQ(d.Edit2->placeholderText(), QString::fromUtf8(q.why));
            ExpectOneError(QLatin1String(q.error));
        }
        // The next readable quantity converts again.
        Retype(d.Edit1, QStringLiteral("2,5"));
        EXPECT_EQ(d.Edit2->text(), QLatin1String(c.otherLine));
        EXPECT_EQ(d.Edit2->placeholderText(), QString());
    });
}

TEST_P(BothDialogs, OverflowEmptiesTheResult)
{
    const DialogCase& c = GetParam();
    answers = {PromptButton::Ok};
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        Pick(d.ComboBox2, c.otherUnit);
        ASSERT_FALSE(d.Edit2->text().isEmpty());
        // 1e400 lies beyond the largest double, about 1.8e308. Typed key by key it would pass
        // through "1e" and "1e4", each converted separately. setText emits textChanged but not
        // textEdited, so the conversion has to follow the former.
        d.Edit1->setText(QStringLiteral("1e400"));  // pasted at once
        EXPECT_EQ(d.Edit2->text(), QString());
        EXPECT_EQ(d.Edit2->toolTip(), QString());
        EXPECT_EQ(d.Edit2->placeholderText(), QStringLiteral("\u201c1e400\u201d gives no result in range"));
    });
    ExpectOneError(QStringLiteral("Floating point overflow."));
}

// The "-" of a negative quantity cannot be read; the user sees one box and the conversion goes on with the next
// keystroke.
TEST_P(BothDialogs, LoneMinusShowsOneErrorBox)
{
    const DialogCase& c = GetParam();
    answers = {PromptButton::Ok};
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        Retype(d.Edit1, QStringLiteral("-"));
        EXPECT_EQ(d.Edit2->text(), QString());
        // The "2" is added behind the "-" left in the field, which makes "-2", a quantity that can
        // be read.
        QTest::keyClicks(d.Edit1, QStringLiteral("2"));
        EXPECT_EQ(d.Edit2->text(), Line("-2", c.initialUnit, c.initialUnit, "-2"));
    });
    ExpectOneError(QStringLiteral("'-' is not a valid number."));
}

// One change, one conversion: choosing a unit rewrites the list's field too, and that must not convert a second
// time (two boxes for one unreadable quantity).
TEST_P(BothDialogs, EachChangeConvertsOnce)
{
    const DialogCase& c = GetParam();
    // One reply for each of the three changes below: the quantity, the "To:" unit and the "From:"
    // unit.
    answers = {PromptButton::Ok, PromptButton::Ok, PromptButton::Ok};
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        d.Edit1->setText(QStringLiteral("x"));
        EXPECT_EQ(asked.size(), 1u);
        // Pick changes the list's text and then sends activated(). If both led to a conversion,
        // the unreadable "x" would be reported twice and the count would be 3 here instead of 2.
        Pick(d.ComboBox2, c.otherUnit);
        EXPECT_EQ(asked.size(), 2u);
        Pick(d.ComboBox1, c.otherUnit);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_TRUE(d.Edit2->text().isEmpty());
    });
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].text, QStringLiteral("'x' is not a valid number."));
}

// Keystrokes that reach the field while the error box is open (the box of a nested event loop) must not convert
// again and stack a second box on the first.
TEST_P(BothDialogs, NoSecondErrorBoxWhileOneIsOpen)
{
    const DialogCase& c = GetParam();
    QLineEdit* quantity = nullptr;
    int boxesOpen = 0;
    int mostBoxesOpen = 0;
    Prompts::Handlers handlers;
    // Stands in for the box and types into the quantity field before it returns, as a user could
    // while a real box runs its event loop. It records the prompt itself, so ExpectOneError still
    // works.
    handlers.ask = [&](const Prompt& prompt) {
        asked.push_back(prompt);
        ++boxesOpen;
        mostBoxesOpen = std::max(mostBoxesOpen, boxesOpen);
        // Ends the recursion if boxes do nest: each nested box would type another "-" and open the
        // next, so without the limit the test would never finish instead of failing.
        if (asked.size() < 5)
            QTest::keyClicks(quantity, QStringLiteral("-"));  // the user goes on typing
        --boxesOpen;
        return PromptButton::Ok;
    };
    handlers.exec = [&](QDialog* dialog) {
        auto* d = qobject_cast<ConversionDialog*>(dialog);
        if (!d)
            return 0;
        // Has to be set before the "-" is typed, because that keystroke calls the ask handler,
        // which types through this pointer.
        quantity = d->Edit1;
        Retype(d->Edit1, QStringLiteral("-"));
        return 0;
    };
    Prompts::SetHandlers(std::move(handlers));
    Action(c.menuAction)->trigger();
    // Exactly 1 also shows that a box came up at all. The field then holds "--", but the one
    // prompt recorded must still name the "-" that raised it.
    EXPECT_EQ(mostBoxesOpen, 1);
    ExpectOneError(QStringLiteral("'-' is not a valid number."));
}

// A new row needs a target unit exactly 1000 times smaller than the initial one, since
// ConvertsOnEveryKeystroke expects 2 to become 2000. The space at the end of each caption is part
// of the compared title.
const DialogCase kDialogs[] = {
    {"Volume", "VolumeConversion1", "frmVolumeConv", "Volume Conversion ", VolumeUnitTable, "cubic meter",
     "SpeedButton1", "liter", "2.5 cubic meter = 2500 liter"},
    {"Weight", "MassConversion1", "frmMassConv", "Weight Conversion ", MassUnitTable, "kilogram", "SpeedButton2",
     "gram", "2.5 kilogram = 2500 gram"},
};

// Gives names such as Conversion/BothDialogs.OverflowEmptiesTheResult/Volume, which can be used to
// run a single case.
INSTANTIATE_TEST_SUITE_P(Conversion, BothDialogs, ::testing::ValuesIn(kDialogs), DialogCaseName);

// ---- finding units by part of their name ----

TEST_F(ConversionDialogTest, ConversionUnitSearchOffersEveryUnitContainingTheText)
{
    WhileOpen("MassConversion1", [&](ConversionDialog& d) {
        // With the old unit name selected, the first key replaces it; otherwise the search text
        // would be added to that name.
        d.ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(d.ComboBox1->lineEdit(), QStringLiteral("TROY"));
        const QStringList offered = Offered(d.ComboBox1);
        // The capitals typed must find "troy" in lower case, both at the start of a name and
        // inside brackets at its end.
        for (const char* name : {"ounce [troy]", "troy ounce", "pound [troy]", "troy pound"})
            EXPECT_TRUE(offered.contains(QLatin1String(name))) << name;
        // The other half of the check: nothing is offered that lacks the text, so an unfiltered
        // list would fail here.
        for (const QString& name : offered)
            EXPECT_TRUE(name.contains(QStringLiteral("troy"), Qt::CaseInsensitive)) << name.toStdString();
    });
    WhileOpen("VolumeConversion1", [&](ConversionDialog& d) {
        d.ComboBox2->lineEdit()->selectAll();
        QTest::keyClicks(d.ComboBox2->lineEdit(), QStringLiteral("gallon"));
        const QStringList offered = Offered(d.ComboBox2);
        for (const char* name : {"gallon [UK]", "gallon [US, dry]", "gallon [US, liquid]"})
            EXPECT_TRUE(offered.contains(QLatin1String(name))) << name;
    });
    // A unit's other names and the words of its name in another order find it too.
    const struct {
        const char* dialog;
        const char* typed;
        // The unit that must head the offer; others may follow it.
        const char* first;
    } others[] = {
        {"VolumeConversion1", "litre", "liter"},
        {"VolumeConversion1", "US gallon", "gallon [US, liquid]"},
        {"MassConversion1", "tonnes", "tonne"},
    };
    for (const auto& o : others) {
        WhileOpen(o.dialog, [&](ConversionDialog& d) {
            d.ComboBox1->lineEdit()->selectAll();
            QTest::keyClicks(d.ComboBox1->lineEdit(), QLatin1String(o.typed));
            const QStringList offered = Offered(d.ComboBox1);
            // front() on an empty list is undefined, so an empty offer has to stop the visit here.
            ASSERT_FALSE(offered.isEmpty()) << o.typed;
            EXPECT_EQ(offered.front(), QLatin1String(o.first)) << o.typed;
        });
    }
    EXPECT_TRUE(asked.empty());
}

TEST_F(ConversionDialogTest, ConversionUnitPickedFromTheSearchConverts)
{
    WhileOpen("MassConversion1", [&](ConversionDialog& d) {
        d.ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(d.ComboBox1->lineEdit(), QStringLiteral("troy o"));
        QCompleter* completer = d.ComboBox1->completer();
        // "troy o" is chosen because it leaves a single unit: "ounce [troy]" has both words but is
        // not offered for this text.
        ASSERT_EQ(Offered(d.ComboBox1), QStringList{QStringLiteral("troy ounce")});
        QAbstractItemView* popup = completer->popup();
        // The index must come from the completion model, which is the model the popup shows, and
        // not from the list's own rows.
        popup->setCurrentIndex(completer->completionModel()->index(0, 0));
        QTest::keyClick(popup, Qt::Key_Return);
        EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("troy ounce"));
        EXPECT_EQ(d.Edit2->text(), QStringLiteral("1 troy ounce = 0.031103477 kilogram"));
    });
    EXPECT_TRUE(asked.empty());
}

// A half-typed unit name has no factor: the result line empties (a result of the last units would be copied as the
// answer) and says which text names no unit, and neither the quantity nor the other list converts with it; not even
// an unreadable quantity is reported.
TEST_F(ConversionDialogTest, ConversionTextNamingNoUnitConvertsNothing)
{
    WhileOpen("VolumeConversion1", [&](ConversionDialog& d) {
        Pick(d.ComboBox2, "liter");
        ASSERT_EQ(d.Edit2->text(), QStringLiteral("1 cubic meter = 1000 liter"));

        QLineEdit* field = d.ComboBox1->lineEdit();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("gallo"));
        // Checks the three places where a stale answer could remain or the reason must appear: the
        // line, its tooltip and the placeholder.
        const auto expectNoResult = [&](const char* text) {
            EXPECT_EQ(d.Edit2->text(), QString());
            EXPECT_EQ(d.Edit2->toolTip(), QString());
            EXPECT_EQ(d.Edit2->placeholderText(),
                      QStringLiteral("\u201c%1\u201d names no unit").arg(QLatin1String(text)));
        };
        expectNoResult("gallo");
        QTest::keyClick(field, Qt::Key_N);
        QTest::keyClick(field, Qt::Key_Return);  // "gallon" alone names none of the three gallons
        expectNoResult("gallon");
        // A quantity that can be read does not bring a result back while "From:" names no unit,
        // and the message still speaks of the unit.
        Retype(d.Edit1, QStringLiteral("3"));
        expectNoResult("gallon");
        // Typed while the unit is unknown, the "-" must raise no box; no reply is queued for one,
        // and `asked` is checked to be empty at the end.
        Retype(d.Edit1, QStringLiteral("-"));
        Pick(d.ComboBox2, "cubic meter");
        expectNoResult("gallon");

        // Typing a whole name selects that unit.
        Retype(d.Edit1, QStringLiteral("2"));
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("liter"));
        // The whole name is enough without Return: 2 x 0.001 = 0.002.
        EXPECT_EQ(d.Edit2->text(), QStringLiteral("2 liter = 0.002 cubic meter"));
        EXPECT_EQ(d.Edit2->placeholderText(), QString());

        // The other list too.
        d.ComboBox2->lineEdit()->selectAll();
        // An emptied unit field has no text to quote, so it gets a message of its own instead of
        // "names no unit".
        QTest::keyClick(d.ComboBox2->lineEdit(), Qt::Key_Delete);
        EXPECT_EQ(d.Edit2->text(), QString());
        EXPECT_EQ(d.Edit2->placeholderText(), QStringLiteral("Choose a unit"));
    });
    EXPECT_TRUE(asked.empty());
}

// Return in "From:" or "To:" takes the unit when the search offers exactly one, as picking it would; with more or
// none on offer the text stays as typed and names no unit.
struct ReturnCase {
    const char* test_name;
    const char* menuAction;
    bool to;  // typed into "To:", else "From:"
    const char* typed;
    bool closeOfferFirst;  // Escape before Return
    // When this is nullptr, the typed text must stay in the list and the line below is expected to
    // be empty.
    const char* taken;     // the unit Return takes, or nullptr
    const char* line;      // the result line after Return
};

class ReturnInAUnitList : public ConversionDialogTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnInAUnitList, TakesTheOnlyUnitOffered)
{
    const ReturnCase& c = GetParam();
    WhileOpen(c.menuAction, [&](ConversionDialog& d) {
        QComboBox* list = c.to ? d.ComboBox2 : d.ComboBox1;
        list->setFocus(Qt::OtherFocusReason);
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, QLatin1String(c.typed));
        // Return goes where the desktop sends it: to the open offer, if it is open, else to the list.
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && c.closeOfferFirst) {
            QTest::keyClick(popup, Qt::Key_Escape);
            popup = QApplication::activePopupWidget();
            // Return must go to the list in this case, so the test stops if Escape left an offer
            // open.
            ASSERT_EQ(popup, nullptr);
        }
        QTest::keyClick(popup ? popup : static_cast<QWidget*>(list), Qt::Key_Return);
        EXPECT_EQ(list->currentText(), QLatin1String(c.taken ? c.taken : c.typed));
        EXPECT_EQ(d.Edit2->text(), QString::fromUtf8(c.line));
        if (c.taken) {
            // In an editable list the current text may be just what was typed; the row behind the
            // index shows that the unit was really selected.
            EXPECT_EQ(list->itemText(list->currentIndex()), QLatin1String(c.taken));
        } else {
            EXPECT_EQ(d.Edit2->placeholderText(),
                      QStringLiteral("\u201c%1\u201d names no unit").arg(QLatin1String(c.typed)));
        }
        // Return must close the offer whether or not it took a unit.
        EXPECT_FALSE(list->completer()->popup()->isVisible());
    });
    EXPECT_TRUE(asked.empty());
}

// The cases cover one, two and no units on offer. "TROY O" must end as "troy ounce", so the list
// shows the table's spelling and not the typed one.
const ReturnCase kReturnCases[] = {
    {"OneOfferedFrom", "MassConversion1", false, "troy o", false, "troy ounce", "1 troy ounce = 0.031103477 kilogram"},
    {"OneOfferedTo", "VolumeConversion1", true, "ster", false, "stere", "1 cubic meter = 1 stere"},
    {"OneOfferedInOtherCase", "MassConversion1", false, "TROY O", false, "troy ounce",
     "1 troy ounce = 0.031103477 kilogram"},
    {"OneOfferedAfterTheOfferWasClosed", "MassConversion1", false, "troy o", true, "troy ounce",
     "1 troy ounce = 0.031103477 kilogram"},
    {"TwoOffered", "VolumeConversion1", true, "hogs", false, nullptr, ""},
    {"NoneOffered", "MassConversion1", false, "qqq", false, nullptr, ""},
};

INSTANTIATE_TEST_SUITE_P(Conversion, ReturnInAUnitList, ::testing::ValuesIn(kReturnCases),
                         [](const auto& info) { return std::string(info.param.test_name); });

TEST_F(ConversionDialogTest, ConversionUnitSearchOffersExactAndPrefixMatchesFirst)
{
    WhileOpen("VolumeConversion1", [&](ConversionDialog& d) {
        d.ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(d.ComboBox1->lineEdit(), QStringLiteral("liter"));
        const QStringList offered = Offered(d.ComboBox1);
        ASSERT_GE(offered.size(), 2);
        EXPECT_EQ(offered.first(), QStringLiteral("liter"));
        // indexOf gives -1 for a missing name, so this also fails if "centiliter" is not offered
        // at all.
        EXPECT_LT(offered.indexOf(QStringLiteral("liter")), offered.indexOf(QStringLiteral("centiliter")));
        // Within a rank the table order stays.
        EXPECT_LT(offered.indexOf(QStringLiteral("centiliter")), offered.indexOf(QStringLiteral("milliliter")));
    });
    WhileOpen("MassConversion1", [&](ConversionDialog& d) {
        d.ComboBox2->lineEdit()->selectAll();
        QTest::keyClicks(d.ComboBox2->lineEdit(), QStringLiteral("ton"));
        const QStringList offered = Offered(d.ComboBox2);
        ASSERT_FALSE(offered.isEmpty());
        // Only the beginning is checked, because more than one unit starts with "ton"; "kilotonne"
        // has the text in its middle and must come after "ton [metric]".
        EXPECT_TRUE(offered.first().startsWith(QStringLiteral("ton"))) << offered.first().toStdString();
        EXPECT_GT(offered.indexOf(QStringLiteral("kilotonne")), offered.indexOf(QStringLiteral("ton [metric]")));
    });
    EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace quillet::ui::testing
