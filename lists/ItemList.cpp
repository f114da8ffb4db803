#include "lists/ItemList.h"

#include "common/Fault.h"
#include "common/FileIO.h"
#include "common/KeyFile.h"
#include "common/MessageText.h"
#include "common/NearestNames.h"
#include "common/NumberFormat.h"
#include "common/Text.h"
#include "items/Report.h"
#include "materials/MaterialList.h"
#include "materials/Materials.h"
#include "materials/UserMaterials.h"
#include "profiles/ProfileTable.h"
#include "shapes/ShapeCatalogue.h"
#include "totals/Accumulator.h"
#include "totals/Booking.h"
#include "totals/ValuesInUnits.h"
#include "units/LengthUnits.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include <unistd.h>

namespace quillet {

ImportError RowRefusal(std::size_t row, std::string_view reason)
{
    return ImportError("Row " + std::to_string(row) + ": " + std::string(reason));
}

namespace {

// Flattens a message box text into one line of an error message.
std::string OneLine(std::string_view text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\r\n") {
            line += ' ';
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

}  // namespace

ImportError RowFault(std::size_t row, const Fault& fault)
{
    return RowRefusal(row, OneLine(fault.what()));
}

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

// A header cell as the column names are written: spreadsheets capitalise headers ("Sign") and pad them.
std::string ColumnKey(std::string_view cell)
{
    return LowerAscii(Trim(cell));
}

// How many cells of a header row name a column of the list.
std::size_t KnownColumns(std::span<const std::string_view> header)
{
    std::size_t known = 0;
    for (const std::string_view cell : header) {
        const std::string key = ColumnKey(cell);
        for (const ItemsCsvColumn& column : ItemsCsvColumns())
            if (column.name == key) {
                ++known;
                break;
            }
    }
    return known;
}

// Spreadsheets in comma-decimal languages save lists with ";" between fields, and some save them with tabs. The
// separator is the one that splits the first row into the most known column names; "," where none does better, so
// a list that names no column still gets the "no 'shape' column" refusal rather than a guess.
char ListSeparator(std::string_view firstLine)
{
    char best = ',';
    std::size_t bestKnown = 0;
    for (const char separator : {',', ';', '\t'}) {
        try {
            CsvReader line(firstLine);
            line.SetSeparator(separator);
            std::vector<std::string_view> header;
            const std::size_t known = line.Next(header) ? KnownColumns(header) : 0;
            if (known > bestKnown) {
                best = separator;
                bestKnown = known;
            }
        } catch (const CsvError&) {
        }
    }
    return best;
}

// Shapes, categories and families as a refusal lists them.
std::vector<std::string_view> ShapeNames()
{
    std::vector<std::string_view> names;
    for (const ShapeInfo& shape : Shapes())
        names.push_back(shape.name);
    return names;
}

std::vector<std::string_view> CategoryNames()
{
    std::vector<std::string_view> names;
    for (const auto& category : MaterialCategories())
        names.push_back(category.text);
    return names;
}

// Where the header puts each column the import reads: the first column of that name.
class ColumnMap {
public:
    explicit ColumnMap(std::span<const std::string_view> header)
    {
        for (const ItemsCsvColumn& column : ItemsCsvColumns()) {
            if (!column.input)
                continue;
            for (std::size_t i = 0; i < header.size(); ++i) {
                if (ColumnKey(header[i]) == column.name) {
                    read_.push_back({column.input, i, column.text});
                    break;
                }
            }
        }
    }

    bool Has(std::string_view ItemsCsvInputs::*input) const
    {
        return std::any_of(read_.begin(), read_.end(), [input](const Read& r) { return r.input == input; });
    }

    // The cells of a row the import reads, views into it; a column the row is too short for reads as empty.
    void Cells(std::span<const std::string_view> row, ItemsCsvInputs& cells) const
    {
        for (const Read& r : read_) {
            std::string_view& cell = cells.*r.input;
            if (r.position >= row.size())
                cell = {};
            else if (r.text)
                cell = FromSpreadsheetText(row[r.position]);
            else
                cell = row[r.position];
        }
    }

private:
    struct Read {
        std::string_view ItemsCsvInputs::*input;
        std::size_t position;
        bool text;
    };
    std::vector<Read> read_;
};

// The material key files, each read once per import and searched by name through the list's index.
class MaterialFiles {
public:
    explicit MaterialFiles(const std::function<std::string(int)>& path) : path_(path) {}

    struct Entry {
        const KeyFile* file;
        int entry;
    };

    // The first entry named `name` in the category, -1 when there is none.
    std::optional<Entry> Find(int category, std::string_view name)
    {
        const MaterialList& list = List(category);
        const int entry = list.Find(name);
        if (entry < 0)
            return std::nullopt;
        return Entry{&list.File(), entry};
    }

    const MaterialList& List(int category)
    {
        auto found = files_.find(category);
        if (found == files_.end())
            found = files_
                        .emplace(category,
                                 path_ ? LoadMaterialList(path_(category)) : std::make_shared<const MaterialList>())
                        .first;
        return *found->second;
    }

private:
    const std::function<std::string(int)>& path_;
    std::map<int, std::shared_ptr<const MaterialList>> files_;
};

int CategoryIndex(std::string_view text)
{
    const auto categories = MaterialCategories();
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i].text == text)
            return static_cast<int>(i);
    return -1;
}

// Reads the cells of a row into an item: every cell checked, the item computed with the steps of ADD and SUBTRACT.
// A row that cannot be booked throws RowProblem.
class RowReader {
public:
    RowReader(const ImportSettings& settings, MaterialFiles& materials, bool decimalComma = false)
        : settings_(settings), materials_(materials), decimalComma_(decimalComma)
    {}

    // The reason a row cannot be booked; the caller adds the row number.
    struct RowProblem {
        std::string reason;
    };

    // Reads the row into item, written over the last row's.
    void Read(const ItemsCsvInputs& cells, ImportedItem& item)
    {
        ItemInputs& inputs = item.inputs;
        const char sign = ReadSign(cells.sign);
        CheckName(&ItemsCsvInputs::category, cells.category);
        CheckName(&ItemsCsvInputs::material, cells.material);
        const ShapeInfo& shape = ReadShape(cells.shape, inputs.shape);
        inputs.unit = ReadUnit(cells.unit);
        inputs.quantity = ListQuantity(cells.quantity);
        try {
            ParseDimensionsText(cells.dimensions, dimensions_);
        } catch (const std::invalid_argument& e) {
            throw Reason(std::string("dimension ") + e.what());
        }
        const bool standardSize = ReadSize(shape, cells.family, cells.size, inputs);
        ReadDimensions(shape, standardSize, inputs);
        item.computed = Computed(inputs);
        inputs.sign = sign;
        ReadMaterial(cells.category, cells.material, cells.density, item);
    }

private:
    static RowProblem Reason(std::string reason) { return {std::move(reason)}; }

    static char ReadSign(std::string_view cell)
    {
        const std::string_view sign = Trim(cell);
        if (sign != "" && sign != "+" && sign != "-")
            throw Reason(Quoted(&ItemsCsvInputs::sign) + " must be + or - (" + Quoted(sign) + ")");
        return sign == "-" ? '-' : '+';
    }

    // A name that the report and the terminal would take for lines or commands of their own, as Add refuses it.
    static void CheckName(std::string_view ItemsCsvInputs::*column, std::string_view name)
    {
        if (!IsStorableMaterialName(name))
            throw Reason(Quoted(column) + " cannot hold line breaks or other control characters (" + Quoted(name) +
                         ")");
    }

    // With ";" or tab between fields the comma is the decimal separator, and a point followed by exactly three
    // digits ("1.200") is most likely one between thousands: read as a decimal point it would be a thousand times
    // too small, so the cell is refused.
    void CheckNotGrouped(std::string_view name, std::string_view text) const
    {
        if (!decimalComma_)
            return;
        for (std::size_t point = text.find('.'); point != std::string_view::npos; point = text.find('.', point + 1)) {
            const std::size_t digits = text.substr(point + 1).find_first_not_of("0123456789");
            if ((digits == std::string_view::npos ? text.size() - point - 1 : digits) == 3)
                throw Reason(Quoted(name) + " reads " + Quoted(Trim(text)) +
                             ", which with ';' between fields may be a number with a point between thousands; write "
                             "it without the point, or with a comma before its decimals");
        }
    }

    static const ShapeInfo& ReadShape(std::string_view cell, std::string& name)
    {
        name.assign(Trim(cell));
        const ShapeInfo* shape = FindShape(name);
        if (!shape)
            throw Reason(name.empty() ? std::string("no shape") : UnknownNameMessage("shape", name, ShapeNames()));
        return *shape;
    }

    static LengthUnit ReadUnit(std::string_view cell)
    {
        const std::string unitName(Trim(cell));
        if (const std::optional<LengthUnit> unit = FindWrittenLengthUnit(unitName))
            return *unit;
        std::vector<NamedValue> units;
        for (const LengthUnitRow& row : LengthUnitRows())
            units.push_back({row.name, row.symbol});
        throw Reason(unitName.empty() ? std::string("no length unit")
                                      : UnknownNameMessage("length unit", unitName, units));
    }

    // The window counts a quantity it cannot read as one piece; a list is read without a person watching, and a
    // spreadsheet that formats the column as "12.00" must not turn twelve plates into one. So a list's quantity is
    // a whole number of pieces, blanks around it and a fraction of zeros allowed, and anything else refuses the list.
    // Zero stays, as a placeholder row; a count below it is no count (the sign column says ADD or SUBTRACT).
    int32_t ListQuantity(std::string_view cell) const
    {
        const std::string_view text = Trim(cell);
        std::string_view digits = text;
        bool negative = false;
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        const std::size_t point = digits.find_first_not_of("0123456789");
        std::string_view whole = digits.substr(0, point);
        bool valid = !whole.empty();
        if (valid && point != std::string_view::npos) {
            const std::string_view fraction = digits.substr(point + 1);
            const bool separator = digits[point] == '.' || (decimalComma_ && digits[point] == ',');
            valid = separator && !fraction.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
        }
        long long value = 0;
        for (std::size_t i = 0; valid && i < whole.size(); ++i) {
            value = value * 10 + (whole[i] - '0');
            valid = value <= std::numeric_limits<int32_t>::max();
        }
        if (!valid)
            throw Reason(Quoted(&ItemsCsvInputs::quantity) + " must be a whole number of pieces, such as 12 or " +
                         (decimalComma_ ? "12,00" : "12.00") + " (" + Quoted(text) + ")");
        CheckNotGrouped(ColumnName(&ItemsCsvInputs::quantity), text);
        if (negative && value > 0)
            throw Reason(Quoted(&ItemsCsvInputs::quantity) + " is a number of pieces and cannot be negative (" +
                         Quoted(text) + "); the " + Quoted(&ItemsCsvInputs::sign) +
                         " column says whether a row adds or subtracts");
        return static_cast<int32_t>(value);
    }

    // The family and size of a profile shape into inputs (empty for any other shape); true for a standard size. A
    // size named without its family is looked for in every family of the shape.
    static bool ReadSize(const ShapeInfo& shape, std::string_view familyCell, std::string_view sizeCell,
                         ItemInputs& inputs)
    {
        inputs.family.clear();
        inputs.size.clear();
        if (shape.kind != PanelKind::Profile)
            return false;
        const std::string_view size = Trim(sizeCell);
        inputs.family.assign(Trim(familyCell));
        if (inputs.family.empty() && size.empty())
            inputs.family = kFreeSizeFamily;
        if (inputs.family == kFreeSizeFamily) {
            CheckFamily(shape, inputs.family);
            return false;
        }
        const ProfileRow& row = MatchedSize(SizeRows(shape, inputs.family), size, shape, inputs.family);
        inputs.family.assign(row.family);
        inputs.size.assign(row.label);
        return true;
    }

    static void CheckFamily(const ShapeInfo& shape, std::string_view family)
    {
        const auto families = ProfileFamilies(shape.name);
        if (std::find(families.begin(), families.end(), family) == families.end())
            throw Reason(UnknownNameMessage("family", family, families, " of " + std::string(shape.name)));
    }

    // The standard sizes a size cell is looked for among: the family's, or with no family every one of the shape.
    static std::vector<const ProfileRow*> SizeRows(const ShapeInfo& shape, std::string_view family)
    {
        if (!family.empty()) {
            CheckFamily(shape, family);
            return ProfileFamilyRows(shape.name, family);
        }
        std::vector<const ProfileRow*> rows;
        for (const ProfileRow& row : ProfileRows())
            if (row.shape == shape.name)
                rows.push_back(&row);
        return rows;
    }

    static const ProfileRow& MatchedSize(std::span<const ProfileRow* const> rows, std::string_view size,
                                         const ShapeInfo& shape, std::string_view family)
    {
        const SizeMatch match = MatchSize(rows, size);
        if (match.kind == SizeMatchKind::One)
            return *match.row;
        const std::string of = " of " + std::string(shape.name) + (family.empty() ? "" : " " + std::string(family));
        if (match.kind == SizeMatchKind::Ambiguous) {
            std::string labels;
            for (const std::string_view label : match.labels)
                labels += (labels.empty() ? "" : ", ") + Quoted(label);
            throw Reason("size " + Quoted(size) + of + " names more than one size: " + labels);
        }
        std::vector<NamedValue> sizes;
        for (const ProfileRow* row : rows)
            sizes.push_back({row->label, row->designation});
        throw Reason(UnknownNameMessage("size", size, sizes, of));
    }

    // The row's dimensions, each checked, into inputs: in panel order whatever order the row gives them in, or for a
    // standard size its length only.
    void ReadDimensions(const ShapeInfo& shape, bool standardSize, ItemInputs& inputs) const
    {
        const std::string_view lengthName = DimensionName(kStandardSizeLengthCaption);
        // The shape's dimension names and the row's texts, by field; a standard size's length at 0.
        std::array<std::string_view, 10> names;
        std::array<std::string_view, 10> texts;
        for (const PanelRow& row : shape.rows)
            names[static_cast<std::size_t>(row.field)] = DimensionName(row.caption);
        for (auto given = dimensions_.begin(); given != dimensions_.end(); ++given) {
            const auto& [name, text] = *given;
            if (std::any_of(dimensions_.begin(), given, [&name](const auto& before) { return before.first == name; }))
                throw Reason(Quoted(name) + " is given twice");
            const auto field = std::find(names.begin(), names.end(), name);
            if (standardSize ? name != lengthName : name.empty() || field == names.end())
                throw Reason(Quoted(name) + " is not a dimension of " + inputs.shape +
                             (standardSize ? " in a standard size" : ""));
            CheckNumber(name, text);
            texts[standardSize ? 0 : static_cast<std::size_t>(field - names.begin())] = text;
        }
        inputs.dimensions.clear();
        const auto give = [&inputs, &texts](std::string_view name, std::size_t at) {
            if (texts[at].empty())
                throw Reason(Quoted(name) + " is missing");
            inputs.dimensions.emplace_back(name, texts[at]);
        };
        if (standardSize) {
            give(lengthName, 0);
            return;
        }
        for (const PanelRow& row : shape.rows)
            give(names[static_cast<std::size_t>(row.field)], static_cast<std::size_t>(row.field));
    }

    void CheckNumber(std::string_view name, std::string_view text) const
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

    static ComputedItem Computed(const ItemInputs& inputs)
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

    void ReadMaterial(std::string_view categoryText, std::string_view material, std::string_view densityText,
                      ImportedItem& item)
    {
        item.material.densityUnit = settings_.densityUnit;
        item.inputs.category.assign(categoryText);
        item.inputs.material.assign(material);
        if (const KnownMaterial* known =
                material.empty() ? nullptr : FindMaterial(categoryText, material, densityText)) {
            item.inputs.category = MaterialCategories()[static_cast<std::size_t>(known->category)].text;
            item.inputs.density = known->density;
            item.material.density = known->density;
            item.material.densityLabel = known->label;
            return;
        }
        const std::string_view text = Trim(densityText);
        if (text.empty()) {
            if (material.empty())
                throw Reason("no material and no density");
            throw Reason(UnknownMaterial(categoryText, material));
        }
        const float density = ReadDensity(text);
        item.inputs.density = density;
        item.material.density = density;
        item.material.densityLabel = UserDensityLabel(density, settings_.densityUnit);
    }

    struct KnownMaterial {
        int category;
        float density;
        std::string label;
    };

    // The material the row names, in its category or with none in the first category that lists it; nullptr when
    // none does. A list names the same few materials row after row; each is looked up and its density read once.
    const KnownMaterial* FindMaterial(std::string_view categoryText, std::string_view material,
                                      std::string_view densityText)
    {
        key_.assign(categoryText);
        key_ += '\x1F';
        key_ += material;
        if (const auto found = known_.find(key_); found != known_.end())
            return &found->second;
        const int named = CategoryIndex(categoryText);
        if (!categoryText.empty() && named < 0 && Trim(densityText).empty())
            throw Reason(UnknownNameMessage("category", categoryText, CategoryNames()));
        const int first = categoryText.empty() ? 0 : named;
        const int last = categoryText.empty() ? static_cast<int>(MaterialCategories().size()) - 1 : named;
        for (int category = first; category >= 0 && category <= last; ++category) {
            if (const auto entry = materials_.Find(category, material)) {
                const DensityReading reading =
                    ReadMaterialDensity(*entry->file, category, entry->entry, settings_.densityUnit);
                // A list of ever new names keeps no more than a screenful of them.
                if (known_.size() >= 4096)
                    known_.clear();
                return &known_
                            .emplace(key_, KnownMaterial{category, static_cast<float>(reading.kgPerCubicMetre),
                                                         reading.label})
                            .first->second;
            }
        }
        return nullptr;
    }

    float ReadDensity(std::string_view text) const
    {
        CheckNotGrouped(ColumnName(&ItemsCsvInputs::density), text);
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

    // The refusal of a material that no category (or not the named one) lists, with the names nearest to it among
    // the materials it was looked for in.
    std::string UnknownMaterial(std::string_view categoryText, std::string_view material)
    {
        const int named = CategoryIndex(categoryText);
        std::vector<std::string> names;
        for (int category = 0; category < static_cast<int>(MaterialCategories().size()); ++category) {
            if (named >= 0 && category != named)
                continue;
            const MaterialList& list = materials_.List(category);
            for (int entry = 0; entry < list.Count(); ++entry)
                names.push_back(list.Name(entry));
        }
        const std::vector<std::string_view> views(names.begin(), names.end());
        return UnknownNameMessage("material", material, views,
                                  categoryText.empty() ? std::string() : " in " + Quoted(categoryText));
    }

    const ImportSettings& settings_;
    MaterialFiles& materials_;
    bool decimalComma_;  // the list is separated by ";" or tab, so "," in a number is its decimal separator
    std::unordered_map<std::string, KnownMaterial> known_;  // by category text and name, as the row gives them
    std::string key_;
    std::vector<std::pair<std::string_view, std::string_view>> dimensions_;  // as the row gives them
};

}  // namespace

ItemList::ItemList(std::string_view text) : size_(text.size()), rows_(std::make_unique<CsvReader>(text)) {}

ItemList::ItemList(int fd, bool owned, std::string name, std::size_t size) : fd_(fd), owned_(owned), size_(size)
{
    rows_ = std::make_unique<CsvReader>([fd, name = std::move(name)](char* buffer, std::size_t size) {
        const long n = ReadSome(fd, buffer, size);
        if (n < 0)
            throw ImportError("Cannot read " + name + ": " + std::strerror(errno) + ".");
        return static_cast<std::size_t>(n);
    });
}

ItemList::ItemList(ItemList&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), owned_(other.owned_), size_(other.size_), rows_(std::move(other.rows_))
{}

ItemList::~ItemList()
{
    if (owned_ && fd_ >= 0)
        ::close(fd_);
}

ItemList ItemList::OpenFile(const std::string& path)
{
    const OpenedFile opened = OpenRegularFile(path, kCsvMaxBytes);
    const auto cannot = [&path](const std::string& reason) {
        return ImportError("Cannot read the file \"" + path + "\": " + reason + ".");
    };
    switch (opened.status) {
    case FileReading::Status::Read:
        return ItemList(opened.fd, true, "the file \"" + path + "\"", opened.size);
    case FileReading::Status::Missing:
        throw cannot(std::strerror(ENOENT));
    case FileReading::Status::Failed:
        throw cannot(std::strerror(opened.error));
    case FileReading::Status::Unusable:
        break;
    }
    if (RegularFileIdentity(path))
        throw ImportError(CsvTooLargeMessage(kCsvMaxBytes));
    throw cannot("it is not a regular file");
}

ItemList ItemList::StandardInput()
{
    return ItemList(STDIN_FILENO, false, "the standard input", 0);
}

namespace {

// The rows of a list after its header, read one by one. It owns the row being read: the CSV fields, the cells the
// import reads (lent to the RowReader for the call that checks them) and the item the row is read into, each written
// over by the next row, so that a list of millions of rows is read in the storage of one.
class ListRows {
public:
    // Reads the header. Throws ImportError for a list that is empty, not CSV or without a shape column.
    ListRows(ItemList& list, const ImportSettings& settings)
        : list_(list), csv_(list.Rows()), settings_(settings), materials_(settings.categoryFile)
    {
        std::vector<std::string_view> header;
        try {
            const char separator = ListSeparator(csv_.FirstLine());
            csv_.SetSeparator(separator);
            separator_ = separator;
            decimalComma_ = separator != ',';
            if (!csv_.Next(header))
                throw ImportError("The file is empty.");
        } catch (const CsvError& e) {
            throw ImportError(e.what());
        }
        columns_.emplace(header);
        headerFields_ = header.size();
        if (!columns_->Has(&ItemsCsvInputs::shape)) {
            // Name the first header cell that is no column: most often the shape column is there, misspelt.
            std::string unknown;
            std::vector<std::string_view> names;
            for (const ItemsCsvColumn& column : ItemsCsvColumns())
                names.push_back(column.name);
            for (const std::string_view cell : header) {
                if (!Trim(cell).empty() && KnownColumns({&cell, 1}) == 0) {
                    unknown = " (" + UnknownNameMessage("column", Trim(cell), names) + ")";
                    break;
                }
            }
            throw ImportError("Row 1: the header names no " + Quoted(&ItemsCsvInputs::shape) + " column" + unknown);
        }
        hasQuantity_ = columns_->Has(&ItemsCsvInputs::quantity);
        reader_.emplace(settings_, materials_, decimalComma_);
    }

    // The next row that holds an item, read and computed, valid until the next call; nullptr after the last. Throws
    // ImportError naming the row, ImportCancelled when the progress says stop.
    ImportedItem* Next()
    {
        try {
            while (csv_.Next(row_)) {
                const std::size_t r = ++rowNumber_;
                if (settings_.progress && r % 256 == 0 && !settings_.progress(csv_.BytesRead(), list_.Size()))
                    throw ImportCancelled();
                if (std::all_of(row_.begin(), row_.end(), [](std::string_view cell) { return Trim(cell).empty(); }))
                    continue;
                CheckFieldCount(r);
                columns_->Cells(row_, cells_);
                // A list without a quantity column is a list of single pieces; an empty cell in the column is
                // refused.
                if (!hasQuantity_)
                    cells_.quantity = "1";
                if (Trim(cells_.index) == kItemsCsvTotalsIndex)
                    continue;
                try {
                    reader_->Read(cells_, item_);
                } catch (const RowReader::RowProblem& problem) {
                    throw RowRefusal(r, problem.reason);
                }
                item_.row = r;
                ++items_;
                return &item_;
            }
        } catch (const CsvError& e) {
            throw ImportError(e.what());
        }
        return nullptr;
    }

    // A row must have a field for every column: one field too many shifts the cells after it into the wrong columns,
    // one too few leaves a column's cell to chance.
    void CheckFieldCount(std::size_t r) const
    {
        if (row_.size() == headerFields_)
            return;
        std::string message = "Row " + std::to_string(r) + " has " + std::to_string(row_.size()) +
                              " fields, the header " + std::to_string(headerFields_);
        if (row_.size() < headerFields_)
            message += ".";
        else if (separator_ == ',')
            message += ": is a number written with a comma as a thousands separator?";
        else
            message += std::string(": does a cell hold a '") + (separator_ == '\t' ? "\\t" : ";") +
                       "' without quotes around it?";
        throw ImportError(message);
    }

    // Throws the refusal of a list in which no row holds an item.
    void CheckSomeItems() const
    {
        if (items_ == 0)
            throw ImportError("The file holds no items.");
    }

private:
    ItemList& list_;
    CsvReader& csv_;
    const ImportSettings& settings_;
    MaterialFiles materials_;
    char separator_ = ',';
    bool decimalComma_ = false;  // the list is separated by ";" or tab, so "," in a number is its decimal separator
    bool hasQuantity_ = false;
    std::size_t headerFields_ = 0;
    std::optional<ColumnMap> columns_;
    std::optional<RowReader> reader_;
    std::vector<std::string_view> row_;
    ItemsCsvInputs cells_;
    ImportedItem item_;
    // Rows are counted as a spreadsheet numbers them, the header being row 1 (a quoted line break does not start a
    // row).
    std::size_t rowNumber_ = 1;
    std::size_t items_ = 0;
};

}  // namespace

void ReadItemList(ItemList& list, const ImportSettings& settings, const std::function<void(ImportedItem&)>& each)
{
    ListRows rows(list, settings);
    while (ImportedItem* item = rows.Next())
        each(*item);
    rows.CheckSomeItems();
}

std::vector<ImportedItem> ReadItemList(std::string_view csvText, const ImportSettings& settings)
{
    ItemList list(csvText);
    std::vector<ImportedItem> items;
    ReadItemList(list, settings, [&items](ImportedItem& item) { items.push_back(std::move(item)); });
    return items;
}

}  // namespace quillet
