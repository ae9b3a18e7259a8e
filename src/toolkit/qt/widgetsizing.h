// Inside the toolkit only: sizes of widgets made from templates.
#pragma once

class QWidget;

// Resizes a label or push button to fit its caption, keeping its top-left corner.
void FitToCaption(QWidget* widget);
// Gives a combo box the total height in pixels: its field plus as many list lines as fit.
void SetComboTotalHeight(QWidget* combo, int height);
