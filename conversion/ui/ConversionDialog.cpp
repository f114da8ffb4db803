#include "conversion/ui/ConversionDialog.h"

#include "common/Fault.h"
#include "common/TextSearch.h"
#include "common/ui/ErrorDisplay.h"
#include "common/ui/Labels.h"
#include "common/ui/ListenerNames.h"
#include "common/ui/Prompts.h"
#include "common/ui/QtText.h"
#include "common/ui/SelectOnFocus.h"
#include "common/ui/TableListModel.h"
#include "common/ui/TextFit.h"
#include "common/ui/WindowLook.h"
#include "conversion/Conversion.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolButton>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillet::ui {

namespace {

const char* const kInformation = "This is the result of your conversion, suitable for copy and paste as needed.\r\n"
                                 "Select the text you wish to copy and press Ctrl-C to copy then press Ctrl-V to\r\n"
                                 "paste it into the application of your choice.\r\n"
                                 "The format used follows the international standard called the SI standard.\r\n"
                                 "Digits are separated by spaces in groups of three, this makes them easier to\r\n"
                                 "read. Some countries use the comma as a separator which may be confused\r\n"
                                 "with the period so the SI standard is preferred.\r\n"
                                 "Scientific notation is displayed in the e-format, such as 1.0e-18 or 1.0e+24.";

// Calls `onReturn` for Return or Enter; the key goes no further when it says it took the key.
// The completer of a unit list. Its model holds exactly the units the typed text finds (OfferMatches), some by another
// name ("litre") or by their words in another order ("US gallon"), which the completer's own filter, looking for the
// typed text in each name, would hide again: so each row also holds the typed text in the role the completer filters
// on, and a row taken from the offer puts the unit's name in the field.
class UnitCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;
    QString pathFromIndex(const QModelIndex& index) const override { return index.data(Qt::DisplayRole).toString(); }
};

constexpr int kTypedTextRole = Qt::UserRole;

class ReturnFilter : public QObject {
public:
    ReturnFilter(QObject* parent, std::function<bool()> onReturn) : QObject(parent), onReturn_(std::move(onReturn)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && onReturn_();
    }

private:
    std::function<bool()> onReturn_;
};

}  // namespace

ConversionDialog::ConversionDialog(QWidget* parent, const QString& objectName, const QString& caption,
                                   std::span<const UnitRow> table, int initialRow, const QString& infoButtonName)
    : QDialog(parent), table_(table)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(470, 212);
    setModal(true);
    // A frame with a close box only: there is no OK or Cancel, closing just hides the dialog.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Convert what quantity? "), 16, 20, 150);
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(170, 20, 160, 24);
    SelectAllOnFocus(Edit1);

    // Both lists read the unit table through one model: a name is made when a list asks for it, not 168 items at
    // every start.
    auto* names = new TableListModel(this);
    names->Show(table_, &UnitRow::name);
    // The captions end where their fields begin.
    Label2 = MakeLabel(this, "Label2", QStringLiteral("From:"), 16, 64, 46);
    ComboBox1 = MakeUnitList("ComboBox1", 64, initialRow, names);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("To:"), 16, 104, 46);
    ComboBox2 = MakeUnitList("ComboBox2", 104, initialRow, names);

    Label4 = MakeLabel(this, "Label4", QStringLiteral("Result: "), 16, 160, 46);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(62, 160, 377, 24);

    InfoButton = new QToolButton(this);
    InfoButton->setObjectName(infoButtonName);
    InfoButton->setAutoRaise(true);
    InfoButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    InfoButton->setGeometry(442, 160, 24, 24);
    SetListenerName(InfoButton, QStringLiteral("About the result line"));
    // A screen reader names each field by the caption before it.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(ComboBox1);
    Label3->setBuddy(ComboBox2);
    Label4->setBuddy(Edit2);
    // The field of a unit list is where the keyboard is in it, and is named on its own.
    SetListenerName(ComboBox1->lineEdit(), QStringLiteral("Unit to convert from"));
    SetListenerName(ComboBox2->lineEdit(), QStringLiteral("Unit to convert to"));

    new TextFit(
        this, [this](QSize need) { setFixedSize(need); }, {}, TextFit::First::WhenShown);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    for (QComboBox* list : {ComboBox1, ComboBox2}) {
        connect(list, &QComboBox::activated, this, [this] { ComboBox1Change(); });
        // Typing in a list's field is a change of that list too; only the user's typing, so that a row chosen in
        // the list (which also rewrites the field) converts once.
        connect(list->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    }
}

QComboBox* ConversionDialog::MakeUnitList(const char* name, int y, int initialRow, QAbstractItemModel* names)
{
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(62, y, 404, 24);
    list->setMaxVisibleItems(16);
    list->setModel(names);
    // 168 names are too many to scroll through: any part of a name ("troy", "gallon") finds the units that carry it.
    // The completer offers them best first ("liter" before "centiliter"): its model is rewritten with the ranked
    // matches on every keystroke, before the completer filters it with the same text. The field is given to the list
    // with its completer already set, so the list keeps it instead of making one over its own model, and the list's
    // popup is made when it first opens rather than when the list becomes editable (setEditable makes both); the
    // completer gets its model when the user first types (see OfferMatches). Each of the three cost about as much
    // as the list itself at every start, four lists over.
    auto* field = new QLineEdit(list);
    auto* completer = new UnitCompleter(field);
    completer->setCompletionRole(kTypedTextRole);
    field->setCompleter(completer);
    list->setAttribute(Qt::WA_InputMethodEnabled);
    list->setLineEdit(field);
    list->setCompleter(completer);  // the list's side of it: a row picked in the offer becomes the list's row
    list->setInsertPolicy(QComboBox::NoInsert);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(16);
    connect(list->lineEdit(), &QLineEdit::textEdited, completer,
            [this, completer](const QString& text) { OfferMatches(completer, text); });
    // Return reaches the list, its field or, while the offer is open, the offer's popup first; each of them may be
    // where the user presses it.
    auto* takeOffer = new ReturnFilter(list, [this, list] { return TakeOnlyOfferedUnit(list); });
    list->installEventFilter(takeOffer);
    list->lineEdit()->installEventFilter(takeOffer);
    // The offer opens only after the user typed (the completer completes after textEdited), so its popup, which
    // asking for it makes, is made then rather than for four lists at every start.
    connect(
        list->lineEdit(), &QLineEdit::textEdited, takeOffer,
        [completer, takeOffer] { completer->popup()->installEventFilter(takeOffer); }, Qt::SingleShotConnection);
    list->setCurrentIndex(initialRow);
    return list;
}

QStringList ConversionDialog::RankedUnitNames(const QString& text) const
{
    // A unit is found by its other names too ("litre", "US gallon"), and by the words of a name in any order.
    std::vector<std::vector<std::string>> names;
    names.reserve(table_.size());
    for (std::size_t row = 0; row < table_.size(); ++row) {
        std::vector<std::string>& entry = names.emplace_back(1, std::string(table_[row].name));
        for (const std::string_view alias : UnitAliases(table_, row))
            entry.emplace_back(alias);
    }
    QStringList ranked;
    for (std::size_t row : RankedMatches(text.toStdString(), names, WordOrder::Any))
        ranked << ToQString(table_[row].name);
    return ranked;
}

void ConversionDialog::OfferMatches(QCompleter* completer, const QString& text) const
{
    auto* matches = qobject_cast<QStandardItemModel*>(completer->model());
    if (!matches) {
        matches = new QStandardItemModel(completer);
        completer->setModel(matches);
    }
    matches->clear();
    for (const QString& name : RankedUnitNames(text)) {
        auto* item = new QStandardItem(name);
        item->setData(text, kTypedTextRole);
        matches->appendRow(item);
    }
}

bool ConversionDialog::TakeOnlyOfferedUnit(QComboBox* list)
{
    // A row the user went to in the open offer is the completer's to take.
    QCompleter* completer = list->completer();
    const QAbstractItemView* offer = completer->popup();
    if (offer->isVisible() && offer->currentIndex().isValid())
        return false;
    // What the offer holds for the text now, whether it is open or was closed with Escape. A text the program wrote
    // (a row chosen in the list) has not been searched for yet.
    const QString text = list->currentText();
    if (completer->completionPrefix() != text) {
        OfferMatches(completer, text);
        completer->setCompletionPrefix(text);
    }
    if (text.isEmpty() || completer->completionCount() != 1)
        return false;
    const QString unit = completer->completionModel()->index(0, 0).data().toString();
    completer->popup()->hide();
    const int row = list->findText(unit, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row == list->currentIndex() && text == unit)
        return true;  // already converted with that unit
    list->setCurrentIndex(row);
    ComboBox1Change();
    return true;
}

int ConversionDialog::SelectedRow(const QComboBox* list) const
{
    const QString text = list->currentText();
    const int row = list->currentIndex();
    if (row >= 0 && list->itemText(row) == text)
        return row;
    return FindUnit(table_, text.toStdString());
}

void ConversionDialog::ComboBox1Change()
{
    if (converting_)
        return;
    const QScopedValueRollback<bool> busy(converting_, true);
    // A result for other units than the lists now name must not stay on screen, where it would be copied as the
    // answer: without a unit on either side the line is empty and says which text names no unit.
    for (const QComboBox* list : {ComboBox1, ComboBox2}) {
        if (SelectedRow(list) < 0) {
            ShowNoResult(list->currentText().isEmpty()
                             ? QStringLiteral("Choose a unit")
                             : QStringLiteral("\u201c%1\u201d names no unit").arg(list->currentText()));
            return;
        }
    }
    RunGuarded(this, [this] {
        std::optional<std::string> line;
        try {
            line = ConversionLine(Edit1->text().toStdString(), table_, SelectedRow(ComboBox1), SelectedRow(ComboBox2));
        } catch (const Fault& fault) {
            // Emptied before the error box opens: the line of the last quantity, left beside one it is not the
            // result of, would be copied as the answer.
            ShowNoResult((fault.kind() == FaultKind::Conversion
                              ? QStringLiteral("\u201c%1\u201d is not a number")
                              : QStringLiteral("\u201c%1\u201d gives no result in range"))
                             .arg(Edit1->text()));
            throw;
        }
        if (!line)
            return;
        const QString text = ToQString(*line);
        Edit2->setPlaceholderText(QString());
        Edit2->setText(text);
        // Long lines scroll out of the field; show their beginning, as the quantity is what the user checks first.
        Edit2->setCursorPosition(0);
        Edit2->setToolTip(text);
    });
}

void ConversionDialog::ShowNoResult(const QString& why)
{
    Edit2->clear();
    Edit2->setToolTip(QString());
    Edit2->setPlaceholderText(why);
}

void ConversionDialog::Edit1Change()
{
    ComboBox1Change();
}

void ConversionDialog::ShowInformation()
{
    Prompt prompt;
    prompt.caption = QApplication::applicationName();
    prompt.text = QString::fromLatin1(kInformation);
    prompt.icon = PromptIcon::None;
    prompt.buttons = {PromptButton::Ok};
    Prompts::Ask(this, prompt);
}

void ConversionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    // Typing a quantity right away replaces the one kept from the last showing.
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

}  // namespace quillet::ui
