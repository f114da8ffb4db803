// The Prices window driven as a keyboard user drives it: opened with its key, every control reached with Tab, prices
// set with Return and removed with Delete, saved with Return and left with Escape.
#include "materials/Materials.h"
#include "prices/PriceCsv.h"
#include "prices/PriceFile.h"
#include "prices/ui/frmPrices.h"
#include "profiles/ProfileTable.h"
#include "tests/ui/UiFixture.h"

#include <QTableWidget>

namespace quillet::ui::testing {
namespace {

const QDate kToday(2024, 3, 31);

class PricesWindowTest : public KeyboardUiTest {
protected:
    // Typed a character at a time; a character no key of a plain keyboard gives (€) comes as the text of its key.
    static void TypeKeys(const QString& text)
    {
        ASSERT_NE(Focus(), nullptr);
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(Focus(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Home, then Down in the focused list until it shows `text`, as the user steps through it.
    static void StepTo(const QString& text)
    {
        auto* list = qobject_cast<QComboBox*>(Focus());
        ASSERT_NE(list, nullptr) << FocusName().toStdString();
        Press(Qt::Key_Home);
        for (int i = 0; i < list->count() && !list->currentText().startsWith(text); ++i)
            Press(Qt::Key_Down);
        ASSERT_TRUE(list->currentText().startsWith(text)) << text.toStdString();
    }

    // Tab until the control has the focus.
    static void TabTo(QWidget* control)
    {
        for (int i = 0; i < 64 && Focus() != control; ++i)
            Press(Qt::Key_Tab);
        ASSERT_EQ(Focus(), control);
    }
    // A button pressed as the keyboard does: Tab to it, then Space. (Its letter with Alt would press it too, but only
    // after the button has been shown pressed for a moment.)
    static void PressButton(QWidget* button)
    {
        TabTo(button);
        Press(Qt::Key_Space);
    }

    // Opens the window with its key from the main window, runs `keys` while it has the keyboard and returns how it
    // was closed (QDialog::Accepted or Rejected).
    int WithWindow(const std::function<void(TfrmPrices&)>& keys)
    {
        int result = -1;
        dialogAnswer = [&](QDialog* dialog) {
            auto* window = qobject_cast<TfrmPrices*>(dialog);
            if (!window) {
                ADD_FAILURE() << "not the Prices window: " << dialog->objectName().toStdString();
                return 0;
            }
            window->Today = [] { return kToday; };
            dialog->setResult(-1);
            dialog->show();
            QApplication::setActiveWindow(dialog);
            keys(*window);
            result = dialog->result();
            dialog->hide();
            QApplication::setActiveWindow(form);
            return result;
        };
        Press(Qt::Key_L, Qt::ControlModifier);
        dialogAnswer = nullptr;
        return result;
    }

    std::string PriceFile() const { return Paths().priceList; }

    static QStringList Column(QTableWidget* table, int column)
    {
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row)
            cells << table->item(row, column)->text();
        return cells;
    }

    const std::string metal{MaterialCategories()[0].text};
};

TEST_F(PricesWindowTest, IsBuiltWhenFirstOpened)
{
    EXPECT_EQ(form->findChild<TfrmPrices*>(), nullptr) << "start-up built the Prices window";
    EXPECT_EQ(WithWindow([](TfrmPrices&) { Press(Qt::Key_Escape); }), QDialog::Rejected);
    EXPECT_NE(form->findChild<TfrmPrices*>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(PriceFile())) << "closing without a change wrote the file";
}

TEST_F(PricesWindowTest, TabReachesEveryControlInReadingOrder)
{
    WithWindow([](TfrmPrices& window) {
        const char* const order[] = {
            "CurrencyEdit",      "MaterialTable", "MaterialCategoryList", "MaterialNameEdit", "MaterialPriceEdit",
            "MaterialBasisList", "SetMaterial",   "RemoveMaterial",       "SizeTable",        "SizeShapeList",
            "SizeFamilyList",    "SizeList",      "SizePriceEdit",        "SizeBasisList",    "SetSize",
            "RemoveSize",        "PaintingEdit",  "GalvanizingEdit",      "ImportButton",     "ExportButton",
            "OkButton",          "CancelButton"};
        EXPECT_EQ(FocusName(), order[0]);
        for (std::size_t i = 1; i < std::size(order); ++i) {
            Press(Qt::Key_Tab);
            EXPECT_EQ(FocusName(), order[i]);
        }
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), order[0]) << "Tab goes round";
        for (std::size_t i = std::size(order) - 1; i > 0; --i) {
            Press(Qt::Key_Backtab);
            EXPECT_EQ(FocusName(), order[i]);
        }
        // Every label's letter takes the keyboard to its control.
        const struct {
            Qt::Key key;
            QWidget* control;
        } mnemonics[] = {{Qt::Key_U, window.CurrencyEdit},
                         {Qt::Key_M, window.MaterialTable},
                         {Qt::Key_Z, window.SizeTable},
                         {Qt::Key_P, window.PaintingEdit},
                         {Qt::Key_G, window.GalvanizingEdit}};
        for (const auto& m : mnemonics) {
            Press(m.key, Qt::AltModifier);
            EXPECT_EQ(Focus(), m.control) << m.control->objectName().toStdString();
        }
        Press(Qt::Key_Escape);
    });
}

TEST_F(PricesWindowTest, AListMadeAndSavedByKeysAlone)
{
    // The window starts with the main window's material in its fields.
    Choose("MaterialType", QString::fromStdString(metal));
    Choose("ComboBox1", QStringLiteral("Steel, carbon"));
    const ProfileRow* hea200 = nullptr;
    for (const ProfileRow& row : ProfileRows())
        if (row.designation == "HEA 200")
            hea200 = &row;
    ASSERT_NE(hea200, nullptr);

    const int closed = WithWindow([&](TfrmPrices& window) {
        EXPECT_EQ(window.ChangedLabel->text(), QStringLiteral("Last change: never"));
        TypeKeys(QStringLiteral("€"));
        Press(Qt::Key_Tab);  // the table
        Press(Qt::Key_Tab);  // the category, as the main window has it
        EXPECT_EQ(window.MaterialCategoryList->currentText(), QString::fromStdString(metal));
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), QStringLiteral("MaterialNameEdit"));
        EXPECT_EQ(window.MaterialNameEdit->text(), QStringLiteral("Steel, carbon"));
        Press(Qt::Key_Tab);
        TypeKeys(QStringLiteral("1.25"));
        Press(Qt::Key_Return);
        // Set, and back in the name, selected for the next material.
        EXPECT_EQ(Column(window.MaterialTable, 1), QStringList{QStringLiteral("Steel, carbon")});
        EXPECT_EQ(FocusName(), QStringLiteral("MaterialNameEdit"));
        TypeKeys(QStringLiteral("Copper"));
        Press(Qt::Key_Tab);
        TypeKeys(QStringLiteral("9500"));
        Press(Qt::Key_Tab);
        StepTo(QStringLiteral("per t"));
        Press(Qt::Key_Return);
        // A price that is no amount is refused, saying why, and sets nothing.
        TypeKeys(QStringLiteral("Brass"));
        Press(Qt::Key_Tab);
        TypeKeys(QStringLiteral("7,5"));
        answers.push_back(PromptButton::Ok);
        Press(Qt::Key_Return);
        ASSERT_FALSE(asked.empty());
        EXPECT_NE(asked.back().text.indexOf(QStringLiteral("'7,5' is not an amount")), -1)
            << asked.back().text.toStdString();
        EXPECT_EQ(Column(window.MaterialTable, 1), QStringList({"Steel, carbon", "Copper"}));
        EXPECT_EQ(Column(window.MaterialTable, 2), QStringList({"1.25", "9500.00"}));

        // Delete in the table removes the selected price.
        Press(Qt::Key_M, Qt::AltModifier);
        Press(Qt::Key_Down);
        EXPECT_EQ(window.MaterialNameEdit->text(), QStringLiteral("Copper")) << "the selected price is in the fields";
        Press(Qt::Key_Delete);
        EXPECT_EQ(Column(window.MaterialTable, 1), QStringList{QStringLiteral("Steel, carbon")});

        // A size: shape, family and size stepped to with the arrow keys.
        Press(Qt::Key_Z, Qt::AltModifier);
        Press(Qt::Key_Tab);
        StepTo(QString::fromUtf8(hea200->shape.data(), static_cast<int>(hea200->shape.size())));
        Press(Qt::Key_Tab);
        StepTo(QString::fromUtf8(hea200->family.data(), static_cast<int>(hea200->family.size())));
        Press(Qt::Key_Tab);
        StepTo(QStringLiteral("HEA 200"));
        Press(Qt::Key_Tab);
        TypeKeys(QStringLiteral("85"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Column(window.SizeTable, 2),
                  QStringList{QString::fromUtf8(hea200->label.data(), static_cast<int>(hea200->label.size()))});

        Press(Qt::Key_P, Qt::AltModifier);
        TypeKeys(QStringLiteral("12.50"));
        Press(Qt::Key_G, Qt::AltModifier);
        TypeKeys(QStringLiteral("450"));
        Press(Qt::Key_Return);  // OK
    });
    EXPECT_EQ(closed, QDialog::Accepted);

    const PriceList saved = LoadPriceFile(PriceFile());
    EXPECT_EQ(saved.Currency(), "€");
    EXPECT_EQ(saved.Changed(), kToday.toString(Qt::ISODate).toStdString());
    ASSERT_EQ(saved.Materials().size(), 1u);
    EXPECT_EQ(saved.Materials()[0].price, Money::Parse("1.25", '.'));
    EXPECT_EQ(saved.Materials()[0].basis, PriceBasis::PerKilogram);
    ASSERT_NE(saved.FindSizePrice(hea200->shape, hea200->family, hea200->label), nullptr);
    EXPECT_EQ(saved.FindSizePrice(hea200->shape, hea200->family, hea200->label)->basis, PriceBasis::PerMetre);
    EXPECT_EQ(saved.Painting(), Money::Parse("12.5", '.'));
    EXPECT_EQ(saved.Galvanizing(), Money::Parse("450", '.'));

    // Opened again: the list as saved and its date; Escape asks before it drops a change.
    const std::string bytes = test_support::ReadBytes(PriceFile());
    const int again = WithWindow([&](TfrmPrices& window) {
        EXPECT_EQ(window.ChangedLabel->text(), QStringLiteral("Last change: 2024-03-31"));
        EXPECT_EQ(window.CurrencyEdit->text(), QStringLiteral("€"));
        TypeKeys(QStringLiteral("x"));
        answers.push_back(PromptButton::No);
        Press(Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible()) << "No keeps the window open";
        answers.push_back(PromptButton::Yes);
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(again, QDialog::Rejected);
    EXPECT_EQ(test_support::ReadBytes(PriceFile()), bytes);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PricesWindowTest, APriceTypedButNotSetIsNotDroppedUnasked)
{
    Choose("MaterialType", QString::fromStdString(metal));
    Choose("ComboBox1", QStringLiteral("Steel, carbon"));
    const int closed = WithWindow([&](TfrmPrices& window) {
        TabTo(window.MaterialPriceEdit);
        TypeKeys(QStringLiteral("2"));
        Press(Qt::Key_G, Qt::AltModifier);
        answers.push_back(PromptButton::Cancel);
        Press(Qt::Key_Return);
        EXPECT_TRUE(window.isVisible()) << "Cancel keeps the window open";
        ASSERT_FALSE(asked.empty());
        EXPECT_NE(asked.back().text.indexOf(QStringLiteral("Steel, carbon has not been set")), -1)
            << asked.back().text.toStdString();
        answers.push_back(PromptButton::Yes);
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(closed, QDialog::Accepted);
    EXPECT_TRUE(answers.empty());
    const PriceList saved = LoadPriceFile(PriceFile());
    ASSERT_NE(saved.FindMaterialPrice(metal, "Steel, carbon"), nullptr);
    EXPECT_EQ(saved.FindMaterialPrice(metal, "Steel, carbon")->price, Money::Parse("2", '.'));
}

TEST_F(PricesWindowTest, ImportAndExportTheCsvForm)
{
    const QString csv = folder.filePath(QStringLiteral("from-spreadsheet.csv"));
    WriteProgramFile(QStringLiteral("from-spreadsheet.csv"),
                     QByteArray::fromStdString("kind;category;material;price;basis;currency\r\nmaterial;" + metal +
                                               ";Steel, carbon;1,20;per kg;EUR\r\npainting;;;12;per m2;\r\n"));
    const QString bad = folder.filePath(QStringLiteral("bad.csv"));
    WriteProgramFile(QStringLiteral("bad.csv"), "kind,price,basis\r\npainting,12,per m\r\n");
    const QString out = folder.filePath(QStringLiteral("out.csv"));

    WithWindow([&](TfrmPrices& window) {
        openAnswer = csv;
        PressButton(window.ImportButton);
        ASSERT_EQ(openRequests.size(), 1u);
        EXPECT_EQ(Column(window.MaterialTable, 2), QStringList{QStringLiteral("1.20")});
        EXPECT_EQ(window.CurrencyEdit->text(), QStringLiteral("EUR"));
        EXPECT_EQ(window.PaintingEdit->text(), QStringLiteral("12.00"));

        // A list that cannot be read is refused by its row and changes nothing.
        openAnswer = bad;
        answers.push_back(PromptButton::Ok);
        PressButton(window.ImportButton);
        ASSERT_FALSE(asked.empty());
        EXPECT_NE(asked.back().text.indexOf(QStringLiteral("Row 2: 'painting' is priced 'per m2'")), -1)
            << asked.back().text.toStdString();
        EXPECT_EQ(Column(window.MaterialTable, 2), QStringList{QStringLiteral("1.20")});

        saveAnswer = out;
        PressButton(window.ExportButton);
        answers.push_back(PromptButton::Yes);
        Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(std::filesystem::exists(PriceFile())) << "an import is saved only with OK";
    const PriceList exported = LoadPriceCsv(QFile::encodeName(out).toStdString());
    EXPECT_EQ(exported.Currency(), "EUR");
    ASSERT_NE(exported.FindMaterialPrice(metal, "Steel, carbon"), nullptr);
    EXPECT_EQ(exported.FindMaterialPrice(metal, "Steel, carbon")->price, Money::Parse("1.2", '.'));
    EXPECT_EQ(exported.Painting(), Money::Parse("12", '.'));
}

// The cost line under the results: nothing before the first item, then the last item's cost and the total by the
// price list as its file stands at each booking.
TEST_F(PricesWindowTest, TheCostLineFollowsThePriceFile)
{
    const auto line = [this] { return Find<QLabel>("CostLabel")->toolTip(); };
    EXPECT_EQ(Find<QLabel>("CostLabel")->text(), QString());
    Choose("MaterialType", QString::fromStdString(metal));
    Choose("ComboBox1", QStringLiteral("Steel, carbon"));
    ChooseShape("Cube");
    Type("EditA1", QStringLiteral("100"));  // 7.85 kg
    Click("btnAddObject");
    EXPECT_EQ(line(), QStringLiteral("Cost: — · total — (1 item without a price)"));

    PriceList prices;
    prices.SetCurrency("€");
    prices.SetMaterialPrice({metal, "Steel, carbon", Money::Parse("1.10", '.'), PriceBasis::PerKilogram});
    SavePriceFile(PriceFile(), prices);
    Click("btnAddObject");
    EXPECT_EQ(line(), QStringLiteral("Cost: 8.64 € · total 17.28 €")) << "both items by the list as it stands";
    Click("btnAddAperture");
    EXPECT_EQ(line(), QStringLiteral("Cost: none (SUBTRACT) · total 17.28 €"));
    Click("btnUndo");
    EXPECT_EQ(line(), QStringLiteral("Cost: 8.64 € · total 17.28 €"));

    test_support::WriteBytes(PriceFile(), "[Prices]\nPainting=x\n");
    Click("btnAddObject");
    EXPECT_EQ(Find<QLabel>("CostLabel")->text(), QStringLiteral("Cost: the price list cannot be read"));
    EXPECT_NE(line().indexOf(QStringLiteral("[Prices] Painting")), -1) << line().toStdString();
    // The export says so too, rather than writing every cost as missing.
    saveAnswer = folder.filePath(QStringLiteral("items.csv"));
    answers.push_back(PromptButton::Ok);
    Action("ExportItems1")->trigger();
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(asked.back().text.indexOf(QStringLiteral("[Prices] Painting")), -1) << asked.back().text.toStdString();
    EXPECT_FALSE(QFile::exists(saveAnswer));
}

TEST_F(PricesWindowTest, AFileThatCannotBeReadKeepsTheWindowClosed)
{
    const std::string bytes = "[Prices]\r\nPainting=12,50\r\n";
    test_support::WriteBytes(PriceFile(), bytes);
    answers.push_back(PromptButton::Ok);
    dialogAnswer = [](QDialog* dialog) {
        ADD_FAILURE() << "opened " << dialog->objectName().toStdString();
        return 0;
    };
    Press(Qt::Key_L, Qt::ControlModifier);
    dialogAnswer = nullptr;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.indexOf(QStringLiteral("[Prices] Painting: '12,50' is not an amount")), -1)
        << asked[0].text.toStdString();
    EXPECT_EQ(test_support::ReadBytes(PriceFile()), bytes);
}

}  // namespace
}  // namespace quillet::ui::testing
