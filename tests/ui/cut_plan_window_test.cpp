#include "common/Contrast.h"
#include "common/Csv.h"
#include "cutting/CutLengthText.h"
#include "cutting/CutPlanText.h"
#include "cutting/ui/frmCutPlan.h"
#include "prices/PriceFile.h"
#include "tests/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace quillet::ui::testing {
namespace {

class CutPlanWindowTest : public UiTest {
protected:
    // Five round bars of 1200 mm and three of 2500.5 mm, 20 mm across, and a cube, which is no piece.
    void BookPieces()
    {
        for (const auto& [length, count] : {std::pair{"1200", "5"}, std::pair{"2500.5", "3"}}) {
            ChooseShape("Bar_Round");
            Type("EditP2", QStringLiteral("20"));
            Type("EditPL", QString::fromLatin1(length));
            Type("QuantityEdit", QString::fromLatin1(count));
            Click("btnAddObject");
        }
        ChooseShape("Cube");
        Type("EditA1", QStringLiteral("10"));
        Type("QuantityEdit", QStringLiteral("1"));
        Click("btnAddObject");
    }

    // Opens the window from the menu's key and runs `use` on it while it is shown.
    void WithWindow(const std::function<void(TfrmCutPlan&)>& use)
    {
        bool shown = false;
        dialogAnswer = [&](QDialog* dialog) {
            auto* window = qobject_cast<TfrmCutPlan*>(dialog);
            EXPECT_NE(window, nullptr) << dialog->objectName().toStdString();
            if (!window)
                return 0;
            shown = true;
            dialog->show();
            use(*window);
            dialog->hide();
            return 0;
        };
        Action("CutPlan1")->trigger();
        dialogAnswer = nullptr;
        EXPECT_TRUE(shown);
    }

    static QStringList Lines(const QPlainTextEdit* text) { return text->toPlainText().split(QLatin1Char('\n')); }
};

TEST_F(CutPlanWindowTest, PlansTheBookedPiecesAndDrawsThem)
{
    EXPECT_EQ(form->findChild<TfrmCutPlan*>(), nullptr) << "start-up built the Cut Plan window";
    BookPieces();
    WithWindow([&](TfrmCutPlan& window) {
        ASSERT_EQ(window.GroupList->count(), 1);
        EXPECT_TRUE(window.GroupList->item(0)->text().endsWith(QStringLiteral("Bar_Round Diameter=20 mm")));
        EXPECT_TRUE(window.NotPlannedLabel->text().contains(QStringLiteral("Item 3")))
            << window.NotPlannedLabel->text().toStdString();
        EXPECT_FALSE(window.CopyButton->isEnabled());
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        EXPECT_FALSE(window.PlanButton->isEnabled()) << "the plan is worked out while the window goes on";
        window.WaitForPlan();
        ASSERT_TRUE(window.Plan());
        EXPECT_EQ(Lines(window.PlanText).value(1), QStringLiteral("3 bars of 6000 mm; no plan can use fewer."));
        EXPECT_TRUE(window.PlanButton->isEnabled());

        // Drawn: a row for each pattern, every piece a box in the pieces' colour with its length written on it.
        const QImage drawn = window.PlanView->grab().toImage();
        const CutPlanColours colours = CutPlanColours::Of(window.PlanView->palette());
        const auto bars = window.PlanView->Rows(window.PlanView->width());
        ASSERT_EQ(bars.size(), window.Plan()->patterns.size());
        for (const auto& [at, layout] : bars) {
            for (const CutBarLayout::PlacedLabel& label : layout.Labels()) {
                ASSERT_TRUE(label.onPiece) << label.text.toStdString();
                const QRect box = label.box.translated(at);
                EXPECT_EQ(drawn.pixelColor(box.topLeft() + QPoint(3, 3)), colours.piece) << label.text.toStdString();
                bool written = false;
                for (int x = box.left(); x <= box.right() && !written; ++x)
                    for (int y = box.top(); y <= box.bottom() && !written; ++y)
                        written = drawn.pixelColor(x, y) == colours.pieceText;
                EXPECT_TRUE(written) << label.text.toStdString();
            }
        }

        QTest::mouseClick(window.CopyButton, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), window.PlanText->toPlainText());

        saveAnswer = folder.filePath(QStringLiteral("plan.csv"));
        QTest::mouseClick(window.SaveButton, Qt::LeftButton);
        const std::vector<std::vector<std::string>> rows = ParseCsv(ReadFile(saveAnswer).toStdString());
        ASSERT_EQ(rows.size(), 1 + window.Plan()->patterns.size());
        const auto at = std::find(rows[0].begin(), rows[0].end(), "lower_bound");
        ASSERT_NE(at, rows[0].end());
        EXPECT_EQ(rows[1][static_cast<std::size_t>(at - rows[0].begin())], "3");
    });
    EXPECT_NE(form->findChild<TfrmCutPlan*>(), nullptr);
}

TEST_F(CutPlanWindowTest, AWrongValueIsSaidAndPlansNothing)
{
    BookPieces();
    WithWindow([&](TfrmCutPlan& window) {
        window.KerfEdit->setText(QStringLiteral("3,5"));
        answers.push_back(PromptButton::Ok);
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.contains(QStringLiteral("kerf '3,5'"))) << asked[0].text.toStdString();
        EXPECT_FALSE(window.Solving());
        window.KerfEdit->setText(QStringLiteral("3"));
        window.StockTable->item(0, 0)->setText(QStringLiteral("2000"));
        answers.push_back(PromptButton::Ok);
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_TRUE(asked[1].text.contains(QStringLiteral("2500.5 mm"))) << asked[1].text.toStdString();
    });
}

TEST_F(CutPlanWindowTest, CancelStopsThePlan)
{
    BookPieces();
    WithWindow([&](TfrmCutPlan& window) {
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        QTest::mouseClick(window.CancelButton, Qt::LeftButton);
        window.WaitForPlan();
        // Cancelled, or done before the click reached it: either way the window is free again.
        EXPECT_TRUE(window.PlanButton->isEnabled());
        EXPECT_TRUE(window.Plan() || window.PlanText->toPlainText() == QStringLiteral("Planning was cancelled."));
    });
}

TEST_F(CutPlanWindowTest, KeepsTheStockAndTheSawForTheNextTime)
{
    BookPieces();
    WithWindow([&](TfrmCutPlan& window) {
        window.StockTable->item(0, 0)->setText(QStringLiteral("12000"));
        window.StockTable->setItem(0, 1, new QTableWidgetItem(QStringLiteral("2")));
        window.StockTable->setItem(0, 2, new QTableWidgetItem(QStringLiteral("40")));
        window.KerfEdit->setText(QStringLiteral("2.5"));
        window.OffcutTable->setItem(0, 0, new QTableWidgetItem(QStringLiteral("900")));
        window.OffcutTable->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        window.WaitForPlan();
        // Two 12 m bars at 40 each.
        ASSERT_TRUE(window.Plan() && window.Plan()->cost);
        EXPECT_EQ(window.Plan()->cost->Text(), "80.00");
    });
    // A window of the next run: the stock lengths and the saw at once, the group's price and offcuts with its items.
    TfrmCutPlan again(nullptr);
    EXPECT_EQ(again.StockTable->item(0, 0)->text(), QStringLiteral("12000"));
    EXPECT_EQ(again.StockTable->item(0, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(again.KerfEdit->text(), QStringLiteral("2.5"));
    again.Open(form->Totals.ItemRecords(), PriceList{});
    EXPECT_EQ(again.StockTable->item(0, 2)->text(), QStringLiteral("40"));
    EXPECT_EQ(again.OffcutTable->item(0, 0)->text(), QStringLiteral("900"));
    EXPECT_EQ(again.OffcutTable->item(0, 1)->text(), QStringLiteral("1"));
}

// Offcuts on hand belong to a group: typed for one, planned from first, never shown for another, there again when
// the group is chosen again; a row half typed is refused with its row.
TEST_F(CutPlanWindowTest, OffcutsOnHandAreTheGroupsOwn)
{
    BookPieces();
    ChooseShape("Bar_Round");
    Type("EditP2", QStringLiteral("25"));
    Type("EditPL", QStringLiteral("900"));
    Type("QuantityEdit", QStringLiteral("2"));
    Click("btnAddObject");
    WithWindow([&](TfrmCutPlan& window) {
        ASSERT_EQ(window.GroupList->count(), 2);
        // The 20 mm bars: three offcuts of 2600 mm each take a long piece or two short ones, which saves a bar.
        const int rows = window.OffcutTable->rowCount();
        window.OffcutTable->setItem(rows - 1, 0, new QTableWidgetItem(QStringLiteral("2600")));
        EXPECT_EQ(window.OffcutTable->rowCount(), rows + 1) << "a row to type the next offcut in";
        answers.push_back(PromptButton::Ok);
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("Offcut row %1: ").arg(rows)))
            << asked[0].text.toStdString();
        EXPECT_FALSE(window.Plan());
        window.OffcutTable->setItem(rows - 1, 1, new QTableWidgetItem(QStringLiteral("3")));
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        window.WaitForPlan();
        ASSERT_TRUE(window.Plan());
        EXPECT_EQ(window.Plan()->totals.bars, 2);
        EXPECT_GT(window.Plan()->totals.offcutsUsed, 0);
        EXPECT_TRUE(window.PlanText->toPlainText().contains(QStringLiteral("Offcuts on hand cut: ")));

        window.GroupList->setCurrentRow(1);
        for (int row = 0; row < window.OffcutTable->rowCount(); ++row)
            EXPECT_EQ(window.OffcutTable->item(row, 0)->text(), QString()) << "row " << row;
        window.GroupList->setCurrentRow(0);
        // Listed from the top, the empty rows above it gone.
        EXPECT_EQ(window.OffcutTable->item(0, 0)->text(), QStringLiteral("2600"));
        EXPECT_EQ(window.OffcutTable->item(0, 1)->text(), QStringLiteral("3"));
    });
}

// A standard size the price list prices by the metre gives its stock that price, marked as the list's; a price typed
// over it is the user's and stays the group's, whatever the list says later. A group of no standard size gets none.
TEST_F(CutPlanWindowTest, StockPricesComeFromThePriceListUntilOneIsTyped)
{
    ChooseShape("I-Beam");
    Type("EditLL", QStringLiteral("2000"));
    Type("QuantityEdit", QStringLiteral("5"));
    Click("btnAddObject");
    BookPieces();
    const ItemInputs beam = form->Totals.ItemRecords()[0];
    const auto priceList = [&](const char* perMetre) {
        PriceList prices;
        prices.SetSizePrice({beam.shape, beam.family, beam.size, Money::Parse(perMetre, '.'), PriceBasis::PerMetre});
        SavePriceFile(Paths().priceList, prices);
    };
    priceList("85");
    WithWindow([&](TfrmCutPlan& window) {
        ASSERT_EQ(window.GroupList->count(), 2);
        ASSERT_EQ(window.GroupList->currentRow(), 0);
        EXPECT_EQ(window.StockTable->item(0, 2)->text(), QStringLiteral("85.00/m"));
        EXPECT_TRUE(window.PriceFromList(0));
        EXPECT_EQ(window.StockTable->item(1, 2)->text(), QString()) << "no stock length, no price";
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        window.WaitForPlan();
        // Five pieces of 2 m, two to a 6 m bar: three bars of 6 m at 85 a metre.
        ASSERT_TRUE(window.Plan() && window.Plan()->cost);
        EXPECT_EQ(window.Plan()->cost->Text(), "1530.00");

        window.GroupList->setCurrentRow(1);
        EXPECT_EQ(window.StockTable->item(0, 2)->text(), QString()) << "the round bars have no standard size";
        window.GroupList->setCurrentRow(0);
        window.StockTable->item(0, 2)->setText(QStringLiteral("80/m"));
        EXPECT_FALSE(window.PriceFromList(0));
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        window.WaitForPlan();
        ASSERT_TRUE(window.Plan() && window.Plan()->cost);
        EXPECT_EQ(window.Plan()->cost->Text(), "1440.00");
    });
    priceList("90");
    WithWindow([&](TfrmCutPlan& window) {
        EXPECT_EQ(window.StockTable->item(0, 2)->text(), QStringLiteral("80/m")) << "typed, so the user's";
        window.GroupList->setCurrentRow(1);
        EXPECT_EQ(window.StockTable->item(0, 2)->text(), QString()) << "the beams' price is not the round bars'";
        window.GroupList->setCurrentRow(0);
        EXPECT_EQ(window.StockTable->item(0, 2)->text(), QStringLiteral("80/m"));
        // Typed away again: the list's price comes back, as it stands now.
        window.StockTable->item(0, 2)->setText(QString());
        window.GroupList->setCurrentRow(1);
        window.GroupList->setCurrentRow(0);
        EXPECT_EQ(window.StockTable->item(0, 2)->text(), QStringLiteral("90.00/m"));
        EXPECT_TRUE(window.PriceFromList(0));
    });
}

// Closed and opened again over the same items, the window shows the plan it showed; booked items that leave the
// planned group alone keep its plan, and a piece added to the group drops it.
TEST_F(CutPlanWindowTest, OpenedAgainItShowsWhatItShowed)
{
    BookPieces();
    QString shown;
    WithWindow([&](TfrmCutPlan& window) {
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        window.WaitForPlan();
        ASSERT_TRUE(window.Plan());
        shown = window.PlanText->toPlainText();
    });
    WithWindow([&](TfrmCutPlan& window) {
        EXPECT_TRUE(window.Plan());
        EXPECT_EQ(window.PlanText->toPlainText(), shown);
        EXPECT_TRUE(window.PrintButton->isEnabled());
    });
    ChooseShape("Bar_Round");
    Type("EditP2", QStringLiteral("25"));
    Type("EditPL", QStringLiteral("900"));
    Click("btnAddObject");
    WithWindow([&](TfrmCutPlan& window) {
        ASSERT_EQ(window.GroupList->count(), 2);
        EXPECT_EQ(window.GroupList->currentRow(), 0);
        EXPECT_EQ(window.PlanText->toPlainText(), shown);
    });
    Type("EditP2", QStringLiteral("20"));
    Click("btnAddObject");
    WithWindow([&](TfrmCutPlan& window) {
        EXPECT_FALSE(window.Plan()) << "the group has a piece more than its plan";
        EXPECT_FALSE(window.PrintButton->isEnabled());
    });
}

// Every piece's length is written where it can be read: on its box when it fits, else under the bar, with pieces of
// one length side by side sharing one label; no label overlaps another or lies outside the row.
TEST(CutBarLayout, EveryPieceIsLabelledAndNoLabelOverlapsAnother)
{
    const CutLength mm = 1000;
    const struct {
        const char* name;
        std::vector<CutLength> cuts;  // millimetres
        QStringList labels;
        int onPiece;  // how many of them are written on their pieces
    } cases[] = {
        {"long pieces", {2500, 2500}, {"2500", "2500"}, 2},
        {"a run of short ones", {5000, 100, 100, 100, 100, 50}, {"5000", "4 x 100", "50"}, 1},
        {"short ones side by side",
         {5500, 60, 55, 50, 45, 40, 35, 30},
         {"5500", "60", "55", "50", "45", "40", "35", "30"},
         1},
        {"a short one at the very end", {5960, 25}, {"5960", "25"}, 1},
    };
    const QFontMetrics metrics(QApplication::font());
    for (const auto& c : cases) {
        CutPlan plan;
        plan.unit = kCutMillimetres;
        plan.kerf = 3 * mm;
        CutPattern pattern;
        pattern.stockLength = 6000 * mm;
        pattern.bars = 1;
        CutLength used = 0;
        for (const CutLength cut : c.cuts) {
            pattern.cuts.push_back(cut * mm);
            used += cut * mm + (used > 0 ? plan.kerf : 0);
        }
        pattern.remainder = pattern.stockLength - used;
        const int width = 600;
        const CutBarLayout layout(plan, pattern, pattern.stockLength, width, metrics);
        const std::vector<CutBarLayout::PlacedLabel> labels = layout.Labels();
        QStringList texts;
        int onPiece = 0;
        for (const CutBarLayout::PlacedLabel& label : labels) {
            texts << label.text;
            onPiece += label.onPiece ? 1 : 0;
            EXPECT_GE(label.box.width(), metrics.horizontalAdvance(label.text))
                << c.name << ": " << label.text.toStdString();
            EXPECT_TRUE(QRect(0, 0, width, layout.Height()).contains(label.box))
                << c.name << ": " << label.text.toStdString();
            if (!label.onPiece) {
                EXPECT_GE(label.box.top(), layout.BarHeight()) << c.name << ": " << label.text.toStdString();
            }
        }
        EXPECT_EQ(texts, c.labels) << c.name;
        EXPECT_EQ(onPiece, c.onPiece) << c.name;
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t b = a + 1; b < labels.size(); ++b)
                EXPECT_FALSE(labels[a].box.intersects(labels[b].box))
                    << c.name << ": " << labels[a].text.toStdString() << " and " << labels[b].text.toStdString();
    }
}

// What the plan is drawn in: every length stands out against the box it is written on, the pieces and the kept
// offcuts against the background, in the light palette, in a dark one, in a dark one whose middle grey is light (as
// some desktop themes have it) and on paper.
TEST(CutPlanColours, EveryTextStandsOutInEveryPalette)
{
    const QPalette light = QApplication::style()->standardPalette();
    QPalette dark = light;
    for (const auto& [role, colour] :
         {std::pair{QPalette::Window, QColor(0x35, 0x35, 0x35)}, std::pair{QPalette::Base, QColor(0x24, 0x24, 0x24)},
          std::pair{QPalette::Text, QColor(0xe8, 0xe8, 0xe8)}, std::pair{QPalette::Mid, QColor(0x2c, 0x2c, 0x2c)},
          std::pair{QPalette::Dark, QColor(0x1c, 0x1c, 0x1c)}, std::pair{QPalette::Highlight, QColor(0x3d, 0xae, 0xe9)},
          std::pair{QPalette::HighlightedText, QColor(Qt::white)}})
        dark.setColor(role, colour);
    QPalette greyMid = dark;
    greyMid.setColor(QPalette::Mid, QColor(0x8a, 0x8a, 0x8a));
    const struct {
        const char* name;
        CutPlanColours colours;
    } cases[] = {
        {"light", CutPlanColours::Of(light)},
        {"dark", CutPlanColours::Of(dark)},
        {"dark, a light middle grey", CutPlanColours::Of(greyMid)},
        {"paper", CutPlanColours::Paper()},
    };
    const auto contrast = [](const QColor& a, const QColor& b) {
        const auto rgb = [](const QColor& c) {
            return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                       static_cast<std::uint8_t>(c.blue())};
        };
        return ContrastRatio(rgb(a), rgb(b));
    };
    for (const auto& c : cases) {
        const CutPlanColours& k = c.colours;
        EXPECT_GE(contrast(k.text, k.paper), kReadableContrast) << c.name << ": captions and labels under a bar";
        EXPECT_GE(contrast(k.pieceText, k.piece), kReadableContrast) << c.name << ": a length on its piece";
        EXPECT_GE(contrast(k.keptText, k.kept), kReadableContrast) << c.name << ": a kept offcut's length";
        if (k.piece != k.paper) {
            EXPECT_GT(contrast(k.piece, k.paper), 1.3) << c.name << ": the pieces against the background";
        }
        EXPECT_GT(contrast(k.kept, k.paper), 1.3) << c.name << ": a kept offcut against the background";
    }
}

class CutPlanPrintTest : public CutPlanWindowTest {
protected:
    void SetUp() override
    {
        CutPlanWindowTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }

    // Plans the booked pieces and prints the plan to a PDF file standing for the default printer; its text.
    QString PlanAndPrint(CutPlan& planned)
    {
        const QString pdf = folder.filePath(QStringLiteral("plan.pdf"));
        printerAnswer = [&] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        };
        WithWindow([&](TfrmCutPlan& window) {
            QTest::mouseClick(window.PlanButton, Qt::LeftButton);
            window.WaitForPlan();
            ASSERT_TRUE(window.Plan());
            planned = *window.Plan();
            QTest::mouseClick(window.PrintButton, Qt::LeftButton);
        });
        EXPECT_TRUE(asked.empty());
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Every line of the plan's report, in order.
    static void ExpectLinesInOrder(const QString& text, const CutPlan& plan)
    {
        qsizetype at = 0;
        for (const std::string& line : CutPlanReportLines(plan)) {
            const qsizetype found = text.indexOf(QString::fromStdString(line).trimmed(), at);
            EXPECT_GE(found, 0) << line << " in\n" << text.toStdString();
            if (found >= 0)
                at = found;
        }
    }
};

TEST_F(CutPlanPrintTest, PrintDrawsEveryBarWithItsPiecesLengths)
{
    BookPieces();
    CutPlan plan;
    const QString text = PlanAndPrint(plan);
    ExpectLinesInOrder(text, plan);
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
    // Each length is written once in its pattern's line and once on its piece in the bar under it.
    for (const CutLength length : {CutLength{1'200'000}, CutLength{2'500'500}}) {
        qsizetype pieces = 0;
        for (const CutPattern& pattern : plan.patterns)
            pieces += std::count(pattern.cuts.begin(), pattern.cuts.end(), length);
        const QString written = QString::fromStdString(CutDecimal(length, plan.unit));
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(written)))),
                  2 * pieces)
            << written.toStdString() << " in\n"
            << text.toStdString();
    }
}

TEST_F(CutPlanPrintTest, ALongPlanGoesOnPageAfterPage)
{
    // Pieces of 60 lengths, two to a bar: a pattern for nearly every bar.
    ChooseShape("Bar_Round");
    Type("EditP2", QStringLiteral("20"));
    for (int i = 0; i < 60; ++i) {
        Type("EditPL", QString::number(2700 + 7 * i));
        Click("btnAddObject");
    }
    CutPlan plan;
    const QString text = PlanAndPrint(plan);
    ASSERT_GT(plan.patterns.size(), 20u);
    ExpectLinesInOrder(text, plan);
    EXPECT_GT(text.count(QLatin1Char('\f')), 1) << "more than one page";
}

TEST_F(CutPlanPrintTest, WithoutAPrinterThePagesGoToAPdfFile)
{
    BookPieces();
    saveAnswer = folder.filePath(QStringLiteral("pages.pdf"));
    answers = {PromptButton::Yes};
    WithWindow([&](TfrmCutPlan& window) {
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        window.WaitForPlan();
        QTest::mouseClick(window.PrintButton, Qt::LeftButton);
    });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Print"));
    ASSERT_EQ(saveRequests.size(), 1u);
    EXPECT_TRUE(saveRequests[0].proposedPath.endsWith(QStringLiteral("/cut plan.pdf")))
        << saveRequests[0].proposedPath.toStdString();
    EXPECT_TRUE(ReadFile(saveAnswer).startsWith("%PDF"));
}

}  // namespace
}  // namespace quillet::ui::testing
