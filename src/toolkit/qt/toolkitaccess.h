// Inside the toolkit only: the private parts of windows and the Qt widgets behind forms.
#pragma once

#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/core/weventgenerator.h"
#include "toolkit/text/wstring.h"
#include "toolkit/windows/wwindow.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ControlBridge;
class QEventLoop;
class WControl;
class WForm;

struct WEventGenerator::CallRecord {
    std::vector<std::pair<WEventGenerator*, WEventHandler>> called;
};

struct WWindowPrivate {
    virtual ~WWindowPrivate() = default;

    QPointer<QWidget> widget;
    WString name;
    bool autoSize = false;
    // The bytes the program last set as the window's text, and the text the widget then
    // showed: while it still shows that text, GetText gives those bytes back.
    WString setBytes;
    QString setText;

    // Controls: the form they are bound to and their template entry.
    WForm* form = nullptr;
    const WDialogItemTemplate* item = nullptr;
    // Receives the widget's signals and events; released when the binding ends.
    QPointer<ControlBridge> bridge;
    // Bit (1 << WControlKind) for each template kind the class can stand for.
    unsigned acceptedKinds = ~0u;
    // Above 0 while the program itself changes a list's selection: no SelectEvent then.
    int programChanges = 0;
    bool sorted = false;
    // Lists: the first sortedPrefix items are in sort order, so sorted insertion can search
    // them by halves.
    int sortedPrefix = 0;
    // Lists: the code page 932 bytes and item data of each item, in the widget's order. Only
    // the program changes a list's items (an editable combo box inserts nothing it is typed).
    struct ItemRecord {
        std::string bytes;
        std::intptr_t data = 0;
    };
    std::vector<ItemRecord> itemRecords;
};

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

// The top-level widget of a form. Enter, Escape and the close box go to the form; it also
// watches its push buttons so that Enter on a focused one is routed, not clicked by Qt.
class FormWidget : public QWidget {
public:
    explicit FormWidget(WForm* form);
    ~FormWidget() override;

    // Null once the form has let go of its window.
    WForm* form;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// Carries a bound control's widget signals and events (focus, dropped files) to the
// control object.
class ControlBridge : public QObject {
public:
    explicit ControlBridge(WControl* control) : control(control) {}

    // Null once released; signals still queued then reach nobody.
    WControl* control;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Cuts the bridge from widget and control; it is deleted later, as it may be inside
    // one of its own calls.
    void Release();
};

struct ToolkitAccess {
    using CallRecord = WEventGenerator::CallRecord;

    static WWindowPrivate* Private(const WWindow* window) { return window ? window->d_.get() : nullptr; }
    static FormPrivate* Form(const WWindow* window) { return dynamic_cast<FormPrivate*>(Private(window)); }
    static QWidget* Widget(const WWindow* window)
    {
        WWindowPrivate* d = Private(window);
        return d ? d->widget.data() : nullptr;
    }

    static bool Dispatch(WEventGenerator* generator, WEventID event, WObject* source, WEventData* data,
                         CallRecord* record = nullptr)
    {
        return generator->Dispatch(event, source, data, record);
    }

    // The bound control object of a form's widget, or null.
    static WControl* ControlOf(WForm* form, QWidget* widget);
    static void BindControl(WForm* form, QWidget* widget, WControl* control);
    static void UnbindControl(WForm* form, QWidget* widget);

    // Enter (command 1) or Escape (command 2) in a form: the default or cancel button, the
    // control with the command's id, then OKEvent or CancelEvent. pressedButton: Enter on a
    // focused push button, which presses that button only.
    static bool RouteCommand(WForm* form, int command, QWidget* pressedButton);
    // A queued close request has come: CloseEvent, else the default close.
    static void HandleCloseRequest(WForm* form);

    // Ends a control's binding: no widget, no form, no events.
    static void ReleaseControl(WControl* control);
    // Lets go of a form's window and unbinds its controls. deleteNow only where no event
    // of the window can be on the stack.
    static void ReleaseForm(WForm* form, bool deleteNow);

    // Resizes a label or push button to fit its caption, keeping its top-left corner.
    static void FitToCaption(QWidget* widget);
    // Gives a combo box the total height in pixels: its field plus as many list lines as fit.
    static void SetComboTotalHeight(QWidget* combo, int height);
};
