#pragma once

#include <span>
#include <string_view>

namespace quillet {

// Which page of the dimension panel a shape uses: the profile page with its family list, the same page with the
// free-size fields only, or the page of plain fields.
enum class PanelKind { Profile, FreeSize, Plain };

// The dimension edits: EditA1, EditB1, EditC1, EditD1, EditL1 on the plain page; EditP1 .. EditP4 and EditPL on the
// free-size page.
enum class Field { A1, B1, C1, D1, L1, P1, P2, P3, P4, PL };

// One shown input: its caption on screen and the text that stands before its value in the report.
struct PanelRow {
    Field field;
    std::string_view caption;
    std::string_view prefix;
};

struct ShapeInfo {
    int index;                   // position in the picker, 0 .. 61
    std::string_view name;       // the shape's key everywhere (compared as a whole text, case-sensitively)
    std::string_view picture;    // bitmap resource of the main window's picture
    std::string_view thumbnail;  // bitmap resource of the picker's thumbnail
    PanelKind kind;
    std::string_view heading;  // first shape line of the item's report block
    // Shown inputs in panel and report order; for the profile shapes those of the family "Free-Size".
    std::span<const PanelRow> rows;
    bool categoryReset;        // choosing the shape selects the first material category again
    bool hideLength = false;   // LabelPL/EditPL hidden (hexagonal, round and square plates and sheets)
    bool showDegrees = false;  // LabelDegrees "degrees" beside EditA1
};

// All 62 shapes in picker order; Shapes()[i].index == i.
std::span<const ShapeInfo> Shapes();

// The shape at a picker position, or nullptr outside 0 .. 61 (the picker reports -1 when nothing is selected).
const ShapeInfo* ShapeAt(int index);

// The shape whose name is exactly `name` (whole text, case-sensitive, blanks count), or nullptr.
const ShapeInfo* FindShape(std::string_view name);

}  // namespace quillet
