#pragma once

// The pieces of cut plans from booked items or the rows of an item list: every ADD item of a shape cut from bar
// stock is a piece (its "Length" field, its quantity), grouped by material and cross-section; the others are listed
// with the reason, never dropped without a word.

#include "cutting/CutPlan.h"
#include "items/Item.h"
#include "prices/PriceList.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The unit of the groups' lengths: micrometres, shown in millimetres.
inline const CutUnit kCutMillimetres{1000, "mm", 1'000'000};

// One group: its pieces (labels "Row 7" or "Item 7", as the caller names its items), no stock yet.
struct CutPieceGroup {
    CutGroup group;  // name: the material and the cross-section, e.g. "Steel, carbon: Bar_Round Diameter=20 mm"
    // What makes the group, for the caller's own use (the stock a user keeps per section, the kg/m).
    std::string category;
    std::string material;
    float density = 0;
    std::string shape;
    std::string family;
    std::string size;                                          // a standard size; empty otherwise
    std::vector<std::pair<std::string, std::string>> section;  // the other dimensions as typed, in panel order
    LengthUnit unit = LengthUnit::Millimeter;                  // of the section's texts
    // The mass of a metre of the section, from the first piece's weight (the catalogue's for a standard size, else
    // the section times the density); nothing when that piece weighs nothing that can be known.
    std::optional<double> kgPerMetre;
};

// An item that is no piece of a cut plan, and why.
struct CutSkipped {
    std::string label;
    std::string reason;
};

struct CutPieces {
    std::vector<CutPieceGroup> groups;  // in the order of their first piece
    std::vector<CutSkipped> skipped;
};

// The pieces of `items`, each named by its label ("Row 7", "Item 3"; one a item). A SUBTRACT item is a hole, not a
// piece; a shape not cut from bars is listed as such. Throws CutPlanRefused, naming the item and the text, for a
// length that is not a plain decimal number of the item's unit or is finer than a micrometre.
CutPieces GroupCutPieces(std::span<const ItemInputs> items, std::span<const std::string> labels);

// A stock length as --stock gives it, "LENGTH", "LENGTH:COUNT" (the count on hand), either followed by "@PRICE" (a
// bar's price) or "@PRICE/m" (the price of a metre of it), the length in `unit`. Throws std::invalid_argument saying
// what is wrong with the text.
CutStock ReadCutStock(std::string_view text, LengthUnit unit);

// Offcuts on hand as --offcut gives them, "LENGTH:COUNT" (2500:3, three of 2500), the length in `unit`. Throws
// std::invalid_argument saying what is wrong with the text.
CutOffcutOnHand ReadCutOffcut(std::string_view text, LengthUnit unit);

// The price a group's stock bars take from the user's price list until the user gives one: its standard size's price
// per metre ("45.00/m") or per piece, which for bar stock is a bar ("120.00"), written as --stock and the window's
// stock table write a price. Nothing for a group of no standard size, or whose size the list prices otherwise or not.
std::optional<std::string> PriceListStockPrice(const PriceList& prices, const CutPieceGroup& group);

// A length typed in a unit as micrometres, exactly: "1200.5" millimetres is 1200500. Nothing for a text that is not
// a plain decimal (digits with at most one point), is not more than 0, is finer than a micrometre, or is beyond
// kCutMaxLength.
std::optional<CutLength> CutMicrometres(std::string_view text, LengthUnit unit);

}  // namespace quillet
