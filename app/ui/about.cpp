#include "app/ui/about.h"

#include "app/Version.h"
#include "app/ui/Settings.h"
#include "common/ui/ErrorDisplay.h"
#include "common/ui/Labels.h"
#include "common/ui/Prompts.h"
#include "common/ui/SvgPicture.h"
#include "common/ui/TextFit.h"
#include "common/ui/WindowLook.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QUrl>

namespace quillet::ui {

namespace {

// The link colour and a hand cursor say "click me"; the underline comes only while the pointer is over the label.
void MakeLink(QLabel* label)
{
    label->setCursor(Qt::PointingHandCursor);
    MakeReadableLink(label);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(431, 222);
    setModal(true);
    // Only the close box: the box has no buttons of its own.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    ProgramIcon = MakeLabel(this, "ProgramIcon", QString(), 12, 20, 128, 128, Qt::AlignCenter);

    ProductName =
        MakeLabel(this, "ProductName", QStringLiteral("Quillet " QUILLET_VERSION), 150, 28, 270, 32, Qt::AlignCenter);
    {
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(19);
        ProductName->setFont(font);
        KeepReadable(ProductName, QPalette::WindowText, QPalette::Window,
                     [](const QPalette&) { return QColor(0x00, 0x00, 0x80); });  // navy
    }
    // Short enough for its 270 pixels at the usual desktop fonts; larger fonts widen the box.
    Copyright = MakeLabel(this, "Copyright", QStringLiteral("Copyright \u00A9 the Quillet developers"), 150, 66, 270,
                          20, Qt::AlignCenter);

    QFont bold = font();
    bold.setBold(true);
    Label23 = MakeLabel(this, "Label23", QStringLiteral("Home Page:"), 150, 128, 88, 20);
    Label23->setFont(bold);
    const QString home = HomePageAddress();
    Label24 = MakeLabel(this, "Label24", home, 240, 128, 185, 20);
    MakeLink(Label24);
    Label25 = MakeLabel(this, "Label25", QStringLiteral("E-mail:"), 150, 156, 88, 20);
    Label25->setFont(bold);
    const QString mail = SupportMailAddress();
    Label26 = MakeLabel(this, "Label26", mail, 240, 156, 185, 20);
    MakeLink(Label26);
    Label26->setToolTip(QStringLiteral("mailto: ") + mail);
    // A build without addresses shows neither a caption nor an empty link.
    Label23->setVisible(!home.isEmpty());
    Label24->setVisible(!home.isEmpty());
    Label25->setVisible(!mail.isEmpty());
    Label26->setVisible(!mail.isEmpty());

    Label24->installEventFilter(this);
    Label26->installEventFilter(this);

    // The title stays centred above the notice however wide the notice has to be.
    TextFitRules rules;
    rules.sameWidth = {{ProductName, Copyright}};
    new TextFit(
        this, [this](QSize need) { setFixedSize(need); }, std::move(rules), TextFit::First::WhenShown);
}

void TAboutBox::Label24Click()
{
    const QString address = HomePageAddress();
    if (!address.isEmpty())
        Prompts::Open(QUrl(address, QUrl::TolerantMode));
}

void TAboutBox::Label26Click()
{
    const QString address = SupportMailAddress();
    if (!address.isEmpty())
        Prompts::Open(QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?subject=Information request"),
                           QUrl::TolerantMode));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Drawn when first shown (and again on a screen of another scale) rather than at every start of the program.
    const qreal ratio = devicePixelRatioF();
    if (ProgramIcon->pixmap().isNull() || ProgramIcon->pixmap().devicePixelRatio() != ratio)
        ProgramIcon->setPixmap(SvgPicture(QStringLiteral(":/quillet.svg"), QSize(128, 128), ratio));
    CentreOnScreen(this);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label24 || watched == Label26) {
        auto* label = static_cast<QLabel*>(watched);
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave: {
            // The style becomes exactly "underlined" on entering and plain on leaving; the colour stays.
            QFont font = label->font();
            font.setBold(false);
            font.setItalic(false);
            font.setStrikeOut(false);
            font.setUnderline(event->type() == QEvent::Enter);
            label->setFont(font);
            break;
        }
        case QEvent::MouseButtonRelease:
            RunGuarded(this, [this, label] {
                if (label == Label24)
                    Label24Click();
                else
                    Label26Click();
            });
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillet::ui
