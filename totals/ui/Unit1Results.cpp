// Running totals and their displays in the selected units: the main window's handlers.
#include "app/ui/Unit1.h"
#include "common/Fault.h"
#include "common/ui/QtText.h"
#include "totals/Booking.h"
#include "totals/ResultList.h"
#include "totals/ValuesInUnits.h"
#include "totals/ui/ResultListModel.h"
#include "units/UnitTables.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <algorithm>

namespace quillet::ui {

// Each mass list has its own table, so an index must go with the table of its own list: row 2 is
// "gram" (0.001) in the common table but "arroba [Spain]" (11.502325) in the full one.
double TForm1::SelectedMassFactor() const
{
    return CommonMassUnits1->isChecked() ? FactorAt(CommonMassUnitTable(), CommonUnitMass->currentIndex())
                                         : FactorAt(MassUnitTable(), AllUnitMass->currentIndex());
}

double TForm1::SelectedVolumeFactor() const
{
    return FactorAt(VolumeUnitTable(), ComboBox16->currentIndex());
}

void TForm1::CommitItem(ItemInputs inputs, const ComputedItem& item)
{
    inputs.category = MaterialType->currentText().toStdString();
    // With no row selected the material is stored as empty text, whatever the box shows.
    inputs.material = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText().toStdString() : std::string();
    // ShowableIn refers to this object while BookItem runs, so it has to stay a named local and
    // not become a temporary.
    const DisplayUnits units = SelectedUnits();
    // The material-selection step reads the density anew, and the label the block shows with it.
    const auto readMaterial = [this] {
        ComboBox1Change();
        return ItemMaterial{CurrentDensity, DensityLabel->text().toStdString(), ComboBox6->currentIndex()};
    };
    // The displays are refreshed after the booking; values they could not show refuse the booking instead, so a
    // failed refresh never follows a commit.
    BookItem(Totals, std::move(inputs), item, readMaterial, units, ShowableIn(units));
    ShowTotals();
}

DisplayUnits TForm1::SelectedUnits() const
{
    return {SelectedMassUnitName().toStdString(), SelectedMassFactor(), ComboBox16->currentText().toStdString(),
            SelectedVolumeFactor()};
}

// Runs after each change of Totals here (booking, undo, reset). The unit handlers are called
// directly because the selected units have not changed, while the amounts shown in them have.
void TForm1::ShowTotals()
{
    // Ctrl+Z in a field undoes only an item booked from the fields as they are (ADD keeps them after this).
    BookedTexts.clear();
    SetCommandStates();
    MassUnitChange();
    ComboBox16Change();
    SurfaceUnitChange();
    ShowCosts();
}

void TForm1::CopyResultLines(QListView* list)
{
    // selectedRows gives no promise of list order, so the rows are sorted to copy the lines from
    // top to bottom.
    QModelIndexList selected = list->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<std::string> lines;
    for (const QModelIndex& index : selected)
        lines.push_back(index.data().toString().toStdString());
    // With nothing selected the clipboard keeps its earlier content.
    if (lines.empty())
        return;
    QGuiApplication::clipboard()->setText(ToQString(ResultListNumbers(lines)));
}

void TForm1::SetCommandStates()
{
    // A button and its menu entry read the same flag, so they cannot disagree. Copying the report
    // and exporting the items follow the save flag too.
    const CommandStates& c = Totals.Commands();
    btnUndo->setEnabled(c.undo);
    Undo2->setEnabled(c.undo);
    SpeedButton1->setEnabled(c.reset);
    Reset2->setEnabled(c.reset);
    btnSave->setEnabled(c.save);
    SaveReport1->setEnabled(c.save);
    CopyReport1->setEnabled(c.save);
    ExportItems1->setEnabled(c.save);
    btnPrint->setEnabled(c.print);
    PrintReport1->setEnabled(c.print);
}

// The fields are written only after MassInUnit has returned, so if it throws, the old factor and
// amounts stay together. A total of 2.5 kg in grams is 2.5 / 0.001 = 2500. The report footer calls
// this as well, to get the total in the unit now selected.
void TForm1::UpdateMassFactor()
{
    const double factor = SelectedMassFactor();
    const AmountInUnit mass = MassInUnit(Totals, factor);
    ItemMassInUnit = mass.item;
    TotalMassInUnit = mass.total;
    MassFactor = factor;
    AllUnitMass->setToolTip(AllUnitMass->currentText());
    CommonUnitMass->setToolTip(CommonUnitMass->currentText());
}

void TForm1::UpdateVolumeFactor()
{
    const double factor = SelectedVolumeFactor();
    const AmountInUnit volume = VolumeInUnit(Totals, factor);
    ItemVolumeInUnit = volume.item;
    TotalVolumeInUnit = volume.total;
    VolumeFactor = factor;
    ComboBox16->setToolTip(ComboBox16->currentText());
}

// UpdateMassFactor has to come first, as it sets the fields the other two lines read. The list
// model holds a pointer to Totals and formats its lines on demand, so Show is needed again after a
// change of totals or unit.
void TForm1::MassUnitChange()
{
    UpdateMassFactor();
    Edit7->setText(ToQString(ResultValue(ItemMassInUnit)));
    MassLines->Show(&Totals, ResultListModel::Kind::Mass, MassFactor, TotalMassInUnit);
}

void TForm1::ComboBox16Change()
{
    UpdateVolumeFactor();
    Edit10->setText(ToQString(ResultValue(ItemVolumeInUnit)));
    VolumeLines->Show(&Totals, ResultListModel::Kind::Volume, VolumeFactor, TotalVolumeInUnit);
}

void TForm1::SurfaceUnitChange()
{
    const SurfaceDisplay shown = SurfaceInUnit(Totals, FactorAt(AreaUnitTable(), SurfaceUnit->currentIndex()));
    SurfaceItemEdit->setText(ToQString(shown.item));
    SurfaceItemEdit->setToolTip(ToQString(shown.itemNote.empty() ? "The last item's outer surface" : shown.itemNote));
    SurfaceTotalEdit->setText(ToQString(shown.total));
    SurfaceTotalEdit->setToolTip(ToQString(shown.totalNote.empty() ? "The total of the surfaces" : shown.totalNote));
}

// Tests the same action as SelectedMassFactor, so that SelectedUnits pairs a name with the factor
// of the same list.
QString TForm1::SelectedMassUnitName() const
{
    return CommonMassUnits1->isChecked() ? CommonUnitMass->currentText() : AllUnitMass->currentText();
}

void TForm1::CommonMassUnits1Click()
{
    CommonMassUnits1->setChecked(true);
    AllUnitMass->hide();
    CommonUnitMass->show();
    CommonUnitMass->setCurrentIndex(kCommonGramRow);
    // Called explicitly because setCurrentIndex signals no change when the gram row is already the
    // current one.
    MassUnitChange();
}

void TForm1::AllMassUnits1Click()
{
    // The factor and the name are chosen by CommonMassUnits1 alone, so checking this action
    // switches lists only if the two actions exclude each other.
    AllMassUnits1->setChecked(true);
    CommonUnitMass->hide();
    AllUnitMass->show();
    AllUnitMass->setCurrentIndex(kGramRow);
    MassUnitChange();
}

void TForm1::Undo()
{
    // Totals changes first, since ShowTotals reads the amounts and the command states from it.
    Totals.Undo();
    ShowTotals();
}

void TForm1::Reset()
{
    Totals.Reset();
    ShowTotals();
}

}  // namespace quillet::ui
