/*
 * Lets the user edit a price list on a working copy and writes it to the price file when OK is
 * pressed. Open reads the file into two lists: saved_ stays as the file has it, edited_ takes each
 * Set, Remove and import. Currency and coating prices live as text in their fields until TypedList
 * lays them over a copy of edited_, and that result is compared with saved_ to tell whether
 * anything changed. The tables mirror edited_ row by row, so ShowTables has to follow each change
 * to its prices. A price in the entry rows counts once Set has taken it; closing with one still
 * typed there brings a question first.
 */
#include "prices/ui/frmPrices.h"

#include "common/FileIO.h"
#include "common/NumberFormat.h"
#include "common/Text.h"
#include "common/ui/ConfirmWrite.h"
#include "common/ui/ErrorDisplay.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "materials/Materials.h"
#include "prices/PriceCsv.h"
#include "prices/PriceFile.h"
#include "prices/PriceList.h"
#include "profiles/ProfileTable.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace quillet::ui {

namespace {

const QString kCaption = QStringLiteral("Prices");

// The price list works in UTF-8, which toStdString gives whatever the locale. File paths go
// through QFile::encodeName instead.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// The table starts without rows; ShowTables sets their number. Its cells cannot be edited in
// place, so a change has to pass through the entry fields and the list's checks.
QTableWidget* MakeTable(QWidget* parent, const char* name, const QStringList& headings)
{
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headings);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking its cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumHeight(120);
    return table;
}

// Returns the widget it was given, with its own type, so that a call can wrap the new expression.
// An accessible name doubles as the tooltip; widgets that show their own text leave it out.
template <class Widget>
Widget* Named(Widget* widget, const char* name, const QString& accessibleName = {})
{
    widget->setObjectName(QLatin1String(name));
    if (!accessibleName.isEmpty()) {
        widget->setAccessibleName(accessibleName);
        widget->setToolTip(accessibleName);
    }
    return widget;
}

// Offers the bases that fits accepts. Each entry carries its enum value as an int, which is how
// SelectBasis and SelectedBasis find it again without relying on the text or the position.
QComboBox* BasisList(QWidget* parent, const char* name, bool (*fits)(PriceBasis))
{
    auto* list = Named(new QComboBox(parent), name, QStringLiteral("Basis"));
    for (const PriceBasisRow& row : PriceBases())
        if (fits(row.basis))
            list->addItem(ToQString(row.text), static_cast<int>(row.basis));
    return list;
}

// A basis the list does not offer gives -1 from findData and leaves the selection alone; setting
// -1 would empty the box.
void SelectBasis(QComboBox* list, PriceBasis basis)
{
    const int at = list->findData(static_cast<int>(basis));
    if (at >= 0)
        list->setCurrentIndex(at);
}

// Needs a selected entry: with none, currentData is an invalid variant and would read as basis 0.
PriceBasis SelectedBasis(const QComboBox* list)
{
    return static_cast<PriceBasis>(list->currentData().toInt());
}

// setItem hands the new item to the table, which deletes the one it replaces, so refilling a row
// leaks nothing.
void SetRow(QTableWidget* table, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

// Shows the error after the name of what was being set, as in "Size price: ...". The message is
// read as UTF-8.
void Refuse(QWidget* parent, const QString& what, const std::exception& error)
{
    Prompts::Ask(parent, {kCaption,
                          what + QStringLiteral(": ") + QString::fromUtf8(error.what()),
                          PromptIcon::Error,
                          {PromptButton::Ok}});
}

}  // namespace

// Builds the widgets first, then the layout, the tab order and the event filters, and connects the
// signals last, so that filling the combo boxes runs no handler on a half-built window. The dialog
// is the parent of the widgets and deletes them.
TfrmPrices::TfrmPrices(QWidget* parent)
    : QDialog(parent), saved_(std::make_unique<PriceList>()), edited_(std::make_unique<PriceList>())
{
    setObjectName(QStringLiteral("frmPrices"));
    setWindowTitle(kCaption);
    setModal(true);

    CurrencyLabel = Named(new QLabel(QStringLiteral("C&urrency:"), this), "CurrencyLabel");
    CurrencyEdit = Named(new QLineEdit(this), "CurrencyEdit", QStringLiteral("Currency symbol"));
    CurrencyEdit->setMaxLength(static_cast<int>(kMaxCurrencyCharacters));
    // The buddy makes the label's mnemonic, here Alt+U, move the focus to the field.
    CurrencyLabel->setBuddy(CurrencyEdit);
    ChangedLabel = Named(new QLabel(this), "ChangedLabel");

    MaterialsLabel = Named(new QLabel(QStringLiteral("&Material prices:"), this), "MaterialsLabel");
    MaterialTable = MakeTable(
        this, "MaterialTable",
        {QStringLiteral("Category"), QStringLiteral("Material"), QStringLiteral("Price"), QStringLiteral("Basis")});
    MaterialsLabel->setBuddy(MaterialTable);
    MaterialCategoryList = Named(new QComboBox(this), "MaterialCategoryList", QStringLiteral("Category"));
    for (const MaterialCategory& category : MaterialCategories())
        MaterialCategoryList->addItem(ToQString(category.text));
    MaterialNameEdit = Named(new QLineEdit(this), "MaterialNameEdit", QStringLiteral("Material"));
    MaterialNameEdit->setPlaceholderText(QStringLiteral("Material"));
    MaterialPriceEdit = Named(new QLineEdit(this), "MaterialPriceEdit", QStringLiteral("Price"));
    MaterialPriceEdit->setPlaceholderText(QStringLiteral("Price"));
    MaterialBasisList = BasisList(this, "MaterialBasisList", PricesMaterial);
    SetMaterial = Named(new QPushButton(QStringLiteral("Set"), this), "SetMaterial");
    RemoveMaterial = Named(new QPushButton(QStringLiteral("Remove"), this), "RemoveMaterial");

    SizesLabel = Named(new QLabel(QStringLiteral("Si&ze prices:"), this), "SizesLabel");
    SizeTable = MakeTable(this, "SizeTable",
                          {QStringLiteral("Shape"), QStringLiteral("Family"), QStringLiteral("Size"),
                           QStringLiteral("Price"), QStringLiteral("Basis")});
    SizesLabel->setBuddy(SizeTable);
    SizeShapeList = Named(new QComboBox(this), "SizeShapeList", QStringLiteral("Profile shape"));
    // Several profile rows can share a shape; the search keeps the first and skips the repeats.
    for (const ProfileRow& row : ProfileRows())
        if (SizeShapeList->findText(ToQString(row.shape)) < 0)
            SizeShapeList->addItem(ToQString(row.shape));
    SizeFamilyList = Named(new QComboBox(this), "SizeFamilyList", QStringLiteral("Family"));
    SizeList = Named(new QComboBox(this), "SizeList", QStringLiteral("Size"));
    // The entries change with the family, so the box has to fit its width anew to each set of
    // sizes.
    SizeList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    SizePriceEdit = Named(new QLineEdit(this), "SizePriceEdit", QStringLiteral("Price"));
    SizePriceEdit->setPlaceholderText(QStringLiteral("Price"));
    SizeBasisList = BasisList(this, "SizeBasisList", PricesSize);
    SetSize = Named(new QPushButton(QStringLiteral("Set"), this), "SetSize");
    RemoveSize = Named(new QPushButton(QStringLiteral("Remove"), this), "RemoveSize");

    PaintingLabel = Named(new QLabel(QStringLiteral("&Painting per m²:"), this), "PaintingLabel");
    PaintingEdit = Named(new QLineEdit(this), "PaintingEdit", QStringLiteral("Painting price per square metre"));
    PaintingEdit->setPlaceholderText(QStringLiteral("none"));
    PaintingLabel->setBuddy(PaintingEdit);
    GalvanizingLabel = Named(new QLabel(QStringLiteral("&Galvanizing per t:"), this), "GalvanizingLabel");
    GalvanizingEdit = Named(new QLineEdit(this), "GalvanizingEdit", QStringLiteral("Galvanizing price per tonne"));
    GalvanizingEdit->setPlaceholderText(QStringLiteral("none"));
    GalvanizingLabel->setBuddy(GalvanizingEdit);

    ImportButton = Named(new QPushButton(QStringLiteral("&Import CSV..."), this), "ImportButton");
    ExportButton = Named(new QPushButton(QStringLiteral("&Export CSV..."), this), "ExportButton");
    OkButton = Named(new QPushButton(QStringLiteral("OK"), this), "OkButton");
    // Return in a field that eventFilter does not handle, such as CurrencyEdit, presses this
    // button. In the entry rows the filter takes the key first.
    OkButton->setDefault(true);
    CancelButton = Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(CurrencyLabel);
    top->addWidget(CurrencyEdit);
    top->addStretch();
    top->addWidget(ChangedLabel);
    layout->addLayout(top);
    layout->addWidget(MaterialsLabel);
    layout->addWidget(MaterialTable);
    auto* materialRow = new QHBoxLayout;
    // The element type is spelled out because the pointers are of different widget classes and no
    // common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{MaterialCategoryList, MaterialNameEdit, MaterialPriceEdit,
                                                      MaterialBasisList, SetMaterial, RemoveMaterial})
        materialRow->addWidget(w);
    layout->addLayout(materialRow);
    layout->addWidget(SizesLabel);
    layout->addWidget(SizeTable);
    auto* sizeRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{SizeShapeList, SizeFamilyList, SizeList, SizePriceEdit,
                                                      SizeBasisList, SetSize, RemoveSize})
        sizeRow->addWidget(w);
    layout->addLayout(sizeRow);
    auto* coating = new QGridLayout;
    coating->addWidget(PaintingLabel, 0, 0);
    coating->addWidget(PaintingEdit, 0, 1);
    coating->addWidget(GalvanizingLabel, 1, 0);
    coating->addWidget(GalvanizingEdit, 1, 1);
    // The empty third column takes the spare width, which keeps the two price fields next to their
    // labels.
    coating->setColumnStretch(2, 1);
    layout->addLayout(coating);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImportButton);
    buttons->addWidget(ExportButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    // Reading order, which is also the order of the layout.
    const QWidget* const order[] = {
        CurrencyEdit,      MaterialTable, MaterialCategoryList, MaterialNameEdit, MaterialPriceEdit,
        MaterialBasisList, SetMaterial,   RemoveMaterial,       SizeTable,        SizeShapeList,
        SizeFamilyList,    SizeList,      SizePriceEdit,        SizeBasisList,    SetSize,
        RemoveSize,        PaintingEdit,  GalvanizingEdit,      ImportButton,     ExportButton,
        OkButton,          CancelButton};
    // setTabOrder links two widgets at a time, so the chain is made of neighbouring pairs: 0 to 1,
    // 1 to 2 and so on. A new control has to be put into the array at its place.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

    // These are the widgets where Delete or Return has a meaning of its own; eventFilter sees
    // their keys before they do.
    for (QObject* watched : std::initializer_list<QObject*>{
             MaterialTable, MaterialCategoryList, MaterialNameEdit, MaterialPriceEdit, MaterialBasisList, SizeTable,
             SizeShapeList, SizeFamilyList, SizeList, SizePriceEdit, SizeBasisList})
        watched->installEventFilter(this);

    connect(MaterialTable, &QTableWidget::itemSelectionChanged, this, [this] { MaterialRowChange(); });
    connect(SetMaterial, &QPushButton::clicked, this, [this] { SetMaterialClick(); });
    connect(RemoveMaterial, &QPushButton::clicked, this, [this] { RemoveMaterialClick(); });
    connect(SizeTable, &QTableWidget::itemSelectionChanged, this, [this] { SizeRowChange(); });
    connect(SizeShapeList, &QComboBox::currentIndexChanged, this, [this] { SizeShapeChange(); });
    connect(SizeFamilyList, &QComboBox::currentIndexChanged, this, [this] { SizeFamilyChange(); });
    connect(SetSize, &QPushButton::clicked, this, [this] { SetSizeClick(); });
    connect(RemoveSize, &QPushButton::clicked, this, [this] { RemoveSizeClick(); });
    connect(ImportButton, &QPushButton::clicked, this, [this] { ImportClick(); });
    connect(ExportButton, &QPushButton::clicked, this, [this] { ExportClick(); });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
    // The shape list chose its first entry while it was being filled, before its signal was
    // connected, so the families and sizes have to be filled by this call.
    SizeShapeChange();
}

TfrmPrices::~TfrmPrices() = default;

// Loads the list and preselects what the caller's window shows. False means the file could not be
// read, and the dialog should then not be run.
bool TfrmPrices::Open(const std::string& path, const Selection& selection)
{
    // Read into a local list first: a failed load leaves path_ and both lists as they were.
    PriceList loaded;
    if (!RunGuarded(this, [&] { loaded = LoadPriceFile(path); }))
        return false;
    path_ = path;
    *saved_ = loaded;
    *edited_ = std::move(loaded);
    ShowList();

    // A category the box does not know gives -1, which max turns into the first entry.
    MaterialCategoryList->setCurrentIndex(std::max(0, MaterialCategoryList->findText(selection.category)));
    MaterialNameEdit->setText(selection.material);
    // A price left from an earlier opening would otherwise look like one typed for this material,
    // and MaterialTyped would ask about it.
    MaterialPriceEdit->clear();
    // Looks up the category the box shows, not the one passed in, since the box may have fallen
    // back to its first entry. The fields then agree with the price filled in.
    if (const MaterialPrice* price =
            edited_->FindMaterialPrice(Utf8(MaterialCategoryList->currentText()), Utf8(selection.material))) {
        MaterialPriceEdit->setText(AmountText(price->price));
        SelectBasis(MaterialBasisList, price->basis);
    }
    // Shape, family, size, in this order: choosing a shape refills the families and choosing a
    // family refills the sizes, so each search needs the choice before it. The size is searched by
    // its data, the plain label, because the visible text may have the designation in front.
    if (const int shape = SizeShapeList->findText(selection.shape); shape >= 0) {
        SizeShapeList->setCurrentIndex(shape);
        if (const int family = SizeFamilyList->findText(selection.family); family >= 0) {
            SizeFamilyList->setCurrentIndex(family);
            if (const int size = SizeList->findData(selection.size); size >= 0) {
                SizeList->setCurrentIndex(size);
                SizePriceEdit->clear();
                if (const SizePrice* price =
                        edited_->FindSizePrice(Utf8(selection.shape), Utf8(selection.family), Utf8(selection.size))) {
                    SizePriceEdit->setText(AmountText(price->price));
                    SelectBasis(SizeBasisList, price->basis);
                }
            }
        }
    }
    CurrencyEdit->setFocus();
    return true;
}

// Uses the same decimal separator as TypedAmount, so an amount shown in a field can be read back
// from it.
QString TfrmPrices::AmountText(const Money& amount) const
{
    return ToQString(amount.Text(DecimalSeparator().front()));
}

// Takes blanks off both ends before parsing. Callers rely on std::invalid_argument for a text that
// is no amount.
Money TfrmPrices::TypedAmount(const QLineEdit* edit) const
{
    return Money::Parse(Trim(Utf8(edit->text())), DecimalSeparator().front());
}

void TfrmPrices::ShowChanged()
{
    ChangedLabel->setText(QStringLiteral("Last change: ") +
                          (edited_->Changed().empty() ? QStringLiteral("never") : ToQString(edited_->Changed())));
}

// Overwrites the currency and coating fields too, so it belongs after edited_ has been replaced as
// a whole. Set and Remove call ShowTables alone, which leaves text typed in those fields
// untouched.
void TfrmPrices::ShowList()
{
    CurrencyEdit->setText(ToQString(edited_->Currency()));
    // An empty field stands for a coating that is not priced, and TypedList reads it back as
    // nullopt.
    PaintingEdit->setText(edited_->Painting() ? AmountText(*edited_->Painting()) : QString());
    GalvanizingEdit->setText(edited_->Galvanizing() ? AmountText(*edited_->Galvanizing()) : QString());
    ShowChanged();
    ShowTables();
}

// Row i shows element i of the list. MaterialRowChange and SizeRowChange index the list by row
// number, so sorting or filtering the tables would make them pick the wrong price.
void TfrmPrices::ShowTables()
{
    // Removing rows can change the selection, and the handler would then overwrite the entry
    // fields with another row's values while the table is still being filled.
    const QSignalBlocker materialSignals(MaterialTable);
    const auto& materials = edited_->Materials();
    MaterialTable->setRowCount(static_cast<int>(materials.size()));
    for (std::size_t i = 0; i < materials.size(); ++i)
        SetRow(MaterialTable, static_cast<int>(i),
               {ToQString(materials[i].category), ToQString(materials[i].material), AmountText(materials[i].price),
                ToQString(BasisRow(materials[i].basis).text)});
    const QSignalBlocker sizeSignals(SizeTable);
    const auto& sizes = edited_->Sizes();
    SizeTable->setRowCount(static_cast<int>(sizes.size()));
    for (std::size_t i = 0; i < sizes.size(); ++i)
        SetRow(SizeTable, static_cast<int>(i),
               {ToQString(sizes[i].shape), ToQString(sizes[i].family), ToQString(sizes[i].size),
                AmountText(sizes[i].price), ToQString(BasisRow(sizes[i].basis).text)});
}

// Copies the current row into the entry fields, from where Set and Remove take their values. With
// no current row, currentRow is -1 and the fields stay as they are.
void TfrmPrices::MaterialRowChange()
{
    const int row = MaterialTable->currentRow();
    if (row < 0 || row >= static_cast<int>(edited_->Materials().size()))
        return;
    const MaterialPrice& price = edited_->Materials()[static_cast<std::size_t>(row)];
    MaterialCategoryList->setCurrentIndex(MaterialCategoryList->findText(ToQString(price.category)));
    MaterialNameEdit->setText(ToQString(price.material));
    MaterialPriceEdit->setText(AmountText(price.price));
    SelectBasis(MaterialBasisList, price.basis);
}

// Runs one setter for both Set buttons. std::invalid_argument, from the typed amount or from the
// list itself, is shown as a refusal and gives false with the fields left for correction; any
// other exception passes through. On success the tables are refilled, and next gets the focus with
// its text selected, so that typing replaces it.
bool TfrmPrices::SetPrice(const QString& what, const std::function<void()>& set, QLineEdit* next)
{
    try {
        set();
    } catch (const std::invalid_argument& e) {
        Refuse(this, what, e);
        return false;
    }
    ShowTables();
    next->setFocus();
    next->selectAll();
    return true;
}

// The amount is parsed inside the function handed to SetPrice, so a mistyped price is refused in
// the same way as a bad name.
bool TfrmPrices::SetMaterialClick()
{
    return SetPrice(
        QStringLiteral("Material price"),
        [this] {
            edited_->SetMaterialPrice({Utf8(MaterialCategoryList->currentText()), Utf8(MaterialNameEdit->text()),
                                       TypedAmount(MaterialPriceEdit), SelectedBasis(MaterialBasisList)});
        },
        MaterialNameEdit);
}

// Removes the price the entry fields name, not the selected row; if the list has none, the result
// is ignored. The price field is cleared because MaterialTyped would otherwise take the removed
// price for a new one not yet set.
void TfrmPrices::RemoveMaterialClick()
{
    edited_->RemoveMaterialPrice(Utf8(MaterialCategoryList->currentText()), Utf8(MaterialNameEdit->text()));
    MaterialPriceEdit->clear();
    ShowTables();
}

// Offers just the shape's standard families. clear and the first addItem both move the current
// index, so the signal is blocked and SizeFamilyChange runs once, after the list is complete.
void TfrmPrices::SizeShapeChange()
{
    const QSignalBlocker signals(SizeFamilyList);
    SizeFamilyList->clear();
    const std::string shape = Utf8(SizeShapeList->currentText());
    for (const std::string_view family : ProfileFamilies(shape))
        if (IsStandardFamily(shape, family))
            SizeFamilyList->addItem(ToQString(family));
    SizeFamilyChange();
}

// The text is for the eye and the data is the key: a row with the designation "HEA 200" shows as
// "HEA 200: " and its label, but carries the label alone, under which prices are kept. A label
// already in the list is skipped.
void TfrmPrices::SizeFamilyChange()
{
    SizeList->clear();
    for (const ProfileRow* row :
         ProfileFamilyRows(Utf8(SizeShapeList->currentText()), Utf8(SizeFamilyList->currentText())))
        if (SizeList->findData(ToQString(row->label)) < 0)
            // The designation first: it is what people type to find a size.
            SizeList->addItem(row->designation.empty()
                                  ? ToQString(row->label)
                                  : ToQString(row->designation) + QStringLiteral(": ") + ToQString(row->label),
                              ToQString(row->label));
}

// Works as MaterialRowChange does, but the order matters: the shape refills the families and the
// family refills the sizes. Searching for the size first would look through the previous family's
// entries.
void TfrmPrices::SizeRowChange()
{
    const int row = SizeTable->currentRow();
    if (row < 0 || row >= static_cast<int>(edited_->Sizes().size()))
        return;
    const SizePrice& price = edited_->Sizes()[static_cast<std::size_t>(row)];
    SizeShapeList->setCurrentIndex(SizeShapeList->findText(ToQString(price.shape)));
    SizeFamilyList->setCurrentIndex(SizeFamilyList->findText(ToQString(price.family)));
    SizeList->setCurrentIndex(SizeList->findData(ToQString(price.size)));
    SizePriceEdit->setText(AmountText(price.price));
    SelectBasis(SizeBasisList, price.basis);
}

// The size comes from the entry's data, since its visible text may be designation and label
// together.
bool TfrmPrices::SetSizeClick()
{
    return SetPrice(
        QStringLiteral("Size price"),
        [this] {
            edited_->SetSizePrice({Utf8(SizeShapeList->currentText()), Utf8(SizeFamilyList->currentText()),
                                   Utf8(SizeList->currentData().toString()), TypedAmount(SizePriceEdit),
                                   SelectedBasis(SizeBasisList)});
        },
        SizePriceEdit);
}

void TfrmPrices::RemoveSizeClick()
{
    edited_->RemoveSizePrice(Utf8(SizeShapeList->currentText()), Utf8(SizeFamilyList->currentText()),
                             Utf8(SizeList->currentData().toString()));
    SizePriceEdit->clear();
    ShowTables();
}

// Tells whether the price field holds something edited_ does not have for the shown category and
// material. If the list has 1.20 for it, "1.20" with the same basis gives false, while "1.25" or
// another basis gives true. An empty field is nothing typed.
bool TfrmPrices::MaterialTyped() const
{
    if (Trim(Utf8(MaterialPriceEdit->text())).empty())
        return false;
    const MaterialPrice* price =
        edited_->FindMaterialPrice(Utf8(MaterialCategoryList->currentText()), Utf8(MaterialNameEdit->text()));
    // A text that is no amount cannot be in the list, so it counts as typed. Without a listed
    // price the text is not parsed at all.
    try {
        return !price || price->price != TypedAmount(MaterialPriceEdit) ||
               price->basis != SelectedBasis(MaterialBasisList);
    } catch (const std::invalid_argument&) {
        return true;
    }
}

// The same test for the size row, by shape, family and label.
bool TfrmPrices::SizeTyped() const
{
    if (Trim(Utf8(SizePriceEdit->text())).empty())
        return false;
    const SizePrice* price =
        edited_->FindSizePrice(Utf8(SizeShapeList->currentText()), Utf8(SizeFamilyList->currentText()),
                               Utf8(SizeList->currentData().toString()));
    try {
        return !price || price->price != TypedAmount(SizePriceEdit) || price->basis != SelectedBasis(SizeBasisList);
    } catch (const std::invalid_argument&) {
        return true;
    }
}

// Asks about each price left in an entry row before the list is saved. True means saving may go
// on, also when the user answered No and the price stays out of the list.
bool TfrmPrices::SetTypedPrices()
{
    // Both tests are made here, before the first question. Setting the material price leaves the
    // size fields alone, so the second answer still holds when its turn comes.
    const struct {
        bool typed;
        QString name;
        bool (TfrmPrices::*set)();
    } fields[] = {{MaterialTyped(), MaterialNameEdit->text(), &TfrmPrices::SetMaterialClick},
                  {SizeTyped(), SizeList->currentText(), &TfrmPrices::SetSizeClick}};
    for (const auto& field : fields) {
        if (!field.typed)
            continue;
        const PromptButton answer = Prompts::Ask(
            this, {kCaption,
                   QStringLiteral("The price typed for %1 has not been set. Set it before the list is saved?")
                       .arg(field.name),
                   PromptIcon::Question,
                   {PromptButton::Yes, PromptButton::No, PromptButton::Cancel}});
        // Yes with a price the list refuses stops the saving as Cancel does, after SetPrice has
        // shown why. The setter is called for Yes alone.
        if (answer == PromptButton::Cancel || (answer == PromptButton::Yes && !(this->*field.set)()))
            return false;
    }
    return true;
}

// Gives a copy of edited_ with the currency and coating fields read in, and changes neither
// edited_ nor the window. That lets Unsaved compare and ImportClick borrow the currency without
// side effects. Throws std::invalid_argument for a field that cannot be read.
PriceList TfrmPrices::TypedList() const
{
    PriceList typed = *edited_;
    try {
        typed.SetCurrency(Trim(Utf8(CurrencyEdit->text())));
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string("Currency: ") + e.what());
    }
    // A blank field means the coating is not priced, whereas "0" is a price of zero. The field's
    // name goes in front of a parsing error, so that the message says which of the two to correct.
    const auto coating = [this](std::string_view field, const QLineEdit* edit) {
        try {
            return Trim(Utf8(edit->text())).empty() ? std::nullopt : std::optional<Money>(TypedAmount(edit));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(std::string(field) + ": " + e.what());
        }
    };
    typed.SetPainting(coating("Painting", PaintingEdit));
    typed.SetGalvanizing(coating("Galvanizing", GalvanizingEdit));
    return typed;
}

// edited_ is assigned after TypedList has succeeded as a whole, so one bad field leaves the list
// as it was.
bool TfrmPrices::ReadFields()
{
    try {
        *edited_ = TypedList();
        return true;
    } catch (const std::invalid_argument& e) {
        Prompts::Ask(this, {kCaption, QString::fromUtf8(e.what()), PromptIcon::Error, {PromptButton::Ok}});
        return false;
    }
}

// Compares the tables' prices, the currency and the coatings with the list last read or saved.
// Prices still in the entry rows are not covered; MaterialTyped and SizeTyped look at those.
bool TfrmPrices::Unsaved() const
{
    try {
        PriceList typed = TypedList();
        // The date is made equal first, so that the prices and the currency alone decide.
        typed.SetChanged(saved_->Changed());
        return !(typed == *saved_);
    } catch (const std::invalid_argument&) {
        return true;  // something was typed that the saved list does not hold
    }
}

// Replaces the whole working list with the CSV's instead of merging the two. The price file is not
// written until OK, so Cancel can still drop the import.
void TfrmPrices::ImportClick()
{
    const QString path =
        Prompts::AskOpenFileName(this, {lastCsv_, QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    lastCsv_ = path;
    // Read into a local list, so that a CSV that cannot be loaded leaves the window's list in
    // place.
    PriceList imported;
    if (!RunGuarded(this, [&] { imported = LoadPriceCsv(QFile::encodeName(path).toStdString()); }))
        return;
    // A spreadsheet list without a currency keeps the one the window shows.
    if (imported.Currency().empty())
        RunGuarded(this, [&] { imported.SetCurrency(TypedList().Currency()); });
    // An import does not count as a saved change: the date shown stays until OkClick sets a new
    // one. It has to be copied before edited_ is overwritten.
    imported.SetChanged(edited_->Changed());
    *edited_ = std::move(imported);
    ShowList();
}

// The currency and coating fields are read into edited_ first, so the CSV has what the window
// shows for them. saved_ is not touched, so exporting does not make the changes count as saved.
void TfrmPrices::ExportClick()
{
    if (!ReadFields())
        return;
    const QString path = Prompts::AskSaveFileName(this, {lastCsv_.isEmpty() ? QStringLiteral("prices.csv") : lastCsv_,
                                                         QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    lastCsv_ = path;
    RunGuarded(this, [&] {
        // No options means the file is not to be written, and the export ends without a message.
        const std::optional<ReplaceOptions> options = ConfirmWrite(this, path, true);
        if (options)
            ReplaceFileContents(QFile::encodeName(path).toStdString(), PriceCsvText(*edited_), *options);
    });
}

// The order matters: prices left in the entry rows go into edited_ first, then the currency and
// coating fields, and then the result is compared. If any step is refused, the window stays open.
void TfrmPrices::OkClick()
{
    if (!SetTypedPrices() || !ReadFields())
        return;
    // With nothing changed the file is not written, and its date of last change stays as it is.
    if (!Unsaved()) {
        accept();
        return;
    }
    // The new date is set on a copy, so a save that fails leaves edited_ with the old one.
    PriceList changed = *edited_;
    changed.SetChanged(Utf8(Today().toString(Qt::ISODate)));
    const bool saved = RunGuarded(this, [&] {
        const std::optional<ReplaceOptions> options = ConfirmWrite(this, QFile::decodeName(path_.c_str()), false);
        // Thrown so that RunGuarded gives false for a declined write too; returning here would let
        // the code below treat the list as saved.
        if (!options)
            throw std::runtime_error("The price list was not saved.");
        SavePriceFile(path_, changed, *options);
    });
    if (!saved)
        return;
    *saved_ = changed;
    *edited_ = std::move(changed);
    ShowChanged();
    accept();
}

// Cancel comes through here as well. Unsaved looks at the list and its fields, the other two tests
// at the entry rows; when none finds anything, the window closes without a question. Any answer
// but Yes keeps it open.
void TfrmPrices::reject()
{
    // Escape and the close box come here too: prices typed for a quarter of an hour are not dropped unasked.
    if ((Unsaved() || MaterialTyped() || SizeTyped()) &&
        Prompts::Ask(this, {kCaption,
                            QStringLiteral("Discard the changes to the price list?"),
                            PromptIcon::Question,
                            {PromptButton::Yes, PromptButton::No}}) != PromptButton::Yes)
        return;
    QDialog::reject();
}

// True means the key has been dealt with and goes no further. For Return this keeps the default
// button from accepting the dialog while a price is being entered.
bool TfrmPrices::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Remove works on the entry fields, which may have been edited since the row was selected, so
    // the current row is loaded into them first. The size table needs the same two steps.
    if (key->key() == Qt::Key_Delete && watched == MaterialTable) {
        MaterialRowChange();
        RemoveMaterialClick();
        return true;
    }
    if (key->key() == Qt::Key_Delete && watched == SizeTable) {
        SizeRowChange();
        RemoveSizeClick();
        return true;
    }
    // Return with a modifier held is left to the usual handling. Otherwise it works as the Set
    // button of the row the focus is in.
    if (enter && key->modifiers() == Qt::NoModifier) {
        if (watched == MaterialCategoryList || watched == MaterialNameEdit || watched == MaterialPriceEdit ||
            watched == MaterialBasisList) {
            SetMaterialClick();
            return true;
        }
        if (watched == SizeShapeList || watched == SizeFamilyList || watched == SizeList || watched == SizePriceEdit ||
            watched == SizeBasisList) {
            SetSizeClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillet::ui
