/*
 * Turns a price list into key-file text and back, giving up on the whole file at the first thing
 * it cannot read exactly. Both loaders parse a KeyFile and hand it to ReadPriceKeyFile, where a
 * Reader walks the sections and passes the fields on to the PriceList setters; a
 * std::invalid_argument from them becomes a Fault that names the file and the place. Saving goes
 * the other way: PriceFileText spreads the fields of an entry over parallel sections under one
 * number, and SavePriceFile replaces the file while holding its lock.
 */
#include "prices/PriceFile.h"

#include "common/Fault.h"
#include "common/KeyFile.h"
#include "common/MessageText.h"
#include "common/NearestNames.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

namespace quillet {

namespace {

constexpr std::string_view kPricesSection = "Prices";
constexpr std::string_view kCurrencyKey = "Currency";
constexpr std::string_view kChangedKey = "Changed";
constexpr std::string_view kPaintingKey = "Painting";
constexpr std::string_view kGalvanizingKey = "Galvanizing";
// The names offered when a key of [Prices] is unknown. A key added here also needs a branch in
// ReadPrices, or it is still refused.
constexpr std::array<std::string_view, 4> kPricesKeys{kCurrencyKey, kChangedKey, kPaintingKey, kGalvanizingKey};

// The sections of one kind of entry, the fields of entry n under the key "n".
constexpr std::array<std::string_view, 4> kMaterialSections{"MaterialCategory", "MaterialName", "MaterialPrice",
                                                            "MaterialBasis"};
// The order matters: index i here is places[i] and f[i] in ReadPriceKeyFile and the section index
// in PriceFileText, so a change of order has to be made in all three.
constexpr std::array<std::string_view, 5> kSizeSections{"SizeShape", "SizeFamily", "SizeLabel", "SizePrice",
                                                        "SizeBasis"};

// Keeps references to the file and the path, so it must not outlive either.
class Reader {
public:
    Reader(const KeyFile& file, const std::string& path) : file_(file), path_(path) {}

    // Being [[noreturn]], it lets Amount and Basis end in a catch block without a value to return.
    [[noreturn]] void Refuse(std::string_view place, const std::string& why) const
    {
        throw Fault(FaultKind::FileRead,
                    "Cannot use the price list \"" + path_ + "\": " + std::string(place) + ": " + why + ".");
    }

    void ReadPrices(PriceList& prices) const
    {
        file_.ForEachKey(kPricesSection, [&](std::string_view key, std::string_view value) {
            const std::string place = "[" + std::string(kPricesSection) + "] " + std::string(key);
            CheckLength(place, value);
            // The setters and Money::Parse do not know where a value came from; the catch adds the
            // place, such as "[Prices] Changed".
            try {
                if (SameIgnoringCase(key, kCurrencyKey))
                    prices.SetCurrency(value);
                else if (SameIgnoringCase(key, kChangedKey))
                    prices.SetChanged(value);
                else if (SameIgnoringCase(key, kPaintingKey))
                    prices.SetPainting(OptionalAmount(value));
                else if (SameIgnoringCase(key, kGalvanizingKey))
                    prices.SetGalvanizing(OptionalAmount(value));
                else
                    Refuse(place, UnknownNameMessage("key", key, kPricesKeys));
            } catch (const std::invalid_argument& e) {
                Refuse(place, e.what());
            }
        });
    }

    // Calls `entry` with the fields of every entry of the sections and the place of each ("[MaterialPrice] 3"), in
    // entry order. Entries are numbered from 0 without gaps, every section holds every entry, and a key that is no
    // entry number is refused: a misspelt key would otherwise drop a price without a word.
    template <std::size_t N>
    using EntryReader = std::function<void(const std::string& entry, const std::array<std::string, N>& places,
                                           const std::array<std::string_view, N>& fields)>;

    // Works in two passes: the first finds the highest entry number and refuses stray keys, the
    // second reads entry by entry across the sections. If nothing raises the highest number above
    // -1, there are no entries and the callback is not called.
    template <std::size_t N>
    void ReadEntries(const std::array<std::string_view, N>& sections, const EntryReader<N>& entry) const
    {
        long highest = -1;
        for (const std::string_view section : sections) {
            // The maximum is taken over all the sections, so one that is shorter than the others
            // shows up as a gap. With categories 0 to 2 but prices 0 and 1 only, the loop below
            // refuses "[MaterialPrice] 2" as missing.
            highest = std::max(highest, file_.HighestNumberedKey(section));
            file_.ForEachKey(section, [&](std::string_view key, std::string_view) {
                if (EntryNumber(key) < 0)
                    Refuse("[" + std::string(section) + "] " + std::string(key), "not an entry number (0, 1, 2, ...)");
            });
        }
        // Both arrays are filled again for the next entry, so the callback has to copy what it
        // keeps.
        std::array<std::string, N> places;
        std::array<std::string_view, N> fields;
        for (long n = 0; n <= highest; ++n) {
            const std::string key = std::to_string(n);
            for (std::size_t i = 0; i < N; ++i) {
                places[i] = "[" + std::string(sections[i]) + "] " + key;
                const std::optional<std::string_view> value = file_.ReadView(sections[i], key);
                if (!value)
                    Refuse(places[i], "missing, while the entries run to " + std::to_string(highest));
                CheckLength(places[i], *value);
                fields[i] = *value;
            }
            entry("entry " + key, places, fields);
        }
    }

    // Parses with "." whatever the user's language, to match what PriceFileText writes. Unlike
    // OptionalAmount, it has no special case for an empty text.
    Money Amount(std::string_view place, std::string_view text) const
    {
        try {
            return Money::Parse(text, '.');
        } catch (const std::invalid_argument& e) {
            Refuse(place, e.what());
        }
    }

    PriceBasis Basis(std::string_view place, std::string_view text) const
    {
        try {
            return ReadPriceBasis(text);
        } catch (const std::invalid_argument& e) {
            Refuse(place, e.what());
        }
    }

private:
    // Runs before a value is parsed or stored, which also bounds the fields no setter measures,
    // such as amounts.
    void CheckLength(std::string_view place, std::string_view value) const
    {
        if (value.size() > kMaxNameCharacters)
            Refuse(place, "longer than " + std::to_string(kMaxNameCharacters) + " characters");
    }

    // An empty value means that no price is set, which differs from a price of 0. A bad amount
    // leaves as std::invalid_argument for ReadPrices to place.
    static std::optional<Money> OptionalAmount(std::string_view value)
    {
        if (value.empty())
            return std::nullopt;
        return Money::Parse(value, '.');
    }

    const KeyFile& file_;
    const std::string& path_;
};

// Numbers the values from 0 without gaps, as ReadEntries demands. The sections of one kind must be
// written with the same count, or the file cannot be read back.
void WriteEntries(KeyFile& file, std::string_view section, std::size_t count,
                  const std::function<std::string(std::size_t)>& value)
{
    for (std::size_t i = 0; i < count; ++i)
        file.Write(section, std::to_string(i), value(i));
}

}  // namespace

namespace {

// Builds a fresh list, so a refusal at any point leaves the caller without a half-filled one.
PriceList ReadPriceKeyFile(const KeyFile& file, const std::string& path)
{
    const Reader reader(file, path);
    PriceList prices;
    reader.ReadPrices(prices);
    reader.ReadEntries<4>(kMaterialSections, [&](const std::string& entry, const auto& places, const auto& f) {
        // The amount and the basis are read outside the try block: their errors name the exact
        // field, such as "[MaterialPrice] 3", while an error of the setter concerns the
        // combination and names "entry 3".
        MaterialPrice price{std::string(f[0]), std::string(f[1]), reader.Amount(places[2], f[2]),
                            reader.Basis(places[3], f[3])};
        try {
            // SetMaterialPrice would replace an earlier price silently, so a duplicate has to be
            // looked for first.
            if (prices.FindMaterialPrice(f[0], f[1]))
                throw std::invalid_argument("a second price of " + QuotedText(f[1]) + " in " + QuotedText(f[0]));
            prices.SetMaterialPrice(std::move(price));
        } catch (const std::invalid_argument& e) {
            reader.Refuse(entry, e.what());
        }
    });
    reader.ReadEntries<5>(kSizeSections, [&](const std::string& entry, const auto& places, const auto& f) {
        SizePrice price{std::string(f[0]), std::string(f[1]), std::string(f[2]), reader.Amount(places[3], f[3]),
                        reader.Basis(places[4], f[4])};
        try {
            // A duplicate size is detected by the count not growing. A lookup beforehand could
            // miss it, because SetSizePrice turns a designation into the label: an entry by label
            // and one by designation can be the same size.
            const std::size_t before = prices.Sizes().size();
            prices.SetSizePrice(std::move(price));
            if (prices.Sizes().size() == before)
                throw std::invalid_argument("a second price of the size " + QuotedText(f[2]) + " in " +
                                            QuotedText(f[1]));
        } catch (const std::invalid_argument& e) {
            reader.Refuse(entry, e.what());
        }
    });
    return prices;
}

}  // namespace

PriceList ReadPriceFileText(std::string_view text, const std::string& path)
{
    return ReadPriceKeyFile(KeyFile::FromText(text), path);
}

PriceList LoadPriceFile(const std::string& path)
{
    return ReadPriceKeyFile(KeyFile::LoadForUpdate(path), path);
}

std::string PriceFileText(const PriceList& prices)
{
    KeyFile file;
    file.Write(kPricesSection, kCurrencyKey, prices.Currency());
    // Optional values are left out when unset; reading a file without the key leaves them unset
    // again.
    if (!prices.Changed().empty())
        file.Write(kPricesSection, kChangedKey, prices.Changed());
    if (prices.Painting())
        file.Write(kPricesSection, kPaintingKey, prices.Painting()->Text());
    if (prices.Galvanizing())
        file.Write(kPricesSection, kGalvanizingKey, prices.Galvanizing()->Text());

    const auto& materials = prices.Materials();
    WriteEntries(file, kMaterialSections[0], materials.size(), [&](std::size_t i) { return materials[i].category; });
    WriteEntries(file, kMaterialSections[1], materials.size(), [&](std::size_t i) { return materials[i].material; });
    WriteEntries(file, kMaterialSections[2], materials.size(),
                 [&](std::size_t i) { return materials[i].price.Text(); });
    WriteEntries(file, kMaterialSections[3], materials.size(),
                 [&](std::size_t i) { return std::string(BasisRow(materials[i].basis).text); });

    const auto& sizes = prices.Sizes();
    WriteEntries(file, kSizeSections[0], sizes.size(), [&](std::size_t i) { return sizes[i].shape; });
    WriteEntries(file, kSizeSections[1], sizes.size(), [&](std::size_t i) { return sizes[i].family; });
    WriteEntries(file, kSizeSections[2], sizes.size(), [&](std::size_t i) { return sizes[i].size; });
    WriteEntries(file, kSizeSections[3], sizes.size(), [&](std::size_t i) { return sizes[i].price.Text(); });
    WriteEntries(file, kSizeSections[4], sizes.size(),
                 [&](std::size_t i) { return std::string(BasisRow(sizes[i].basis).text); });
    return file.Text();
}

void SavePriceFile(const std::string& path, const PriceList& prices, const ReplaceOptions& options)
{
    // The text is complete before the disk is touched, so a failure while building it changes
    // nothing.
    const std::string text = PriceFileText(prices);
    // The folder has to exist before the lock is taken in it. "a/b/prices" makes "a/b"; a bare
    // name or a file directly under "/" needs no folder.
    if (const auto slash = path.rfind('/'); slash != std::string::npos && slash > 0)
        MakeFolders(path.substr(0, slash));
    const UpdateLock lock(path);
    ReplaceFileContents(path, text, options);
}

}  // namespace quillet
