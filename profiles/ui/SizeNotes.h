#pragma once

#include "profiles/ProfileTable.h"

#include <QString>
#include <Qt>

#include <span>

class QComboBox;
class QLabel;

namespace quillet::ui {

// Item data role of the note shown beside a size ("HEA 200 · 42.3 kg/m").
inline constexpr int kSizeNoteRole = Qt::UserRole + 42;
// And the note without its surface, shown beside the text of a search (SizeWeightNote).
inline constexpr int kSizeWeightNoteRole = Qt::UserRole + 43;

// Sets up the size list once: each size's note beside its label in the open list, the selected size's note in
// `note` beside the closed list and after the list's tool tip, and typing that finds a size by its designation as
// well as by its label. The closed list shows only the label's dimensions, which do not tell one section from a
// twelve times heavier one; the note does. The item texts and the tool tip property stay exactly as the list's owner
// writes them.
void ShowSizeNotes(QComboBox* sizes, QLabel* note);

// Gives the entries of a freshly filled size list their notes and search names; rows are the table rows of the
// entries, in list order.
void WriteSizeNotes(QComboBox* sizes, std::span<const ProfileRow* const> rows);

// The tool tip shown for the list: its tool tip property, then the label and note of the selected size (the
// property may name an earlier size: choosing a size does not rewrite it).
QString SizeToolTip(const QComboBox* sizes);

}  // namespace quillet::ui
