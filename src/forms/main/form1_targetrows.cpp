// The target rows' check boxes, the send row the chosen header allows, "クリア" and "設定".
#include "forms/headers/form2.h"
#include "forms/main/form1.h"
#include "forms/main/target.h"

bool Form1::ApplySendTargetRule(WObject*, WEventData*)
{
    if (IsSendHeader(SelectedHeader()) && send_registered == 0) {
        checkbox_2->Enable(true);
        return false;
    }
    // A registered send target keeps its path text.
    if (send_registered == 0) {
        textb_4->SetText("");
    }
    textb_4->Enable(false);
    cb_3->Enable(false);
    checkbox_2->SetChecked(false);
    checkbox_2->Enable(false);
    return false;
}

bool Form1::ToggleTarget(WObject* source, WEventData*)
{
    const int n = TargetOf(source);
    if (n == 0) {
        return false;
    }
    const Target& row = TargetRow(n);
    const bool ticked = (this->*row.checkbox)->IsChecked();
    if (!ticked) {
        (this->*row.path_box)->SetText("");
    }
    (this->*row.path_box)->Enable(ticked);
    (this->*row.browse_button)->Enable(ticked);
    return false;
}

bool Form1::ClearForm(WObject*, WEventData*)
{
    textb_1->SetText("");
    for (const Target& target : kTargets) {
        (this->*target.path_box)->SetText("");
        (this->*target.path_box)->Enable(false);
    }
    for (int n = 1; n <= 4; ++n) {
        if (n == kSendTarget) {
            OfferSendTarget();
        } else {
            (this->*TargetRow(n).checkbox)->Enable(true);
        }
    }
    for (const Target& target : kTargets) {
        (this->*target.checkbox)->SetChecked(false);
    }
    for (const Target& target : kTargets) {
        (this->*target.browse_button)->Enable(false);
    }
    send_registered = 0;
    if (checkbox_5->IsChecked()) {
        checkbox_5->SetChecked(false);
    }
    if (!checkbox_5->IsEnabled()) {
        checkbox_5->Enable(true);
    }
    if (mail_headers_loaded == 1) {
        ReloadHeaderList();
    }
    return false;
}

bool Form1::EditHeaderLists(WObject*, WEventData*)
{
    Form2 form2(settings_folder_);
    form2.LoadWindow(this, "ID_Form2");
    // A save that wrote select.rdf and then failed leaves the new list on disk even when
    // the editor is cancelled afterwards.
    if (form2.GetResult() != 0 || form2.SelectListReplaced()) {
        ReloadHeaderList();
    }
    return false;
}

void Form1::OfferSendTarget()
{
    checkbox_2->Enable(IsSendHeader(SelectedHeader()));
}
