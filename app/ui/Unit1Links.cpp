// The menu commands and links that hand something to another program or show one of the program's dialogs.
#include "app/ui/Program.h"
#include "app/ui/Settings.h"
#include "app/ui/Unit1.h"
#include "app/ui/about.h"
#include "common/ui/Prompts.h"
#include "conversion/ui/frmMassConversion.h"
#include "conversion/ui/frmVolumeConversion.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace quillet::ui {

namespace {

// The mail client fills in the subject and the two-paragraph body. The text is kept as written: the body is
// percent-encoded, the subject is not (QUrl encodes its blanks when the address is handed over).
const char* const kFeedbackQuery =
    "?subject=Feedback (Quillet)&Body=What%20do%20you%20use%20the%20program%20for?%20How%20does%20it%20help%20you?"
    "%0D%0A%0D%0AWhat%20do%20you%20consider%20to%20be%20the%20most%20interesting%20feature?";

void OpenHomePage()
{
    const QString address = HomePageAddress();
    if (!address.isEmpty())
        Prompts::Open(QUrl(address, QUrl::TolerantMode));
}

}  // namespace

void TForm1::Help()
{
    // The manual lies beside the program, wherever it was started from. Without it there is nothing to open, and
    // the desktop would only report a missing file.
    const QString manual = QFile::decodeName(QByteArray::fromStdString(Paths().manual));
    if (!QFileInfo(manual).isFile())
        return;
    Prompts::Open(QUrl::fromLocalFile(manual));
}

void TForm1::Webpage1Click()
{
    OpenHomePage();
}

void TForm1::Label24Click()
{
    OpenHomePage();
}

void TForm1::Feedback1Click()
{
    const QString address = SupportMailAddress();
    if (!address.isEmpty())
        Prompts::Open(
            QUrl(QStringLiteral("mailto:") + address + QString::fromLatin1(kFeedbackQuery), QUrl::TolerantMode));
}

void TForm1::About()
{
    if (TAboutBox* box = AppWindows().AboutBox())
        Prompts::Exec(box);
}

void TForm1::VolumeConversion1Click()
{
    if (TfrmVolumeConv* dialog = AppWindows().frmVolumeConv())
        Prompts::Exec(dialog);
}

void TForm1::MassConversion1Click()
{
    if (TfrmMassConv* dialog = AppWindows().frmMassConv())
        Prompts::Exec(dialog);
}

}  // namespace quillet::ui
