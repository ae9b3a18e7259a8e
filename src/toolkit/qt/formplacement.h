// Inside the toolkit only: where a form opens on the screen.
#pragma once

#include <QPoint>

class QWidget;
struct WDialogTemplate;

// The place for form, as QWidget::move takes it (the outer corner, frame included): where
// its template puts it from the owner's client area (the screen's without owner), or
// centred on the owner (or the screen) for a centred template; then moved as little as
// needed so that the whole window, frame included, lies on the owner's screen. A window
// larger than the screen keeps its top-left corner on it.
QPoint FormPlace(const QWidget* form, const WDialogTemplate& dialogTemplate, const QWidget* owner);
