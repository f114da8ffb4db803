#include "common/Csv.h"
#include "cutting/ui/frmCutPlan.h"
#include "tests/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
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

        // Drawn: the first bar starts with a piece in the highlight colour, and a piece's length is written on it.
        window.PlanView->resize(800, window.PlanView->sizeHint().height());
        const QImage drawn = window.PlanView->grab().toImage();
        const QColor piece = window.PlanView->palette().color(QPalette::Highlight);
        bool highlighted = false;
        for (int x = 160; x < 260 && !highlighted; ++x)
            highlighted = drawn.pixelColor(x, 12) == piece;
        EXPECT_TRUE(highlighted);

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
        QTest::mouseClick(window.PlanButton, Qt::LeftButton);
        window.WaitForPlan();
        // Two 12 m bars at 40 each.
        ASSERT_TRUE(window.Plan() && window.Plan()->cost);
        EXPECT_EQ(window.Plan()->cost->Text(), "80.00");
    });
    TfrmCutPlan again(nullptr);
    EXPECT_EQ(again.StockTable->item(0, 0)->text(), QStringLiteral("12000"));
    EXPECT_EQ(again.StockTable->item(0, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(again.StockTable->item(0, 2)->text(), QStringLiteral("40"));
    EXPECT_EQ(again.KerfEdit->text(), QStringLiteral("2.5"));
}

}  // namespace
}  // namespace quillet::ui::testing
