#include "common/NearestNames.h"

#include "common/MessageText.h"
#include "common/Utf8.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quillet {

namespace {

// Costs in hundredths of an edit. A blank or a punctuation mark is a fifth of a letter or digit: "Steel carbon" and
// "Steel, carbon" differ by one comma, and a typed "50x50x5" by four blanks from "50 x 50 x 5". A letter of the other
// case costs next to nothing but still ranks an exact name first.
constexpr int kEdit = 100;
constexpr int kLightEdit = 20;
constexpr int kCaseEdit = 5;
// A text that begins a longer name, or is found inside one: less than an edit, plus a hundredth per character the
// name has beyond it, so that "kilo" finds "kilogram" before "kilotonne" and "ton" finds "tonne" before "stone".
// Words in another order cost a little more.
constexpr int kStartOfName = 40;
constexpr int kInsideName = 50;
constexpr int kOtherOrder = 60;
// A typed word that begins a word of the name ("stain" of "stainless").
constexpr int kWordStart = 30;
constexpr int kUnreachable = std::numeric_limits<int>::max() / 4;
// How much of a typed text is compared with the names.
constexpr std::size_t kNearnessBytes = 256;

struct Letter {
    char32_t code;    // as written
    char32_t folded;  // what it compares as: ASCII letters in lower case, "×" as "x", "²" and "³" as digits
    bool light;       // a blank or a punctuation mark
};

using Letters = std::span<const Letter>;

// Letters and digits counted into a few bins: what one text has more of in a bin than the other cannot be matched
// without an edit each, which bounds the distance from below before any of it is computed.
constexpr std::size_t kBins = 64;
using Bins = std::array<int, kBins>;

void Fold(std::string_view text, std::vector<Letter>& letters, Bins& bins)
{
    letters.clear();
    bins.fill(0);
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        const Utf8Char c = byte < 0x80 ? Utf8Char{byte, 1} : DecodeUtf8At(text, at);
        // A byte that is not UTF-8 compares only with the same byte.
        const char32_t code = c.code == Utf8Char::kInvalid ? 0x110000 + byte : c.code;
        char32_t folded = code;
        if (code >= 'A' && code <= 'Z')
            folded = code - 'A' + 'a';
        else if (code == 0xD7)
            folded = 'x';
        else if (code == 0xB2 || code == 0xB3)
            folded = code - 0xB0 + '0';
        const bool alphanumeric = (folded >= 'a' && folded <= 'z') || (folded >= '0' && folded <= '9');
        const bool light = (code < 0x80 && !alphanumeric) || code == 0xA0;
        letters.push_back({code, folded, light});
        if (!light)
            ++bins[folded % kBins];
        at += c.length;
    }
}

int EditCost(const Letter& letter)
{
    return letter.light ? kLightEdit : kEdit;
}

int ChangeCost(const Letter& a, const Letter& b)
{
    if (a.folded == b.folded)
        return a.code == b.code ? 0 : kCaseEdit;
    return a.light && b.light ? kLightEdit : kEdit;
}

struct Distances {
    int whole;  // from `typed` to the whole name
    int part;   // to the best-matching beginning of the name, or part of it (see Distance)
};

// Weighted edit distance (insert, delete, change, swap of neighbours) from `typed` to `name`. With `inside`, typed may
// match any part of the name, the rest being free; else `part` is the distance to the nearest beginning of the name.
// Both are more than `limit` as soon as they must be.
Distances Distance(Letters typed, Letters name, bool inside, int limit, std::vector<int>& rows)
{
    const std::size_t width = name.size() + 1;
    if (rows.size() < 3 * width)
        rows.resize(3 * width);
    int* before = rows.data();   // row i - 2
    int* last = before + width;  // row i - 1
    int* row = last + width;     // row i
    last[0] = 0;
    for (std::size_t j = 1; j < width; ++j)
        last[j] = inside ? 0 : last[j - 1] + EditCost(name[j - 1]);
    for (std::size_t i = 1; i <= typed.size(); ++i) {
        const Letter& t = typed[i - 1];
        row[0] = last[0] + EditCost(t);
        int least = row[0];
        for (std::size_t j = 1; j < width; ++j) {
            const Letter& n = name[j - 1];
            int cost = std::min({last[j] + EditCost(t), row[j - 1] + EditCost(n), last[j - 1] + ChangeCost(t, n)});
            if (i > 1 && j > 1 && t.folded == name[j - 2].folded && typed[i - 2].folded == n.folded &&
                t.folded != n.folded)
                cost = std::min(cost, before[j - 2] + kEdit);
            row[j] = cost;
            least = std::min(least, cost);
        }
        if (least > limit)
            return {limit + 1, limit + 1};
        std::swap(before, last);
        std::swap(last, row);
    }
    return {last[width - 1], *std::min_element(last, last + width)};
}

void SplitWords(Letters letters, std::vector<Letters>& words)
{
    words.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= letters.size(); ++i) {
        if (i == letters.size() || letters[i].light) {
            if (i > start)
                words.push_back(letters.subspan(start, i - start));
            start = i + 1;
        }
    }
}

class Scorer {
public:
    explicit Scorer(std::string_view typed)
    {
        Fold(typed, typed_, typedBins_);
        SplitWords(typed_, words_);
    }

    // The farthest score a long list offers.
    int NearEnough() const
    {
        const auto letters = std::count_if(typed_.begin(), typed_.end(), [](const Letter& l) { return !l.light; });
        return std::max(2 * kEdit, kEdit * static_cast<int>(letters) / 3);
    }

    // How far `text` is from the typed text; more than `limit` when it is farther than that.
    int Score(std::string_view text, int limit)
    {
        Bins bins;
        Fold(text, name_, bins);
        const int longer = std::max(0, static_cast<int>(name_.size()) - static_cast<int>(typed_.size()));
        int typedOnly = 0;
        int nameOnly = 0;
        for (std::size_t b = 0; b < kBins; ++b) {
            typedOnly += std::max(0, typedBins_[b] - bins[b]);
            nameOnly += std::max(0, bins[b] - typedBins_[b]);
        }
        if (std::min(kEdit * std::max(typedOnly, nameOnly), kStartOfName + longer + kEdit * typedOnly) > limit)
            return limit + 1;

        const Distances start = Distance(typed_, name_, false, limit, rows_);
        int best = std::min(start.whole, kStartOfName + longer + start.part);
        if (kInsideName + longer < best)
            best = std::min(best, kInsideName + longer +
                                      Distance(typed_, name_, true, best - kInsideName - longer - 1, rows_).part);
        if (words_.size() > 1 && kOtherOrder + longer < best)
            best = std::min(best, kOtherOrder + longer + WordsAnywhere(best - kOtherOrder - longer - 1));
        return best;
    }

private:
    // Each typed word matched with the nearest word of the name, wherever it stands.
    int WordsAnywhere(int limit)
    {
        SplitWords(name_, nameWords_);
        if (nameWords_.empty())
            return limit + 1;
        int sum = 0;
        for (const Letters word : words_) {
            int nearest = kUnreachable;
            for (const Letters nameWord : nameWords_) {
                if (nameWord.size() > word.size() &&
                    std::equal(word.begin(), word.end(), nameWord.begin(),
                               [](const Letter& a, const Letter& b) { return a.folded == b.folded; }))
                    nearest = std::min(nearest, kWordStart);
                nearest =
                    std::min(nearest, Distance(word, nameWord, false, std::min(nearest, limit - sum), rows_).whole);
            }
            sum += nearest;
            if (sum > limit)
                return limit + 1;
        }
        return sum;
    }

    std::vector<Letter> typed_;
    Bins typedBins_{};
    std::vector<Letters> words_;
    std::vector<Letter> name_;
    std::vector<Letters> nameWords_;
    std::vector<int> rows_;
};

void AppendQuotedList(std::string& message, std::span<const NamedValue> values, std::span<const std::size_t> which)
{
    for (std::size_t i = 0; i < which.size(); ++i) {
        if (i)
            message += ", ";
        const NamedValue& value = values[which[i]];
        message += QuotedText(value.shown.empty() ? value.name : value.shown);
    }
}

}  // namespace

std::vector<std::size_t> NearestValues(std::string_view typed, std::span<const NamedValue> values, std::size_t count)
{
    struct Ranked {
        int score;
        std::size_t index;
    };
    std::vector<Ranked> best;  // sorted, at most `count`
    if (count == 0)
        return {};
    // No listed name is anywhere near this long; comparing a cell of megabytes whole with every name of a list would
    // hold the message that refuses it for minutes. The beginning, cut at a character, tells as much.
    if (typed.size() > kNearnessBytes) {
        std::size_t end = kNearnessBytes;
        while (end > 0 && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
            --end;
        typed = typed.substr(0, end);
    }
    Scorer scorer(typed);
    const int farthest = scorer.NearEnough();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const NamedValue& value = values[i];
        if (std::any_of(best.begin(), best.end(), [&](const Ranked& r) { return values[r.index].name == value.name; }))
            continue;
        const int limit = best.size() < count ? farthest : best.back().score - 1;
        int score = scorer.Score(value.name, limit);
        if (!value.alias.empty())
            score = std::min(score, scorer.Score(value.alias, std::min(limit, score)));
        if (score > limit)
            continue;
        const auto at =
            std::upper_bound(best.begin(), best.end(), score, [](int s, const Ranked& r) { return s < r.score; });
        best.insert(at, {score, i});
        if (best.size() > count)
            best.pop_back();
    }
    std::vector<std::size_t> indices;
    indices.reserve(best.size());
    for (const Ranked& r : best)
        indices.push_back(r.index);
    return indices;
}

std::vector<std::string_view> NearestNames(std::string_view typed, std::span<const std::string_view> names,
                                           std::size_t count)
{
    std::vector<NamedValue> values;
    values.reserve(names.size());
    for (std::string_view name : names)
        values.push_back({name, {}});
    std::vector<std::string_view> nearest;
    for (std::size_t i : NearestValues(typed, values, count))
        nearest.push_back(names[i]);
    return nearest;
}

std::string UnknownNameMessage(std::string_view what, std::string_view typed, std::span<const NamedValue> values,
                               std::string_view after)
{
    std::string message = "unknown ";
    message += what;
    message += ' ';
    message += QuotedText(typed);
    message += after;
    if (values.empty())
        return message;
    if (values.size() <= kNamesShownWhole) {
        std::vector<std::size_t> all(values.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        message += "; valid: ";
        AppendQuotedList(message, values, all);
    } else if (const std::vector<std::size_t> nearest = NearestValues(typed, values); !nearest.empty()) {
        message += "; nearest: ";
        AppendQuotedList(message, values, nearest);
    }
    return message;
}

std::string UnknownNameMessage(std::string_view what, std::string_view typed, std::span<const std::string_view> names,
                               std::string_view after)
{
    std::vector<NamedValue> values;
    values.reserve(names.size());
    for (std::string_view name : names)
        values.push_back({name, {}});
    return UnknownNameMessage(what, typed, values, after);
}

}  // namespace quillet
