// Dialog templates as data: one table per form, registered under the template's name.
#pragma once

#include <cstdint>
#include <span>

class WResourceID;

enum class WControlKind {
    PushButton,
    CheckBox,
    Label,
    TextBox,
    ComboBox,
    ListBox,
    ListView,  // rows with columns, several selectable, asked for only the rows shown
};

// Style flags of forms and controls; only those that change behaviour or look exist.
namespace WStyle {
enum : std::uint32_t {
    Hidden = 0x0001,         // not shown; a form is then not shown after its creation
    Disabled = 0x0002,
    TabStop = 0x0004,        // reached with the Tab key, in template order
    Sorted = 0x0008,         // combo or list box keeps added items in sort order
    DropDownList = 0x0010,   // combo box: choose from the list only
    DefaultButton = 0x0020,  // push button: the form's default button (Enter)
    CancelButton = 0x0040,   // push button: the form's cancel button (Escape)
    AutoSize = 0x0080,       // label or push button fits its caption
    CenterText = 0x0100,
    VCenterText = 0x0200,
    NoWordWrap = 0x0400,     // label: one line
    Border = 0x0800,         // text box: framed
    ReadOnly = 0x1000,       // text box: the user can select and copy, not edit
    Stretch = 0x2000,        // takes the room a resizable form gains; controls right of it or
                             // below it move along
    // Forms only.
    Centered = 0x00010000,   // centred on the owner (or the screen) instead of placed
    Resizable = 0x00020000,
    MinimizeBox = 0x00040000,
    MaximizeBox = 0x00080000,
};
}  // namespace WStyle

// Extended styles, with the platform's values.
namespace WExStyle {
enum : std::uint32_t {
    AcceptFiles = 0x0010,  // files can be dropped on the control (DropFileEvent)
    ClientEdge = 0x0200,   // sunken frame, as Border
};
}  // namespace WExStyle

// One control of a template; coordinates in dialog units. For a combo box the height
// includes its drop-down list.
struct WDialogItemTemplate {
    int id;
    WControlKind kind;
    const char8_t* caption;  // null: none
    int x;
    int y;
    int width;
    int height;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
};

struct WDialogTemplate {
    const char* name;  // matched without regard to ASCII case
    const char8_t* caption;
    int x;  // relative to the owner's client area, or the screen without owner
    int y;
    int width;  // client area
    int height;
    std::uint32_t style;
    const char8_t* font;  // WFont description, e.g. u8"9.ＭＳ Ｐゴシック"
    std::span<const WDialogItemTemplate> items;

    // Makes the template known under its name, replacing one of the same name. The
    // template is kept by address: it must outlive its use (static data).
    static bool Register(const WDialogTemplate& dialogTemplate);
    // The template registered under id's name, or null.
    static const WDialogTemplate* Find(const WResourceID& id);
};
