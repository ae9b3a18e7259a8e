// Dialog units of templates to pixels of the form's font.
#include "toolkit/qt/dialogunits.h"

#include <QFontMetrics>
#include <QString>

#include <cstdint>
#include <cstdlib>

int MulDiv(int a, int b, int c)
{
    if (c == 0) {
        return 0;
    }
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

PixelRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height)
{
    return {MulDiv(x, base.averageCharWidth, 4), MulDiv(y, base.charHeight, 8),
            MulDiv(width, base.averageCharWidth, 4), MulDiv(height, base.charHeight, 8)};
}

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The platform halves the width of 26 letter pairs and rounds up: (w / 26 + 1) / 2.
    return {(letters / 26 + 1) / 2, metrics.height()};
}
