#pragma once

#include "app/ui/Program.h"
#include "app/ui/Settings.h"
#include "app/ui/Unit1.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "items/Item.h"
#include "tests/TestFiles.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>
#include <string_view>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    for (const QString& text : list)
        *out << " \"" << text.toStdString() << "\"";
    *out << " }";
}

namespace quillet::ui::testing {

// Runs the real windows of the program in a temporary program folder (with copies of the category files) and a
// temporary settings store. Every prompt is answered from a queue and recorded; a prompt nobody expected fails the
// test instead of waiting for a person. The file dialogs, the printer and the progress of long tasks are answered
// from the members below, so no test depends on the files or the printers of the machine it runs on.
class UiTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        CopyCategoryFiles();
        SetProgramFolder(folder.path());
        SetSettingsFile(folder.filePath(QStringLiteral("settings.ini")));
        SetDecimalSeparator(".");
        InstallPromptHandlers();
        StartProgram();
    }

    void TearDown() override
    {
        StopProgram();
        Prompts::ResetHandlers();
        SetProgramFolder(QString());
        SetSettingsFile(QString());
    }

    void StartProgram()
    {
        CreateWindows();
        form = AppWindows().Form1;
        form->show();
        form->FormActivate();
    }

    void StopProgram()
    {
        if (form) {
            form->FormCloseQuery();
            DestroyWindows();
            form = nullptr;
        }
    }

    void CopyCategoryFiles()
    {
        const QDir data(QStringLiteral(QUILLET_DATA_DIR));
        for (const QString& name : data.entryList({QStringLiteral("*.ini")}, QDir::Files))
            QFile::copy(data.filePath(name), folder.filePath(name));
    }

    QString ProgramFilePath(const QString& name) const { return folder.filePath(name); }

    // A whole file; empty when it cannot be read.
    static QByteArray ReadFile(const QString& path)
    {
        return QByteArray::fromStdString(test_support::ReadBytes(QFile::encodeName(path).toStdString()));
    }

    // A file of tests/data (an input or a golden file); a missing one fails the test.
    static QString DataFile(std::string_view name)
    {
        return QFile::decodeName(test_support::TestDataPath(name).c_str());
    }
    static QByteArray Golden(std::string_view name) { return QByteArray::fromStdString(test_support::TestData(name)); }

    void WriteProgramFile(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QByteArray ReadProgramFile(const QString& name) const
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    void InstallPromptHandlers()
    {
        Prompts::Handlers handlers;
        handlers.ask = [this](const Prompt& prompt) {
            asked.push_back(prompt);
            if (answers.empty()) {
                ADD_FAILURE() << "Unexpected prompt \"" << prompt.caption.toStdString()
                              << "\": " << prompt.text.toStdString();
                return prompt.buttons.isEmpty() ? PromptButton::Ok : prompt.buttons.first();
            }
            const PromptButton answer = answers.front();
            answers.pop_front();
            return answer;
        };
        handlers.saveFileName = [this](const SaveRequest& request) {
            saveRequests.push_back(request);
            return saveAnswer;
        };
        handlers.openFileName = [this](const SaveRequest& request) {
            openRequests.push_back(request);
            return openAnswer;
        };
        handlers.printer = [this] { return printerAnswer ? printerAnswer() : std::unique_ptr<QPrinter>(); };
        handlers.progress = [this](int done, int total) { return progressAnswer ? progressAnswer(done, total) : true; };
        handlers.exec = [this](QDialog* dialog) {
            if (!dialogAnswer) {
                ADD_FAILURE() << "Unexpected dialog " << dialog->objectName().toStdString();
                return 0;
            }
            return dialogAnswer(dialog);
        };
        handlers.open = [this](const QUrl& url) { opened.push_back(url); };
        Prompts::SetHandlers(std::move(handlers));
    }

    // ---- finding and driving controls by name ----
    // A control of the main window first, then of the other windows; a window's controls are its own, not those of
    // the dialogs it owns.
    template <class T>
    T* Find(const char* name) const
    {
        QList<QWidget*> windows{form};
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != form)
                windows << top;
        for (QWidget* top : windows) {
            if (!top)
                continue;
            if (top->objectName() == QLatin1String(name))
                if (auto* self = qobject_cast<T*>(top))
                    return self;
            for (T* child : top->findChildren<T*>(QLatin1String(name)))
                if (child->window() == top)
                    return child;
        }
        ADD_FAILURE() << "No control named " << name;
        return nullptr;
    }

    // A control of one particular window.
    template <class T>
    T* FindIn(QWidget* window, const char* name) const
    {
        for (T* child : window->findChildren<T*>(QLatin1String(name)))
            if (child->window() == window)
                return child;
        ADD_FAILURE() << "No control named " << name << " in " << window->objectName().toStdString();
        return nullptr;
    }

    QAction* Action(const char* name) const { return form->findChild<QAction*>(QLatin1String(name)); }

    void Click(const char* name) { QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton); }

    void Type(const char* name, const QString& text)
    {
        QLineEdit* edit = Find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Chooses an item as the user does, which runs the list's change handler.
    void Choose(const char* name, int index)
    {
        QComboBox* list = Find<QComboBox>(name);
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }

    void Choose(const char* name, const QString& text)
    {
        QComboBox* list = Find<QComboBox>(name);
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << "No item \"" << text.toStdString() << "\" in " << name;
        Choose(name, index);
    }

    QString Text(const char* name) const
    {
        QWidget* w = Find<QWidget>(name);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* list = qobject_cast<QComboBox*>(w))
            return list->currentText();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        return {};
    }

    // The report lines the core's booking makes for an item the window booked (its sign line and block), from the
    // record the window kept, with the material as the window shows it now and the units selected now: a test that
    // the window's lines equal them shows that the window books through the core and adds nothing of its own. What a
    // block looks like is the report's tests' to say.
    std::vector<std::string> CoreBookedLines(std::size_t item) const
    {
        const ItemInputs& record = form->Totals.ItemRecords()[item];
        const ItemMaterial material{record.density, form->DensityLabel->text().toStdString(),
                                    form->ComboBox6->currentIndex()};
        std::vector<std::string> lines{std::string(1, record.sign)};
        for (std::string& line : test_support::JoinedLines([&](const auto& line) {
                 BookedItemBlock(record, material, form->Totals.ItemMasses()[item], form->Totals.ItemVolumes()[item],
                                 form->SelectedUnits(), line);
             }))
            lines.push_back(std::move(line));
        return lines;
    }

    QStringList Lines(const char* name) const
    {
        QStringList lines;
        auto* view = Find<QAbstractItemView>(name);
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row)
            lines << model->data(model->index(row, 0)).toString();
        return lines;
    }

    QStringList Items(const char* name) const
    {
        QStringList items;
        QComboBox* list = Find<QComboBox>(name);
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // Opens a dialog of type D with a menu command as the user does, runs whileOpen while it is shown and closes it
    // with the close box.
    template <class D>
    void WhileOpen(const char* menuAction, const std::function<void(D&)>& whileOpen)
    {
        D* shown = nullptr;
        dialogAnswer = [&](QDialog* dialog) {
            shown = qobject_cast<D*>(dialog);
            if (!shown)
                return 0;
            dialog->show();
            whileOpen(*shown);
            dialog->close();
            return 0;
        };
        Action(menuAction)->trigger();
        dialogAnswer = nullptr;
        EXPECT_NE(shown, nullptr) << menuAction << " showed no " << D::staticMetaObject.className();
    }

    // Picks the shape of that name in the picker and presses OK, as the user does.
    void ChooseShape(std::string_view name);

    QTemporaryDir folder;
    TForm1* form = nullptr;
    std::deque<PromptButton> answers;
    std::vector<Prompt> asked;
    std::vector<SaveRequest> saveRequests;
    QString saveAnswer;
    std::vector<SaveRequest> openRequests;
    QString openAnswer;
    // The printer a print job gets as the default one; unset, the machine has none.
    std::function<std::unique_ptr<QPrinter>()> printerAnswer;
    // What a long task's progress dialog answers; unset, nobody presses Cancel.
    std::function<bool(int done, int total)> progressAnswer;
    std::function<int(QDialog*)> dialogAnswer;
    std::vector<QUrl> opened;
};

// A window test played on the keyboard: the main window has it, and every key goes to whatever has the focus, as the
// user's keys do.
class KeyboardUiTest : public UiTest {
public:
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

    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NE(Focus(), nullptr);
        QTest::keyClick(Focus(), static_cast<Qt::Key>(key), modifiers);
    }
};

}  // namespace quillet::ui::testing
