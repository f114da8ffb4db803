#include "shapes/ShapeCatalogue.h"

#include <iterator>

namespace quillet {

namespace {

using F = Field;
using K = PanelKind;

// Captions end in " =", report prefixes mostly in "= " with the blank before "=" dropped; the exceptions ("A = ",
// "RadiusX = ", "Radius R1 = ", the free-size fields) are kept as they are because saved reports carry them and
// users compare new reports with old ones line by line.

constexpr PanelRow kProfileThreeRows[] = {
    {F::P1, "Height =", "Height = "},
    {F::P2, "Width =", "Width = "},
    {F::P3, "Thickness =", "Thickness = "},
    {F::PL, "Length =", "Length = "},
};

// clang-format off
constexpr PanelRow kProfileFourRows[] = {
    {F::P1, "Height =", "Height = "},
    {F::P2, "Width =", "Width = "},
    {F::P3, "Ht =", "Ht = "},
    {F::P4, "Wt =", "Wt = "},
    {F::PL, "Length =", "Length = "},
};
// clang-format on

// Rectangular bars and wires, rectangular plates and sheets, hexagonal and square pipes.
constexpr PanelRow kWidthThicknessLengthRows[] = {
    {F::P1, "Width =", "Width = "},
    {F::P2, "Thickness =", "Thickness = "},
    {F::PL, "Length =", "Length = "},
};

// Hexagonal and square bars and wires: the width sits in the second row of the left column.
constexpr PanelRow kBarWidthRows[] = {
    {F::P2, "Width =", "Width = "},
    {F::PL, "Length =", "Length = "},
};

constexpr PanelRow kBarDiameterRows[] = {
    {F::P2, "Diameter =", "Diameter = "},
    {F::PL, "Length =", "Length = "},
};

// clang-format off
constexpr PanelRow kCChannelRows[] = {
    {F::A1, "Height =", "Height = "},
    {F::B1, "Width =", "Width = "},
    {F::C1, "Thickness =", "Thickness = "},
    {F::D1, "C =", "C = "},
    {F::L1, "Length =", "Length = "},
};
// clang-format on

constexpr PanelRow kPipeRectangularRows[] = {
    {F::P1, "Width =", "Width = "},
    {F::P2, "Height =", "Height = "},
    {F::P3, "Thickness =", "Thickness = "},
    {F::PL, "Length =", "Length = "},
};

constexpr PanelRow kPipeRoundRows[] = {
    {F::P1, "Diameter =", "Diameter = "},
    {F::P2, "Thickness =", "Thickness = "},
    {F::PL, "Length =", "Length = "},
};

constexpr PanelRow kElbowRows[] = {
    {F::A1, "Radius (R) =", "Radius (R)= "},
    {F::B1, "Diameter (d) =", "Diameter(d)= "},
    {F::C1, "Thickness (t) =", "Thickness(t)= "},
};

// Hexagonal and square plates and sheets.
constexpr PanelRow kPlateWidthRows[] = {
    {F::P1, "Width =", "Width = "},
    {F::P2, "Thickness =", "Thickness = "},
};

constexpr PanelRow kPlateDiameterRows[] = {
    {F::P1, "Diameter =", "Diameter = "},
    {F::P2, "Thickness =", "Thickness = "},
};

constexpr PanelRow kCubeRows[] = {
    {F::A1, "A =", "A = "},
};

constexpr PanelRow kRectangularPrismRows[] = {
    {F::A1, "Height (A) =", "Height(a)= "},
    {F::B1, "Width (B) =", "Width(b)= "},
    {F::C1, "Length (L) =", "Length(L)= "},
};

// Both triangular prisms and the elliptic prism.
constexpr PanelRow kABLengthRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Length (L) =", "Length(L)= "},
};

// Regular prisms and pyramids of five, six and eight sides.
constexpr PanelRow kSideHeightRows[] = {
    {F::A1, "s =", "s= "},
    {F::B1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kTrapezoidRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Height (h) =", "Height(h)= "},
    {F::D1, "Length (L) =", "Length(L)= "},
};

constexpr PanelRow kCylinderRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
    {F::B1, "Length (L) =", "Length(L)= "},
};

constexpr PanelRow kArchRows[] = {
    {F::A1, "Radius R1 =", "Radius R1 = "},
    {F::B1, "Radius R2 =", "Radius R2 = "},
    {F::C1, "Angle A,degrees =", "Angle A,degrees = "},
    {F::D1, "Length L =", "Length(L)= "},
};

constexpr PanelRow kRegularPyramidRows[] = {
    {F::A1, "Length (a) =", "Length(a)= "},
    {F::B1, "Width (b) =", "Width(b)= "},
    {F::C1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kTriangularPyramidRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Height (h) =", "Height(h)= "},
};

// clang-format off
constexpr PanelRow kFrustumOfPyramidRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "A =", "A= "},
    {F::D1, "B =", "B= "},
    {F::L1, "h =", "h= "},
};
// clang-format on

constexpr PanelRow kSphereRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
};

constexpr PanelRow kEllipsoidRows[] = {
    {F::A1, "RadiusX =", "RadiusX = "},
    {F::B1, "RadiusY =", "RadiusY = "},
    {F::C1, "RadiusZ =", "RadiusZ = "},
};

// Spherical segment and sector.
constexpr PanelRow kHeightRadiusRows[] = {
    {F::A1, "Height (h) =", "Height(h)= "},
    {F::B1, "Radius (r) =", "Radius(r)= "},
};

constexpr PanelRow kSphericalWedgeRows[] = {
    {F::A1, "Angle (a) =", "Angle(a)= "},
    {F::B1, "Radius (r) =", "Radius(r)= "},
};

constexpr PanelRow kHollowSphereRows[] = {
    {F::A1, "Outer Diameter (D) =", "Outer Diameter(D)= "},
    {F::B1, "Inner Diameter (d) =", "Inner Diameter(d)= "},
};

constexpr PanelRow kTorusRows[] = {
    {F::A1, "Diameter (d) =", "Diameter(d)= "},
    {F::B1, "Diameter (D) =", "Diameter(D)= "},
};

constexpr PanelRow kConeRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
    {F::B1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kFrustumOfConeRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
    {F::B1, "Diameter (d) =", "Diameter(d)= "},
    {F::C1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kBarrelRows[] = {
    {F::A1, "Diameter (d) =", "Diameter(d)= "},
    {F::B1, "Diameter (D) =", "Diameter(D)= "},
    {F::C1, "Height (h) =", "Height(h)= "},
};

constexpr PanelRow kOblongRows[] = {
    {F::A1, "Diameter (d) =", "Diameter(d)= "},
    {F::B1, "Diameter (D) =", "Diameter(D)= "},
    {F::C1, "Width (a) =", "Width(a)= "},
    {F::D1, "Thickness (h) =", "Thickness(h)= "},
};

constexpr PanelRow kTankRoundRows[] = {
    {F::A1, "Diameter (D) =", "Diameter(D)= "},
    {F::B1, "Length (L) =", "Length(L)= "},
    {F::C1, "Level (h) =", "Level(h)= "},
};

constexpr PanelRow kMilkTankRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Length (L) =", "Length(L)= "},
    {F::D1, "Level (h) =", "Level(h)= "},
};

constexpr PanelRow kTrapezoidalTankRows[] = {
    {F::A1, "a =", "a= "},
    {F::B1, "b =", "b= "},
    {F::C1, "Height (H) =", "Height(H)= "},
    {F::D1, "Length (L) =", "Length(L)= "},
    {F::L1, "Level (h) =", "Level(h)= "},
};

constexpr bool kResets = true;    // choosing the shape selects "Metal & Alloy" again
constexpr bool kKeeps = false;    // the material selection stays
constexpr bool kNoLength = true;  // LabelPL/EditPL hidden
constexpr bool kLength = false;
constexpr bool kDegrees = true;

// The source is UTF-8, so "°" is the two bytes C2 B0 in these names and headings.
constexpr ShapeInfo kShapes[] = {
    {0, "Angle", "_ANGLEBAR", "_ANGLEBAR_2", K::Profile, "ANGLE:", kProfileThreeRows, kResets},
    {1, "Bar_Rectangular", "_BARRECT", "_BARRECT_2", K::FreeSize, "BAR(Rectangular):", kWidthThicknessLengthRows,
     kResets},
    {2, "Bar_Hexagonal", "_BARHEX", "_BARHEX_2", K::FreeSize, "BAR(Hexagonal):", kBarWidthRows, kResets},
    {3, "Bar_Round", "_BARROUND", "_BARROUND_2", K::FreeSize, "BAR(Round):", kBarDiameterRows, kResets},
    {4, "Bar_Square", "_BARSQUARE", "_BARSQUARE_2", K::FreeSize, "BAR(Square):", kBarWidthRows, kResets},
    {5, "Tee Bar", "_TEEBAR", "_TEEBAR_2", K::Profile, "TEE Bar:", kProfileThreeRows, kResets},
    {6, "C-Channel", "_CCHANNEL", "_CCHANNEL_2", K::Plain, "C-CHANNEL:", kCChannelRows, kResets},
    {7, "U-Channel", "_UCHANNEL", "_UCHANNEL_2", K::Profile, "U-Channel:", kProfileFourRows, kResets},
    {8, "H-Beam", "_HBEAM", "_HBEAM_2", K::Profile, "H-Beam:", kProfileFourRows, kResets},
    {9, "I-Beam", "_IBEAM", "_IBEAM_2", K::Profile, "I-Beam:", kProfileFourRows, kResets},
    {10, "Pipe_Rectangular", "_PIPERECT", "_PIPERECT_2", K::FreeSize, "PIPE (Rectangular):", kPipeRectangularRows,
     kResets},
    {11, "Pipe_Hexagonal", "_PIPEHEX", "_PIPEHEX_2", K::FreeSize, "PIPE (Hexagonal):", kWidthThicknessLengthRows,
     kResets},
    {12, "Pipe_Round", "_PIPEROUND", "_PIPEROUND_2", K::FreeSize, "PIPE (Round):", kPipeRoundRows, kResets},
    {13, "Pipe_Square", "_PIPESQUARE", "_PIPESQUARE_2", K::FreeSize, "PIPE (Square):", kWidthThicknessLengthRows,
     kResets},
    {14, "45° Elbow", "_45ELBOW", "_45ELBOW_2", K::Plain, "45° Elbow:", kElbowRows, kKeeps},
    {15, "45° Elbow (internal space)", "_45ELBOW", "_45ELBOW_2", K::Plain, "45° Elbow (internal space):", kElbowRows,
     kKeeps},
    {16, "90° Elbow", "_90ELBOW", "_90ELBOW_2", K::Plain, "90° Elbow:", kElbowRows, kKeeps},
    {17, "90° Elbow (internal space)", "_90ELBOW", "_90ELBOW_2", K::Plain, "90° Elbow (internal space):", kElbowRows,
     kKeeps},
    {18, "Plate_Rectangular", "_PLATERECT", "_PLATERECT_2", K::FreeSize,
     "PLATE(Rectangular):", kWidthThicknessLengthRows, kResets},
    {19, "Plate_Hexagonal", "_PLATEHEX", "_PLATEHEX_2", K::FreeSize, "PLATE(Hexagonal):", kPlateWidthRows, kResets,
     kNoLength},
    {20, "Plate_Round", "_PLATEROUND", "_PLATEROUND_2", K::FreeSize, "PLATE(Round):", kPlateDiameterRows, kResets,
     kNoLength},
    {21, "Plate_Square", "_PLATESQUARE", "_PLATESQUARE_2", K::FreeSize, "PLATE(Square):", kPlateWidthRows, kResets,
     kNoLength},
    {22, "Sheet_Rectangular", "_PLATERECT", "_PLATERECT_2", K::FreeSize,
     "SHEET(Rectangular):", kWidthThicknessLengthRows, kResets},
    {23, "Sheet_Hexagonal", "_PLATEHEX", "_PLATEHEX_2", K::FreeSize, "SHEET(Hexagonal):", kPlateWidthRows, kResets,
     kNoLength},
    {24, "Sheet_Round", "_PLATEROUND", "_PLATEROUND_2", K::FreeSize, "SHEET(Round):", kPlateDiameterRows, kResets,
     kNoLength},
    {25, "Sheet_Square", "_PLATESQUARE", "_PLATESQUARE_2", K::FreeSize, "SHEET(Square):", kPlateWidthRows, kResets,
     kNoLength},
    {26, "Wire_Rectangular", "_BARRECT", "_BARRECT_2", K::FreeSize, "WIRE(Rectangular):", kWidthThicknessLengthRows,
     kResets},
    {27, "Wire_Hexagonal", "_BARHEX", "_BARHEX_2", K::FreeSize, "WIRE(Hexagonal):", kBarWidthRows, kResets},
    {28, "Wire_Round", "_BARROUND", "_BARROUND_2", K::FreeSize, "WIRE(Round):", kBarDiameterRows, kResets},
    {29, "Wire_Square", "_BARSQUARE", "_BARSQUARE_2", K::FreeSize, "WIRE(Square):", kBarWidthRows, kResets},
    {30, "Cube", "_CUBE", "_CUBE_2", K::Plain, "CUBE:", kCubeRows, kKeeps},
    {31, "Rectangular Prism", "_PRISMRECT", "_PRISMRECT_2", K::Plain, "RECTANGULAR PRISM:", kRectangularPrismRows,
     kKeeps},
    {32, "Triangular Prism 1", "_PRISMTRIANGLE1", "_PRISMTRIANGLE1_2", K::Plain, "TRIANGULAR PRISM 1:", kABLengthRows,
     kKeeps},
    {33, "Triangular Prism 2", "_PRISMTRIANGLE2", "_PRISMTRIANGLE2_2", K::Plain, "TRIANGULAR PRISM 2:", kABLengthRows,
     kKeeps},
    {34, "Pentagonal Prism", "_PRISMPENTAGONAL", "_PRISMPENTAGONAL_2", K::Plain, "PENTAGONAL PRISM:", kSideHeightRows,
     kKeeps},
    {35, "Hexagonal Prism", "_PRISMHEXAGONAL", "_PRISMHEXAGONAL_2", K::Plain, "HEXAGONAL PRISM:", kSideHeightRows,
     kKeeps},
    {36, "Octagonal Prism", "_PRISMOCTAGONAL", "_PRISMOCTAGONAL_2", K::Plain, "OCTAGONAL PRISM:", kSideHeightRows,
     kKeeps},
    {37, "Elliptic Prism", "_PRISMELLIPTIC", "_PRISMELLIPTIC_2", K::Plain, "ELLIPTIC PRISM:", kABLengthRows, kKeeps},
    {38, "Trapezoid", "_TRAPEZOID", "_TRAPEZOID_2", K::Plain, "TRAPEZOID:", kTrapezoidRows, kKeeps},
    {39, "Cylinder", "_CYLINDER", "_CYLINDER_2", K::Plain, "CYLINDER:", kCylinderRows, kKeeps},
    {40, "Arch", "_ARCH", "_ARCH_2", K::Plain, "Arch:", kArchRows, kKeeps},
    {41, "Regular Pyramid", "_PYRAMIDREGULAR", "_PYRAMIDREGULAR_2", K::Plain, "REGULAR PYRAMID:", kRegularPyramidRows,
     kKeeps},
    {42, "Triangular Pyramid", "_PYRAMIDTRIANGULAR", "_PYRAMIDTRIANGULAR_2", K::Plain,
     "TRIANGULAR PYRAMID:", kTriangularPyramidRows, kKeeps},
    {43, "Pentagonal Pyramid", "_PYRAMIDPENTA", "_PYRAMIDPENTA_2", K::Plain, "PENTAGONAL PYRAMID:", kSideHeightRows,
     kKeeps},
    {44, "Hexagonal Pyramid", "_PYRAMIDHEX", "_PYRAMIDHEX_2", K::Plain, "HEXAGONAL PYRAMID:", kSideHeightRows, kKeeps},
    {45, "Octagonal Pyramid", "_PYRAMIDOCTAGONAL", "_PYRAMIDOCTAGONAL_2", K::Plain,
     "OCTAGONAL PYRAMID:", kSideHeightRows, kKeeps},
    {46, "Frustum of Pyramid", "_PYRAMIDFRUSTUM", "_PYRAMIDFRUSTUM_2", K::Plain,
     "FRUSTUM OF PYRAMID:", kFrustumOfPyramidRows, kKeeps},
    {47, "Sphere", "_SPHERE", "_SPHERE_2", K::Plain, "SPHERE:", kSphereRows, kKeeps},
    {48, "Ellipsoid (Spheroid)", "_ELLIPSOID", "_ELLIPSOID_2", K::Plain, "Ellipsoid (Spheroid):", kEllipsoidRows,
     kKeeps},
    {49, "Spherical Segment", "_SPHERICALSEGMENT", "_SPHERICALSEGMENT_2", K::Plain,
     "SPHERICAL SEGMENT:", kHeightRadiusRows, kKeeps},
    {50, "Spherical Sector", "_SPHERICALSECTOR", "_SPHERICALSECTOR_2", K::Plain, "SPHERICAL SECTOR:", kHeightRadiusRows,
     kKeeps},
    {51, "Spherical Wedge", "_SPHERICALWEDGE", "_SPHERICALWEDGE_2", K::Plain, "SPHERICAL WEDGE:", kSphericalWedgeRows,
     kKeeps, kLength, kDegrees},
    {52, "Hollow Sphere", "_HOLLOWSPHERE", "_HOLLOWSPHERE_2", K::Plain, "HOLLOW SPHERE:", kHollowSphereRows, kKeeps},
    {53, "Torus", "_TORUS", "_TORUS_2", K::Plain, "Torus:", kTorusRows, kKeeps},
    {54, "Cone", "_CONE", "_CONE_2", K::Plain, "CONE:", kConeRows, kKeeps},
    {55, "Frustum of Cone", "_CONEFRUSTUM", "_CONEFRUSTUM_2", K::Plain, "FRUSTUM OF CONE:", kFrustumOfConeRows, kKeeps},
    {56, "Barrel", "_BARREL", "_BARREL_2", K::Plain, "BARREL:", kBarrelRows, kKeeps},
    {57, "Oblong 1", "_OBLONG1", "_OBLONG1_2", K::Plain, "OBLONG1:", kOblongRows, kKeeps},
    {58, "Oblong 2", "_OBLONG2", "_OBLONG2_2", K::Plain, "OBLONG2:", kOblongRows, kKeeps},
    {59, "Tank_Round", "_TANKROUND", "_TANKROUND_2", K::Plain, "TANK (ROUND):", kTankRoundRows, kKeeps},
    {60, "Tank_Milk tank", "_TANKMILK", "_TANKMILK_2", K::Plain, "TANK (MILK TANK):", kMilkTankRows, kKeeps},
    {61, "Tank_Trapezoidal", "_TANKTRAP", "_TANKTRAP_2", K::Plain, "TANK (trapezoidal):", kTrapezoidalTankRows, kKeeps},
};

static_assert(std::size(kShapes) == 62);

constexpr bool IndexesFollowPositions()
{
    for (int i = 0; i < static_cast<int>(std::size(kShapes)); ++i) {
        if (kShapes[i].index != i)
            return false;
    }
    return true;
}
static_assert(IndexesFollowPositions(), "a shape's index is its picker position");

}  // namespace

std::span<const ShapeInfo> Shapes()
{
    return kShapes;
}

const ShapeInfo* ShapeAt(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kShapes)))
        return nullptr;
    return &kShapes[index];
}

const ShapeInfo* FindShape(std::string_view name)
{
    for (const ShapeInfo& shape : kShapes) {
        if (shape.name == name)
            return &shape;
    }
    return nullptr;
}

}  // namespace quillet
