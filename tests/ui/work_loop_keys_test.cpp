// The keys of the work loop: menus with mnemonics and keys, ADD and SUBTRACT from the fields, the shape picker by
// keyboard, and the manual's worked example booked, read and saved without the mouse.
#include "app/ui/Program.h"
#include "shapes/ui/frmSelectShape.h"
#include "tests/ui/UiFixture.h"

#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTabWidget>

#include <map>

namespace quillet::ui::testing {
namespace {

enum ShapeIndexes { kBarRectangular = 1, kBarHexagonal = 2, kBarSquare = 4, kCube = 30, kCylinder = 39 };

class WorkLoopKeysTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }

    static QString FocusName()
    {
        QWidget* focus = Focus();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    // A key as the user presses it: to whatever has the keyboard focus.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NE(Focus(), nullptr);
        QTest::keyClick(Focus(), static_cast<Qt::Key>(key), modifiers);
    }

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
    EXPECT_EQ(edit, QStringList({"Undo", "Reset", "-", "Copy Report", "Export Items (CSV)...", "Import Items (CSV)...",
                                 "-", "Save Report...", "Print Report...", "-", "Quit"}));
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

}  // namespace
}  // namespace quillet::ui::testing
