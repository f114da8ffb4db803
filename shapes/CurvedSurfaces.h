#pragma once

namespace quillet {

// The functions the surface formulas of the shape table call where a curved outline has no elementary closed form,
// or has one that loses digits for some inputs. Each is good to the last few bits of a double: coating quotes add up
// thousands of items, and a rough formula's per cent would add up with them.

// Carlson's symmetric elliptic integral of the second kind, RG(x, y, z) = (1/4π) ∫∫ √(x sin²θ cos²φ + y sin²θ sin²φ
// + z cos²θ) sinθ dθ dφ over the sphere, for x, y, z ≥ 0. The perimeter of an ellipse of axes a and b is
// 4 RG(0, a², b²), the surface of an ellipsoid of radii X, Y, Z is 4π RG(X²Y², X²Z², Y²Z²). A negative argument
// gives NaN and raises the "invalid" flag.
double RG(double x, double y, double z);

// The side of a barrel of height h whose staves are circular arcs: the surface swept about the axis by the arc that
// runs through the rims of the two ends (diameter d) and the widest point at the middle (diameter D). d = D gives
// the cylinder's π D h; D < d an arc that bends inwards.
double BarrelSide(double d, double D, double h);

// The outline of two round ends of diameters d and D joined by the two straight lines tangent to both, where T is
// the length of each tangent between its points of contact: the area inside it and its length.
double OutlineArea(double d, double D, double T);
double OutlinePerimeter(double d, double D, double T);

}  // namespace quillet
