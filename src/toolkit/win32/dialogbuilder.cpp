// A form's window from its dialog template, through an in-memory extended dialog template.
#include "toolkit/win32/dialogbuilder.h"

#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/win32/controlsizing.h"
#include "toolkit/win32/formfont.h"
#include "toolkit/win32/formwindow.h"
#include "toolkit/win32/systemfunction.h"
#include "toolkit/win32/widgettext.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/widgets/wfont.h"


#include <algorithm>
#include <string>

namespace {

// Atoms of the system's control classes in a dialog template.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kListBoxClass = 0x0083;
// There is no 0x0084 entry: ClassOf never asks for the scroll bar class.
constexpr WORD kComboBoxClass = 0x0085;

// Appends the template's fields in the machine's own byte order, which is the order the dialog
// manager reads. Alignment is the caller's job.
class TemplateWriter {
public:
    std::vector<std::uint8_t> bytes;

    void Word(WORD value) { Append(&value, sizeof value); }
    void Dword(DWORD value) { Append(&value, sizeof value); }
    void Short(short value) { Append(&value, sizeof value); }
    void Byte(BYTE value) { bytes.push_back(value); }
    // Writes the string with its terminating zero. For example, "OK" takes (2 + 1) * 2 = 6 bytes.
    void Text(const std::wstring& text)
    {
        Append(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }
    // Pads with zeros to a multiple of 4. For example, a 22-byte buffer grows to 24. The extended
    // format needs each item to start on a DWORD boundary.
    void AlignDword()
    {
        while (bytes.size() % 4) {
            bytes.push_back(0);
        }
    }

private:
    void Append(const void* data, std::size_t size)
    {
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), begin, begin + size);
    }
};

// Every form is a captioned popup. DS_SETFONT makes the dialog manager read the font fields Build
// writes after the caption. A resizable form gets a sizing frame, any other a modal frame.
DWORD FormStyle(std::uint32_t style)
{
    DWORD result = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | DS_SETFONT | DS_3DLOOK;
    result |= (style & WStyle::Resizable) ? WS_THICKFRAME : DS_MODALFRAME;
    if (style & WStyle::MinimizeBox) {
        result |= WS_MINIMIZEBOX;
    }
    if (style & WStyle::MaximizeBox) {
        result |= WS_MAXIMIZEBOX;
    }
    if (style & WStyle::Disabled) {
        result |= WS_DISABLED;
    }
    return result;
}

// When name is set, Build writes that class name as a string instead of the atom.
struct ControlClass {
    WORD atom;  // 0: the class is named
    DWORD style;
    const wchar_t* name = nullptr;
};

// The system's control for each kind. Combo and list boxes are never sorted by the system:
// the toolkit places items itself by the program's own rule, the same on every platform.
ControlClass ClassOf(const WDialogItemTemplate& item)
{
    const std::uint32_t s = item.style;
    switch (item.kind) {
    case WControlKind::PushButton: {
        // BS_NOTIFY makes the button send the focus notifications that FormWindow uses to redraw
        // the default-button look.
        DWORD style = BS_NOTIFY | ((s & WStyle::DefaultButton) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        style |= (s & WStyle::VCenterText) ? BS_VCENTER : 0;
        return {kButtonClass, style};
    }
    case WControlKind::CheckBox: {
        DWORD style = BS_AUTOCHECKBOX | BS_NOTIFY;
        style |= (s & WStyle::CenterText) ? BS_CENTER : 0;
        style |= (s & WStyle::VCenterText) ? BS_VCENTER : 0;
        return {kButtonClass, style};
    }
    case WControlKind::Label: {
        // CenterText takes precedence over NoWordWrap. SS_CENTERIMAGE centres a single line
        // vertically.
        DWORD style = (s & WStyle::CenterText) ? SS_CENTER : (s & WStyle::NoWordWrap) ? SS_LEFTNOWORDWRAP : SS_LEFT;
        style |= (s & WStyle::VCenterText) ? SS_CENTERIMAGE : 0;
        return {kStaticClass, style};
    }
    case WControlKind::TextBox: {
        DWORD style = ES_AUTOHSCROLL;
        style |= (s & WStyle::ReadOnly) ? ES_READONLY : 0;
        // A client edge already frames the field, so WS_BORDER is added only without one, which
        // avoids a double frame.
        style |= (s & WStyle::Border) && !(item.exStyle & WExStyle::ClientEdge) ? WS_BORDER : 0;
        return {kEditClass, style};
    }
    // DropDownList gives a list the user cannot type into; otherwise the field is editable and
    // scrolls horizontally as text grows.
    case WControlKind::ComboBox:
        return {kComboBoxClass,
                static_cast<DWORD>(((s & WStyle::DropDownList) ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL) |
                                   WS_VSCROLL)};
    case WControlKind::ListBox:
        // LBS_NOINTEGRALHEIGHT keeps the exact height given, so the box neither shrinks to whole
        // rows nor resists stretching in LayOut.
        return {kListBoxClass, static_cast<DWORD>(LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER)};
    case WControlKind::ListView:
        // Owner data: the control keeps no rows and asks for the cells it draws.
        return {0, static_cast<DWORD>(LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS), WC_LISTVIEWW};
    }
    // Any kind the switch does not name becomes a left-aligned label.
    return {kStaticClass, SS_LEFT};
}

// Adds the flags every kind shares: the control is visible unless Hidden, and may be disabled or a
// tab stop.
DWORD ControlStyle(const WDialogItemTemplate& item)
{
    DWORD style = WS_CHILD | ClassOf(item).style;
    if (!(item.style & WStyle::Hidden)) {
        style |= WS_VISIBLE;
    }
    if (item.style & WStyle::Disabled) {
        style |= WS_DISABLED;
    }
    if (item.style & WStyle::TabStop) {
        style |= WS_TABSTOP;
    }
    return style;
}

// A centred form is centred on its owner (or the work area); then every form is moved as
// little as needed so that all of it, frame included, lies in the work area of its
// monitor. A window larger than the work area keeps its top-left corner in it.
void PlaceForm(HWND window, const WDialogTemplate& t, HWND owner)
{
    // Worked example with a work area of 0..1920 by 0..1040 and a centred 800 by 600 form without
    // a visible owner. Then x = (1920 - 800) / 2 = 560 and y = (1040 - 600) / 2 = 220, and both
    // survive the clamps. A 2000-pixel-wide form gets min(x, -80), which is then raised to 0.
    RECT frame{};
    ::GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT area = monitor.rcWork;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    int x = frame.left;
    int y = frame.top;
    if (t.style & WStyle::Centered) {
        RECT around = area;
        // A hidden owner gives no useful rectangle, so the form is centred on the work area
        // instead.
        if (owner && ::IsWindowVisible(owner)) {
            ::GetWindowRect(owner, &around);
        }
        x = around.left + (around.right - around.left - width) / 2;
        y = around.top + (around.bottom - around.top - height) / 2;
    }
    x = std::max<int>(area.left, std::min<int>(x, area.right - width));
    y = std::max<int>(area.top, std::min<int>(y, area.bottom - height));
    // SetWindowPos is called only when the position actually changed.
    if (x != frame.left || y != frame.top) {
        ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The list view's class is the common controls' and registered only on demand; their DLL
// is loaded at the first form that has one.
void RegisterListViewClass()
{
    using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    // The lambda runs once per program. A failure is remembered too and never retried.
    static const bool registered = [] {
        const auto init = SystemFunction<Init>(L"comctl32.dll", "InitCommonControlsEx");
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        return init && init(&controls);
    }();
    (void)registered;
}

}  // namespace

std::vector<std::uint8_t> DialogBuilder::Build(const WDialogTemplate& t, const wchar_t* face)
{
    // Build uses the same description as CreateFormWindow for size, weight and italics, while its
    // face comes in separately.
    const WFont font(t.font ? WString(t.font) : WString(u8"9.ＭＳ Ｐゴシック"));
    TemplateWriter w;
    // Version 1 followed by 0xFFFF marks the DLGTEMPLATEEX form rather than the classic
    // DLGTEMPLATE.
    w.Word(1);        // version
    w.Word(0xFFFF);   // extended template
    w.Dword(0);       // help id
    w.Dword(WS_EX_CONTROLPARENT);
    w.Dword(FormStyle(t.style));
    // The item count must equal the number of items written below, because the dialog manager
    // reads exactly this many.
    w.Word(static_cast<WORD>(t.items.size()));
    // Position and size are in dialog units, which the dialog manager converts using this
    // template's font.
    w.Short(static_cast<short>(t.x));
    w.Short(static_cast<short>(t.y));
    w.Short(static_cast<short>(t.width));
    w.Short(static_cast<short>(t.height));
    w.Word(0);  // no menu
    w.Word(0);  // the dialog class
    w.Text(WidgetText::ToWide(t.caption));
    // A description without a positive point size gets 9. The character set is always Shift JIS,
    // whatever the face.
    w.Word(static_cast<WORD>(font.GetPointSize() > 0 ? font.GetPointSize() : 9));
    w.Word(static_cast<WORD>(font.GetWeight()));
    w.Byte(font.IsItalic() ? 1 : 0);
    w.Byte(SHIFTJIS_CHARSET);
    w.Text(face);
    for (const WDialogItemTemplate& item : t.items) {
        // Each DLGITEMTEMPLATEEX must start DWORD-aligned, because the variable-length strings
        // before it leave arbitrary sizes.
        w.AlignDword();
        w.Dword(0);  // help id
        DWORD exStyle = 0;
        if (item.exStyle & WExStyle::ClientEdge) {
            exStyle |= WS_EX_CLIENTEDGE;
        }
        if (item.exStyle & WExStyle::AcceptFiles) {
            exStyle |= WS_EX_ACCEPTFILES;
        }
        w.Dword(exStyle);
        w.Dword(ControlStyle(item));
        w.Short(static_cast<short>(item.x));
        w.Short(static_cast<short>(item.y));
        w.Short(static_cast<short>(item.width));
        w.Short(static_cast<short>(item.height));
        // The id is a full DWORD in extended items. CreateFormWindow later finds each control by
        // it through GetDlgItem.
        w.Dword(static_cast<DWORD>(item.id));
        // A named class such as the list view's is written as a string. Otherwise 0xFFFF followed
        // by the atom names a system class.
        if (const ControlClass type = ClassOf(item); type.name) {
            w.Text(type.name);
        } else {
            w.Word(0xFFFF);
            w.Word(type.atom);
        }
        w.Text(WidgetText::ToWide(item.caption));
        // A count of zero bytes of creation data follows every item.
        w.Word(0);  // no creation data
    }
    return w.bytes;
}

HWND DialogBuilder::CreateFormWindow(WForm* form, FormPrivate* d, const WDialogTemplate& t, HWND owner)
{
    const WFont font(t.font ? WString(t.font) : WString(u8"9.ＭＳ Ｐゴシック"));
    const std::wstring face = FormFont::InstalledFace(font);
    const std::vector<std::uint8_t> bytes = Build(t, face.c_str());
    // The list view class must be registered before the dialog is created, because the dialog
    // manager cannot create a control of an unregistered class.
    if (std::any_of(t.items.begin(), t.items.end(),
                    [](const WDialogItemTemplate& item) { return item.kind == WControlKind::ListView; })) {
        RegisterListViewClass();
    }
    // The form pointer travels as the init parameter. Procedure stores it under DWLP_USER at
    // WM_INITDIALOG, which is how FormOf finds the form.
    HWND window = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr),
                                               reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), owner,
                                               FormWindow::Procedure, reinterpret_cast<LPARAM>(form));
    if (!window) {
        return nullptr;
    }
    // Placement runs after creation, since only then is the frame's size in pixels known.
    PlaceForm(window, t, owner);
    d->dialogTemplate = &t;
    // Both ids are reset before the scan. If several push buttons carry a flag, the last one wins;
    // 0 means none.
    d->state.defaultButton = 0;
    d->state.cancelButton = 0;
    for (const WDialogItemTemplate& item : t.items) {
        HWND control = ::GetDlgItem(window, item.id);
        // An item the system did not create is skipped and never recorded.
        if (!control) {
            continue;
        }
        if (item.style & WStyle::AutoSize) {
            // The fit runs on the created control, so its caption is measured in the control's own
            // font.
            FitToCaption(control);
        }
        if (item.kind == WControlKind::PushButton && (item.style & WStyle::DefaultButton)) {
            d->state.defaultButton = item.id;
        }
        if (item.kind == WControlKind::PushButton && (item.style & WStyle::CancelButton)) {
            d->state.cancelButton = item.id;
        }
        // Records the template item with its window. LayOut and ShowDefaultButton walk these
        // pairs.
        d->controls.Add(&item, control);
    }
    return window;
}
