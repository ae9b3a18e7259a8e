// Inside the toolkit only: where a resizable form's controls go when it is resized. The one
// control of the template with the Stretch style takes the room gained; those wholly right
// of it or below it move along; the form never gets smaller than its template.
#pragma once

#include "toolkit/core/wdialogtemplate.h"

#include <algorithm>

namespace FormLayout {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The control that takes the room, null for a form that keeps its controls where they are.
inline const WDialogItemTemplate* StretchItem(const WDialogTemplate& t)
{
    if (!(t.style & WStyle::Resizable)) {
        return nullptr;
    }
    for (const WDialogItemTemplate& item : t.items) {
        if (item.style & WStyle::Stretch) {
            return &item;
        }
    }
    return nullptr;
}

// Where a control placed at control (pixels, as the template puts it) goes when the form's
// client area is grown by grownX and grownY pixels over the template's; stretch is the
// stretching control's place from the template.
inline Rect Place(const Rect& control, bool isStretch, const Rect& stretch, int grownX, int grownY)
{
    const int dx = std::max(grownX, 0);
    const int dy = std::max(grownY, 0);
    Rect r = control;
    if (isStretch) {
        r.width += dx;
        r.height += dy;
        return r;
    }
    if (control.x >= stretch.x + stretch.width) {
        r.x += dx;
    }
    if (control.y >= stretch.y + stretch.height) {
        r.y += dy;
    }
    return r;
}

}  // namespace FormLayout
