// Child controls: binding to a template control of a form, focus and dropped files.
#include "toolkit/widgets/wcontrol.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/core/wresourceid.h"
#include "toolkit/qt/controlbridge.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/witemcontrol_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/widgets/wform.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

bool AcceptsFiles(const WWindowPrivate* d)
{
    return d->item && (d->item->exStyle & WExStyle::AcceptFiles);
}

bool HoldsLocalFiles(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls()) {
        return false;
    }
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            return true;
        }
    }
    return false;
}

// Focus that moves into a part of the control itself (the open list of a combo box, whose
// window is the control's child) is not lost.
bool FocusStaysWithin(const QWidget* control)
{
    for (const QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (widget == control) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ControlBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (!control) {
        return false;
    }
    WWindowPrivate* d = ToolkitAccess::Private(control);
    switch (event->type()) {
    case QEvent::FocusOut:
        if (watched == d->widget && !FocusStaysWithin(d->widget)) {
            WEventData data;
            EventDispatch::Run(control, LostFocusEvent, control, &data);
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (AcceptsFiles(d) && HoldsLocalFiles(drag->mimeData())) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!AcceptsFiles(d) || !HoldsLocalFiles(drop->mimeData())) {
            return false;
        }
        WDropFileEventData data;
        QPoint point = drop->position().toPoint();
        if (auto* child = qobject_cast<QWidget*>(watched); child && child != d->widget) {
            point = child->mapTo(d->widget, point);
        }
        data.x = point.x();
        data.y = point.y();
        for (const QUrl& url : drop->mimeData()->urls()) {
            if (!url.isLocalFile()) {
                continue;
            }
            // A name code page 932 cannot hold is said, never shortened into a neighbour's.
            WString name;
            RefusedHostName refused;
            if (!HostPath::ToWString(url.toLocalFile().toStdString(), name, &refused)) {
                data.refused = refused;
                break;
            }
            data.fileNames.push_back(name);
        }
        data.count = static_cast<int>(data.fileNames.size());
        drop->acceptProposedAction();
        WControl* target = control;
        EventDispatch::Run(target, DropFileEvent, target, &data);
        return true;
    }
    default:
        return false;
    }
}

void ControlBridge::Release()
{
    control = nullptr;
    if (auto* widget = qobject_cast<QWidget*>(parent())) {
        widget->removeEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            area->viewport()->removeEventFilter(this);
        }
        QObject::disconnect(widget, nullptr, this, nullptr);
    }
    deleteLater();
}

void ToolkitAccess::ReleaseControl(WControl* control)
{
    WWindowPrivate* d = Private(control);
    if (d->bridge) {
        d->bridge->Release();
        d->bridge = nullptr;
    }
    if (ItemControlPrivate* items = Items(control)) {
        items->items.port.reset();
    }
    d->widget = nullptr;
    d->form = nullptr;
    d->item = nullptr;
}

WControl::WControl() = default;

WControl::WControl(std::unique_ptr<WWindowPrivate> d) : WWindow(std::move(d)) {}

WControl::~WControl()
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    if (d->form) {
        ToolkitAccess::UnbindControl(d->form, d->widget);
    }
    ToolkitAccess::ReleaseControl(this);
}

bool WControl::LoadWindow(WWindow* parent, const WResourceID& id)
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    if (d->widget) {
        ToolkitWarning("WControl::LoadWindow", "the control is bound already");
        return false;
    }
    auto* form = dynamic_cast<WForm*>(parent);
    FormPrivate* formData = ToolkitAccess::Form(parent);
    if (!form || !formData || !formData->widget) {
        ToolkitWarning("WControl::LoadWindow", "the parent is no form with a window");
        return false;
    }
    if (!id.IsNumber()) {
        ToolkitWarning("WControl::LoadWindow", "controls are named by number");
        return false;
    }
    const WDialogItemTemplate* item = nullptr;
    QWidget* widget = nullptr;
    for (const auto& [candidate, candidateWidget] : formData->items) {
        if (candidate->id == id.GetNumber() && candidateWidget) {
            item = candidate;
            widget = candidateWidget;
        }
    }
    if (!item) {
        ToolkitWarning("WControl::LoadWindow", "the form has no control %d", id.GetNumber());
        return false;
    }
    if (!(d->acceptedKinds & (1u << static_cast<unsigned>(item->kind)))) {
        ToolkitWarning("WControl::LoadWindow", "control %d is of another kind", id.GetNumber());
        return false;
    }
    if (ToolkitAccess::ControlOf(form, widget)) {
        ToolkitWarning("WControl::LoadWindow", "control %d is bound to another object", id.GetNumber());
        return false;
    }
    d->widget = widget;
    d->form = form;
    d->item = item;
    d->autoSize = item->style & WStyle::AutoSize;
    d->bridge = new ControlBridge(this);
    d->bridge->setParent(widget);
    widget->installEventFilter(d->bridge);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->installEventFilter(d->bridge);
    }
    ToolkitAccess::BindControl(form, widget, this);
    if (!d->name.IsNull()) {
        SetName(d->name);
    }
    if (!d->accessibleName.IsNull()) {
        SetAccessibleName(d->accessibleName);
    }
    return true;
}

bool WControl::Destroy()
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    QWidget* widget = d->widget;
    if (!widget) {
        ToolkitWarning("WControl::Destroy", "the control has no window");
        return false;
    }
    ToolkitAccess::UnbindControl(d->form, widget);
    ToolkitAccess::ReleaseControl(this);
    widget->hide();
    widget->deleteLater();
    return true;
}

int WControl::GetId() const
{
    const WWindowPrivate* d = ToolkitAccess::Private(this);
    return d->item ? d->item->id : 0;
}
