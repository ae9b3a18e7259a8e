// The main form's controls: ids, kinds, captions, places in dialog units and styles.
#include "forms/main/form1_template.h"

#include "toolkit/core/wdialogtemplate.h"

namespace {

using namespace WStyle;
using WExStyle::AcceptFiles;
using WExStyle::ClientEdge;
using enum WControlKind;

constexpr std::uint32_t kTextBox = Border | TabStop;
constexpr std::uint32_t kTargetCheck = CenterText | VCenterText | TabStop;
constexpr std::uint32_t kButton = CenterText | VCenterText | TabStop;

// Template order is tab order. Ids 124 and 129 do not occur.
constexpr WDialogItemTemplate kItems[] = {
    {101, ComboBox, nullptr, 10, 10, 150, 77, DropDownList | Sorted | TabStop, AcceptFiles},  // combo_1
    {102, TextBox, nullptr, 10, 30, 150, 16, kTextBox, ClientEdge},                          // textb_1
    {103, Label, u8"に", 165, 12, 6, 8, CenterText},                                         // label_1
    {104, Label, u8"が含まれる時", 165, 34, 45, 8, NoWordWrap},                              // label_2
    {105, CheckBox, nullptr, 62, 55, 10, 15, kTargetCheck},                                  // checkbox_1
    {106, TextBox, nullptr, 72, 55, 85, 15, kTextBox, ClientEdge},                           // textb_3
    {107, CheckBox, nullptr, 62, 75, 10, 15, kTargetCheck},                                  // checkbox_2
    {108, TextBox, nullptr, 72, 75, 85, 15, kTextBox, ClientEdge},                           // textb_4
    {109, CheckBox, nullptr, 62, 95, 10, 15, kTargetCheck},                                  // checkbox_3
    {110, TextBox, nullptr, 72, 95, 85, 15, kTextBox, ClientEdge},                           // textb_5
    {111, CheckBox, nullptr, 62, 115, 10, 15, kTargetCheck},                                 // checkbox_4
    {112, TextBox, nullptr, 72, 115, 85, 15, kTextBox, ClientEdge},                          // textb_6
    {113, PushButton, u8"検索", 162, 57, 21, 12, kButton},                                   // cb_2
    {114, PushButton, u8"検索", 162, 77, 21, 12, kButton},                                   // cb_3
    {115, PushButton, u8"検索", 162, 97, 21, 12, kButton},                                   // cb_4
    {116, PushButton, u8"検索", 162, 117, 21, 12, kButton},                                  // cb_5
    {117, Label, u8"振り分け先", 10, 59, 40, 8, CenterText},                                 // label_4
    {118, Label, u8"送信テンプレート", 5, 79, 55, 8, CenterText},                            // label_5
    {119, Label, u8"返答テンプレート", 5, 99, 55, 8, CenterText},                            // label_6
    {120, Label, u8"転送テンプレート", 5, 119, 55, 8, CenterText},                           // label_7
    {121, PushButton, u8"削除", 190, 57, 21, 12, kButton},                                   // cb_8
    {122, PushButton, u8"削除", 190, 77, 21, 12, CenterText | TabStop},                      // cb_9
    {123, PushButton, u8"削除", 190, 97, 21, 12, CenterText | TabStop},                      // cb_10
    {125, PushButton, u8"削除", 190, 117, 21, 12, CenterText | TabStop},                     // cb_11
    {126, PushButton, u8"決定", 35, 135, 40, 25, TabStop},                                   // cb_1
    {127, PushButton, u8"終了", 80, 135, 40, 25, TabStop},                                   // cb_6
    {128, PushButton, u8"クリア(&Q)", 125, 135, 40, 25, TabStop},                            // cb_7
    {130, PushButton, u8"設定(&W)", 170, 135, 40, 25, TabStop},                              // cb_12
    {131, CheckBox, nullptr, 177, 11, 10, 10, kTargetCheck},                                 // checkbox_5
    {132, Label, u8"固定", 190, 12, 25, 13, 0},                                              // label_3
    {133, ComboBox, nullptr, 20, 150, 10, 77, Hidden | DropDownList},                        // combo_2
    // The rule line "決定" would write, or why it would write none.
    {134, TextBox, nullptr, 10, 166, 200, 12, Border | ReadOnly, ClientEdge},                // textb_7
    // Below it, on lines of their own so that they are read whole: why "決定" would write
    // nothing for a target or at all, or whether the rule matches the loaded mail.
    {135, Label, nullptr, 10, 181, 200, 18, 0},                                             // label_8
    // The rules already in the definition files; the form grew by a row for it.
    {136, PushButton, u8"一覧(&L)", 170, 203, 40, 14, TabStop},                             // cb_13
};

constexpr WDialogTemplate kForm1Template = {
    "ID_Form1",
    u8"Mok1.19-Korimail Easy Filter",
    235, 114, 219, 222,
    Resizable | MinimizeBox | MaximizeBox,
    u8"9.ＭＳ Ｐゴシック",
    kItems,
};

}  // namespace

void RegisterForm1Template()
{
    WDialogTemplate::Register(kForm1Template);
}
