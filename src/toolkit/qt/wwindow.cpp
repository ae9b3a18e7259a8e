// Anything with a window: the operations all windows share, on whatever widget backs them.
#include "toolkit/widgets/wwindow.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/widgetsizing.h"
#include "toolkit/widgets/wfont.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPushButton>

namespace {

// Answers the window's widget, or null after a warning under the caller's method name. Callers
// then return false.
QWidget* WidgetOrWarn(const WWindow* window, const char* method)
{
    QWidget* widget = ToolkitAccess::Widget(window);
    if (!widget) {
        ToolkitWarning(method, "the object has no window");
    }
    return widget;
}

}  // namespace

WWindow::WWindow() : d_(std::make_unique<WWindowPrivate>()) {}

WWindow::WWindow(std::unique_ptr<WWindowPrivate> d) : d_(std::move(d)) {}

WWindow::~WWindow() = default;

bool WWindow::Enable(bool enable)
{
    QWidget* widget = WidgetOrWarn(this, "WWindow::Enable");
    if (!widget) {
        return false;
    }
    widget->setEnabled(enable);
    return true;
}

bool WWindow::IsEnabled() const
{
    // A window without a widget counts as not enabled.
    const QWidget* widget = ToolkitAccess::Widget(this);
    // Only the window's own flag: a control of a form that a modal dialog disabled stays
    // enabled in its own right.
    return widget && !widget->testAttribute(Qt::WA_ForceDisabled);
}

bool WWindow::SetFont(const WFont& font)
{
    QWidget* widget = WidgetOrWarn(this, "WWindow::SetFont");
    if (!widget) {
        return false;
    }
    widget->setFont(QtBridge::ToQFont(font));
    // A new font changes the caption's size, so an auto-sized widget is fitted again.
    if (d_->autoSize) {
        FitToCaption(widget);
    }
    return true;
}

// The second parameter is ignored.
bool WWindow::SetHeight(int height, bool)
{
    QWidget* widget = WidgetOrWarn(this, "WWindow::SetHeight");
    if (!widget) {
        return false;
    }
    if (height < 0) {
        ToolkitWarning("WWindow::SetHeight", "negative height %d", height);
        return false;
    }
    // A combo box's height goes through SetComboTotalHeight. Other widgets keep their width and
    // take the height as given, 0 included.
    if (qobject_cast<QComboBox*>(widget)) {
        SetComboTotalHeight(widget, height);
    } else {
        widget->resize(widget->width(), height);
    }
    return true;
}

bool WWindow::SetName(const WString& name)
{
    // The name is stored even without a widget, so it is still there when a widget is made later.
    d_->name = name;
    if (QWidget* widget = d_->widget) {
        const QString text = QtBridge::ToQString(name);
        widget->setObjectName(text);
    }
    return true;
}

bool WWindow::SetAccessibleName(const WString& name)
{
    // Like SetName, the name is kept for a widget made later.
    d_->accessibleName = name;
    if (QWidget* widget = d_->widget) {
        widget->setAccessibleName(QtBridge::ToQString(name));
    }
    return true;
}

namespace {

// The text a widget shows: its title, field, caption or the combo box's current text.
QString ShownQText(const QWidget* widget)
{
    // The window check comes first, so any top-level widget, whatever its class, answers its
    // title.
    if (widget->isWindow()) {
        return widget->windowTitle();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    // QAbstractButton covers push buttons, check boxes and radio buttons alike.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return combo->currentText();
    }
    // Any other widget answers its window title.
    return widget->windowTitle();
}

}  // namespace

WindowState* WindowBackend::State(const WWindow* window)
{
    return ToolkitAccess::Private(window);
}

bool WindowBackend::HasWindow(const WWindow* window)
{
    return ToolkitAccess::Widget(window) != nullptr;
}

std::u16string WindowBackend::ShownText(const WWindow* window)
{
    // The window must have a widget, because ShownQText dereferences it; HasWindow tells whether
    // it does.
    return ShownQText(ToolkitAccess::Widget(window)).toStdU16String();
}

bool WindowBackend::SetShownText(WWindow* window, const std::u16string& text)
{
    // The same precondition holds here. The branch order matches ShownQText, so a text set here
    // reads back from the same property.
    QWidget* widget = ToolkitAccess::Widget(window);
    const QString qtext = QString::fromStdU16String(text);
    if (widget->isWindow()) {
        widget->setWindowTitle(qtext);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(qtext);
        // A text only to be read is read from its start, as the platform's edit control
        // shows it; a text to be edited keeps the cursor at its end.
        if (edit->isReadOnly()) {
            edit->setCursorPosition(0);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(qtext);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(qtext);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A drop-down list shows only its items; there is no text to set.
        if (!combo->isEditable()) {
            // The only case that answers false.
            return false;
        }
        combo->setEditText(qtext);
    } else {
        widget->setWindowTitle(qtext);
    }
    return true;
}

// The global qualifier reaches widgetsizing's FitToCaption instead of this member.
void WindowBackend::FitToCaption(WWindow* window)
{
    ::FitToCaption(ToolkitAccess::Widget(window));
}

bool WWindow::Show(bool show)
{
    QWidget* widget = WidgetOrWarn(this, "WWindow::Show");
    if (!widget) {
        return false;
    }
    widget->setVisible(show);
    return true;
}

bool WWindow::IsVisible() const
{
    const QWidget* widget = ToolkitAccess::Widget(this);
    // isVisible is also false while any ancestor is hidden.
    return widget && widget->isVisible();
}

bool WWindow::HasWindow() const
{
    return ToolkitAccess::Widget(this) != nullptr;
}

bool WWindow::Destroy()
{
    QWidget* widget = WidgetOrWarn(this, "WWindow::Destroy");
    if (!widget) {
        return false;
    }
    // The pointer is cleared first, so HasWindow and every other member see no widget at once. The
    // widget is hidden now and lives on until the event loop runs deleteLater.
    d_->widget = nullptr;
    widget->hide();
    widget->deleteLater();
    return true;
}

bool WWindow::LoadWindow(WWindow*, const WResourceID&)
{
    // Windows made from templates override this; the base only warns and answers false.
    ToolkitWarning("WWindow::LoadWindow", "this kind of window is not made from a template");
    return false;
}
