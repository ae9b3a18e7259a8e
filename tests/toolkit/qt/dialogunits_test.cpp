// Dialog units to pixels: the platform's rounding, in one conversion.
#include "toolkit/qt/dialogunits.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace {

TEST(DialogUnitsTest, MulDivRoundsHalvesAwayFromZero)
{
    // Each case computes a * b / c, with the exact quotient given in its comment. Halves round
    // away from zero for either sign, and a divisor of 0 yields 0 whatever the product.
    struct Case {
        int a, b, c, expected;
    } cases[] = {
        {10, 6, 4, 15},   // exact
        {1, 6, 4, 2},     // 1.5 -> 2
        {1, 7, 4, 2},     // 1.75 -> 2
        {1, 5, 4, 1},     // 1.25 -> 1
        {3, 17, 8, 6},    // 6.375 -> 6
        {5, 17, 8, 11},   // 10.625 -> 11
        {-1, 6, 4, -2},   // -1.5 -> -2
        {1, -6, 4, -2},
        {-1, -6, 4, 2},
        {7, 3, 0, 0},     // no divisor
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
    }
}

TEST(DialogUnitsTest, XAndWidthUseQuartersOfTheCharWidthYAndHeightEighthsOfTheLineHeight)
{
    struct Case {
        DialogBaseUnits base;
        int x, y, width, height;
        // The expected values are x*cx/4, y*cy/8, width*cx/4 and height*cy/8. For example, base
        // {6, 12} with 10, 10, 150, 16 gives 15, 15, 225, 24. With base {7, 17}, width 21 gives
        // 36.75, which rounds to 37.
        PixelRect expected;
    } cases[] = {
        {{6, 12}, 0, 0, 0, 0, {0, 0, 0, 0}},
        {{6, 12}, 10, 10, 150, 16, {15, 15, 225, 24}},
        {{6, 12}, 165, 12, 6, 8, {248, 18, 9, 12}},  // 247.5 -> 248
        {{7, 17}, 219, 168, 21, 12, {383, 357, 37, 26}},  // 383.25, 357, 36.75, 25.5
        {{8, 16}, 235, 114, 40, 25, {470, 228, 80, 50}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogUnitsToPixels(c.base, c.x, c.y, c.width, c.height), c.expected)
            << c.x << "," << c.y << " " << c.width << "x" << c.height;
    }
}

TEST(DialogUnitsTest, BaseWidthOfAFixedPitchFontIsItsCharacterWidth)
{
    // Half of the width of a letter pair, rounded up, is the letter's own width when all
    // letters are equally wide.
    QString family;
    // The first installed fixed-pitch family is used; with none installed the test fails rather
    // than being skipped.
    for (const QString& candidate : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(candidate)) {
            family = candidate;
            break;
        }
    }
    ASSERT_FALSE(family.isEmpty()) << "no fixed-pitch font installed";
    const QFont font(family, 9);
    const QFontMetrics metrics(font);
    const DialogBaseUnits base = MeasureDialogBaseUnits(font);
    EXPECT_EQ(base.averageCharWidth, metrics.horizontalAdvance(QLatin1Char('x')));
    // The base height is the font's full line height as QFontMetrics::height reports it.
    EXPECT_EQ(base.charHeight, metrics.height());
}

}  // namespace
