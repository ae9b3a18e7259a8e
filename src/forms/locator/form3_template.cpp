// The INI location dialog's controls: ids, kinds, captions, places in dialog units, styles.
#include "forms/locator/form3_template.h"

#include "toolkit/core/wdialogtemplate.h"

namespace {

using namespace WStyle;
using enum WControlKind;

// Id 107 does not occur.
constexpr WDialogItemTemplate kItems[] = {
    {101, Label, u8"Mokを正しく動作させるには、KORIMAIL.iniファイルの", 10, 15, 190, 15, 0},   // label_1
    {102, Label, u8"位置を、Mokに認識させることが必要です。", 10, 30, 190, 15, 0},               // label_2
    {103, Label, u8"KORIMAIL.iniファイルの位置を、入力して下さい。", 10, 45, 190, 15, NoWordWrap},  // label_3
    // The blank before 等 is a full-width space (U+3000).
    {104, Label, u8"例 : c:\\kori\\KORIMAIL.ini\u3000等", 10, 60, 190, 15, NoWordWrap},          // label_4
    {105, TextBox, nullptr, 10, 80, 150, 15, Border | TabStop, WExStyle::ClientEdge},             // textb_1
    {106, PushButton, u8"検索", 170, 80, 30, 15, TabStop},                                        // cb_1
    {108, PushButton, u8"決定", 60, 100, 40, 14, TabStop},                                        // cb_2
    {109, PushButton, u8"終了", 120, 100, 40, 14, TabStop},                                       // cb_3
};

constexpr WDialogTemplate kForm3Template = {
    "ID_Form3",
    u8"KORIMAIL.iniファイルの位置認識",
    230, 52, 223, 120,
    Resizable | MinimizeBox | MaximizeBox,
    u8"9.ＭＳ Ｐゴシック",
    kItems,
};

}  // namespace

void RegisterForm3Template()
{
    WDialogTemplate::Register(kForm3Template);
}
