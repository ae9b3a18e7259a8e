// Inside the toolkit only: dialog units of templates to pixels of the form's font.
#pragma once

class QFont;

struct DialogBaseUnits {
    int averageCharWidth;  // of the font's ASCII letters
    int charHeight;
};

struct PixelRect {
    int x;
    int y;
    int width;
    int height;
    bool operator==(const PixelRect&) const = default;
};

// a * b / c rounded to the nearest integer, halves away from zero, as the platform's
// MulDiv does; 0 when c is 0.
int MulDiv(int a, int b, int c);

// x and widths in quarters of the average character width, y and heights in eighths of
// the character height. The one place where template coordinates become pixels.
PixelRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height);

// Average width of "A".."Z" and "a".."z" (rounded the platform's way) and the line height.
DialogBaseUnits MeasureDialogBaseUnits(const QFont& font);
