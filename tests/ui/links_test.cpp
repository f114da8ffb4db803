#include "app/ui/about.h"
#include "tests/ui/UiFixture.h"

#include <QEnterEvent>
#include <QSettings>
#include <QUrlQuery>

#include <functional>

namespace quillet::ui::testing {
namespace {

// The feedback mail as the mail program receives it: the subject as written, the body percent-encoded.
const QString kFeedbackQuery = QStringLiteral(
    "?subject=Feedback (Quillet)&Body=What%20do%20you%20use%20the%20program%20for?%20How%20does%20it%20help%20you?"
    "%0D%0A%0D%0AWhat%20do%20you%20consider%20to%20be%20the%20most%20interesting%20feature?");

class LinkTest : public UiTest {
protected:
    // Shows the About box from the menu and runs whileOpen while it is shown.
    void WithAboutBox(const std::function<void(TAboutBox&)>& whileOpen) { WhileOpen<TAboutBox>("About2", whileOpen); }

    // Restarts the program with the maker's addresses set in the settings store.
    void RestartWithAddresses(const QString& homePage, const QString& mail)
    {
        StopProgram();
        {
            QSettings settings(ProgramFilePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Links/HomePage"), homePage);
            settings.setValue(QStringLiteral("Links/SupportMail"), mail);
        }
        StartProgram();
    }

    static void Hover(QLabel* label, bool enter)
    {
        if (enter) {
            QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(label, &event);
        } else {
            QEvent event(QEvent::Leave);
            QApplication::sendEvent(label, &event);
        }
    }

    std::vector<QString> OpenedTexts() const
    {
        std::vector<QString> texts;
        for (const QUrl& url : opened)
            texts.push_back(url.toString());
        return texts;
    }
};

TEST_F(LinkTest, HomePageFromMenuAndLinkLabels)
{
    const QString home = QStringLiteral("https://quillet.example.org/");
    EXPECT_EQ(HomePageAddress(), home);
    EXPECT_EQ(form->Label24->text(), home);

    Action("Webpage1")->trigger();
    QTest::mouseClick(form->Label24, Qt::LeftButton);
    WithAboutBox([&](TAboutBox& box) {
        EXPECT_EQ(box.Label24->text(), home);
        QTest::mouseClick(box.Label24, Qt::LeftButton);
    });
    EXPECT_EQ(OpenedTexts(), (std::vector<QString>{home, home, home}));
    EXPECT_TRUE(asked.empty());
}

TEST_F(LinkTest, FeedbackMail)
{
    Action("Feedback1")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    const QUrl& url = opened[0];
    const QString written = QStringLiteral("mailto:support@quillet.example.org") + kFeedbackQuery;
    EXPECT_EQ(url, QUrl(written, QUrl::TolerantMode));
    // A blank cannot travel in an address: the subject's one blank is the only character encoded on the way.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString(written).replace(QLatin1Char(' '), QLatin1String("%20")));

    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("support@quillet.example.org"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Feedback (Quillet)"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("Body"), QUrl::FullyDecoded),
              QStringLiteral("What do you use the program for? How does it help you?\r\n\r\n"
                             "What do you consider to be the most interesting feature?"));
    EXPECT_TRUE(asked.empty());
}

TEST_F(LinkTest, AboutBoxContentAndMailLink)
{
    WithAboutBox([&](TAboutBox& box) {
        EXPECT_EQ(box.objectName(), QStringLiteral("AboutBox"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(box.size(), QSize(431, 222));
        EXPECT_EQ(box.minimumSize(), box.maximumSize());
        EXPECT_EQ(box.ProductName->text(), QStringLiteral("Quillet 7.2.1"));
        EXPECT_EQ(box.ProductName->font().pixelSize(), 19);
        EXPECT_EQ(box.ProductName->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        EXPECT_EQ(box.Label23->text(), QStringLiteral("Home Page:"));
        EXPECT_EQ(box.Label25->text(), QStringLiteral("E-mail:"));
        EXPECT_TRUE(box.Label23->font().bold());
        EXPECT_TRUE(box.Label25->font().bold());
        EXPECT_EQ(box.Label26->text(), QStringLiteral("support@quillet.example.org"));
        EXPECT_EQ(box.Label26->toolTip(), QStringLiteral("mailto: support@quillet.example.org"));
        EXPECT_TRUE(box.findChildren<QAbstractButton*>().isEmpty());
        QTest::mouseClick(box.Label26, Qt::LeftButton);
    });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("mailto:support@quillet.example.org?subject=Information request"));
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Information request"));
    EXPECT_TRUE(asked.empty());
}

// The addresses are settings: every link follows them, none keeps a copy of its own.
TEST_F(LinkTest, LinksFollowTheAddressSettings)
{
    const QString home = QStringLiteral("https://calc.example.net/quillet");
    const QString mail = QStringLiteral("help@calc.example.net");
    RestartWithAddresses(home, mail);

    EXPECT_EQ(form->Label24->text(), home);
    Action("Webpage1")->trigger();
    Action("Feedback1")->trigger();
    WithAboutBox([&](TAboutBox& box) {
        EXPECT_EQ(box.Label24->text(), home);
        EXPECT_EQ(box.Label26->text(), mail);
        EXPECT_EQ(box.Label26->toolTip(), QStringLiteral("mailto: ") + mail);
        QTest::mouseClick(box.Label24, Qt::LeftButton);
        QTest::mouseClick(box.Label26, Qt::LeftButton);
    });
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].toString(), home);
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("mailto:") + mail + kFeedbackQuery, QUrl::TolerantMode));
    EXPECT_EQ(opened[2].toString(), home);
    EXPECT_EQ(opened[3].toString(), QStringLiteral("mailto:") + mail + QStringLiteral("?subject=Information request"));
}

TEST_F(LinkTest, LinkLabelsUnderlineWhileHoveredAndStayBlue)
{
    WithAboutBox([&](TAboutBox& box) {
        for (QLabel* label : {box.Label24, box.Label26}) {
            Hover(label, true);
            EXPECT_TRUE(label->font().underline()) << label->objectName().toStdString();
            EXPECT_FALSE(label->font().bold());
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
            EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
            Hover(label, false);
            EXPECT_FALSE(label->font().underline());
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        }
    });
    QLabel* main = form->Label24;
    Hover(main, true);
    EXPECT_TRUE(main->font().underline());
    EXPECT_EQ(main->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(main->cursor().shape(), Qt::PointingHandCursor);
    Hover(main, false);
    EXPECT_FALSE(main->font().underline());
    EXPECT_EQ(main->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(opened.empty());
}

TEST_F(LinkTest, HelpOpensTheManualBesideTheProgram)
{
    WriteProgramFile(QStringLiteral("QUILLET.html"), "<html></html>");
    Action("HelpContents")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(ProgramFilePath(QStringLiteral("QUILLET.html"))));
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_TRUE(asked.empty());
}

// Without the manual beside the program nothing opens and nothing is said, even when the folder the program was
// started from happens to hold one.
TEST_F(LinkTest, HelpWithoutTheManualDoesNothing)
{
    QTemporaryDir workingFolder;
    ASSERT_TRUE(workingFolder.isValid());
    {
        QFile manual(workingFolder.filePath(QStringLiteral("QUILLET.html")));
        ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
        manual.write("<html></html>");
    }
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workingFolder.path()));
    ASSERT_FALSE(QFile::exists(ProgramFilePath(QStringLiteral("QUILLET.html"))));

    Action("HelpContents")->trigger();
    QDir::setCurrent(previous);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace quillet::ui::testing
