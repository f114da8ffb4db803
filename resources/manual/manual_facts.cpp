// Build tool: writes the facts of the program's own tables that the manual states (the shapes with their fields,
// volume and surface formulas and notes, the standard profile sizes with the note the size list shows, the number of
// units in each list, the columns of the item list) as JSON for build_manual.py, so that the manual is written from
// the very tables the program computes with.
#include "common/FileIO.h"
#include "lists/ItemImport.h"
#include "lists/ItemsCsv.h"
#include "profiles/ProfileTable.h"
#include "shapes/ShapeCatalogue.h"
#include "units/LengthUnits.h"
#include "units/UnitTables.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace quillet;

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;  // UTF-8 passes through
            }
        }
    }
    return out + "\"";
}

// The shortest decimal that reads back as the value.
std::string Number(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string_view FieldName(Field field)
{
    constexpr std::string_view names[] = {"A1", "B1", "C1", "D1", "L1", "P1", "P2", "P3", "P4", "PL"};
    return names[static_cast<int>(field)];
}

std::string_view KindName(PanelKind kind)
{
    switch (kind) {
    case PanelKind::Profile:
        return "Profile";
    case PanelKind::FreeSize:
        return "FreeSize";
    case PanelKind::Plain:
        break;
    }
    return "Plain";
}

// A list of items, one a line, each written by item(out, element).
template <class Range, class Item>
void List(std::string& out, const Range& range, std::string_view indent, Item item)
{
    out += "[";
    bool first = true;
    for (const auto& element : range) {
        out += first ? "\n" : ",\n";
        out += indent;
        item(out, element);
        first = false;
    }
    out += "]";
}

void Shape(std::string& out, const ShapeInfo& shape)
{
    const VolumeFormula& formula = shape.volume;
    out += "{\"name\": " + Quoted(shape.name) + ", \"picture\": " + Quoted(shape.picture) +
           ", \"kind\": " + Quoted(KindName(shape.kind)) + ",\n     \"fields\": ";
    // In panel order, each with the name the formula gives it.
    List(out, shape.rows, "      ", [&](std::string& o, const PanelRow& row) {
        std::string_view symbol;
        for (std::size_t i = 0; i < formula.inputCount; ++i) {
            if (shape.checkOrder[i] == row.field)
                symbol = formula.names[i];
        }
        o += "{\"field\": " + Quoted(FieldName(row.field)) + ", \"caption\": " + Quoted(row.caption) +
             ", \"symbol\": " + Quoted(symbol) + "}";
    });
    out += ",\n     \"checkOrder\": [";
    for (std::size_t i = 0; i < formula.inputCount; ++i)
        out += (i ? ", " : "") + Quoted(formula.names[i]);
    out += "],\n     \"expression\": " + Quoted(formula.expression) + ", \"halfChord\": " + Quoted(formula.halfChord) +
           ",\n     \"lengthFirst\": " + (formula.lengthFirst ? "true" : "false") +
           ", \"cutFromBars\": " + (shape.cutFromBars ? "true" : "false");
    if (formula.levelCheck.level >= 0) {
        out += ", \"level\": " + Quoted(formula.names[static_cast<std::size_t>(formula.levelCheck.level)]) +
               ", \"levelLimit\": " + Quoted(formula.names[static_cast<std::size_t>(formula.levelCheck.limit)]);
    }
    out += ",\n     \"note\": " + Quoted(formula.note) + ",\n     \"surface\": " + Quoted(shape.surface.expression) +
           ", \"surfaceNote\": " + Quoted(shape.surface.note) + ",\n     \"constants\": ";
    List(out, FormulaConstants(formula), "      ", [&](std::string& o, const FormulaConstant& constant) {
        if (!constant.rounded) {
            throw std::runtime_error("the constant " + std::string(constant.text) + " of " + std::string(shape.name) +
                                     " has no entry in RoundedConstants()");
        }
        double written = 0;
        std::from_chars(constant.text.data(), constant.text.data() + constant.text.size(), written);
        o += "{\"text\": " + Quoted(constant.text) + ", \"standsFor\": " + Quoted(constant.rounded->standsFor) +
             ", \"exact\": " + Number(constant.rounded->exact) +
             ", \"deviation\": " + Number(written / constant.rounded->exact - 1) + "}";
    });
    out += "}";
}

void Size(std::string& out, const ProfileRow& row)
{
    // The weight and surface the calculation uses for the label: those of the label's last row in the shape.
    const ProfileRow* weighing = WeighingRow(row.shape, row.label);
    const ProfileRow& weight = weighing ? *weighing : row;
    out += "{\"shape\": " + Quoted(row.shape) + ", \"family\": " + Quoted(row.family) +
           ", \"label\": " + Quoted(row.label) + ", \"designation\": " + Quoted(row.designation) +
           ", \"kgPerMetre\": " + Quoted(FormatUnitWeight(weight.kgPerMetre)) +
           ", \"estimate\": " + (weight.weightBasis == WeightBasis::Estimate ? "true" : "false") +
           ", \"provisional\": " + (row.nameBasis == NameBasis::Provisional ? "true" : "false") +
           ", \"m2PerMetre\": " + Quoted(FormatSurfacePerMetre(SurfacePerMetre(weight))) +
           ", \"sharpOutline\": " + (weight.outlineBasis == OutlineBasis::Sharp ? "true" : "false") +
           ", \"note\": " + Quoted(SizeNote(row)) + "}";
}

void Column(std::string& out, const ItemsCsvColumn& column)
{
    out += "{\"name\": " + Quoted(column.name) + ", \"inTotals\": " + (column.inTotals ? "true" : "false") +
           ", \"meaning\": " + Quoted(column.meaning) + "}";
}

std::string Facts()
{
    std::string out = "{\n\"shapes\": ";
    List(out, Shapes(), "    ", Shape);
    out += ",\n\"profileSizes\": ";
    List(out, ProfileRows(), "    ", Size);
    out += ",\n\"unitWeightNote\": " + Quoted(UnitWeightNote());
    out += ",\n\"csvColumns\": ";
    List(out, ItemsCsvColumns(), "    ", Column);
    out += ",\n\"inputColumns\": [";
    for (const std::string_view name : ItemsCsvInputColumnNames())
        out += (out.back() == '[' ? "" : ", ") + Quoted(name);
    out += "],\n\"lengthUnits\": [";
    for (const LengthUnitRow& row : LengthUnitRows())
        out += (out.back() == '[' ? "" : ", ") + std::string("{\"name\": ") + Quoted(row.name) +
               ", \"symbol\": " + Quoted(row.symbol) + "}";
    out += "]";
    out += ",\n\"counts\": {\"shapes\": " + std::to_string(Shapes().size()) +
           ", \"profile-sizes\": " + std::to_string(ProfileRows().size()) +
           ", \"mass-units\": " + std::to_string(MassUnitTable().size()) +
           ", \"common-mass-units\": " + std::to_string(CommonMassUnitTable().size()) +
           ", \"volume-units\": " + std::to_string(VolumeUnitTable().size()) +
           ", \"length-units\": " + std::to_string(LengthUnitRows().size()) +
           ", \"list-rows\": " + std::to_string(kCsvMaxRows) + ", \"import-rows\": " + std::to_string(kImportMaxRows) +
           ", \"list-gigabytes\": " + std::to_string(kCsvMaxBytes >> 30) + "}\n}\n";
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s facts.json\n", argv[0]);
        return 2;
    }
    try {
        ReplaceFileContents(argv[1], Facts());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
