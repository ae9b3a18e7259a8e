// Top-level windows: close requests, Enter and Escape routing, and the form's bound controls.
#include "toolkit/widgets/wform.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/qt/formplacement.h"
#include "toolkit/qt/formwidget.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/widgets/wcontrol.h"
#include "toolkit/widgets/formlayout_p.h"
#include "toolkit/widgets/windowbackend_p.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

// Counts both the main Return key and the keypad Enter key.
bool IsEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

FormWidget::FormWidget(WForm* form) : form(form) {}

FormWidget::~FormWidget() = default;

bool FormWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A push button would click itself on Enter when it has the focus or is Qt's default;
    // the form routes the key instead, so one press reaches each step once.
    if (form && event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event))) {
        // Only push buttons are intercepted. Enter on any other widget goes on and may reach
        // keyPressEvent's OK routing. PressFocused gets the button's bound control, which is null
        // for an unbound button.
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            FormCommands::PressFocused(ToolkitAccess::ControlOf(form, button));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Enter routes OK and Escape routes Cancel, and both are consumed. Once the form is released (form
// null), every key goes to QWidget's default handling.
void FormWidget::keyPressEvent(QKeyEvent* event)
{
    if (form && IsEnterKey(event)) {
        FormCommands::Route(form, FormCommands::kOk);
        event->accept();
    } else if (form && event->key() == Qt::Key_Escape) {
        FormCommands::Route(form, FormCommands::kCancel);
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

// The window is placed once, on the first show the program caused rather than the window system.
// Later shows leave it where the user put it, and no placement means no move.
void FormWidget::showEvent(QShowEvent* event)
{
    if (!placed_ && placement && !event->spontaneous()) {
        placed_ = true;
        move(FormPlace(this, *placement, owner));
    }
    QWidget::showEvent(event);
}

// Layout is relative to the template's client size in dialog units converted to pixels. For
// example, a 200 px template client in a window now 260 px wide gives grownX 60. Without a stretch
// item or form data nothing moves.
void FormWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const WDialogItemTemplate* stretch = placement ? FormLayout::StretchItem(*placement) : nullptr;
    const FormPrivate* d = form ? ToolkitAccess::Form(form) : nullptr;
    if (!stretch || !d) {
        return;
    }
    const auto pixels = [this](int x, int y, int width, int height) {
        const PixelRect r = DialogUnitsToPixels(base, x, y, width, height);
        return FormLayout::Rect{r.x, r.y, r.width, r.height};
    };
    const FormLayout::Rect client = pixels(0, 0, placement->width, placement->height);
    const FormLayout::Rect stretchPlace = pixels(stretch->x, stretch->y, stretch->width, stretch->height);
    const int grownX = width() - client.width;
    const int grownY = height() - client.height;
    // Entries whose widget has been deleted hold a null pointer and are skipped.
    for (const auto& [item, widget] : d->controls.Items()) {
        if (!widget) {
            continue;
        }
        const FormLayout::Rect r = FormLayout::Place(pixels(item->x, item->y, item->width, item->height),
                                                     item == stretch, stretchPlace, grownX, grownY);
        if (item == stretch) {
            widget->setGeometry(r.x, r.y, r.width, r.height);
        } else {
            widget->move(r.x, r.y);  // a control fitted to its caption keeps its size
        }
    }
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The close box, Alt+F4 and the system menu close nothing themselves: they ask the
    // form, which decides through CloseEvent.
    if (form) {
        // Ignoring keeps the window open; Close only queues the request, so the close handling
        // runs later. After release form is null, and the close goes through normally.
        event->ignore();
        form->Close();
    } else {
        event->accept();
    }
}

void FormWidget::changeEvent(QEvent* event)
{
    // ActivationChange arrives on both gaining and losing activation; only gaining raises
    // ActivateEvent.
    if (form && event->type() == QEvent::ActivationChange && isActiveWindow()) {
        WEventData data;
        EventDispatch::Run(form, ActivateEvent, form, &data);
    }
    QWidget::changeEvent(event);
}

// Null for any window whose private data is not a FormPrivate.
FormPrivate* ToolkitAccess::Form(const WWindow* window)
{
    return dynamic_cast<FormPrivate*>(Private(window));
}

WForm::WForm() : WWindow(std::make_unique<FormPrivate>()) {}

WForm::WForm(std::unique_ptr<WWindowPrivate> d) : WWindow(std::move(d)) {}

// Only a form that still has a widget is released, and its widget is deleted later rather than at
// once.
WForm::~WForm()
{
    if (ToolkitAccess::Widget(this)) {
        ToolkitAccess::ReleaseForm(this, false);
    }
}

// True means the request was queued, not that the form closed; the close handling may still keep
// the form open.
bool WForm::Close()
{
    auto* widget = static_cast<FormWidget*>(ToolkitAccess::Widget(this));
    if (!widget) {
        ToolkitWarning("WForm::Close", "the form has no window");
        return false;
    }
    // The widget is the context: once it is gone the request is dropped with it.
    QMetaObject::invokeMethod(
        widget,
        [widget] {
            // ReleaseForm clears widget->form, so a request queued before a release does nothing.
            if (widget->form) {
                FormCommands::HandleCloseRequest(widget->form);
            }
        },
        Qt::QueuedConnection);
    return true;
}

FormState* WindowBackend::Form(const WWindow* window)
{
    FormPrivate* d = ToolkitAccess::Form(window);
    return d ? &d->state : nullptr;
}

// Null when the window has no form data or nothing is bound to the id.
WControl* WindowBackend::BoundControl(WForm* form, int id)
{
    const FormPrivate* d = ToolkitAccess::Form(form);
    return d ? d->controls.ControlOf(id) : nullptr;
}

WControl* ToolkitAccess::ControlOf(WForm* form, QWidget* widget)
{
    const FormPrivate* d = Form(form);
    return d && widget ? d->controls.ControlOf(widget) : nullptr;
}

void ToolkitAccess::BindControl(WForm* form, QWidget* widget, WControl* control)
{
    if (FormPrivate* d = Form(form)) {
        d->controls.Bind(widget, control);
    }
}

void ToolkitAccess::UnbindControl(WForm* form, QWidget* widget)
{
    if (FormPrivate* d = Form(form)) {
        d->controls.Unbind(widget);
    }
}

// Expects a form: d is not checked for null. Each control that Clear hands back is released, and
// the form state is reset. widget->form is cleared before hiding, so events raised while hiding or
// deleting (a close, say) no longer reach the form. deleteNow chooses immediate deletion over
// deferred deletion.
void ToolkitAccess::ReleaseForm(WForm* form, bool deleteNow)
{
    FormPrivate* d = Form(form);
    for (WControl* control : d->controls.Clear()) {
        ReleaseControl(control);
    }
    d->state.defaultButton = 0;
    d->state.cancelButton = 0;
    d->state.dialogTemplate = nullptr;
    d->loop = nullptr;
    auto* widget = static_cast<FormWidget*>(d->widget.data());
    d->widget = nullptr;
    if (widget) {
        widget->form = nullptr;
        widget->hide();
        if (deleteNow) {
            delete widget;
        } else {
            widget->deleteLater();
        }
    }
}

// Looks for the Qt resource ":/icons/<name>.svg" first and falls back to the icon theme; a name
// "app" tries ":/icons/app.svg". If neither yields an icon, the current one stays and the call
// returns false.
bool WForm::SetIcon(const WString& name)
{
    QWidget* widget = ToolkitAccess::Widget(this);
    if (!widget) {
        ToolkitWarning("WForm::SetIcon", "the form has no window");
        return false;
    }
    const QString iconName = QtBridge::ToQString(name);
    const QString resource = QStringLiteral(":/icons/%1.svg").arg(iconName);
    const QIcon icon = QFile::exists(resource) ? QIcon(resource) : QIcon::fromTheme(iconName);
    if (icon.isNull()) {
        return false;
    }
    widget->setWindowIcon(icon);
    return true;
}
