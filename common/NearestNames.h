#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A valid value as a refusal names it, and another text that names it too (a unit's symbol, a size's designation),
// empty when there is none. Both count for nearness; the name is shown, or `shown` where the value has a fuller
// text ("HEA 200 (190 x 200 x 6.5 x 10)").
struct NamedValue {
    std::string_view name;
    std::string_view alias;
    std::string_view shown = {};
};

// A refusal names at most this many of the valid values...
inline constexpr std::size_t kNearestNameCount = 5;
// ...unless there are this few in all: then it names every one (the six length units, the eleven categories, a
// shape's families).
inline constexpr std::size_t kNamesShownWhole = 12;

// The positions of the values nearest to `typed`, nearest first, at most `count` of them and each name once.
// Nearness is an edit distance in which case, blanks and punctuation weigh little ("Steel carbon" is next to
// "Steel, carbon", "tee bar" to "_TEEBAR", "50x50x5" to "50 x 50 x 5"), lowered for a text found whole inside a name
// ("316L" in "Steel, stainless 316L (1.4404)") and for words in another order ("carbon steel"). Ties keep list order.
// Only values that are near are offered (within about a third of the typed letters, at least two edits): the far
// ones are about equally far, and offering them would only be noise. That also keeps a refusal among a million names
// no longer than reading them.
std::vector<std::size_t> NearestValues(std::string_view typed, std::span<const NamedValue> values,
                                       std::size_t count = kNearestNameCount);

// The same for plain names, returning the names.
std::vector<std::string_view> NearestNames(std::string_view typed, std::span<const std::string_view> names,
                                           std::size_t count = kNearestNameCount);

// The one form of every refusal of a name: "unknown <what> '<typed>'<after>; nearest: 'a', 'b', …" with the nearest
// values (none when a long list holds no near one), or "…; valid: 'a', 'b', …" with all of them in list order when
// there are at most kNamesShownWhole. Every
// text is quoted with QuotedText. `after` goes right after the typed text, e.g. " in 'Metal & Alloy'".
// Example: unknown material 'Steel carbon'; nearest: 'Steel, carbon', 'Steel, carbon C45 (1.0503)', …
std::string UnknownNameMessage(std::string_view what, std::string_view typed, std::span<const NamedValue> values,
                               std::string_view after = {});
std::string UnknownNameMessage(std::string_view what, std::string_view typed, std::span<const std::string_view> names,
                               std::string_view after = {});

}  // namespace quillet
