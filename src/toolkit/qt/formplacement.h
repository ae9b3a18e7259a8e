// Inside the toolkit only: where a form or dialog opens on the screen.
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

// For a dialog of Qt's own (the file dialog), before it is shown: shrinks it when it would
// not fit, frame included, on the screen of its owner (or the primary screen), down to no
// less than its minimum size; and when it is shown, centres it on its owner and keeps all
// of it on that screen.
void KeepQtDialogOnScreen(QWidget* dialog, const QWidget* owner);
