// Inside the toolkit only: what a form keeps beside its window.
#pragma once

#include "toolkit/qt/wwindow_p.h"
#include "toolkit/widgets/formstate_p.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

class QEventLoop;
class WControl;
struct WDialogTemplate;

struct FormPrivate : WWindowPrivate {
    FormState state;
    const WDialogTemplate* dialogTemplate = nullptr;
    std::vector<std::pair<const WDialogItemTemplate*, QPointer<QWidget>>> items;
    std::map<QWidget*, WControl*> boundControls;
    // The modal run's loop while it runs.
    QEventLoop* loop = nullptr;
};
