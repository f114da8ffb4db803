/*
 * Holds the fixed table of price bases and looks rows up by enum value or by text. ReadPriceBasis
 * builds on FindPriceBasis and turns a miss into an exception.
 */
#include "prices/PriceBasis.h"

#include "common/NearestNames.h"
#include "common/Text.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillet {

namespace {

// BasisRow indexes this table by enum value, so the rows must stay in the order of PriceBasis:
// PerPound has the value 2 and is row 2. Its unit is 45359237 times ten to the power -8, that is
// 0.45359237.
constexpr std::array<PriceBasisRow, 5> kBases{{
    {PriceBasis::PerKilogram, "per kg", PricedMeasure::Mass, Decimal(1, 0)},
    {PriceBasis::PerTonne, "per t", PricedMeasure::Mass, Decimal(1, 3)},
    {PriceBasis::PerPound, "per lb", PricedMeasure::Mass, Decimal(45359237, -8)},
    {PriceBasis::PerMetre, "per m", PricedMeasure::Length, Decimal(1, 0)},
    {PriceBasis::PerPiece, "per piece", PricedMeasure::Pieces, Decimal(1, 0)},
}};

}  // namespace

std::span<const PriceBasisRow> PriceBases()
{
    return kBases;
}

const PriceBasisRow& BasisRow(PriceBasis basis)
{
    return kBases[static_cast<std::size_t>(basis)];
}

std::optional<PriceBasis> FindPriceBasis(std::string_view text)
{
    const std::string_view trimmed = Trim(text);
    for (const PriceBasisRow& row : kBases)
        if (SameIgnoringCase(row.text, trimmed))
            return row.basis;
    return std::nullopt;
}

PriceBasis ReadPriceBasis(std::string_view text)
{
    if (const std::optional<PriceBasis> basis = FindPriceBasis(text))
        return *basis;
    // The names are gathered only after the lookup failed, for the error message.
    std::vector<std::string_view> names;
    names.reserve(kBases.size());
    for (const PriceBasisRow& row : kBases)
        names.push_back(row.text);
    throw std::invalid_argument(text.empty() ? std::string("no price basis")
                                             : UnknownNameMessage("price basis", text, names));
}

bool PricesMaterial(PriceBasis basis)
{
    return BasisRow(basis).measure == PricedMeasure::Mass;
}

// The complement of PricesMaterial: a measure added later would count as a size here until this
// test is changed.
bool PricesSize(PriceBasis basis)
{
    return BasisRow(basis).measure != PricedMeasure::Mass;
}

}  // namespace quillet
