// "一覧": the list of the rules already written, and a rule of it taken back into the form.
#include "forms/main/form1.h"
#include "forms/main/target.h"
#include "forms/rules/form4.h"

namespace {

// The header box's item of header's exact bytes, -1 for none.
int HeaderItem(const WComboBox* box, const WString& header)
{
    for (int i = 0; i < box->GetCount(); ++i) {
        if (box->GetItemText(i).Bytes() == header.Bytes()) {
            return i;
        }
    }
    return -1;
}

}  // namespace

bool Form1::OpenRuleList(WObject*, WEventData*)
{
    Form4 list(ini_path, mail_headers_loaded == 1 ? &mail_lines_ : nullptr, this);
    list.LoadWindow(this, "ID_Form4");
    return false;
}

FormTransferFacts Form1::TransferFacts(const RuleRow& row)
{
    FormTransferFacts facts;
    facts.headerOffered = row.header.IsEmpty() || HeaderItem(combo_1, row.header) >= 0;
    facts.headerFitsRow = row.target != kSendTarget || IsSendHeader(row.header);
    // A registration disables its row until "クリア"; the send row is also disabled for a
    // header a new mail is not written with, which is no registration.
    facts.rowClosed = row.target == kSendTarget ? send_registered != 0
                                                : !(this->*TargetRow(row.target).checkbox)->IsEnabled();
    return facts;
}

void Form1::TakeRule(const RuleRow& row)
{
    combo_1->SetSelected(row.header.IsEmpty() ? -1 : HeaderItem(combo_1, row.header));
    textb_1->SetText(row.text);
    OfferSendTarget();
    // Only this row is ticked, so that the line the form shows is the row's line; rows a
    // registration closed stay as they are.
    for (int n = 1; n <= 4; ++n) {
        const Target& target = TargetRow(n);
        WCheckBox* tick = this->*target.checkbox;
        const bool chosen = n == row.target;
        if (!tick->IsEnabled() || tick->IsChecked() == chosen) {
            continue;
        }
        tick->SetChecked(chosen);
        (this->*target.path_box)->SetText("");
        (this->*target.path_box)->Enable(chosen);
        (this->*target.browse_button)->Enable(chosen);
    }
    (this->*TargetRow(row.target).path_box)->SetText(row.path);
    LookAtFilesAgain(nullptr, nullptr);
    UpdatePreview(nullptr, nullptr);
}
