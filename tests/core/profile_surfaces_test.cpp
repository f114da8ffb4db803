#include "profiles/ProfileTable.h"

#include "tests/TestFiles.h"
#include "tests/core/Outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The surfaces per metre of the standard sizes: the table's radii and their source against the reference list
// (profile_surfaces.csv: one row per size, with the m²/m a public table prints for it where one does), the printed
// values against the outline the program takes, and that outline against the section drawn here from its label.

namespace quillet {
namespace {

using namespace test_support;

using Cells = std::map<std::string, std::string>;

// The reference list's rows, each cell under its column's name.
std::vector<Cells> Reference()
{
    std::istringstream in(TestData("profile_surfaces.csv"));
    std::vector<std::string> header;
    std::vector<Cells> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        if (!line.empty() && line.back() == ',')
            cells.emplace_back();
        if (header.empty()) {
            header = cells;
            continue;
        }
        EXPECT_EQ(cells.size(), header.size()) << line;
        Cells row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

double Millimetres(const std::string& cell)
{
    return cell.empty() ? 0 : std::stod(cell);
}

std::vector<double> LabelNumbers(std::string_view label)
{
    std::vector<double> numbers;
    std::istringstream in{std::string(label)};
    for (std::string part; std::getline(in, part, 'x');)
        numbers.push_back(std::stod(part));
    return numbers;
}

const ProfileRow& RowDesignated(std::string_view designation)
{
    for (const ProfileRow& row : ProfileRows())
        if (row.designation == designation)
            return row;
    throw std::invalid_argument("no size " + std::string(designation));
}

TEST(ProfileSurfaces, RowsCarryTheRadiiAndSourceOfTheReference)
{
    const std::vector<Cells> reference = Reference();
    const auto rows = ProfileRows();
    ASSERT_EQ(rows.size(), reference.size());
    const std::map<std::string, OutlineBasis> bases{
        {"catalogue", OutlineBasis::Printed}, {"radii", OutlineBasis::Radii}, {"none", OutlineBasis::Sharp}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ProfileRow& row = rows[i];
        const Cells& r = reference[i];
        SCOPED_TRACE(r.at("family") + " " + r.at("label"));
        ASSERT_EQ(std::string(row.shape) + "|" + std::string(row.family) + "|" + std::string(row.label),
                  r.at("shape") + "|" + r.at("family") + "|" + r.at("label"));
        EXPECT_EQ(row.rootRadius, Millimetres(r.at("root_radius_mm")));
        EXPECT_EQ(row.toeRadius, Millimetres(r.at("toe_radius_mm")));
        EXPECT_EQ(row.outlineBasis, bases.at(r.at("status")));
    }
}

// Within 0.5 % of the printed value, or, where a table prints only one or two figures, within half a unit of its
// last figure: 0.08 m²/m stands for anything from 0.075 to 0.085.
TEST(ProfileSurfaces, PrintedSurfacesAreMetByTheOutline)
{
    const std::vector<Cells> reference = Reference();
    const auto rows = ProfileRows();
    ASSERT_EQ(rows.size(), reference.size());
    double worst = 0;
    std::string worstSize;
    int checked = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& printed = reference[i].at("published_m2_per_m");
        if (reference[i].at("status") != "catalogue")
            continue;
        SCOPED_TRACE(std::string(rows[i].designation) + " printed " + printed);
        const double value = std::stod(printed);
        const double outline = SurfacePerMetre(rows[i]);
        std::size_t figures = 0, decimals = 0;
        bool point = false, leading = true;
        for (const char c : printed) {
            if (c == '.') {
                point = true;
                continue;
            }
            decimals += point;
            leading = leading && c == '0';
            figures += !leading;
        }
        if (figures >= 3) {
            const double deviation = outline / value - 1;
            EXPECT_LE(std::fabs(deviation), 0.005) << outline;
            if (std::fabs(deviation) > std::fabs(worst)) {
                worst = deviation;
                worstSize = std::string(rows[i].designation);
            }
        } else {
            EXPECT_LE(std::fabs(outline - value), 0.5 * std::pow(10.0, -static_cast<double>(decimals)) * (1 + 1e-9))
                << outline;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
    RecordProperty("worst", worstSize + " " + std::to_string(worst * 100) + " %");
}

// --- The outline against the section drawn from the label ---------------------------------------------------------

// The section of a size with sharp corners, counter-clockwise, and the corners that carry the root and the toe
// fillets. Tapered flanges slope by `slope` on the inside; their thickness, wherever it is measured, moves the corners
// but not the length of the outline.
struct Section {
    std::vector<P> corners;
    std::set<std::size_t> roots, toes;
};

Section SectionOf(const ProfileRow& row)
{
    const std::vector<double> n = LabelNumbers(row.label);
    const double H = n[0], W = n[1], t = n[2];
    if (row.shape == "Angle")
        return {AngleCorners(H, W, t), {3}, {2, 4}};
    if (row.shape == "Tee Bar")
        return {TeeCorners(H, W, t), {}, {}};
    const double Ht = t, Wt = n[3];
    const double slope = row.family == "IPN" ? 0.14 : row.family == "UPN" ? (H <= 300 ? 0.08 : 0.05) : 0;
    // The flange as thick as the label says halfway along its inner face.
    const double run = row.shape == "U-Channel" ? W - Ht : (W - Ht) / 2;
    const double tip = Wt - slope * run / 2, root = Wt + slope * run / 2;
    if (row.shape == "U-Channel")
        return {ChannelCorners(H, W, Ht, tip, root), {3, 4}, {2, 5}};
    return {BeamCorners(H, W, Ht, tip, root), {3, 4, 9, 10}, {2, 5, 8, 11}};
}

// The outline with a fillet of radius r at each chosen corner: the arc tangent to both sides, its centre on the
// bisector of the corner, from the corners as drawn, so each fillet turns by what the section turns there.
Pieces Rounded(const std::vector<P>& corners, const std::map<std::size_t, double>& radii)
{
    const std::size_t count = corners.size();
    std::vector<P> into(count), outOf(count);  // where each corner's side ends and the next begins
    Pieces arcs(count);
    std::vector<bool> rounded(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const P at = corners[i];
        into[i] = outOf[i] = at;
        const auto r = radii.find(i);
        if (r == radii.end() || r->second == 0)
            continue;
        const P before = at - corners[(i + count - 1) % count], after = corners[(i + 1) % count] - at;
        const P u = (1 / Length(before)) * before, w = (1 / Length(after)) * after;
        const double turn = std::acos(u.x * w.x + u.y * w.y);
        const double cut = r->second * std::tan(turn / 2);
        into[i] = at - cut * u;
        outOf[i] = at + cut * w;
        const P bisector = (1 / Length(w - u)) * (w - u);
        const P centre = at + (r->second / std::cos(turn / 2)) * bisector;
        const double from = std::atan2(into[i].y - centre.y, into[i].x - centre.x);
        double to = std::atan2(outOf[i].y - centre.y, outOf[i].x - centre.x);
        // The short way round: the fillet turns by less than half a circle.
        if (to - from > pi)
            to -= 2 * pi;
        if (from - to > pi)
            to += 2 * pi;
        arcs[i] = Arc(centre, r->second, from, to);
        rounded[i] = true;
    }
    Pieces outline;
    for (std::size_t i = 0; i < count; ++i) {
        if (rounded[i])
            outline.push_back(arcs[i]);
        outline.push_back(Line(outOf[i], into[(i + 1) % count]));
    }
    return outline;
}

double DrawnPerMetre(const ProfileRow& row, double rootRadius, double toeRadius)
{
    const Section section = SectionOf(row);
    std::map<std::size_t, double> radii;
    for (const std::size_t i : section.roots)
        radii[i] = rootRadius;
    for (const std::size_t i : section.toes)
        radii[i] = toeRadius;
    return Perimeter(Rounded(section.corners, radii)) / 1000;
}

// Every family's sizes without radii are taken with the sharp outline of the label.
TEST(ProfileSurfaces, SharpOutlineIsTheSectionOfTheLabel)
{
    std::set<std::pair<std::string_view, std::string_view>> families;
    for (const ProfileRow& row : ProfileRows()) {
        if (row.outlineBasis != OutlineBasis::Sharp || !families.emplace(row.shape, row.family).second)
            continue;
        SCOPED_TRACE(std::string(row.family) + " " + std::string(row.label));
        const double drawn = DrawnPerMetre(row, 0, 0);
        EXPECT_NEAR(SurfacePerMetre(row), drawn, 1e-12 * drawn);
    }
    EXPECT_GE(families.size(), 10u);
}

// The fillets where the section turns: a right angle at parallel flanges and at the legs of an angle, less than one
// (90° less the slope) at both the roots and the toes of tapered flanges. With the turns of right angles, IPN and UPN
// would come out 1 to 2.4 % off their printed values.
TEST(ProfileSurfaces, RoundedOutlineIsTheSectionOfTheLabelWithItsFillets)
{
    for (const std::string_view designation : {"L 50x50x5", "L 100x50x8", "HEA 200", "IPE 300", "UB 203x133x25",
                                               "IPN 200", "IPN 550", "UPN 200", "UPN 400"}) {
        const ProfileRow& row = RowDesignated(designation);
        SCOPED_TRACE(designation);
        ASSERT_NE(row.outlineBasis, OutlineBasis::Sharp);
        const double drawn = DrawnPerMetre(row, row.rootRadius, row.toeRadius);
        EXPECT_NEAR(SurfacePerMetre(row), drawn, 1e-12 * drawn);
    }
}

// A cut piece: the outline along its length and both end faces, which are the section the volume is taken from.
TEST(ProfileSurfaces, CutPiecesAddTheirEndFaces)
{
    const ProfileRow& row = RowDesignated("HEB 100");
    const double perMetre = SurfacePerMetre(row), section = row.kgPerMetre / kUnitWeightDensity;
    const struct {
        double length;
        LengthUnit unit;
        int32_t quantity;
        double squareMetres;
    } cases[] = {
        {6000, LengthUnit::Millimeter, 1, perMetre * 6 + 2 * section},
        {6, LengthUnit::Meter, 3, 3 * (perMetre * 6 + 2 * section)},
        {120, LengthUnit::Inch, 2, 2 * (perMetre * 3.048 + 2 * section)},
        {0, LengthUnit::Meter, 1, 2 * section},  // a plate cut off the section: its two faces
        {6, LengthUnit::Meter, 0, 0},
        {6, LengthUnit::Meter, -1, -(perMetre * 6 + 2 * section)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " x" << c.quantity);
        const std::optional<double> surface = StandardSizeSurface(row, c.length, c.unit, c.quantity);
        ASSERT_TRUE(surface.has_value());
        EXPECT_NEAR(*surface, c.squareMetres, 1e-14 * std::fabs(c.squareMetres));
    }
    EXPECT_FALSE(StandardSizeSurface(row, 1e308, LengthUnit::Meter, 10).has_value());
}

}  // namespace
}  // namespace quillet
