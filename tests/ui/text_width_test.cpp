#include "common/ui/QtText.h"
#include "common/ui/TextFit.h"
#include "profiles/ProfileTable.h"
#include "shapes/ShapeCatalogue.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <string>

namespace quillet::ui {
namespace {

// What WidestText must always give: every text shaped and measured.
int ShapedWidest(const QFont& font, const QStringList& texts)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return static_cast<int>(std::ceil(widest));
}

// The lists the windows are fitted to, as the main window hands them over.
std::vector<QStringList> ProgramLists()
{
    std::vector<QStringList> lists;
    QStringList shapes, sizes, masses, volumes;
    for (const ShapeInfo& shape : Shapes()) {
        shapes << ToQString(shape.name);
        if (shape.kind != PanelKind::Profile)
            continue;
        for (std::string_view family : ProfileFamilies(shape.name))
            if (IsStandardFamily(shape.name, family))
                sizes << ToQStrings(ProfileSizes(shape.name, family));
    }
    for (const UnitRow& row : MassUnitTable())
        masses << ToQString(row.name);
    for (const UnitRow& row : VolumeUnitTable())
        volumes << ToQString(row.name);
    QStringList notes;
    for (const ProfileRow& row : ProfileRows())
        notes << ToQString(SizeNote(row));
    return {shapes, sizes, masses, volumes, notes};
}

qreal AdvanceSum(const QFontMetricsF& metrics, const QString& text)
{
    qreal sum = 0;
    for (const QChar c : text)
        sum += metrics.horizontalAdvance(c);
    return sum;
}

// Only the texts that come near the widest by their characters' advances are shaped; whatever kerning, ligatures or
// characters beyond Latin-1 do, the result must be the widest text as shaping measures it.
TEST(WidestText, AlwaysTheWidestAsShaped)
{
    std::vector<QStringList> lists = ProgramLists();
    // clang-format off
    lists.push_back({
        QStringLiteral("AVAVAVAVAVAVAVAVAVAV"),   // kerned tight: its advances overstate it
        QStringLiteral("WAVE TAVERN YAWLS"),
        QStringLiteral("mmmmmmmmmmmmmmmm"),
    });
    lists.push_back({QStringLiteral("ffi ffl fi fl ffi ffl"), QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiii")});
    lists.push_back({QStringLiteral("abc"), QStringLiteral("\u2248\u2248\u2248\u2248\u2248\u2248")});  // ≈ is beyond Latin-1
    lists.push_back({QStringLiteral("\u2248 12.5 kg/m"), QStringLiteral("12.55 kg/m")});  // beside digits
    lists.push_back({QStringLiteral("\u05e9\u05dc\u05d5\u05dd"), QStringLiteral("\u0644\u0627\u0644\u0627"),
                     QStringLiteral("\u0915\u094d\u0937")});  // scripts that join and reorder
    lists.push_back({QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"), QStringLiteral("eeeeeee")});
    lists.push_back({QStringLiteral("20 x 20 x 3"), QStringLiteral("")});
    lists.push_back({});
    // clang-format on

    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 2.5);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setItalic(true);
    for (const QFont& font : {QApplication::font(), bold, large, serif}) {
        // A trap for a filter that shapes too few: a kerned text whose advances add up to more than those of a text
        // that is wider once both are shaped.
        const QFontMetricsF metrics(font);
        const QString kerned = QStringLiteral("AVAVAVAVAVAVAVAVAVAV");
        QString plain;
        while (metrics.horizontalAdvance(plain) <= metrics.horizontalAdvance(kerned))
            plain += QLatin1Char('o');
        ASSERT_LT(AdvanceSum(metrics, plain), AdvanceSum(metrics, kerned)) << "no kerning to set the trap with";
        EXPECT_EQ(WidestText(font, {kerned, plain}), ShapedWidest(font, {plain})) << font.toString().toStdString();
        // One table of advances serves every list in the font, as it does a whole window's fit.
        CharAdvances advances;
        for (const QStringList& texts : lists) {
            const int shaped = ShapedWidest(font, texts);
            const std::string what =
                font.toString().toStdString() + ": " + texts.join(QLatin1String(" | ")).left(80).toStdString();
            EXPECT_EQ(WidestText(font, texts), shaped) << what;
            // Asked whether anything is wider than a width a control keeps anyway: a text that does not fit must
            // still be measured exactly, and "fits" must be true.
            for (const int fitsIn : {shaped - 1, shaped, shaped + 40}) {
                const int widest = WidestText(font, texts, fitsIn, &advances);
                if (fitsIn < shaped)
                    EXPECT_EQ(widest, shaped) << what << " in " << fitsIn;
                else
                    EXPECT_LE(widest, fitsIn) << what << " in " << fitsIn;
            }
        }
    }
}

}  // namespace
}  // namespace quillet::ui
