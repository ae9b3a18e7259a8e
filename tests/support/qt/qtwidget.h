// For the tests of the Qt backend itself: the widget behind a test handle, and back.
#pragma once

#include "support/guitest.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class WWindow;

namespace guitest {

inline QWidget* QtWidget(Handle handle)
{
    return static_cast<QWidget*>(handle.Native());
}

inline Handle HandleOf(QWidget* widget)
{
    return Handle(widget);
}

// The widget of a toolkit window.
QWidget* WidgetOf(const WWindow& window);

// The helpers on widgets, as the backend's own tests hold them.
inline QWidget* FindControl(QWidget* window, const char* name)
{
    return QtWidget(FindControl(HandleOf(window), name));
}

inline void PressButton(QWidget* button)
{
    PressButton(HandleOf(button));
}

inline void TypeText(QWidget* textBox, const QString& text)
{
    TypeText(HandleOf(textBox), text.toStdString());
}

inline void PickItem(QWidget* comboOrList, int index)
{
    PickItem(HandleOf(comboOrList), index);
}

inline bool DropFiles(QWidget* target, const QStringList& hostPaths)
{
    std::vector<std::string> paths;
    for (const QString& path : hostPaths) {
        paths.push_back(path.toStdString());
    }
    return DropFiles(HandleOf(target), paths);
}

inline std::shared_ptr<const FileDialogSeen> ChooseFileInNextDialog(const QString& hostPath)
{
    return ChooseFileInNextDialog(hostPath.toStdString());
}

inline std::shared_ptr<const DialogSeen> ActOnNextDialog(std::function<void(QWidget* dialog)> act)
{
    return ActOnNextDialog([act = std::move(act)](Handle dialog) { act(QtWidget(dialog)); });
}

}  // namespace guitest
