// Child controls: binding to a template control of a form, focus and dropped files.
#include "toolkit/widgets/wcontrol.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/core/wresourceid.h"
#include "toolkit/qt/controlbridge.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/witemcontrol_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/widgets/listview_p.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/wform.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <string>
#include <vector>

namespace {

// True only when the control came from a template item carrying the AcceptFiles extended style; a
// control with no template item never takes files.
bool AcceptsFiles(const WWindowPrivate* d)
{
    return d->item && (d->item->exStyle & WExStyle::AcceptFiles);
}

// One local file is enough: a drag of links alone is refused, while a mixed drag is accepted and
// its non-local entries are skipped when it drops.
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

// Installed on the control's widget and, for scroll areas, on the viewport too. Everything passes
// on to Qt except accepted drags and drops. Once Release has cleared control, every event passes
// through untouched.
bool ControlBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (!control) {
        return false;
    }
    WWindowPrivate* d = ToolkitAccess::Private(control);
    switch (event->type()) {
    case QEvent::FocusOut:
        // The viewport also reports focus-outs, so only the widget's own focus-out counts.
        if (watched == d->widget && !FocusStaysWithin(d->widget)) {
            WEventData data;
            EventDispatch::Run(control, LostFocusEvent, control, &data);
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // Enter and move are both accepted, so the drop stays allowed while the pointer moves over
        // the control.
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
        // The position is relative to the object that caught the event. When that is the viewport,
        // it is mapped into the control's widget: a viewport at (2,2) and a drop at (10,5) give
        // (12,7).
        if (auto* child = qobject_cast<QWidget*>(watched); child && child != d->widget) {
            point = child->mapTo(d->widget, point);
        }
        data.x = point.x();
        data.y = point.y();
        std::vector<std::string> names;
        for (const QUrl& url : drop->mimeData()->urls()) {
            if (url.isLocalFile()) {
                names.push_back(url.toLocalFile().toStdString());
            }
        }
        // count is taken from fileNames after the conversion, not from the number of local URLs
        // gathered above.
        HostPath::ToWStrings(names, data.fileNames, data.refused);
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

// control is cleared first, so any event that reaches the filter before deletion is ignored. The
// filters come off the widget and viewport, and every connection from the widget to this bridge is
// cut. deleteLater defers the destruction to the event loop.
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

// Unbinding needs d->widget, so it comes before the pointers are cleared. The item and list-view
// ports go, but the widget itself is not deleted here.
void ToolkitAccess::ReleaseControl(WControl* control)
{
    WWindowPrivate* d = Private(control);
    if (d->form) {
        UnbindControl(d->form, d->widget);
    }
    if (d->bridge) {
        d->bridge->Release();
        d->bridge = nullptr;
    }
    if (ItemControlPrivate* items = Items(control)) {
        items->items.port.reset();
    }
    if (ListViewState* list = WindowBackend::ListViewOf(control)) {
        list->port.reset();
    }
    d->widget = nullptr;
    d->form = nullptr;
    d->item = nullptr;
}

WControl::WControl() = default;

WControl::WControl(std::unique_ptr<WWindowPrivate> d) : WWindow(std::move(d)) {}

// Returns the template of the id only while its widget still exists; with no form data or a
// deleted widget the result is null.
const WDialogItemTemplate* WindowBackend::ControlTemplate(WForm* form, int id)
{
    const FormPrivate* formData = ToolkitAccess::Form(form);
    const auto* entry = formData ? formData->controls.Live(id, [](QWidget* widget) { return widget != nullptr; })
                                 : nullptr;
    return entry ? entry->first : nullptr;
}

// Expects d->form and d->item to be set and the form to hold a widget for the item id; none of
// this is checked. The bridge is parented to the widget, so it dies with it. Scroll areas receive
// mouse and drop events on their viewport, which is why the viewport gets the filter too. A name
// set before attachment is applied at the end.
void WindowBackend::AttachControl(WControl* control)
{
    WWindowPrivate* d = ToolkitAccess::Private(control);
    QWidget* widget = ToolkitAccess::Form(d->form)->controls.WindowOf(d->item->id);
    d->widget = widget;
    d->bridge = new ControlBridge(control);
    d->bridge->setParent(widget);
    widget->installEventFilter(d->bridge);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->installEventFilter(d->bridge);
    }
    ToolkitAccess::BindControl(d->form, widget, control);
    if (!d->name.IsNull()) {
        control->SetName(d->name);
    }
}

void WindowBackend::ReleaseControl(WControl* control)
{
    ToolkitAccess::ReleaseControl(control);
}

// The widget is fetched before ReleaseControl clears d->widget, then hidden and handed to the
// event loop for deletion.
void WindowBackend::DestroyControl(WControl* control)
{
    QWidget* widget = ToolkitAccess::Widget(control);
    ReleaseControl(control);
    widget->hide();
    widget->deleteLater();
}
