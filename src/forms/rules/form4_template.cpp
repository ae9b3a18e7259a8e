// The list of rules' controls: ids, kinds, captions, places in dialog units, styles.
#include "forms/rules/form4_template.h"

#include "toolkit/core/wdialogtemplate.h"

namespace {

using namespace WStyle;
using enum WControlKind;

constexpr std::uint32_t kButton = CenterText | VCenterText | TabStop;

// Template order is tab order. The list takes the room the form gains; the buttons right of
// it move along.
constexpr WDialogItemTemplate kItems[] = {
    {101, Label, u8"絞り込み", 7, 9, 36, 8, NoWordWrap},                                      // label_1
    {102, TextBox, nullptr, 45, 7, 160, 12, Border | TabStop, WExStyle::ClientEdge},          // textb_1
    {103, ListView, nullptr, 7, 24, 246, 168, TabStop | Stretch, WExStyle::ClientEdge},       // lv_1
    {104, PushButton, u8"削除(&D)", 260, 24, 54, 14, kButton},                                // cb_1
    {105, PushButton, u8"上へ(&U)", 260, 44, 54, 14, kButton},                                // cb_2
    {106, PushButton, u8"下へ(&N)", 260, 62, 54, 14, kButton},                                // cb_3
    {107, PushButton, u8"元に戻す(&Z)", 260, 82, 54, 14, kButton},                            // cb_4
    {108, PushButton, u8"フォームへ(&F)", 260, 102, 54, 14, kButton},                         // cb_5
    {109, PushButton, u8"閉じる", 260, 178, 54, 14, kButton | CancelButton},                  // cb_6
};

constexpr WDialogTemplate kForm4Template = {
    "ID_Form4",
    u8"設定の一覧",
    10, 10, 320, 199,
    Resizable | MaximizeBox,
    u8"9.ＭＳ Ｐゴシック",
    kItems,
};

}  // namespace

void RegisterForm4Template()
{
    WDialogTemplate::Register(kForm4Template);
}
