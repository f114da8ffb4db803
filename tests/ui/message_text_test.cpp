// User text in the window's messages: file names, list cells and typed names are shown visibly and briefly, never
// obeyed as control characters or markup, and never laid out by the megabyte.
#include "common/MessageText.h"
#include "common/ui/ErrorDisplay.h"
#include "tests/ui/UiFixture.h"

#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

namespace quillet::ui::testing {
namespace {

class MessageTextTest : public UiTest {
public:
    // Imports a list as the user does; its one message is recorded and answered OK.
    void Import(const QByteArray& text)
    {
        const QString path = folder.filePath(QStringLiteral("list.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        Prompts::Handlers handlers;
        handlers.ask = [this](const Prompt& prompt) {
            asked.push_back(prompt);
            return PromptButton::Ok;
        };
        handlers.openFileName = [path](const SaveRequest&) { return path; };
        Prompts::SetHandlers(handlers);
        asked.clear();
        Action("ImportItems1")->trigger();
    }
};

// A cell of a megabyte once froze the window for 16 seconds in the import's message, and an ESC sequence in a cell
// went into the message as it was.
TEST_F(MessageTextTest, ImportMessagesQuoteCellsVisiblyAndBriefly)
{
    const QByteArray huge(1 << 20, 'x');
    Import("shape,dimensions,unit,material\r\nCube,A=1,meter," + huge + "\r\n");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("Row 2: unknown material '") + QString(60, QLatin1Char('x')) +
                                         QStringLiteral("'\u2026 (1048576 characters)")))
        << asked[0].text.toStdString();
    EXPECT_TRUE(asked[0].text.endsWith(QStringLiteral("\r\nNo item was added.")));
    EXPECT_LT(asked[0].text.size(), 1000);

    Import("shape,dimensions,unit,material\r\nCube,A=1,meter,\"Steel\x1B]0;owned\x07\r\n\"\r\n");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral(
        "Row 2: 'material' cannot hold line breaks or other control characters ('Steel\\x1B]0;owned\\x07\\r\\n')")))
        << asked[0].text.toStdString();
    EXPECT_FALSE(asked[0].text.contains(QChar(0x1B)));
}

// Every message passes the prompt seam, which shows control characters of any origin (here an error's text naming a
// file) as escapes and cuts a message of megabytes, keeping the message's own line breaks.
TEST_F(MessageTextTest, ThePromptSeamMakesEveryMessagePrintable)
{
    answers.push_back(PromptButton::Ok);
    ShowError(form, std::runtime_error("Cannot write \"/tmp/a\x1B[2Jb\xC2\x9B"
                                       "2J.txt\".\r\nThe disk is full."));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Cannot write \"/tmp/a\\x1B[2Jb\\u009B2J.txt\".\r\nThe disk is full."));

    answers.push_back(PromptButton::Ok);
    ShowError(form, std::runtime_error(std::string(1 << 20, 'y')));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_LT(asked[1].text.size(), static_cast<qsizetype>(kMessageCharacters) + 30);
    EXPECT_TRUE(asked[1].text.endsWith(QStringLiteral("\u2026 (1048576 characters)")));
}

// A real message box shows a name such as "<b>Steel</b>" or "<img src=...>" as typed: taken as markup, it would
// show another text than the one in the file, or load a picture from wherever the name points.
TEST_F(MessageTextTest, MessageBoxesShowTextNotMarkup)
{
    Prompts::ResetHandlers();
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        format = box->textFormat();
        shown = box->text();
        box->done(QMessageBox::Ok);
    });
    Prompts::Ask(form, {QStringLiteral("Import Items"),
                        QStringLiteral("Row 2: unknown material '<b>Steel</b>'"),
                        PromptIcon::Error,
                        {PromptButton::Ok}});
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, QStringLiteral("Row 2: unknown material '<b>Steel</b>'"));
    InstallPromptHandlers();
}

}  // namespace
}  // namespace quillet::ui::testing
