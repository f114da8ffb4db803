#pragma once

#include <string>

namespace quillet::bench {

// An item list of `rows` rows of every panel kind, in turn: plain, free-size profile, standard-size profile, a tank;
// named materials and a density. The import and report benchmarks book it.
inline std::string ItemListText(long rows)
{
    static const char* const kRows[] = {
        "+,Metal & Alloy,\"Steel, carbon\",,Cube,,,A=100,millimeter,1\r\n",
        "-,Metal & Alloy,\"Steel, carbon\",,Bar_Round,,,Diameter=10; Length=1000,millimeter,2\r\n",
        "+,,,7850,Angle,Free-Size,,Height=50; Width=50; Thickness=5; Length=2000,millimeter,3\r\n",
        "+,Metal & Alloy,\"Steel, carbon\",,I-Beam,IJS,100 x 50 x 5 x 7,Length=6,meter,1\r\n",
        "+,Liquid,Water,,Tank_Round,,,Diameter (D)=1; Length (L)=2; Level (h)=0.5,meter,1\r\n",
    };
    std::string text = "sign,category,material,density_kg_m3,shape,family,size,dimensions,unit,quantity\r\n";
    for (long i = 0; i < rows; ++i)
        text += kRows[i % 5];
    return text;
}

}  // namespace quillet::bench
