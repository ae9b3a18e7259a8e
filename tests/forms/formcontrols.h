// The controls the tests drive, named by what the user sees; the strings are the forms' own
// control names and are written only here.
#pragma once

namespace form1 {

inline constexpr const char* kHeaderBox = "combo_1";
inline constexpr const char* kHeaderValues = "combo_2";  // hidden: the values of a dropped mail
inline constexpr const char* kText = "textb_1";
inline constexpr const char* kTextLabel = "label_2";  // が含まれる時
inline constexpr const char* kFixed = "checkbox_5";
inline constexpr const char* kFixedLabel = "label_3";
inline constexpr const char* kDecide = "cb_1";
inline constexpr const char* kQuit = "cb_6";
inline constexpr const char* kClear = "cb_7";
inline constexpr const char* kSettings = "cb_12";
inline constexpr const char* kPreview = "textb_7";  // the rule line "決定" would write
inline constexpr const char* kNote = "label_8";     // why it would write none, or the mail's verdict
inline constexpr const char* kRuleList = "cb_13";   // 一覧

// One row per target: folder file, send, reply and forward template.
struct TargetRow {
    const char* tick;
    const char* path;
    const char* browse;
    const char* remove;
};
inline constexpr TargetRow kRows[4] = {
    {"checkbox_1", "textb_3", "cb_2", "cb_8"},
    {"checkbox_2", "textb_4", "cb_3", "cb_9"},
    {"checkbox_3", "textb_5", "cb_4", "cb_10"},
    {"checkbox_4", "textb_6", "cb_5", "cb_11"},
};

}  // namespace form1

// The header list editor.
namespace form2 {

inline constexpr const char* kOutside = "lb_1";
inline constexpr const char* kInside = "lb_2";
inline constexpr const char* kMoveIn = "cb_1";  // →
inline constexpr const char* kMoveOut = "cb_2";  // ←
inline constexpr const char* kNewHeader = "textb_1";
inline constexpr const char* kDecide = "cb_3";
inline constexpr const char* kCancel = "cb_4";
inline constexpr const char* kAdd = "cb_5";
inline constexpr const char* kDelete = "cb_6";

}  // namespace form2

// The dialog that asks where the INI file is.
namespace form3 {

inline constexpr const char* kPath = "textb_1";
inline constexpr const char* kBrowse = "cb_1";
inline constexpr const char* kDecide = "cb_2";
inline constexpr const char* kQuit = "cb_3";

}  // namespace form3

// The list of the rules already written.
namespace form4 {

inline constexpr const char* kFilter = "textb_1";
inline constexpr const char* kList = "lv_1";
inline constexpr const char* kRemove = "cb_1";
inline constexpr const char* kUp = "cb_2";
inline constexpr const char* kDown = "cb_3";
inline constexpr const char* kUndo = "cb_4";
inline constexpr const char* kToForm = "cb_5";
inline constexpr const char* kClose = "cb_6";

// The columns.
inline constexpr int kKind = 0;
inline constexpr int kLine = 1;
inline constexpr int kHeader = 2;
inline constexpr int kText = 3;
inline constexpr int kPath = 4;
inline constexpr int kNotes = 5;

}  // namespace form4
