// The header list editor's controls: ids, kinds, captions, places in dialog units, styles.
#include "forms/headers/form2_template.h"

#include "toolkit/core/wdialogtemplate.h"

namespace {

using namespace WStyle;
using enum WControlKind;

// Each item gives id, kind, caption, x, y, width and height in dialog units, style, and an
// optional extended style; __Form2_Base loads its controls by these ids.
constexpr WDialogItemTemplate kItems[] = {
    {101, ListBox, u8"選択範囲外", 10, 25, 95, 106, Sorted | TabStop},                       // lb_1
    {102, PushButton, u8"→", 110, 45, 20, 14, TabStop},                                      // cb_1
    {103, PushButton, u8"←", 110, 100, 20, 14, TabStop},                                     // cb_2
    {104, ListBox, u8"選択範囲", 135, 25, 95, 106, Sorted | TabStop},                         // lb_2
    {105, TextBox, nullptr, 80, 135, 150, 16, Border | TabStop, WExStyle::ClientEdge},        // textb_1
    {106, PushButton, u8"決定", 24, 155, 40, 17, TabStop},                                    // cb_3
    {107, PushButton, u8"キャンセル", 74, 155, 40, 17, TabStop},                              // cb_4
    {108, PushButton, u8"追加(&A)", 124, 155, 40, 17, TabStop},                               // cb_5
    {109, PushButton, u8"削除(&D)", 174, 155, 40, 17, TabStop},                               // cb_6
    {110, Label, u8"選択範囲外のヘッダ", 10, 7, 75, 13, 0},                                   // label_1
    {111, Label, u8"選択範囲内のヘッダ", 135, 7, 75, 13, 0},                                  // label_2
    {112, Label, u8"追加するヘッダ", 10, 138, 70, 12, 0},                                     // label_3
};

// Name, title, then x, y, width and height of the dialog in dialog units, then 0, the font as size
// and face, and the items.
constexpr WDialogTemplate kForm2Template = {
    "ID_Form2",
    u8"ヘッダの選択・追加・削除",
    103, 149, 239, 178,
    0,
    u8"9.ＭＳ Ｐゴシック",
    kItems,
};

}  // namespace

void RegisterForm2Template()
{
    // Hands the template to the toolkit under its name "ID_Form2", the name a dialog is loaded by.
    WDialogTemplate::Register(kForm2Template);
}
