/*
 * Keeps the prices of materials and standard sizes, and works out what the items of a weighed list
 * cost with them. Each setter checks its input before storing anything; the entries stay in
 * vectors in the order they were added, with an index from a combined key to the position in the
 * vector. For costing, ChoosePrice picks the price that applies to an item, CostOf turns it into
 * material and coating costs, and CostTotals::Add sums these and counts the items that lack
 * something. The text functions at the end show the sums together with those counts.
 */
#include "prices/PriceList.h"

#include "common/MessageText.h"
#include "common/NearestNames.h"
#include "common/Text.h"
#include "common/Utf8.h"
#include "materials/Materials.h"
#include "profiles/ProfileTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quillet {

namespace {

// Ends every name with a NUL, so that "ab" + "c" and "a" + "bc" give different keys. Stored
// material names cannot contain a NUL, since IsStorableName refuses control characters.
std::string Key(std::initializer_list<std::string_view> names)
{
    std::string key;
    for (const std::string_view name : names) {
        key += name;
        key += '\0';
    }
    return key;
}

// Emptiness is tested separately because IsStorableName accepts an empty text.
void CheckName(std::string_view what, std::string_view name)
{
    if (name.empty())
        throw std::invalid_argument("no " + std::string(what));
    if (!IsStorableName(name))
        throw std::invalid_argument("the " + std::string(what) + " " + QuotedText(name) +
                                    " cannot be kept in the price file (a control character, blanks or quotes at "
                                    "either end, or more than " +
                                    std::to_string(kMaxNameCharacters) + " characters)");
}

// Zero passes: it is a price like any other, not the absence of one.
void CheckPrice(Money price)
{
    if (price.IsNegative())
        throw std::invalid_argument("a price is not negative (" + price.Text() + ")");
}

std::vector<std::string_view> BasisNames(bool (*fits)(PriceBasis))
{
    std::vector<std::string_view> names;
    for (const PriceBasisRow& row : PriceBases())
        if (fits(row.basis))
            names.push_back(row.text);
    return names;
}

// `fits` both decides and, through BasisNames, supplies the alternatives for the message, so the
// two cannot disagree.
void CheckBasis(PriceBasis basis, bool (*fits)(PriceBasis), std::string_view what)
{
    if (fits(basis))
        return;
    std::string valid;
    for (const std::string_view name : BasisNames(fits))
        valid += (valid.empty() ? "" : ", ") + QuotedText(name);
    throw std::invalid_argument("a " + std::string(what) + " is priced " + valid + ", not " +
                                QuotedText(BasisRow(basis).text));
}

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Accepts exactly YYYY-MM-DD with a day that exists. The length is checked first, which keeps the
// fixed positions below within the text.
bool IsIsoDate(std::string_view date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return false;
    // Gives -1 for anything but digits, which the range tests on year, month and day then reject.
    const auto number = [date](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (date[i] < '0' || date[i] > '9')
                return -1;
            value = value * 10 + (date[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1)
        return false;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February gains a day in leap years: 2024-02-29 passes with 28 + 1 = 29, 2023-02-29 does not.
    return day <= kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// Counts code points rather than bytes, so "€" is one character although it takes three bytes. It
// goes on after an invalid sequence, with `valid` staying false, and relies on the decoder giving
// a length of at least 1.
std::size_t Utf8Characters(std::string_view text, bool& valid)
{
    std::size_t count = 0;
    valid = true;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const Utf8Char c = DecodeUtf8At(text, at);
        valid = valid && c.code != Utf8Char::kInvalid;
        at += c.length;
    }
    return count;
}

}  // namespace

bool IsStorableName(std::string_view text)
{
    if (text.size() > kMaxNameCharacters)
        return false;
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t'))
        return false;
    // Only a matching pair of quotes around the whole text is refused: a size in inches ending in
    // a single " passes, and so does a lone quote.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return false;
    // Without the cast, the bytes of non-ASCII UTF-8 characters would be negative where char is
    // signed and would count as control characters.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// An empty symbol is accepted and means no currency, which CostText then leaves out. A refused
// symbol leaves the old one in place.
void PriceList::SetCurrency(std::string_view symbol)
{
    bool valid = true;
    const std::size_t characters = Utf8Characters(symbol, valid);
    if (!valid || characters > kMaxCurrencyCharacters || !IsStorableName(symbol))
        throw std::invalid_argument("the currency symbol " + QuotedText(symbol) + " is not one: at most " +
                                    std::to_string(kMaxCurrencyCharacters) +
                                    " characters without control characters or blanks at either end, such as €");
    currency_.assign(symbol);
}

// An empty date clears the stored one.
void PriceList::SetChanged(std::string_view date)
{
    if (!date.empty() && !IsIsoDate(date))
        throw std::invalid_argument(QuotedText(date) + " is not a date such as 2024-03-31");
    changed_.assign(date);
}

// No value removes the price, so that painting is no longer charged; a price of 0 still counts as
// priced in CostOf.
void PriceList::SetPainting(std::optional<Money> perSquareMetre)
{
    if (perSquareMetre)
        CheckPrice(*perSquareMetre);
    painting_ = perSquareMetre;
}

void PriceList::SetGalvanizing(std::optional<Money> perTonne)
{
    if (perTonne)
        CheckPrice(*perTonne);
    galvanizing_ = perTonne;
}

// Adds a price or replaces the one with the same category and material. The category has to match
// the built-in table exactly, while the material may be any storable name.
void PriceList::SetMaterialPrice(MaterialPrice price)
{
    const auto categories = MaterialCategories();
    if (std::none_of(categories.begin(), categories.end(),
                     [&](const MaterialCategory& c) { return c.text == price.category; })) {
        std::vector<std::string_view> names;
        for (const MaterialCategory& c : categories)
            names.push_back(c.text);
        throw std::invalid_argument(price.category.empty() ? std::string("no category")
                                                           : UnknownNameMessage("category", price.category, names));
    }
    CheckName("material", price.material);
    CheckPrice(price.price);
    CheckBasis(price.basis, PricesMaterial, "material");
    // Built before `price` is moved from, as its strings cannot be relied on afterwards.
    const std::string key = Key({price.category, price.material});
    if (const auto found = materialIndex_.find(key); found != materialIndex_.end()) {
        // A replacement keeps its place in the list, so the indexed positions remain right.
        materials_[found->second] = std::move(price);
        return;
    }
    // The size before the push is the position the new entry gets.
    materialIndex_.emplace(key, materials_.size());
    materials_.push_back(std::move(price));
}

// Checks from the outside in, shape, family, then size, because each step looks up names within
// the one before. The first failure is reported with the names valid at that level.
void PriceList::SetSizePrice(SizePrice price)
{
    if (!IsProfileShape(price.shape)) {
        std::vector<std::string_view> shapes;
        // Several rows of the table can share a shape, so each shape is listed once.
        for (const ProfileRow& row : ProfileRows())
            if (std::find(shapes.begin(), shapes.end(), row.shape) == shapes.end())
                shapes.push_back(row.shape);
        throw std::invalid_argument(price.shape.empty() ? std::string("no profile shape")
                                                        : UnknownNameMessage("profile shape", price.shape, shapes));
    }
    if (!IsStandardFamily(price.shape, price.family)) {
        std::vector<std::string_view> families;
        // The free-size family is left out of the suggestions, as it is not a standard family with
        // sizes to price.
        for (const std::string_view family : ProfileFamilies(price.shape))
            if (family != kFreeSizeFamily)
                families.push_back(family);
        throw std::invalid_argument(price.family.empty() ? std::string("no family")
                                                         : UnknownNameMessage("family", price.family, families,
                                                                              " of " + QuotedText(price.shape)));
    }
    const auto& rows = ProfileFamilyRows(price.shape, price.family);
    const SizeMatch match = MatchSize(rows, price.size);
    // A text fitting several sizes is refused rather than settled by taking the first.
    if (match.kind != SizeMatchKind::One) {
        std::vector<std::string_view> labels;
        labels.reserve(rows.size());
        for (const ProfileRow* row : rows)
            labels.push_back(row->label);
        const std::string in = " in " + QuotedText(price.family);
        throw std::invalid_argument(price.size.empty() ? std::string("no size")
                                    : match.kind == SizeMatchKind::Ambiguous
                                        ? "the size " + QuotedText(price.size) + in + " names more than one size"
                                        : UnknownNameMessage("size", price.size, labels, in));
    }
    // From here on the size goes by its table label, so a label and a designation of the same size
    // lead to one key and one entry.
    price.size.assign(match.row->label);
    CheckPrice(price.price);
    CheckBasis(price.basis, PricesSize, "standard size");
    const std::string key = Key({price.shape, price.family, price.size});
    if (const auto found = sizeIndex_.find(key); found != sizeIndex_.end()) {
        sizes_[found->second] = std::move(price);
        return;
    }
    sizeIndex_.emplace(key, sizes_.size());
    sizes_.push_back(std::move(price));
}

// Returns false and changes nothing when there is no such price.
bool PriceList::RemoveMaterialPrice(std::string_view category, std::string_view material)
{
    const auto found = materialIndex_.find(Key({category, material}));
    if (found == materialIndex_.end())
        return false;
    materials_.erase(materials_.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Erasing moves the later entries down, so their indexed positions are stale: after removing
    // position 1, the entry at 2 is at 1.
    Reindex();
    return true;
}

// The size has to be the label as stored; a designation is not translated here.
bool PriceList::RemoveSizePrice(std::string_view shape, std::string_view family, std::string_view size)
{
    const auto found = sizeIndex_.find(Key({shape, family, size}));
    if (found == sizeIndex_.end())
        return false;
    sizes_.erase(sizes_.begin() + static_cast<std::ptrdiff_t>(found->second));
    Reindex();
    return true;
}

// Rebuilds both indexes from the vectors. Keys are unique because the setters replace duplicates,
// so no emplace is dropped.
void PriceList::Reindex()
{
    materialIndex_.clear();
    for (std::size_t i = 0; i < materials_.size(); ++i)
        materialIndex_.emplace(Key({materials_[i].category, materials_[i].material}), i);
    sizeIndex_.clear();
    for (std::size_t i = 0; i < sizes_.size(); ++i)
        sizeIndex_.emplace(Key({sizes_[i].shape, sizes_[i].family, sizes_[i].size}), i);
}

// The pointer leads into the vector and may dangle after the next price is set or removed. Names
// have to match exactly, including case.
const MaterialPrice* PriceList::FindMaterialPrice(std::string_view category, std::string_view material) const
{
    // Weighing a list without prices asks a million times: no key is put together for an empty list.
    if (materials_.empty())
        return nullptr;
    const auto found = materialIndex_.find(Key({category, material}));
    return found == materialIndex_.end() ? nullptr : &materials_[found->second];
}

// Expects the table label, as RemoveSizePrice does, and its pointer is as short-lived as that of
// FindMaterialPrice.
const SizePrice* PriceList::FindSizePrice(std::string_view shape, std::string_view family, std::string_view size) const
{
    if (size.empty() || sizes_.empty())
        return nullptr;
    const auto found = sizeIndex_.find(Key({shape, family, size}));
    return found == sizeIndex_.end() ? nullptr : &sizes_[found->second];
}

// The order of the entries counts: the same prices added in another order compare unequal. The
// indexes are left out, as they follow from the vectors.
bool operator==(const PriceList& a, const PriceList& b)
{
    const auto sameMaterial = [](const MaterialPrice& x, const MaterialPrice& y) {
        return x.category == y.category && x.material == y.material && x.price == y.price && x.basis == y.basis;
    };
    const auto sameSize = [](const SizePrice& x, const SizePrice& y) {
        return x.shape == y.shape && x.family == y.family && x.size == y.size && x.price == y.price &&
               x.basis == y.basis;
    };
    return a.currency_ == b.currency_ && a.changed_ == b.changed_ && a.painting_ == b.painting_ &&
           a.galvanizing_ == b.galvanizing_ &&
           std::equal(a.materials_.begin(), a.materials_.end(), b.materials_.begin(), b.materials_.end(),
                      sameMaterial) &&
           std::equal(a.sizes_.begin(), a.sizes_.end(), b.sizes_.begin(), b.sizes_.end(), sameSize);
}

// The most specific price wins: the item's own, then that of its standard size, then that of its
// material. An own price of 0 still wins over the others.
std::optional<ChosenPrice> ChoosePrice(const PriceList& prices, const CostedItem& item)
{
    if (item.price)
        return ChosenPrice{*item.price, item.basis};
    if (const SizePrice* size = prices.FindSizePrice(item.shape, item.family, item.size))
        return ChosenPrice{size->price, size->basis};
    if (const MaterialPrice* material = prices.FindMaterialPrice(item.category, item.material))
        return ChosenPrice{material->price, material->basis};
    return std::nullopt;
}

ItemCost CostOf(const PriceList& prices, const CostedItem& item)
{
    return CostOf(prices, item, ChoosePrice(prices, item));
}

// Takes a price already chosen, so a caller who has looked it up need not do so again. Material
// and coating are worked out independently: an item without a material price can still have a
// coating cost.
ItemCost CostOf(const PriceList& prices, const CostedItem& item, const std::optional<ChosenPrice>& chosen)
{
    ItemCost cost;
    const bool subtract = item.sign == '-';
    // The price is recorded for a subtracted item too, though its state says that it is not
    // charged.
    if (chosen) {
        cost.price = chosen->price;
        cost.basis = chosen->basis;
    }
    if (!cost.price) {
        // A subtracted item without a price is not reported as lacking one, since its material
        // would not be charged anyway.
        cost.state = subtract ? ItemCost::Material::NotCharged : ItemCost::Material::NoPrice;
    } else if (subtract) {
        cost.state = ItemCost::Material::NotCharged;
    } else {
        const PriceBasisRow& basis = BasisRow(cost.basis);
        const Decimal pieces = Decimal::Whole(item.pieces);
        Decimal measure = pieces;
        // The mass is used as it stands and so has to cover all the pieces already, whereas a
        // length is that of one piece: 3 pieces of 2.5 m measure 7.5 m. Any other basis is charged
        // by the number of pieces.
        if (basis.measure == PricedMeasure::Mass) {
            measure = Decimal::Of(item.massKg);
        } else if (basis.measure == PricedMeasure::Length) {
            // A price by length on an item without one is an error, not a cost of 0.
            if (!item.lengthMetres)
                throw std::invalid_argument("a price " + std::string(basis.text) + " needs a length, which " +
                                            QuotedText(item.shape) + " has not");
            measure = *item.lengthMetres * pieces;
        }
        cost.state = ItemCost::Material::Priced;
        cost.material = Cost(*cost.price, measure, basis.unit);
    }

    cost.coatingPriced = prices.Painting() || prices.Galvanizing();
    // Once painting is priced, the surface is required: without it the coating stays unset even if
    // galvanizing is priced, as a partial sum would look complete. Galvanizing alone needs only
    // the mass.
    if (cost.coatingPriced && (item.areaSquareMetres || !prices.Painting())) {
        // Subtracted items lower the coating cost, unlike the material: a cut-out of 2 m² enters
        // painting as -2 m².
        const Decimal sign = Decimal::Whole(subtract ? -1 : 1);
        Money coating;
        if (prices.Painting())
            coating += Cost(*prices.Painting(), Decimal::Of(*item.areaSquareMetres) * sign);
        if (prices.Galvanizing())
            coating +=
                Cost(*prices.Galvanizing(), Decimal::Of(item.massKg) * sign, BasisRow(PriceBasis::PerTonne).unit);
        cost.coating = coating;
    }
    return cost;
}

// Items that are not charged raise neither `priced` nor `unpriced`. An item is counted in
// `uncoated` only when a coating is priced but its cost could not be worked out, not when the list
// has no coating prices.
void CostTotals::Add(const ItemCost& cost)
{
    if (cost.state == ItemCost::Material::Priced) {
        material += cost.material;
        ++priced;
    } else if (cost.state == ItemCost::Material::NoPrice) {
        ++unpriced;
    }
    if (cost.coating) {
        coating += *cost.coating;
        ++coated;
    } else if (cost.coatingPriced) {
        ++uncoated;
    }
}

// A missing amount gives kNoAmount without a currency, so it cannot be mistaken for a zero. With
// "," and "€", 12.50 reads "12,50 €".
std::string CostText(const std::optional<Money>& amount, std::string_view currency, char separator)
{
    if (!amount)
        return std::string(kNoAmount);
    std::string text = amount->Text(separator);
    if (!currency.empty()) {
        text += ' ';
        text += currency;
    }
    return text;
}

namespace {

// The count is added only when something is missing, for example "90.00 € (2 items without a
// price)", so that an incomplete total is recognisable.
std::string TotalText(std::optional<Money> amount, std::size_t missing, std::string_view without,
                      std::string_view currency, char separator)
{
    std::string text = CostText(amount, currency, separator);
    if (missing > 0)
        text += " (" + std::to_string(missing) + (missing == 1 ? " item" : " items") + " without " +
                std::string(without) + ")";
    return text;
}

}  // namespace

// The count decides, not the sum: priced items adding up to 0 still show an amount.
std::string MaterialTotalText(const CostTotals& totals, std::string_view currency, char separator)
{
    // With no item priced there is no total to show, only how many items lack a price.
    return TotalText(totals.priced > 0 ? std::optional<Money>(totals.material) : std::nullopt, totals.unpriced,
                     "a price", currency, separator);
}

// The missing thing is named as a surface because CostOf leaves a priced coating unset only for
// want of an area.
std::string CoatingTotalText(const CostTotals& totals, std::string_view currency, char separator)
{
    return TotalText(totals.coated > 0 ? std::optional<Money>(totals.coating) : std::nullopt, totals.uncoated,
                     "a surface", currency, separator);
}

}  // namespace quillet
