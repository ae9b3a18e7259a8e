// Inside the toolkit only: what a form keeps beside its window.
#pragma once

#include "toolkit/qt/wwindow_p.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

class QEventLoop;
class WControl;
struct WDialogTemplate;

struct FormPrivate : WWindowPrivate {
    const WDialogTemplate* dialogTemplate = nullptr;
    std::vector<std::pair<const WDialogItemTemplate*, QPointer<QWidget>>> items;
    std::map<QWidget*, WControl*> boundControls;
    QPointer<QWidget> defaultButton;
    QPointer<QWidget> cancelButton;

    // Modal run.
    QEventLoop* loop = nullptr;
    bool ended = false;
    int result = 0;
};
