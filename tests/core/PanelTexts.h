#pragma once
// What a shape's panel would hold, for the tests of the volume formulas, the item and its report lines.

#include "common/NumberFormat.h"
#include "shapes/ShapeCatalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet::test_support {

using Texts = std::vector<std::pair<Field, std::string>>;

// Fields not listed read as empty, as on the panel.
inline FieldText TextsOf(Texts texts)
{
    return [texts = std::move(texts)](Field field) {
        for (const auto& [f, text] : texts) {
            if (f == field)
                return text;
        }
        return std::string();
    };
}

inline const ShapeInfo& ShapeNamed(std::string_view name)
{
    const ShapeInfo* shape = FindShape(name);
    if (!shape)
        throw std::invalid_argument("no shape " + std::string(name));
    return *shape;
}

// Texts are typed with "." unless a test says otherwise; other tests may leave "," behind.
class DotDecimalTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = DecimalSeparator();
        SetDecimalSeparator(".");
    }
    void TearDown() override { SetDecimalSeparator(saved_); }

private:
    std::string saved_;
};

}  // namespace quillet::test_support
