#include "toolkit/qt/widgetsizing.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

void FitToCaption(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // One line, as wide as the caption: a fitted label does not wrap.
        label->setWordWrap(false);
        label->resize(label->sizeHint());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // The caption and a character's room on each side; the style's own size hint has a
        // minimum width far wider than the template's small buttons and would cover their
        // neighbours. The height stays, so the button keeps its row.
        const QFontMetrics metrics = button->fontMetrics();
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        const int width = metrics.horizontalAdvance(caption) + 2 * metrics.averageCharWidth();
        button->resize(width, button->height());
    }
}

void SetComboTotalHeight(QWidget* widget, int height)
{
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (!combo) {
        return;
    }
    const int fieldHeight = combo->sizeHint().height();
    combo->resize(combo->width(), fieldHeight);
    const int lineHeight = qMax(1, combo->fontMetrics().height() + 2);
    combo->setMaxVisibleItems(qMax(1, (height - fieldHeight) / lineHeight));
}
