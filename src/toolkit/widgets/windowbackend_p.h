// Inside the toolkit only: what each backend gives the portable half of the window classes.
// The contract's logic is written once above these calls; a backend folder defines them
// over its own windows (qt/, win32/).
#pragma once

#include <string>

class WControl;
class WForm;
class WWindow;
struct WDialogItemTemplate;
struct WDialogTemplate;
struct FormState;
struct ItemControlState;
struct WindowState;

namespace WindowBackend {

// The portable parts of a window's private data; null for null (and for a window of
// another kind).
WindowState* State(const WWindow* window);
FormState* Form(const WWindow* window);
ItemControlState* Items(const WWindow* window);

bool HasWindow(const WWindow* window);
// The text the window shows: its title, field, caption or a combo box's current text.
std::u16string ShownText(const WWindow* window);
// Shows text as the window's text; false when it has none to set (a drop-down list) or
// the system refused it.
bool SetShownText(WWindow* window, const std::u16string& text);
// Fits a label or button to its caption.
void FitToCaption(WWindow* window);

// The form's control of template id that an object is bound to; null for none.
WControl* BoundControl(WForm* form, int id);
// The template entry of the form's control of template id whose window is still there;
// null for none.
const WDialogItemTemplate* ControlTemplate(WForm* form, int id);
// Binds a control object, whose form and template entry are set, to its window: the
// window's events reach the object from now on.
void AttachControl(WControl* control);
// Ends a control's binding: unbound from its form, no window, no events.
void ReleaseControl(WControl* control);
// Ends the binding and destroys the control's window.
void DestroyControl(WControl* control);
// Binds a combo box's or list box's items to its window, which starts empty.
void AttachItems(WControl* control);

// Whether forms can have windows now; warns when not.
bool CanCreateWindows();
// Makes the form's window from its template, owned by parent's top-level window (modal:
// for a modal run); false, warned, when the system refused it.
bool CreateForm(WForm* form, const WDialogTemplate& dialogTemplate, WWindow* parent, bool modal);
// Lets go of a form's window and unbinds its controls. deleteNow only where no event of the
// window can be on the stack.
void ReleaseForm(WForm* form, bool deleteNow);
// Hides a modal form that has ended and wakes its loop.
void EndModal(WForm* form);
// Gives the form's push button of template id the default look, or takes it away.
void ShowAsDefault(WForm* form, int id, bool isDefault);

// Whether RunApplication leaves the windowing side up when it ends: one that was up before
// (a test program's) stays.
bool KeepsGuiAfterRun();

}  // namespace WindowBackend
