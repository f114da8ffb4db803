#pragma once

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quillet {
class Money;
class PriceList;
}  // namespace quillet

namespace quillet::ui {

// The Prices window: the currency, the material and size prices and the two coating lines of the user's price list,
// edited on a copy that OK saves to the price file (Cancel drops it, after asking when something changed). Built when
// first opened. Every control is reached with Tab in reading order; Return in a price field sets that price, Delete in
// a table removes the selected price, Return elsewhere is OK and Escape is Cancel.
class TfrmPrices : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPrices(QWidget* parent);
    ~TfrmPrices() override;

    // What the main window has selected, to start the fields with: a price is most often wanted for the material or
    // the size just weighed.
    struct Selection {
        QString category;
        QString material;
        QString shape;
        QString family;
        QString size;
    };

    // Reads the price file at path into the window. False, with the error shown, when the file cannot be used: the
    // window then stays closed, so that saving cannot replace a list the user may still mend by hand.
    bool Open(const std::string& path, const Selection& selection);

    // Handlers.
    void MaterialRowChange();
    // Both setters return false when the price was refused (the error is shown).
    bool SetMaterialClick();
    void RemoveMaterialClick();
    void SizeShapeChange();
    void SizeFamilyChange();
    void SizeRowChange();
    bool SetSizeClick();
    void RemoveSizeClick();
    void ImportClick();
    void ExportClick();
    void OkClick();
    void reject() override;

    // The list as edited so far.
    const PriceList& Edited() const { return *edited_; }

    // The date a save records as the last change; tests set their own.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    QLabel* CurrencyLabel = nullptr;
    QLineEdit* CurrencyEdit = nullptr;
    QLabel* ChangedLabel = nullptr;

    QLabel* MaterialsLabel = nullptr;
    QTableWidget* MaterialTable = nullptr;
    QComboBox* MaterialCategoryList = nullptr;
    QLineEdit* MaterialNameEdit = nullptr;
    QLineEdit* MaterialPriceEdit = nullptr;
    QComboBox* MaterialBasisList = nullptr;
    QPushButton* SetMaterial = nullptr;
    QPushButton* RemoveMaterial = nullptr;

    QLabel* SizesLabel = nullptr;
    QTableWidget* SizeTable = nullptr;
    QComboBox* SizeShapeList = nullptr;
    QComboBox* SizeFamilyList = nullptr;
    QComboBox* SizeList = nullptr;
    QLineEdit* SizePriceEdit = nullptr;
    QComboBox* SizeBasisList = nullptr;
    QPushButton* SetSize = nullptr;
    QPushButton* RemoveSize = nullptr;

    QLabel* PaintingLabel = nullptr;
    QLineEdit* PaintingEdit = nullptr;
    QLabel* GalvanizingLabel = nullptr;
    QLineEdit* GalvanizingEdit = nullptr;

    QPushButton* ImportButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The whole list into the window, or only its tables (a price was set or removed: the other fields keep what was
    // typed into them).
    void ShowList();
    void ShowTables();
    void ShowChanged();
    // The edited list with the currency and coating fields as typed. Throws std::invalid_argument naming the field.
    PriceList TypedList() const;
    // The same into edited_; false, with the error shown, when a field cannot be read.
    bool ReadFields();
    // Whether the window holds anything the price file does not.
    bool Unsaved() const;
    // Runs `set` and shows the tables with its price, the keyboard in `next` for the next one; a price `set` refuses
    // is shown as `what`'s error instead, and false returned.
    bool SetPrice(const QString& what, const std::function<void()>& set, QLineEdit* next);
    // Whether the fields of a material (a size) hold a price that was typed but not set: one the list does not hold
    // for that material (size), or no amount at all.
    bool MaterialTyped() const;
    bool SizeTyped() const;
    // Asks about prices typed but not set, and sets them when the user says so; false when the user cancelled or a
    // price was refused.
    bool SetTypedPrices();
    // An amount as typed, with the user's decimal separator. Throws std::invalid_argument.
    Money TypedAmount(const QLineEdit* edit) const;
    QString AmountText(const Money& amount) const;

    std::string path_;
    // Held apart so that the window's header needs no core header (the meta-object compiler reads it).
    std::unique_ptr<PriceList> saved_;
    std::unique_ptr<PriceList> edited_;
    QString lastCsv_;
};

}  // namespace quillet::ui
