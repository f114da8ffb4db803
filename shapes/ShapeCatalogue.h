#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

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

// The most inputs a shape has.
inline constexpr std::size_t kMaxFormulaInputs = 5;

// A formula's input values in check order.
using FormulaValues = std::array<double, kMaxFormulaInputs>;

// A tank's fill level must lie within 0 .. limit; both are positions in check order. warning is the text of the
// "Warning" box when it does not.
struct LevelCheck {
    int level = -1;
    int limit = -1;
    std::string_view warning;
};

// How a shape's volume is computed. The texts are the very tokens the evaluator was compiled from, so what the
// manual prints is what the program computes.
struct VolumeFormula {
    std::array<std::string_view, kMaxFormulaInputs> names{};  // of the inputs in check order: "L", "W", "T"
    std::size_t inputCount = 0;
    std::string_view expression{};  // the volume, the quantity q included: "W * T * L * q"
    // Tanks: half the width of the section at the height y, from which the area S below the level h is summed in
    // strips before the expression uses S (the note says how).
    std::string_view halfChord{};
    double (*evaluate)(const FormulaValues& values, double quantity) = nullptr;
    bool lengthFirst = false;  // bars and wires: the length is checked and read before the other inputs
    LevelCheck levelCheck{};
    std::string_view note{};  // what the formula leaves out and how far that takes the result at most
};

// How one piece's outer surface is computed, from the same inputs as the volume and made the same way: the text is
// the very tokens the evaluator was compiled from. The quantity is the caller's.
struct SurfaceFormula {
    std::array<std::string_view, kMaxFormulaInputs> names{};  // the volume's names, in check order
    std::size_t inputCount = 0;
    std::string_view expression{};  // one piece: "2 * (A * B + A * L + B * L)"
    double (*evaluate)(const FormulaValues& values) = nullptr;
    std::string_view note{};  // which faces count where the dimensions leave it open, and what the functions are
};

struct ShapeInfo {
    std::string_view name;       // the shape's key everywhere (compared as a whole text, case-sensitively)
    std::string_view picture;    // bitmap resource of the main window's picture (the drawing)
    std::string_view thumbnail;  // bitmap resource of the picker's thumbnail
    PanelKind kind;
    std::string_view heading;  // first shape line of the item's report block
    // Shown inputs in panel and report order; for the profile shapes those of the family "Free-Size".
    std::span<const PanelRow> rows;
    bool categoryReset;  // choosing the shape selects the first material category again
    VolumeFormula volume;
    SurfaceFormula surface;
    // Cut from bar stock along its "Length =" field: its items are the pieces of a cut plan (bars, wires, pipes, the
    // profiles and the C-channel); the other shapes are made some other way.
    bool cutFromBars = false;
    bool hideLength = false;   // LabelPL/EditPL hidden (hexagonal, round and square plates and sheets)
    bool showDegrees = false;  // LabelDegrees "degrees" beside EditA1
    // Filled in from the row's position and fields, never written in a row:
    int index = 0;  // position in the picker
    // The fields of the rows in the order the formula checks and reads them: the rows' order, except that a
    // length-first formula takes EditPL first. The first volume.inputCount entries count.
    std::array<Field, kMaxFormulaInputs> checkOrder{};
};

// All shapes in picker order; Shapes()[i].index == i.
std::span<const ShapeInfo> Shapes();

// The shape at a picker position, or nullptr outside the catalogue (the picker reports -1 when nothing is selected).
const ShapeInfo* ShapeAt(int index);

// The shape whose name is exactly `name` (whole text, case-sensitive, blanks count), or nullptr.
const ShapeInfo* FindShape(std::string_view name);

// A rounded constant the formulas are written with ("0.7854"), what it stands for ("π/4") and that value.
struct RoundedConstant {
    std::string_view text;
    std::string_view standsFor;
    double exact;
};

std::span<const RoundedConstant> RoundedConstants();

// A constant with a decimal point in a formula's texts, and its entry in RoundedConstants() (nullptr: none).
struct FormulaConstant {
    std::string_view text;
    const RoundedConstant* rounded;
};

// The formula's constants with a decimal point, in order of first appearance, each once.
std::vector<FormulaConstant> FormulaConstants(const VolumeFormula& formula);

}  // namespace quillet
