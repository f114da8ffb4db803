#include "lists/RowReader.h"

#include "common/Digits.h"
#include "common/Fault.h"
#include "common/KeyFile.h"
#include "common/MessageText.h"
#include "common/NearestNames.h"
#include "common/NumberFormat.h"
#include "common/Text.h"
#include "common/Utf8.h"
#include "items/ItemCost.h"
#include "materials/MaterialList.h"
#include "materials/Materials.h"
#include "profiles/ProfileTable.h"
#include "shapes/ShapeCatalogue.h"
#include "units/LengthUnits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace quillet {

namespace {

std::string Quoted(std::string_view text)
{
    return QuotedText(text);
}

std::string_view ColumnName(std::string_view ItemsCsvInputs::*input)
{
    return ItemsCsvColumnName(input);
}

// A column named in a message, e.g. 'sign'.
std::string Quoted(std::string_view ItemsCsvInputs::*input)
{
    return Quoted(ColumnName(input));
}

RowProblem Reason(std::string reason)
{
    return {std::move(reason)};
}

// "a, b and c" of the names, for a message.
std::string Listed(std::span<const std::string_view> names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i)
            text += ", ";
        text += names[i];
    }
    return text;
}

// Where `written` stands among names: the name it is exactly, else the one name it is in another case; npos when it
// is none, or another case of two names ("diameter (d)" of "Diameter (D)" and "Diameter (d)").
template <class Names>
std::size_t NameIndex(std::string_view written, const Names& names)
{
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (!written.empty() && names[i] == written)
            return i;
    std::size_t other = std::string_view::npos;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (written.empty() || !SameIgnoringCase(names[i], written))
            continue;
        if (other != std::string_view::npos)
            return std::string_view::npos;
        other = i;
    }
    return other;
}

std::vector<std::string_view> ShapeNames()
{
    std::vector<std::string_view> names;
    for (const ShapeInfo& shape : Shapes())
        names.push_back(shape.name);
    return names;
}

const std::vector<std::string_view>& CategoryNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> made;
        for (const auto& category : MaterialCategories())
            made.push_back(category.text);
        return made;
    }();
    return names;
}

int CategoryIndex(std::string_view text)
{
    const std::size_t at = NameIndex(text, CategoryNames());
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

char ReadSign(std::string_view cell)
{
    const std::string_view sign = Trim(cell);
    if (sign != "" && sign != "+" && sign != "-")
        throw Reason(Quoted(&ItemsCsvInputs::sign) + " must be + or - (" + Quoted(sign) + ")");
    return sign == "-" ? '-' : '+';
}

// A name that the report and the terminal would take for lines or commands of their own, refused as Add refuses it.
void CheckName(std::string_view ItemsCsvInputs::*column, std::string_view name)
{
    if (HasControlCharacter(name))
        throw Reason(Quoted(column) + " cannot hold line breaks or other control characters (" + Quoted(name) + ")");
}

LengthUnit ReadUnit(std::string_view cell)
{
    const std::string unitName(Trim(cell));
    if (const std::optional<LengthUnit> unit = FindWrittenLengthUnit(unitName))
        return *unit;
    std::vector<NamedValue> units;
    for (const LengthUnitRow& row : LengthUnitRows())
        units.push_back({row.name, row.symbol});
    throw Reason(unitName.empty() ? std::string("no length unit") : UnknownNameMessage("length unit", unitName, units));
}

// ---- The shape and its standard size ----

void CheckFamily(const ShapeInfo& shape, std::string_view family)
{
    const auto families = ProfileFamilies(shape.name);
    if (std::find(families.begin(), families.end(), family) == families.end())
        throw Reason(UnknownNameMessage("family", family, families, " of " + std::string(shape.name)));
}

// The standard sizes a size is looked for among: the family's, or with no family every one of the shape.
std::vector<const ProfileRow*> SizeRows(const ShapeInfo& shape, std::string_view family)
{
    if (!family.empty())
        return ProfileFamilyRows(shape.name, family);
    std::vector<const ProfileRow*> rows;
    for (const ProfileRow& row : ProfileRows())
        if (row.shape == shape.name)
            rows.push_back(&row);
    return rows;
}

// The refusal of a size that names none of rows, with the nearest shown by designation and dimensions, as the size
// list shows them: "HEA 200 (190 x 200 x 6.5 x 10)".
[[noreturn]] void RefuseUnknownSize(std::span<const ProfileRow* const> rows, std::string_view size,
                                    std::string_view after)
{
    std::vector<std::string> shown;
    shown.reserve(rows.size());
    for (const ProfileRow* row : rows)
        shown.push_back(row->designation.empty() || row->designation == row->label
                            ? std::string(row->label)
                            : std::string(row->designation) + " (" + std::string(row->label) + ")");
    std::vector<NamedValue> sizes;
    sizes.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        sizes.push_back({rows[i]->label, rows[i]->designation, shown[i]});
    throw Reason(UnknownNameMessage("size", size, sizes, after));
}

[[noreturn]] void RefuseAmbiguousSize(const SizeMatch& match, std::string_view size, std::string_view of)
{
    std::string labels;
    for (const std::string_view label : match.labels)
        labels += (labels.empty() ? "" : ", ") + Quoted(label);
    throw Reason("size " + Quoted(size) + std::string(of) + " names more than one size: " + labels);
}

std::string Of(const ShapeInfo& shape, std::string_view family)
{
    return " of " + std::string(shape.name) + (family.empty() ? "" : " " + std::string(family));
}

const ProfileRow& MatchedSize(std::span<const ProfileRow* const> rows, std::string_view size, const ShapeInfo& shape,
                              std::string_view family)
{
    const SizeMatch match = MatchSize(rows, size);
    if (match.kind == SizeMatchKind::Ambiguous)
        RefuseAmbiguousSize(match, size, Of(shape, family));
    if (match.kind == SizeMatchKind::None)
        RefuseUnknownSize(rows, size, Of(shape, family));
    return *match.row;
}

// A size named without its shape ("HEA 200"), looked for among the standard sizes of every profile shape (of the
// family, when the row names one).
const ProfileRow& SizeOfAnyShape(std::string_view size, std::string_view family)
{
    const ProfileRow* found = nullptr;
    std::vector<std::string> named;
    std::vector<const ProfileRow*> all;
    for (const ShapeInfo& shape : Shapes()) {
        if (shape.kind != PanelKind::Profile)
            continue;
        const auto families = ProfileFamilies(shape.name);
        if (!family.empty() && std::find(families.begin(), families.end(), family) == families.end())
            continue;
        const std::vector<const ProfileRow*> rows = SizeRows(shape, family);
        all.insert(all.end(), rows.begin(), rows.end());
        const SizeMatch match = MatchSize(rows, size);
        if (match.kind == SizeMatchKind::Ambiguous)
            RefuseAmbiguousSize(match, size, Of(shape, family));
        if (match.kind == SizeMatchKind::One) {
            found = match.row;
            named.push_back(Quoted(std::string(shape.name) + " " + std::string(match.row->label)));
        }
    }
    if (named.size() > 1) {
        std::string sizes;
        for (const std::string& one : named)
            sizes += (sizes.empty() ? "" : ", ") + one;
        throw Reason("size " + Quoted(size) + " names sizes of more than one shape: " + sizes);
    }
    if (!found)
        RefuseUnknownSize(all, size, family.empty() ? std::string() : " of " + std::string(family));
    return *found;
}

// A row that names a standard size twice, by its label and by its designation (as Export writes it), must name one.
void CheckSameSize(const ProfileRow& row, std::string_view size, std::string_view designation)
{
    const ProfileRow* const named[] = {&row};
    if (MatchSize(named, designation).kind != SizeMatchKind::One)
        throw Reason(Quoted(&ItemsCsvInputs::size) + " " + Quoted(size) + " and " +
                     Quoted(&ItemsCsvInputs::designation) + " " + Quoted(designation) + " name different sizes");
}

// The shape, family and size of the row into inputs; true for a standard size. A profile's size may be named by its
// label or designation, in the size cell or the designation cell; without its family (then every family of the
// shape is searched) and without its shape (then every profile shape's).
bool ReadShapeAndSize(const ItemsCsvInputs& cells, ItemInputs& inputs, const ShapeInfo*& shape)
{
    inputs.family.clear();
    inputs.size.clear();
    const std::string_view shapeText = Trim(cells.shape);
    const std::string_view familyText = Trim(cells.family);
    const std::string_view sizeText = Trim(cells.size);
    const std::string_view designation = Trim(cells.designation);
    const std::string_view size = sizeText.empty() ? designation : sizeText;
    const ProfileRow* row = nullptr;
    if (shapeText.empty()) {
        if (size.empty())
            throw Reason("no shape");
        row = &SizeOfAnyShape(size, familyText);
        shape = FindShape(row->shape);
    } else {
        shape = FindShape(shapeText);
        if (!shape)
            throw Reason(UnknownNameMessage("shape", shapeText, ShapeNames()));
        if (shape->kind != PanelKind::Profile) {
            inputs.shape.assign(shape->name);
            return false;
        }
        if ((familyText.empty() && size.empty()) || familyText == kFreeSizeFamily) {
            CheckFamily(*shape, kFreeSizeFamily);
            inputs.shape.assign(shape->name);
            inputs.family.assign(kFreeSizeFamily);
            return false;
        }
        if (!familyText.empty())
            CheckFamily(*shape, familyText);
        row = &MatchedSize(SizeRows(*shape, familyText), size, *shape, familyText);
    }
    if (!sizeText.empty() && !designation.empty())
        CheckSameSize(*row, sizeText, designation);
    inputs.shape.assign(shape->name);
    inputs.family.assign(row->family);
    inputs.size.assign(row->label);
    return true;
}

// ---- Computing ----

ComputedItem Computed(const ItemInputs& inputs)
{
    ComputedItem computed;
    try {
        computed = ComputeItem(inputs);
    } catch (const Fault& fault) {
        throw Reason(fault.what());
    }
    if (computed.status == VolumeOutcome::Status::Warning)
        throw Reason(OneLine(computed.warning));
    if (computed.status != VolumeOutcome::Status::Computed)
        throw Reason(OneLine(kMissingDimensions));
    return computed;
}

// The dimension names of every shape in lower case, for telling a dimension's column from other columns.
const std::unordered_set<std::string>& DimensionNamesInLowerCase()
{
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> made;
        for (const std::string_view name : DimensionColumnNames())
            made.insert(LowerAscii(name));
        return made;
    }();
    return names;
}

}  // namespace

std::span<const std::string_view> DimensionColumnNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> made{DimensionName(kStandardSizeLengthCaption)};
        for (const ShapeInfo& shape : Shapes())
            for (const PanelRow& row : shape.rows)
                if (const std::string_view name = DimensionName(row.caption);
                    std::find(made.begin(), made.end(), name) == made.end())
                    made.push_back(name);
        return made;
    }();
    return names;
}

bool IsDimensionColumn(std::string_view header)
{
    return DimensionNamesInLowerCase().contains(LowerAscii(Trim(header)));
}

// ---- Materials ----

// The material key files, each read once per list, and the materials the rows named, each looked up and its density
// read once: a list names the same few materials row after row.
class RowReader::Materials {
public:
    explicit Materials(const ImportSettings& settings) : settings_(settings) {}

    struct Known {
        int category;
        std::string name;  // as the file writes it
        float density;
        std::string label;
    };

    // The material a row names, in its category (category >= 0) or, with none, in the first category that lists
    // it: exactly, else in another case where only one material has that name. nullptr when there is none.
    const Known* Find(std::string_view categoryText, int category, std::string_view material)
    {
        key_.assign(categoryText);
        key_ += '\x1F';
        key_ += material;
        if (const auto found = known_.find(key_); found != known_.end())
            return found->second ? &*found->second : nullptr;
        // A list of ever new names keeps no more than a screenful of them.
        if (known_.size() >= 4096)
            known_.clear();
        std::optional<Known>& known = known_[key_];
        const int first = category >= 0 ? category : 0;
        const int last = category >= 0 ? category : static_cast<int>(MaterialCategories().size()) - 1;
        std::optional<std::pair<int, int>> entry;
        for (int c = first; c <= last && !entry; ++c)
            if (const int e = List(c).Find(material); e >= 0)
                entry.emplace(c, e);
        if (!entry)
            entry = FindInAnotherCase(first, last, material);
        if (entry) {
            const MaterialList& list = List(entry->first);
            const DensityReading reading =
                ReadMaterialDensity(list.File(), entry->first, entry->second, settings_.densityUnit);
            known = Known{entry->first, list.Name(entry->second), static_cast<float>(reading.kgPerCubicMetre),
                          reading.label};
        }
        return known ? &*known : nullptr;
    }

    // The refusal of a material that no category (or not the named one) lists, with the names nearest to it among
    // the materials it was looked for in.
    std::string Unknown(std::string_view categoryText, int category, std::string_view material)
    {
        std::vector<std::string> names;
        for (int c = 0; c < static_cast<int>(MaterialCategories().size()); ++c) {
            if (category >= 0 && c != category)
                continue;
            const MaterialList& list = List(c);
            for (int entry = 0; entry < list.Count(); ++entry)
                names.push_back(list.Name(entry));
        }
        const std::vector<std::string_view> views(names.begin(), names.end());
        return UnknownNameMessage("material", material, views,
                                  categoryText.empty() ? std::string() : " in " + Quoted(categoryText));
    }

private:
    const MaterialList& List(int category)
    {
        auto found = files_.find(category);
        if (found == files_.end()) {
            const auto& path = settings_.categoryFile;
            found =
                files_
                    .emplace(category, path ? LoadMaterialList(path(category)) : std::make_shared<const MaterialList>())
                    .first;
        }
        return *found->second;
    }

    // The one entry of the categories named `material` in another case, looked up by the hash of its name in lower
    // case (an index made for a category when it is first searched so).
    std::optional<std::pair<int, int>> FindInAnotherCase(int first, int last, std::string_view material)
    {
        const std::size_t hash = std::hash<std::string>()(LowerAscii(material));
        std::optional<std::pair<int, int>> found;
        for (int c = first; c <= last; ++c) {
            const MaterialList& list = List(c);
            const std::vector<std::pair<std::size_t, int>>& index = FoldedIndex(c, list);
            const auto range = std::equal_range(index.begin(), index.end(), std::pair{hash, 0},
                                                [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto it = range.first; it != range.second; ++it) {
                if (!SameIgnoringCase(list.Name(it->second), material))
                    continue;
                if (found)
                    return std::nullopt;
                found.emplace(c, it->second);
            }
        }
        return found;
    }

    const std::vector<std::pair<std::size_t, int>>& FoldedIndex(int category, const MaterialList& list)
    {
        auto found = folded_.find(category);
        if (found != folded_.end())
            return found->second;
        std::vector<std::pair<std::size_t, int>> index;
        index.reserve(static_cast<std::size_t>(list.Count()));
        for (int entry = 0; entry < list.Count(); ++entry)
            index.emplace_back(std::hash<std::string>()(LowerAscii(list.Name(entry))), entry);
        std::sort(index.begin(), index.end());
        return folded_.emplace(category, std::move(index)).first->second;
    }

    const ImportSettings& settings_;
    std::map<int, std::shared_ptr<const MaterialList>> files_;
    std::map<int, std::vector<std::pair<std::size_t, int>>> folded_;
    std::unordered_map<std::string, std::optional<Known>> known_;  // by category text and name, as rows give them
    std::string key_;
};

// ---- The row ----

RowReader::RowReader(const ImportSettings& settings, bool decimalComma)
    : settings_(settings), decimalComma_(decimalComma), materials_(std::make_unique<Materials>(settings))
{}

RowReader::~RowReader() = default;

void RowReader::Read(const ItemsCsvInputs& cells, std::span<const ColumnDimension> columns, ImportedItem& item)
{
    ItemInputs& inputs = item.inputs;
    const char sign = ReadSign(cells.sign);
    CheckName(&ItemsCsvInputs::category, cells.category);
    CheckName(&ItemsCsvInputs::material, cells.material);
    const ShapeInfo* shape = nullptr;
    const bool standardSize = ReadShapeAndSize(cells, inputs, shape);
    inputs.unit = ReadUnit(cells.unit);
    inputs.quantity = Quantity(cells.quantity);
    try {
        ParseDimensionsText(cells.dimensions, dimensions_);
    } catch (const std::invalid_argument& e) {
        throw Reason(std::string("dimension ") + e.what());
    }
    ReadDimensions(*shape, standardSize, columns, inputs);
    item.computed = Computed(inputs);
    inputs.sign = sign;
    ReadMaterial(cells, item);
    ReadPrice(cells, inputs);
}

// The row's own price: a price and its basis, or neither. A price per metre needs the item's length.
void RowReader::ReadPrice(const ItemsCsvInputs& cells, ItemInputs& inputs) const
{
    inputs.price.reset();
    const std::string_view price = Trim(cells.price);
    const std::string_view basis = Trim(cells.priceBasis);
    if (price.empty() && basis.empty())
        return;
    if (price.empty() || basis.empty())
        throw Reason(Quoted(price.empty() ? &ItemsCsvInputs::priceBasis : &ItemsCsvInputs::price) + " without " +
                     Quoted(price.empty() ? &ItemsCsvInputs::price : &ItemsCsvInputs::priceBasis));
    static const std::string_view column = ColumnName(&ItemsCsvInputs::price);
    CheckNotGrouped(column, price);
    try {
        // A list saved with ";" comes from a spreadsheet whose amounts may have either separator.
        inputs.price = Money::Parse(price, decimalComma_ && price.find(',') != std::string_view::npos ? ',' : '.');
    } catch (const std::invalid_argument& e) {
        throw Reason(Quoted(&ItemsCsvInputs::price) + ": " + e.what());
    }
    try {
        inputs.priceBasis = ReadPriceBasis(basis);
    } catch (const std::invalid_argument& e) {
        throw Reason(e.what());
    }
    if (inputs.price->IsNegative())
        throw Reason(Quoted(&ItemsCsvInputs::price) + " is not negative (" + Quoted(price) + ")");
    if (BasisRow(inputs.priceBasis).measure == PricedMeasure::Length && !PieceLength(inputs))
        throw Reason("a price " + std::string(BasisRow(inputs.priceBasis).text) + " needs a length, which " +
                     inputs.shape + " has not");
}

// The window counts a quantity it cannot read as one piece; a list is read without a person watching, and a
// spreadsheet that formats the column as "12.00" must not turn twelve plates into one. So a list's quantity is a
// whole number of pieces, blanks around it and a fraction of zeros allowed, and anything else refuses the list. Zero
// stays, as a placeholder row; a count below it is no count (the sign column says ADD or SUBTRACT).
int32_t RowReader::Quantity(std::string_view cell) const
{
    const std::string_view text = Trim(cell);
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    const std::size_t point = digits.find_first_not_of("0123456789");
    const std::string_view whole = digits.substr(0, point);
    bool valid = !whole.empty();
    if (valid && point != std::string_view::npos) {
        const std::string_view fraction = digits.substr(point + 1);
        const bool separator = digits[point] == '.' || (decimalComma_ && digits[point] == ',');
        valid = separator && !fraction.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
    }
    const std::optional<uint64_t> read =
        valid ? ReadDigits(whole, std::numeric_limits<int32_t>::max()) : std::optional<uint64_t>();
    if (!read)
        throw Reason(Quoted(&ItemsCsvInputs::quantity) + " must be a whole number of pieces, such as 12 or " +
                     (decimalComma_ ? "12,00" : "12.00") + " (" + Quoted(text) + ")");
    static const std::string_view column = ColumnName(&ItemsCsvInputs::quantity);
    CheckNotGrouped(column, text);
    const auto value = static_cast<int32_t>(*read);
    if (negative && value > 0)
        throw Reason(Quoted(&ItemsCsvInputs::quantity) + " is a number of pieces and cannot be negative (" +
                     Quoted(text) + "); the " + Quoted(&ItemsCsvInputs::sign) +
                     " column says whether a row adds or subtracts");
    return value;
}

void RowReader::CheckNumber(std::string_view name, std::string_view text) const
{
    if (Trim(text).empty())
        throw Reason(Quoted(name) + " is empty");
    CheckNotGrouped(name, text);
    try {
        ParseDecimal(text);
    } catch (const Fault&) {
        throw Reason(Quoted(name) + " is not a valid number (" + Quoted(text) + ")");
    }
}

// With ";" or tab between fields the comma is the decimal separator, and a point followed by exactly three digits
// ("1.200") is most likely one between thousands: read as a decimal point it would make the number a thousand times
// too small, so the cell is refused.
void RowReader::CheckNotGrouped(std::string_view name, std::string_view text) const
{
    if (!decimalComma_)
        return;
    for (std::size_t point = text.find('.'); point != std::string_view::npos; point = text.find('.', point + 1)) {
        const std::size_t digits = text.substr(point + 1).find_first_not_of("0123456789");
        if ((digits == std::string_view::npos ? text.size() - point - 1 : digits) == 3)
            throw Reason(Quoted(name) + " reads " + Quoted(Trim(text)) +
                         ", which with ';' between fields may be a number with a point between thousands; write it "
                         "without the point, or with a comma before its decimals");
    }
}

namespace {

// A shape's dimension names by field, as a row names them: a standard size has its length only, at 0.
using DimensionNames = std::array<std::string_view, 10>;

DimensionNames NamesOf(const ShapeInfo& shape, bool standardSize)
{
    DimensionNames names;
    if (standardSize) {
        names[0] = DimensionName(kStandardSizeLengthCaption);
        return names;
    }
    for (const PanelRow& row : shape.rows)
        names[static_cast<std::size_t>(row.field)] = DimensionName(row.caption);
    return names;
}

// The field a row's name for a dimension stands for; refused, with the shape's dimensions, when it is none.
std::size_t FieldNamed(const DimensionNames& names, const ShapeInfo& shape, bool standardSize, std::string_view name)
{
    const std::size_t at = NameIndex(name, names);
    if (at != std::string_view::npos)
        return at;
    std::vector<std::string_view> valid;
    if (standardSize)
        valid.push_back(names[0]);
    else
        for (const PanelRow& row : shape.rows)
            valid.push_back(names[static_cast<std::size_t>(row.field)]);
    throw Reason(Quoted(name) + " is not a dimension of " + std::string(shape.name) +
                 (standardSize ? " in a standard size" : "") +
                 (valid.size() == 1 ? "; its dimension is " : "; its dimensions are ") + Listed(valid));
}

}  // namespace

// The row's dimensions, each checked, into inputs: in panel order whatever order the row gives them in, or for a
// standard size its length only. They come from the dimensions cell and from columns of their own; a dimension given
// both ways must have the same value in both.
void RowReader::ReadDimensions(const ShapeInfo& shape, bool standardSize, std::span<const ColumnDimension> columns,
                               ItemInputs& inputs) const
{
    const DimensionNames names = NamesOf(shape, standardSize);
    std::array<std::string_view, 10> texts;  // the row's, by field
    for (const auto& [name, text] : dimensions_) {
        const std::size_t at = FieldNamed(names, shape, standardSize, name);
        if (!texts[at].empty())
            throw Reason(Quoted(name) + " is given twice");
        CheckNumber(names[at], text);
        texts[at] = text;
    }
    std::array<bool, 10> inColumn{};
    for (const auto& [column, text] : columns) {
        if (Trim(text).empty())
            continue;
        const std::size_t at = FieldNamed(names, shape, standardSize, Trim(column));
        if (inColumn[at])
            throw Reason(Quoted(names[at]) + " is given twice");
        CheckNumber(names[at], text);
        inColumn[at] = true;
        if (texts[at].empty())
            texts[at] = text;
        else if (ParseDecimal(texts[at]) != ParseDecimal(text))
            throw Reason(Quoted(names[at]) + " is " + Quoted(Trim(texts[at])) + " in " +
                         Quoted(&ItemsCsvInputs::dimensions) + " and " + Quoted(Trim(text)) + " in its own column");
    }
    inputs.dimensions.clear();
    const auto give = [&inputs, &names, &texts](std::size_t at) {
        if (texts[at].empty())
            throw Reason(Quoted(names[at]) + " is missing");
        inputs.dimensions.emplace_back(names[at], texts[at]);
    };
    if (standardSize) {
        give(0);
        return;
    }
    for (const PanelRow& row : shape.rows)
        give(static_cast<std::size_t>(row.field));
}

void RowReader::ReadMaterial(const ItemsCsvInputs& cells, ImportedItem& item)
{
    const std::string_view categoryText = cells.category;
    const std::string_view material = cells.material;
    item.material.densityUnit = settings_.densityUnit;
    item.inputs.category.assign(categoryText);
    item.inputs.material.assign(material);
    const std::string_view densityText = Trim(cells.density);
    if (!material.empty()) {
        const int category = categoryText.empty() ? -1 : CategoryIndex(categoryText);
        if (!categoryText.empty() && category < 0 && densityText.empty())
            throw Reason(UnknownNameMessage("category", categoryText, CategoryNames()));
        if (!categoryText.empty() && category < 0) {
            // A category of the row's own, with the density it gives: the material is the row's text.
        } else if (const Materials::Known* known = materials_->Find(categoryText, category, material)) {
            item.inputs.category = MaterialCategories()[static_cast<std::size_t>(known->category)].text;
            item.inputs.material = known->name;
            item.inputs.density = known->density;
            item.material.density = known->density;
            item.material.densityLabel = known->label;
            return;
        }
        if (densityText.empty())
            throw Reason(materials_->Unknown(categoryText, category, material));
    }
    if (densityText.empty())
        throw Reason("no material and no density");
    const float density = Density(densityText);
    item.inputs.density = density;
    item.material.density = density;
    item.material.densityLabel = UserDensityLabel(density, settings_.densityUnit);
}

float RowReader::Density(std::string_view text) const
{
    static const std::string_view column = ColumnName(&ItemsCsvInputs::density);
    CheckNotGrouped(column, text);
    // With ";" or tab between fields a comma-decimal spreadsheet writes "7850,5".
    std::string number(text);
    if (decimalComma_)
        std::replace(number.begin(), number.end(), ',', '.');
    float density = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), density);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size() || !std::isfinite(density) ||
        density < 0)
        throw Reason(Quoted(&ItemsCsvInputs::density) + " is not a valid number (" + Quoted(text) + ")");
    return density;
}

}  // namespace quillet
