// The four targets of a rule as data: each target's row of controls on the main form, what
// its file must look like, and how the form names it.
#pragma once

#include "forms/main/form1_base.h"

struct Target {
    WCheckBox* __Form1_Base::*checkbox;
    WTextBox* __Form1_Base::*path_box;
    WCommandButton* __Form1_Base::*browse_button;
    WCommandButton* __Form1_Base::*delete_button;
    const char* extension;            // the target file's extension, compared case-sensitively
    const char8_t* label;             // the target's name in the confirmation
    const char8_t* filter[4];         // the file dialog's one (description, pattern) pair
};

// Targets 1 to 4: sorting folder, send template, reply template, forward template.
constexpr Target kTargets[] = {
    {&__Form1_Base::checkbox_1, &__Form1_Base::textb_3, &__Form1_Base::cb_2, &__Form1_Base::cb_8,
     ".fld", u8"振り分け先", {u8"振分け先(*.fld)", u8"*.fld", nullptr, nullptr}},
    {&__Form1_Base::checkbox_2, &__Form1_Base::textb_4, &__Form1_Base::cb_3, &__Form1_Base::cb_9,
     ".cmp", u8"送信テンプレート", {u8"テンプレートファイル(*.cmp)", u8"*.cmp", nullptr, nullptr}},
    // The confirmation says 返信 although the row's label reads 返答.
    {&__Form1_Base::checkbox_3, &__Form1_Base::textb_5, &__Form1_Base::cb_4, &__Form1_Base::cb_10,
     ".cmp", u8"返信テンプレート", {u8"テンプレートファイル(*.cmp)", u8"*.cmp", nullptr, nullptr}},
    {&__Form1_Base::checkbox_4, &__Form1_Base::textb_6, &__Form1_Base::cb_5, &__Form1_Base::cb_11,
     ".cmp", u8"転送テンプレート", {u8"テンプレートファイル(*.cmp)", u8"*.cmp", nullptr, nullptr}},
};

// The target with number n (1 to 4).
constexpr const Target& TargetRow(int n)
{
    return kTargets[n - 1];
}

// The send-template target: offered only for the headers a new mail is written with.
constexpr int kSendTarget = 2;

inline bool IsSendHeader(const WString& header)
{
    return header == "TO:" || header == "SUBJECT:" || header == "CC:";
}
