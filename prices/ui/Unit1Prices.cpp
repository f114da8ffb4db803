// The main window's way into the user's price list, and the costs it shows under the results.
#include "app/ui/Settings.h"
#include "app/ui/Unit1.h"
#include "common/NumberFormat.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "items/ItemCost.h"
#include "prices/PriceFile.h"
#include "prices/ui/frmPrices.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

namespace quillet::ui {

namespace {

// The item's cost as the cost line shows it: SUBTRACT buys nothing, so it is not charged, which is not "no price".
std::string ItemCostText(const ItemCost& cost, std::string_view currency, char separator)
{
    if (cost.state == ItemCost::Material::NotCharged)
        return "none (SUBTRACT)";
    return CostText(cost.state == ItemCost::Material::Priced ? std::optional<Money>(cost.material) : std::nullopt,
                    currency, separator);
}

}  // namespace

void TForm1::Prices1Click()
{
    if (!PricesWindow)
        PricesWindow = new TfrmPrices(this);
    const TfrmPrices::Selection selection{MaterialType->currentText(), ComboBox1->currentText(), Label1->text(),
                                          ComboBox3->currentText(), ComboBox4->currentText()};
    if (PricesWindow->Open(Paths().priceList, selection) && Prompts::Exec(PricesWindow) == QDialog::Accepted)
        ShowCosts();
}

const PriceList& TForm1::CurrentPrices()
{
    const std::string path = Paths().priceList;
    // A file that is not there, or is no plain file, has no identity: it is read each time, so that what it is
    // (nothing, or a FIFO someone left there) is said rather than remembered.
    const std::optional<FileIdentity> now = RegularFileIdentity(path);
    if (PricesRead && now && now == PricesIdentity)
        return Prices;
    PricesRead = true;
    PricesIdentity = now;
    PricesProblem.clear();
    try {
        Prices = LoadPriceFile(path);
    } catch (const std::exception& e) {
        Prices = PriceList{};
        PricesProblem = QString::fromLocal8Bit(e.what());
    }
    // The booked items' costs are worked out again with the list as read now.
    BookedCosts = CostTotals{};
    CostedItems = 0;
    return Prices;
}

void TForm1::ShowCosts()
{
    const std::span<const ItemInputs> records = Totals.ItemRecords();
    const std::span<const double> masses = Totals.ItemMasses();
    const std::span<const std::optional<double>> areas = Totals.ItemAreas();
    // Before the first item nothing is read, so that start-up does not grow by the price file.
    if (records.empty() || masses.size() < records.size() || areas.size() < records.size()) {
        BookedCosts = CostTotals{};
        CostedItems = 0;
        CostLabel->clear();
        CostLabel->setToolTip(QString());
        return;
    }
    const PriceList& prices = CurrentPrices();
    QString line;
    if (!PricesProblem.isEmpty()) {
        line = QStringLiteral("Cost: the price list cannot be read");
        CostLabel->setToolTip(PricesProblem);
    } else {
        try {
            // Undo and Reset take items away: the remaining ones are summed again. ADD and an import add theirs.
            if (records.size() < CostedItems) {
                BookedCosts = CostTotals{};
                CostedItems = 0;
            }
            for (; CostedItems < records.size(); ++CostedItems)
                BookedCosts.Add(CostOfItem(prices, records[CostedItems], masses[CostedItems], areas[CostedItems]));
            const ItemCost last = CostOfItem(prices, records.back(), masses.back(), areas.back());
            const std::string& currency = prices.Currency();
            const char separator = DecimalSeparator().front();
            std::string text = "Cost: " + ItemCostText(last, currency, separator);
            if (last.coatingPriced)
                text += ", coating " + CostText(last.coating, currency, separator);
            text += " \u00B7 total " + MaterialTotalText(BookedCosts, currency, separator);
            if (last.coatingPriced)
                text += ", coating " + CoatingTotalText(BookedCosts, currency, separator);
            line = ToQString(text);
        } catch (const std::exception& e) {
            BookedCosts = CostTotals{};
            CostedItems = 0;
            line = QStringLiteral("Cost: cannot be worked out");
            CostLabel->setToolTip(QString::fromLocal8Bit(e.what()));
            CostLabel->setText(line);
            return;
        }
        CostLabel->setToolTip(line);
    }
    // The address, when there is one, keeps its place at the right.
    const int room =
        (Label24->isVisible() && !Label24->text().isEmpty()
             ? Label24->x() + Label24->width() - QFontMetrics(Label24->font()).horizontalAdvance(Label24->text()) - 12
             : Label24->x() + Label24->width()) -
        CostLabel->x();
    CostLabel->resize(std::max(0, room), CostLabel->height());
    CostLabel->setText(QFontMetrics(CostLabel->font()).elidedText(line, Qt::ElideRight, CostLabel->width()));
}

}  // namespace quillet::ui
