#pragma once

#include "common/KeyFile.h"
#include "common/Money.h"
#include "prices/PriceBasis.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet {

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
    // One piece's length in metres, exactly as typed, for a price per metre; nothing for a shape without a length.
    std::optional<Decimal> lengthMetres;
    std::int32_t pieces = 1;
    // The outer surface of all pieces; nothing when the shape's surface has no value for the item.
    std::optional<double> areaSquareMetres;
    // A price the item brings itself (a list's price column): it stands for the list's material or size price.
    std::optional<Money> price;
    PriceBasis basis = PriceBasis::PerKilogram;
};

struct ItemCost {
    enum class Material {
        Priced,      // material holds the cost
        NoPrice,     // the list has no price for the item: shown as "—", never as 0
        NotCharged,  // SUBTRACT: the stock is bought whole, so the cell stays empty
    };
    Material state = Material::NoPrice;
    Money material;
    // The price used (Priced and NotCharged): the item's own, else its size's when the list has one, else its
    // material's.
    std::optional<Money> price;
    PriceBasis basis = PriceBasis::PerKilogram;
    // Painting by the signed area plus galvanizing by the signed mass, each rounded to the cent; nothing when the
    // list prices neither, or prices painting and the item's surface has no value.
    std::optional<Money> coating;
    bool coatingPriced = false;  // the list prices a coating, whether or not the item's could be worked out
};

// The price an item is costed by: its own, else its size's when the list has one, else its material's.
struct ChosenPrice {
    Money price;
    PriceBasis basis = PriceBasis::PerKilogram;
};
std::optional<ChosenPrice> ChoosePrice(const PriceList& prices, const CostedItem& item);

// The item's cost from the list. Throws Fault(Overflow) for an amount beyond Money's bound, Fault for a mass,
// length or area that is no number, and std::invalid_argument for a price per metre of an item without a length.
ItemCost CostOf(const PriceList& prices, const CostedItem& item);
// The same with the price already chosen (a caller that reads the length only for a price per metre).
ItemCost CostOf(const PriceList& prices, const CostedItem& item, const std::optional<ChosenPrice>& chosen);

// Costs summed exactly over items, with the count of items whose material had no price.
struct CostTotals {
    Money material;
    std::size_t priced = 0;
    std::size_t unpriced = 0;
    Money coating;
    std::size_t coated = 0;
    std::size_t uncoated = 0;  // items whose coating the list prices but whose surface has no value

    void Add(const ItemCost& cost);
};

// What stands for an amount that has no value (a material without a price): never 0.
inline constexpr std::string_view kNoAmount = "\u2014";

// An amount as the window and the report show it: "1234.50 €", or kNoAmount for none.
std::string CostText(const std::optional<Money>& amount, std::string_view currency, char separator = '.');
// A total: its amount ("—" when no item was priced), and how many items had no price when some had none
// ("1234.50 € (2 items without a price)").
std::string MaterialTotalText(const CostTotals& totals, std::string_view currency, char separator = '.');
// The same for the coating, with the items whose surface has no value ("— " when the list prices no coating).
std::string CoatingTotalText(const CostTotals& totals, std::string_view currency, char separator = '.');

}  // namespace quillet
