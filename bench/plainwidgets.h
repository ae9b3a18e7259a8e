// A form's controls as plain Qt widgets, from its template: what Qt alone spends on the same
// controls, for the floors. Places in dialog units at two pixels each, near the forms' own.
#pragma once

#include "toolkit/core/wdialogtemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <vector>

namespace bench {

inline QWidget* PlainWidget(const WDialogItemTemplate& item, QWidget* parent)
{
    const QString caption = item.caption ? QString::fromUtf8(reinterpret_cast<const char*>(item.caption)) : QString();
    switch (item.kind) {
    case WControlKind::PushButton:
        return new QPushButton(caption, parent);
    case WControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case WControlKind::TextBox:
        return new QLineEdit(caption, parent);
    case WControlKind::ComboBox:
        return new QComboBox(parent);
    case WControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setUniformItemSizes(true);
        return list;
    }
    default:
        return new QLabel(caption, parent);
    }
}

// Sizes window as the template and fills it with its controls, in template order.
inline std::vector<QWidget*> AddPlainControls(QWidget* window, const WDialogTemplate& form)
{
    constexpr int kPixels = 2;
    window->resize(form.width * kPixels, form.height * kPixels);
    std::vector<QWidget*> controls;
    for (const WDialogItemTemplate& item : form.items) {
        QWidget* widget = PlainWidget(item, window);
        widget->setGeometry(item.x * kPixels, item.y * kPixels, item.width * kPixels, item.height * kPixels);
        widget->setHidden(item.style & WStyle::Hidden);
        controls.push_back(widget);
    }
    return controls;
}

}  // namespace bench
