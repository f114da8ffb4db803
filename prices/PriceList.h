#pragma once

#include "common/KeyFile.h"
#include "common/Money.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// A price of a material, as category text and material name exactly as the item names them.
struct MaterialPrice {
    std::string category;
    std::string material;
    Money price;
    PriceBasis basis = PriceBasis::PerKilogram;
};

// A price of a standard size: profile shape, family and size label as the size list shows them.
struct SizePrice {
    std::string shape;
    std::string family;
    std::string size;
    Money price;
    PriceBasis basis = PriceBasis::PerMetre;
};

// The longest currency symbol, in characters: "€", "CHF", "zł" and "US$" fit, a sentence does not.
inline constexpr std::size_t kMaxCurrencyCharacters = 8;

// The user's price list. Every way a price gets in (the window, the price file, the CSV) goes through the setters,
// which refuse what could not be stored and read back exactly, so the list never holds a price it could not keep.
class PriceList {
public:
    const std::string& Currency() const { return currency_; }
    // Throws std::invalid_argument for a symbol with a control character or more than kMaxCurrencyCharacters.
    void SetCurrency(std::string_view symbol);

    // The date of the last change, "YYYY-MM-DD"; empty for a list never saved.
    const std::string& Changed() const { return changed_; }
    // Throws std::invalid_argument for anything but such a date.
    void SetChanged(std::string_view date);

    const std::optional<Money>& Painting() const { return painting_; }        // per m²
    const std::optional<Money>& Galvanizing() const { return galvanizing_; }  // per t
    // nullopt: the line is not priced. A negative price is refused (std::invalid_argument).
    void SetPainting(std::optional<Money> perSquareMetre);
    void SetGalvanizing(std::optional<Money> perTonne);

    const std::vector<MaterialPrice>& Materials() const { return materials_; }
    const std::vector<SizePrice>& Sizes() const { return sizes_; }

    // Adds the price, or replaces the one of the same material (size). Throws std::invalid_argument saying what is
    // wrong: an unknown category, an empty or unstorable name, a negative price, a basis that does not price a
    // material (a size). A size is named by its label or its designation ("HEA 200") and kept under its label; a
    // shape, family or size the profile table does not list is refused.
    void SetMaterialPrice(MaterialPrice price);
    void SetSizePrice(SizePrice price);
    // False when there was no such price.
    bool RemoveMaterialPrice(std::string_view category, std::string_view material);
    bool RemoveSizePrice(std::string_view shape, std::string_view family, std::string_view size);

    const MaterialPrice* FindMaterialPrice(std::string_view category, std::string_view material) const;
    const SizePrice* FindSizePrice(std::string_view shape, std::string_view family, std::string_view size) const;

    friend bool operator==(const PriceList& a, const PriceList& b);

private:
    void Reindex();

    std::string currency_;
    std::string changed_;
    std::optional<Money> painting_;
    std::optional<Money> galvanizing_;
    std::vector<MaterialPrice> materials_;
    std::vector<SizePrice> sizes_;
    // Position by key (the names joined with NUL), so that a list of a million rows finds its prices in constant
    // time a row.
    std::unordered_map<std::string, std::size_t> materialIndex_;
    std::unordered_map<std::string, std::size_t> sizeIndex_;
};

// The longest name the price file keeps: a value of kKeyFileValueCharacters may have been cut by the reader.
inline constexpr std::size_t kMaxNameCharacters = kKeyFileValueCharacters - 1;

// False for a text the key file could not give back exactly: a control character (a line of its own), blanks at
// either end or matching quotes around it (the reader takes them off), more than kMaxNameCharacters.
bool IsStorableName(std::string_view text);

// An item as its cost needs it. Masses and areas are the item's own, all pieces, positive for SUBTRACT too, as the
// totals keep them; the sign says which way the item counts.
struct CostedItem {
    char sign = '+';
    std::string_view category;
    std::string_view material;
    std::string_view shape;
    std::string_view family;  // profile shapes
    std::string_view size;    // standard sizes
    double massKg = 0;
    double lengthMetres = 0;  // one piece's length, for a price per metre
    std::int32_t pieces = 1;
    double areaSquareMetres = 0;
};

struct ItemCost {
    enum class Material {
        Priced,      // material holds the cost
        NoPrice,     // the list has no price for the item: shown as "—", never as 0
        NotCharged,  // SUBTRACT: the stock is bought whole, so the cell stays empty
    };
    Material state = Material::NoPrice;
    Money material;
    // The price used (Priced and NotCharged): a size's price when the list has one for the item's size, else its
    // material's.
    std::optional<Money> price;
    PriceBasis basis = PriceBasis::PerKilogram;
    // Painting by the signed area plus galvanizing by the signed mass, each rounded to the cent; nullopt when the
    // list prices neither.
    std::optional<Money> coating;
};

// The item's cost from the list. Throws Fault(Overflow) for an amount beyond Money's bound and Fault for a mass,
// length or area that is no number.
ItemCost CostOf(const PriceList& prices, const CostedItem& item);

// Costs summed exactly over items, with the count of items whose material had no price.
struct CostTotals {
    Money material;
    std::size_t priced = 0;
    std::size_t unpriced = 0;
    Money coating;
    std::size_t coated = 0;

    void Add(const ItemCost& cost);
};

// An amount as the window and the report show it: "1234.50 €", or "—" for none.
std::string CostText(const std::optional<Money>& amount, std::string_view currency, char separator = '.');
// A total: its amount ("—" when no item was priced), and how many items had no price when some had none
// ("1234.50 € (2 items without a price)").
std::string MaterialTotalText(const CostTotals& totals, std::string_view currency, char separator = '.');

}  // namespace quillet
