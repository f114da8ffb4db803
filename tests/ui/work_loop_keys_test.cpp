// The keys of the work loop: menus with mnemonics and keys, ADD and SUBTRACT from the fields, the shape picker by
// keyboard, and the manual's worked example booked, read and saved without the mouse.
#include "app/ui/Program.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/ui/UiFixture.h"

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTabWidget>

#include <map>

namespace quillet::ui::testing {
namespace {

class WorkLoopKeysTest : public KeyboardUiTest {
protected:
    // Answers the shape picker by playing keys into it once it is shown and has the keyboard.
    void AnswerPickerWith(std::function<void(TfrmShape&)> keys)
    {
        dialogAnswer = [this, keys](QDialog* dialog) {
            auto* picker = qobject_cast<TfrmShape*>(dialog);
            if (!picker) {
                ADD_FAILURE() << "not the shape picker: " << dialog->objectName().toStdString();
                return 0;
            }
            ++pickerShown;
            dialog->show();
            QApplication::setActiveWindow(dialog);
            keys(*picker);
            const int result = dialog->result();
            dialog->hide();
            dialog->setResult(0);
            // The window system hands the keyboard back to the main window.
            QApplication::setActiveWindow(form);
            return result;
        };
    }

    QString Shape() const { return Text("Label1"); }

    int pickerShown = 0;
};

// ---- the menus ----

// The shown caption: the mnemonic's marker is not part of it.
QString Shown(const QString& text)
{
    return QString(text).remove(QLatin1Char('&'));
}

QChar Mnemonic(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

TEST_F(WorkLoopKeysTest, EveryMenuAndItemHasItsOwnMnemonic)
{
    QStringList bar;
    for (QAction* entry : form->menuBar()->actions()) {
        bar << Shown(entry->text());
        const QChar key = Mnemonic(entry->text());
        EXPECT_FALSE(key.isNull()) << "menu " << entry->text().toStdString();
        std::map<QChar, QString> taken;
        if (QMenu* menu = entry->menu()) {
            for (QAction* item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                const QChar letter = Mnemonic(item->text());
                EXPECT_FALSE(letter.isNull()) << "item " << item->text().toStdString();
                EXPECT_TRUE(taken.emplace(letter, item->text()).second)
                    << item->text().toStdString() << " and " << taken[letter].toStdString() << " share a mnemonic";
            }
        }
    }
    // The menu bar as it always was, each with a letter of its own.
    EXPECT_EQ(bar, QStringList({"Conversions", "Units", "Edit", "Help", "Feedback"}));
    std::map<QChar, int> letters;
    for (QAction* entry : form->menuBar()->actions())
        EXPECT_EQ(++letters[Mnemonic(entry->text())], 1) << entry->text().toStdString();
}

// The material's two lists are reached with the mnemonics of their captions, whose letters no menu of the window
// takes; the captions read as they always did.
TEST_F(WorkLoopKeysTest, MaterialListsHaveMnemonicsOfTheirOwn)
{
    std::map<QChar, QString> taken;
    const auto take = [&](const QString& text) {
        const QChar key = Mnemonic(text);
        if (!key.isNull()) {
            EXPECT_TRUE(taken.emplace(key, text).second) << text.toStdString() << " and " << taken[key].toStdString();
        }
    };
    for (QAction* entry : form->menuBar()->actions())
        take(entry->text());
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy())
            take(label->text());
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        take(button->text());

    const struct {
        const char* caption;
        Qt::Key key;
        const char* shown;
        const char* list;
    } lists[] = {{"Label3", Qt::Key_T, "Type:", "MaterialType"}, {"Label2", Qt::Key_N, "Name", "ComboBox1"}};
    for (const auto& l : lists) {
        EXPECT_EQ(Shown(Text(l.caption)), QLatin1String(l.shown));
        Find<QLineEdit>("QuantityEdit")->setFocus();
        Press(l.key, Qt::AltModifier);
        EXPECT_EQ(FocusName(), QLatin1String(l.list));
    }
}

TEST_F(WorkLoopKeysTest, MenusShowTheUsualKeys)
{
    const struct {
        const char* action;
        QKeySequence key;
    } keys[] = {
        {"HelpContents", QKeySequence(Qt::Key_F1)},
        {"SaveReport1", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"PrintReport1", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"CopyReport1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"ExportItems1", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"ImportItems1", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Prices1", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"CutPlan1", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"Quit1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Undo2", QKeySequence(Qt::ALT | Qt::Key_Backspace)},
    };
    for (const auto& k : keys) {
        QAction* a = Action(k.action);
        ASSERT_NE(a, nullptr) << k.action;
        EXPECT_EQ(a->shortcut(), k.key) << k.action;
    }
    // The Edit menu keeps its items and their order; Save, Print and Quit follow them.
    QStringList edit;
    for (QAction* entry : form->menuBar()->actions())
        if (Shown(entry->text()) == QLatin1String("Edit"))
            for (QAction* item : entry->menu()->actions())
                edit << (item->isSeparator() ? QStringLiteral("-") : Shown(item->text()));
    EXPECT_EQ(edit,
              QStringList({"Undo", "Reset", "-", "Copy Report", "Export Items (CSV)...", "Import Items (CSV)...",
                           "Price List...", "Cut Plan...", "-", "Save Report...", "Print Report...", "-", "Quit"}));
    // Save and Print follow their buttons.
    EXPECT_FALSE(Action("SaveReport1")->isEnabled());
    EXPECT_FALSE(Action("PrintReport1")->isEnabled());
    Type("EditP1", QStringLiteral("10"));
    Type("EditP2", QStringLiteral("10"));
    Type("EditPL", QStringLiteral("10"));
    Click("btnAddObject");
    EXPECT_TRUE(Action("SaveReport1")->isEnabled());
    EXPECT_TRUE(Action("PrintReport1")->isEnabled());
}

// The keys work from where the keyboard mostly is: a dimension field with text in it.
TEST_F(WorkLoopKeysTest, MenuKeysReachTheirCommandsFromAField)
{
    WriteProgramFile(QStringLiteral("QUILLET.html"), "<html></html>");
    Prompts::Handlers handlers;
    handlers.ask = [this](const Prompt& prompt) {
        asked.push_back(prompt);
        return PromptButton::Ok;
    };
    handlers.saveFileName = [this](const SaveRequest& request) {
        saveRequests.push_back(request);
        return QString();
    };
    int openRequests = 0;
    handlers.openFileName = [&](const SaveRequest&) {
        ++openRequests;
        return QString();
    };
    int printers = 0;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    handlers.printer = [&] {
        ++printers;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    };
    handlers.open = [this](const QUrl& url) { opened.push_back(url); };
    Prompts::SetHandlers(handlers);

    for (const char* field : {"EditP1", "EditP2", "EditPL"})
        Type(field, QStringLiteral("10"));
    QTest::keyClick(Find<QLineEdit>("EditPL"), Qt::Key_Return);
    ASSERT_EQ(FocusName(), QStringLiteral("EditP1"));
    QTest::keyClicks(Focus(), QStringLiteral("25"));

    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(saveRequests.size(), 1u);
    EXPECT_EQ(saveRequests.back().filter, QStringLiteral("Text files (*.txt)"));
    Press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(saveRequests.size(), 2u);
    EXPECT_EQ(saveRequests.back().filter, QStringLiteral("CSV files (*.csv)"));
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(openRequests, 1);
    Press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printers, 1);
    EXPECT_TRUE(QFile::exists(pdf));
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("BAR(Rectangular):")))
        << QGuiApplication::clipboard()->text().toStdString();
    Press(Qt::Key_F1);
    EXPECT_EQ(opened.size(), 1u);

    // None of them touched the field's text.
    EXPECT_EQ(FocusName(), QStringLiteral("EditP1"));
    EXPECT_EQ(Text("EditP1"), QStringLiteral("25"));
    EXPECT_TRUE(asked.empty());

    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

// Ctrl+Z belongs to the field being typed in; Alt+Backspace undoes the last booked item from anywhere.
TEST_F(WorkLoopKeysTest, UndoKeyLeavesCtrlZToTheField)
{
    for (const char* field : {"EditP1", "EditP2", "EditPL"})
        Type(field, QStringLiteral("10"));
    QTest::keyClick(Find<QLineEdit>("EditPL"), Qt::Key_Return);
    ASSERT_EQ(Lines("VolumeListBox").size(), 3);
    ASSERT_EQ(FocusName(), QStringLiteral("EditP1"));

    QTest::keyClicks(Focus(), QStringLiteral("7"));  // replaces the selected "10"
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text("EditP1"), QStringLiteral("10")) << "the field undid its own typing";
    EXPECT_EQ(Lines("VolumeListBox").size(), 3) << "the item stays booked";

    Press(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Lines("VolumeListBox"), QStringList({"---------", "Total: 0.00000"}));
    EXPECT_EQ(Text("EditP1"), QStringLiteral("10")) << "the field's text is left alone";
    EXPECT_FALSE(Action("Undo2")->isEnabled());
    EXPECT_TRUE(asked.empty());
}

// Ctrl+Z in a field that still holds what the last ADD or SUBTRACT booked undoes that item: the field has nothing of
// its own to undo since. A field typed into, a field of the size page, or one whose item an import has followed keeps
// Ctrl+Z for its own typing.
TEST_F(WorkLoopKeysTest, CtrlZInAnUntouchedFieldUndoesTheItemBookedFromIt)
{
    const struct {
        const char* name;
        std::function<void(WorkLoopKeysTest&)> then;
        bool undoesTheItem;
    } cases[] = {
        {"untouched dimension", [](WorkLoopKeysTest&) {}, true},
        {"untouched quantity", [](WorkLoopKeysTest& t) { t.Find<QLineEdit>("QuantityEdit")->setFocus(); }, true},
        {"typed into", [](WorkLoopKeysTest&) { QTest::keyClicks(Focus(), QStringLiteral("7")); }, false},
        {"typed into and that undone",
         [](WorkLoopKeysTest&) {
             QTest::keyClicks(Focus(), QStringLiteral("7"));
             Press(Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"a size page field",
         [](WorkLoopKeysTest& t) {
             t.form->MainPages->setCurrentIndex(1);
             t.Find<QLineEdit>("Edit1")->setFocus();
         },
         false},
        {"an import after the item",
         [](WorkLoopKeysTest& t) {
             t.openAnswer = t.DataFile("items_import.csv");
             t.answers = {PromptButton::Ok};
             t.Action("ImportItems1")->trigger();
             t.asked.clear();  // the import's count of the items it added
             t.Find<QLineEdit>("EditP1")->setFocus();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->MainPages->setCurrentIndex(0);
        if (Action("Reset2")->isEnabled())
            Action("Reset2")->trigger();
        for (const char* field : {"EditP1", "EditP2", "EditPL"})
            Type(field, QStringLiteral("10"));
        QTest::keyClick(Find<QLineEdit>("EditPL"), Qt::Key_Return);
        ASSERT_EQ(FocusName(), QStringLiteral("EditP1"));
        c.then(*this);
        const std::size_t booked = form->Totals.ItemCount();
        const QString text = Focus()->property("text").toString();
        Press(Qt::Key_Z, Qt::ControlModifier);
        if (c.undoesTheItem) {
            EXPECT_EQ(form->Totals.ItemCount(), booked - 1);
            EXPECT_FALSE(Action("Undo2")->isEnabled());
            EXPECT_EQ(Focus()->property("text").toString(), text) << "the field's text is left alone";
        } else {
            EXPECT_EQ(form->Totals.ItemCount(), booked);
            EXPECT_TRUE(Action("Undo2")->isEnabled());
        }
    }
    EXPECT_TRUE(asked.empty());
}

// ---- ADD and SUBTRACT from the fields ----

TEST_F(WorkLoopKeysTest, ShiftReturnSubtractsFromTheQuantityAndEveryDimension)
{
    ChooseShape("Cube");
    Type("EditA1", QStringLiteral("10"));
    const struct {
        const char* field;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* total;  // of the volume list, in cubic millimetres
    } presses[] = {
        {"EditA1", Qt::Key_Return, Qt::NoModifier, "Total: 1000.00000"},
        {"EditA1", Qt::Key_Return, Qt::ShiftModifier, "Total: 0.00000"},
        {"QuantityEdit", Qt::Key_Return, Qt::NoModifier, "Total: 1000.00000"},
        {"QuantityEdit", Qt::Key_Return, Qt::ShiftModifier, "Total: 0.00000"},
        {"EditA1", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, "Total: -1000.00000"},
    };
    int lines = 2;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.field);
        QLineEdit* field = Find<QLineEdit>(p.field);
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, p.key, p.modifiers);
        const QStringList shown = Lines("VolumeListBox");
        ASSERT_EQ(shown.size(), ++lines);
        EXPECT_EQ(shown.last(), QString::fromUtf8(p.total));
        EXPECT_EQ(shown.at(shown.size() - 3).at(0),
                  p.modifiers & Qt::ShiftModifier ? QLatin1Char('-') : QLatin1Char('+'));
        EXPECT_EQ(FocusName(), QStringLiteral("EditA1")) << "ready for the next item";
    }
    EXPECT_TRUE(asked.empty());
}

// ---- the shape picker ----

// F4 opens the picker from any control, even one that has a use for F4 of its own, and from the other page.
TEST_F(WorkLoopKeysTest, F4OpensThePickerFromAnywhere)
{
    AnswerPickerWith([](TfrmShape& picker) { QTest::keyClick(&picker, Qt::Key_Escape); });
    for (const char* control : {"QuantityEdit", "ComboBox11", "MassListBox", "btnAddObject", "ComboBox6"}) {
        Find<QWidget>(control)->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(FocusName(), QString::fromUtf8(control));
        Press(Qt::Key_F4);
        EXPECT_EQ(pickerShown, 1) << control;
        pickerShown = 0;
        EXPECT_FALSE(Find<QComboBox>("ComboBox11")->view()->isVisible()) << control;
    }
    form->MainPages->setCurrentIndex(1);
    form->Edit1->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_F4);
    EXPECT_EQ(pickerShown, 1);
    EXPECT_EQ(form->MainPages->currentIndex(), 0) << "the picker's page is shown";
    EXPECT_EQ(Shape(), QStringLiteral("Bar_Rectangular")) << "Escape changed nothing";
}

TEST_F(WorkLoopKeysTest, PickerTakesArrowsAndReturnFromTheFirstKey)
{
    const struct {
        std::vector<int> keys;  // after the picker opened
        const char* shape;      // shown afterwards
        const char* focus;      // where typing goes on
    } rounds[] = {
        // The arrows start at the current shape: one to the right, then one row (two pictures) down.
        {{Qt::Key_Right, Qt::Key_Return}, "Bar_Hexagonal", "EditP2"},
        {{Qt::Key_Down, Qt::Key_Return}, "Bar_Square", "EditP2"},
        {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Escape}, "Bar_Square", "EditP2"},
        // Typing finds a picture by its name, the first that starts with the letters typed since the picker
        // opened, wherever the frame stands.
        {{Qt::Key_C, Qt::Key_Y, Qt::Key_Return}, "Cylinder", "EditA1"},
        {{Qt::Key_H, Qt::Key_Enter}, "H-Beam", "ComboBox3"},
        {{Qt::Key_P, Qt::Key_L, Qt::Key_Return}, "Plate_Rectangular", "EditP1"},
        {{Qt::Key_P, Qt::Key_Return}, "Pipe_Rectangular", "EditP1"},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.shape);
        AnswerPickerWith([&](TfrmShape& picker) {
            ASSERT_EQ(Focus(), picker.MView) << "the pictures have the keyboard";
            for (int key : round.keys)
                QTest::keyClick(Focus(), static_cast<Qt::Key>(key));
        });
        Press(Qt::Key_F4);
        EXPECT_EQ(Shape(), QString::fromUtf8(round.shape));
        EXPECT_EQ(FocusName(), QString::fromUtf8(round.focus));
    }
}

// Opening the picker gives the arrows a place to start without choosing anything: OK without a choice passes
// no shape, as it always did.
TEST_F(WorkLoopKeysTest, PickerOpensWithoutAChoice)
{
    AnswerPickerWith([](TfrmShape& picker) {
        EXPECT_TRUE(picker.MView->selectedItems().isEmpty());
        EXPECT_EQ(picker.MView->currentRow(), FindShape("Bar_Rectangular")->index);
        picker.btOK->click();
    });
    Press(Qt::Key_F4);
    EXPECT_EQ(ShapeIndex(), -1);
    EXPECT_EQ(Shape(), QStringLiteral("Bar_Rectangular"));
}

// ---- the manual's worked example ----

// Two steel plates 600 x 400 x 10 mm, one HEA 200 beam 2 m long chosen by its designation, and a hole of 50 mm
// through a 10 mm plate taken off as a cylinder; the total read in kilograms and the report saved. Keys that move,
// choose or command count against the budget of 40; the characters of the typed values (quantity, dimensions,
// designation) are counted apart.
TEST_F(WorkLoopKeysTest, WorkedExampleTakesAtMostFortyKeys)
{
    int keys = 0, typed = 0;
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ++keys;
        Press(key, modifiers);
    };
    const auto find = [&](const QString& letters) {  // typed to find an entry: these count as keys
        keys += static_cast<int>(letters.size());
        QTest::keyClicks(Focus(), letters);
    };
    const auto type = [&](const QString& value) {
        typed += static_cast<int>(value.size());
        QTest::keyClicks(Focus(), value);
    };
    const auto pick = [&](const QString& letters) {
        AnswerPickerWith([&](TfrmShape&) {
            find(letters);
            press(Qt::Key_Return);
        });
        press(Qt::Key_F4);
    };
    ASSERT_EQ(FocusName(), QStringLiteral("QuantityEdit"));
    ASSERT_EQ(Text("ComboBox1"), QStringLiteral("Steel, carbon"));

    // 1. Two plates 600 x 400 x 10 mm.
    pick(QStringLiteral("Pl"));
    ASSERT_EQ(Shape(), QStringLiteral("Plate_Rectangular"));
    ASSERT_EQ(FocusName(), QStringLiteral("EditP1"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(FocusName(), QStringLiteral("QuantityEdit"));
    type(QStringLiteral("2"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    type(QStringLiteral("600"));  // Width
    press(Qt::Key_Tab);
    type(QStringLiteral("10"));  // Thickness
    press(Qt::Key_Tab);
    type(QStringLiteral("400"));  // Length
    press(Qt::Key_Return);

    // 2. One H-beam HEA 200, 2 m long: the family, then the size by its designation.
    pick(QStringLiteral("H"));
    ASSERT_EQ(Shape(), QStringLiteral("H-Beam"));
    ASSERT_EQ(FocusName(), QStringLiteral("ComboBox3"));
    find(QStringLiteral("HE"));  // "H" alone finds HD, the first type it begins
    ASSERT_EQ(Text("ComboBox3"), QStringLiteral("HEA"));
    press(Qt::Key_Tab);
    type(QStringLiteral("HEA 200"));
    ASSERT_EQ(Text("ComboBox4"), QStringLiteral("190 x 200 x 6.5 x 10"));
    press(Qt::Key_Tab);
    type(QStringLiteral("2000"));  // Length
    press(Qt::Key_Return);

    // 3. The hole, 50 mm across through 10 mm of plate, subtracted.
    pick(QStringLiteral("Cy"));
    ASSERT_EQ(Shape(), QStringLiteral("Cylinder"));
    type(QStringLiteral("50"));  // Diameter (D)
    press(Qt::Key_Tab);
    type(QStringLiteral("10"));  // Length (L)
    press(Qt::Key_Return, Qt::ShiftModifier);

    // 4. The total in kilograms.
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), QStringLiteral("CommonUnitMass"));
    find(QStringLiteral("k"));
    ASSERT_EQ(Text("CommonUnitMass"), QStringLiteral("kilogram"));
    // 37.68 kg of plate (2 x 0.6 x 0.4 x 0.01 m3 x 7850 kg/m3); 84.49237 kg of beam (42.3 kg/m x 2 m makes
    // 0.0107634 m3 at the table's 7860 kg/m3, weighed at the steel's 7850); 0.15413 kg of hole
    // (50 x 50 / 4 x 3.14159 x 10 mm3 x 7850 kg/m3).
    EXPECT_EQ(Lines("MassListBox"),
              QStringList({"+37.68000", "+84.49237", "-0.15413", "---------", "Total: 122.01823"}));

    // 5. The report saved: Ctrl+S, and Return in the save dialog takes the name it proposes.
    saveAnswer = folder.filePath(QStringLiteral("report.txt"));
    press(Qt::Key_S, Qt::ControlModifier);
    ++keys;  // the save dialog's Return
    ASSERT_EQ(saveRequests.size(), 1u);
    QFile report(saveAnswer);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("122.01823"));

    EXPECT_TRUE(asked.empty());
    EXPECT_LE(keys, 40);
    RecordProperty("keys", keys);
    RecordProperty("typed", typed);
    std::printf("worked example: %d keys and %d typed characters\n", keys, typed);
}

}  // namespace
}  // namespace quillet::ui::testing
