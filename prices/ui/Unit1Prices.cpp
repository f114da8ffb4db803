// The main window's way into the user's price list.
#include "app/ui/Settings.h"
#include "app/ui/Unit1.h"
#include "common/ui/Prompts.h"
#include "prices/ui/frmPrices.h"

#include <QComboBox>
#include <QLabel>

namespace quillet::ui {

void TForm1::Prices1Click()
{
    if (!PricesWindow)
        PricesWindow = new TfrmPrices(this);
    const TfrmPrices::Selection selection{MaterialType->currentText(), ComboBox1->currentText(), Label1->text(),
                                          ComboBox3->currentText(), ComboBox4->currentText()};
    if (PricesWindow->Open(Paths().priceList, selection))
        Prompts::Exec(PricesWindow);
}

}  // namespace quillet::ui
