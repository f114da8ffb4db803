/*
 * Follows the program's web, mail and manual links from a menu command or label click to the URLs
 * collected in `opened`, which the tests compare by content and order. The fixture replaces the
 * built-in addresses before the program starts and puts the configured ones back after it has
 * ended. Those addresses outlive a program run, so a test that needs others sets them, and the
 * settings file if wanted, and then restarts the program. Labels in the About box are checked
 * inside a callback that runs while the box is open; what they opened can be examined afterwards.
 */
#include "app/Addresses.h"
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

// Label texts and opened URLs are compared with this as plain text, so the closing slash counts.
const QString kHome = QStringLiteral("https://quillet.example.net/");
const QString kMail = QStringLiteral("support@quillet.example.net");

// Runs with the addresses a packager would configure, whatever this build was configured with.
class LinkTest : public UiTest {
public:
    void SetUp() override
    {
        // This comes before the base SetUp because the form that it leaves ready must already show
        // kHome: the first test reads Label24 without a restart.
        SetBuiltInAddresses(kHome, kMail);
        UiTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the program ends while the test addresses still hold, and only
        // then do the build's own values return for whatever test runs next in this process.
        UiTest::TearDown();
        SetBuiltInAddresses(QString::fromUtf8(kBuiltInHomePage), QString::fromUtf8(kBuiltInSupportMail));
    }

protected:
    // Shows the About box from the menu and runs whileOpen while it is shown.
    void WithAboutBox(const std::function<void(TAboutBox&)>& whileOpen) { WhileOpen<TAboutBox>("About2", whileOpen); }

    // Restarts the program with the maker's addresses set in the settings store.
    void RestartWithAddresses(const QString& homePage, const QString& mail)
    {
        // The program is stopped before its settings change, so the new addresses are there when
        // it starts and nothing depends on a running program noticing them.
        StopProgram();
        {
            // The inner block matters: QSettings writes its pending values to the file at the
            // latest in its destructor, so settings.ini is complete before StartProgram runs.
            QSettings settings(ProgramFilePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Links/HomePage"), homePage);
            settings.setValue(QStringLiteral("Links/SupportMail"), mail);
        }
        StartProgram();
    }

    // Delivers the enter or leave event straight to the label, so the result does not depend on
    // where the real mouse pointer is. sendEvent returns after the event is handled and does not
    // take ownership, which is why the events can live on the stack.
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
        // QUrl::toString decodes for reading by default, so an encoded blank (%20) appears here as
        // a plain blank.
        return texts;
    }
};

TEST_F(LinkTest, HomePageFromMenuAndLinkLabels)
{
    const QString home = kHome;
    EXPECT_EQ(HomePageAddress(), home);
    EXPECT_EQ(form->Label24->text(), home);

    Action("Webpage1")->trigger();
    QTest::mouseClick(form->Label24, Qt::LeftButton);
    WithAboutBox([&](TAboutBox& box) {
        EXPECT_EQ(box.Label24->text(), home);
        QTest::mouseClick(box.Label24, Qt::LeftButton);
    });
    // One entry for each route, in the order used: menu command, main window label, About box
    // label. A route that opened nothing, or opened twice, would change the length of the list.
    EXPECT_EQ(OpenedTexts(), (std::vector<QString>{home, home, home}));
    EXPECT_TRUE(asked.empty());
}

TEST_F(LinkTest, FeedbackMail)
{
    Action("Feedback1")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    const QUrl& url = opened[0];
    const QString written = QStringLiteral("mailto:support@quillet.example.net") + kFeedbackQuery;
    // The written text contains a raw blank, which strict parsing would refuse; tolerant parsing
    // encodes it, so both sides of the comparison hold the same valid URL.
    EXPECT_EQ(url, QUrl(written, QUrl::TolerantMode));
    // A blank cannot travel in an address: the subject's one blank is the only character encoded on the way.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString(written).replace(QLatin1Char(' '), QLatin1String("%20")));

    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), kMail);
    // Item names are matched with their case, so "subject" and "Body" must be asked for exactly as
    // the mail address spells them. The question marks inside the body do no harm: only the first
    // one in a URL starts the query.
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Feedback (Quillet)"));
    // The body's %0D%0A%0D%0A decodes to two CR LF pairs, which leave one empty line between the
    // questions.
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
        // Equal minimum and maximum sizes mean that the user cannot resize the box.
        EXPECT_EQ(box.minimumSize(), box.maximumSize());
        EXPECT_EQ(box.ProductName->text(), QStringLiteral("Quillet 7.2.1"));
        // pixelSize() gives -1 for a font sized in points, so this also checks that the size was
        // set in pixels.
        EXPECT_EQ(box.ProductName->font().pixelSize(), 19);
        EXPECT_EQ(box.ProductName->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        EXPECT_EQ(box.Label23->text(), QStringLiteral("Home Page:"));
        EXPECT_EQ(box.Label25->text(), QStringLiteral("E-mail:"));
        EXPECT_TRUE(box.Label23->font().bold());
        EXPECT_TRUE(box.Label25->font().bold());
        EXPECT_EQ(box.Label26->text(), kMail);
        // The tool tip has a blank after "mailto:" that the opened address does not have.
        EXPECT_EQ(box.Label26->toolTip(), QStringLiteral("mailto: support@quillet.example.net"));
        EXPECT_TRUE(box.findChildren<QAbstractButton*>().isEmpty());
        // The picture is drawn on first showing, not at start-up: the open box must have it.
        EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
        QTest::mouseClick(box.Label26, Qt::LeftButton);
    });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("mailto:support@quillet.example.net?subject=Information request"));
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Information request"));
    EXPECT_TRUE(asked.empty());
}

// The addresses are settings: every link follows them, none keeps a copy of its own, and they show even in a
// build configured without addresses.
TEST_F(LinkTest, LinksFollowTheAddressSettings)
{
    // With the built-in addresses emptied, whatever the links show or open after the restart can
    // only have come from the settings.
    SetBuiltInAddresses(QString(), QString());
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
    // Four openings in click order: 0 is the home page command, 1 the feedback command, 2 the home
    // page label and 3 the mail label of the About box.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].toString(), home);
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("mailto:") + mail + kFeedbackQuery, QUrl::TolerantMode));
    EXPECT_EQ(opened[2].toString(), home);
    EXPECT_EQ(opened[3].toString(), QStringLiteral("mailto:") + mail + QStringLiteral("?subject=Information request"));
}

// Every way to open an address, enabled or not: nothing may reach the opener that the links would not show.
void ClickEveryLink(TForm1& form)
{
    // The handlers are called directly because a disabled command or hidden label would not pass a
    // user's click on; this way their own check for an address is exercised. The order fixes the
    // positions in `opened`: 0, 1 and 3 are the home page, 2 is the feedback mail and 4 the About
    // box's mail.
    form.Webpage1Click();
    form.Label24Click();
    form.Feedback1Click();
    AppWindows().AboutBox()->Label24Click();
    AppWindows().AboutBox()->Label26Click();
}

TEST_F(LinkTest, WithoutAddressesNothingIsShownOrOpened)
{
    SetBuiltInAddresses(QString(), QString());
    // SetUp has already started the program with both addresses, so it must start again to take up
    // the empty ones.
    StopProgram();
    StartProgram();

    // isHidden() tells whether the label itself was hidden; isVisible() would also be false merely
    // because a parent window is not shown.
    EXPECT_TRUE(form->Label24->isHidden());
    EXPECT_FALSE(Action("Webpage1")->isEnabled());
    EXPECT_FALSE(Action("Feedback1")->isEnabled());
    EXPECT_TRUE(Action("About2")->isEnabled());
    WithAboutBox([&](TAboutBox& box) {
        for (QLabel* label : {box.Label23, box.Label24, box.Label25, box.Label26})
            EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString();
        EXPECT_FALSE(box.ProductName->isHidden());
    });
    ClickEveryLink(*form);
    EXPECT_TRUE(opened.empty());

    // One address alone: only its own link and command.
    SetBuiltInAddresses(QString(), kMail);
    // The home page is still empty and only the mail address is set, so the two must be judged
    // separately.
    StopProgram();
    StartProgram();
    EXPECT_TRUE(form->Label24->isHidden());
    EXPECT_FALSE(Action("Webpage1")->isEnabled());
    EXPECT_TRUE(Action("Feedback1")->isEnabled());
    WithAboutBox([&](TAboutBox& box) {
        EXPECT_TRUE(box.Label24->isHidden());
        EXPECT_FALSE(box.Label26->isHidden());
    });
}

// A settings file anyone could have written: what is not an http(s) URL or a plain mail address is ignored, so the
// build's addresses stand, or nothing at all when the build has none.
TEST_F(LinkTest, UnsafeAddressSettingsNeverReachTheOpener)
{
    // Both halves of each pair are unacceptable, so neither link may take its setting. The last
    // home page does begin with https, but what precedes the @ is only user information and the
    // host is the name after it. The mail entries add a query or a further field, begin with a
    // hyphen, carry their own scheme or include a display name.
    const std::pair<const char*, const char*> hostile[] = {
        {"file:///usr/bin/xterm", "support@quillet.example.net?attach=/home/user/.ssh/id_rsa"},
        {"/usr/bin/xterm", "support@quillet.example.net&cc=other@example.net"},
        {"javascript:alert(1)", "-oProxyCommand@example.net"},
        {"--help", "mailto:support@quillet.example.net"},
        {"https://quillet.example.net@elsewhere.example/", "Quillet <support@quillet.example.net>"},
    };
    // Five pairs under two builds make ten restarts: first with addresses to fall back on, then
    // with none.
    for (const bool builtIn : {true, false}) {
        SetBuiltInAddresses(builtIn ? kHome : QString(), builtIn ? kMail : QString());
        for (const auto& [home, mail] : hostile) {
            SCOPED_TRACE(std::string(home) + " / " + mail);
            RestartWithAddresses(QString::fromUtf8(home), QString::fromUtf8(mail));
            // `opened` grows throughout a test, so it is emptied for each pair; otherwise the
            // count of five below would hold only in the first round.
            opened.clear();
            EXPECT_EQ(form->Label24->isHidden(), !builtIn);
            EXPECT_EQ(Action("Webpage1")->isEnabled(), builtIn);
            EXPECT_EQ(Action("Feedback1")->isEnabled(), builtIn);
            EXPECT_EQ(AppWindows().AboutBox()->Label26->text(), builtIn ? kMail : QString());
            ClickEveryLink(*form);
            if (!builtIn) {
                EXPECT_TRUE(opened.empty());
                // The checks below index into `opened`, which is empty in this case.
                continue;
            }
            // An ASSERT, so that a shorter list ends the test before opened[4] is read.
            ASSERT_EQ(opened.size(), 5u);
            for (const int i : {0, 1, 3})
                EXPECT_EQ(opened[i].toString(), kHome);
            // path() is the part between "mailto:" and the query, so this shows that the recipient
            // is exactly the built-in one.
            EXPECT_EQ(opened[2].path(), kMail);
            EXPECT_EQ(opened[4].toString(),
                      QStringLiteral("mailto:") + kMail + QStringLiteral("?subject=Information request"));
        }
    }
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
    // Hovering changes only the look of a label; without a click nothing may open.
    EXPECT_TRUE(opened.empty());
}

TEST_F(LinkTest, HelpOpensTheManualBesideTheProgram)
{
    // The manual has to exist before the command is triggered; its content is of no interest here,
    // only its location.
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
    // Makes sure that the only manual within reach is the one in the working folder; with another
    // beside the program, the command would rightly open it.
    ASSERT_FALSE(QFile::exists(ProgramFilePath(QStringLiteral("QUILLET.html"))));

    Action("HelpContents")->trigger();
    // The current folder belongs to the whole process, so it is set back as soon as the command
    // has run, before workingFolder deletes its directory at the end of the test.
    QDir::setCurrent(previous);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace quillet::ui::testing
