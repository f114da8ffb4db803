#pragma once

#include "common/Money.h"

#include <optional>
#include <span>
#include <string_view>

namespace quillet {

// What a price is for. Materials are priced by mass, standard sizes by length or by the piece of stock (a bar, which
// the cut plan prices too); coating has bases of its own (kPaintingBasis, kGalvanizingBasis).
enum class PriceBasis { PerKilogram, PerTonne, PerPound, PerMetre, PerPiece };

enum class PricedMeasure { Mass, Length, Pieces };

struct PriceBasisRow {
    PriceBasis basis;
    std::string_view text;  // as the price file, the CSV and the window write it: "per kg"
    PricedMeasure measure;
    // How many of the measure's unit (kilograms, metres, pieces) the price is for: a pound is exactly 0.45359237 kg.
    Decimal unit;
};

// Every basis, in the order the window lists them.
std::span<const PriceBasisRow> PriceBases();
const PriceBasisRow& BasisRow(PriceBasis basis);
// The basis written as text (blanks around it and the letter case do not matter); nullopt for anything else.
std::optional<PriceBasis> FindPriceBasis(std::string_view text);
// The same for a text that must name one: throws std::invalid_argument naming the text and the nearest bases.
PriceBasis ReadPriceBasis(std::string_view text);
// Whether the basis prices a material (by mass) or a standard size (by length or piece).
bool PricesMaterial(PriceBasis basis);
bool PricesSize(PriceBasis basis);

// The two coating lines, each with its one basis.
inline constexpr std::string_view kPaintingBasis = "per m2";
inline constexpr std::string_view kGalvanizingBasis = "per t";

}  // namespace quillet
