// "決定": the contained text becomes a pattern, and each ticked target whose file passes its
// check gets the rule line in front of its definition file.
#include "forms/main/form1.h"

#include "forms/common/formmessage.h"
#include "forms/main/target.h"
#include "mail/mailmatch.h"
#include "mail/rulecomposition.h"

namespace {

constexpr FormMessage kConfirmRule = Question();

// Why a definition file was left as it was, when another writer was in the way.
struct WriteFailure {
    Recs::FailureCause cause;
    const char8_t* text;
};
constexpr WriteFailure kWriteFailures[] = {
    {Recs::FailureCause::OtherMokWriting, u8"他のMokがこのファイルを書き込み中です。しばらくしてからやり直して下さい。"},
    {Recs::FailureCause::ChangedMeanwhile,
     u8"他のプログラムがこのファイルを書き換え続けているため、書き込めませんでした。しばらくしてからやり直して下さい。"},
    {Recs::FailureCause::InUse,
     u8"メールソフトが使用中のため書き込めませんでした。しばらくしてから、またはメールソフトを終了してからやり直して下さい。"},
};

}  // namespace

bool Form1::RegisterRule(WObject*, WEventData*)
{
    escaped_text = "";
    // What leaving the header box does, done here too: Enter in the header box presses
    // "決定" without moving the focus.
    WEventData data;
    ApplySendTargetRule(combo_1, &data);
    file_facts_.Forget();
    const RuleFacts facts = CollectRuleFacts();
    const std::vector<RuleRefusal> refusals = FindRuleRefusals(facts);
    if (!refusals.empty() && refusals.front().StopsTheRule()) {
        ShowRefusal(refusals.front());
        return false;
    }
    const WString header = SelectedHeader();
    const WString text = textb_1->GetText();
    escaped_text = EscapeContainedText(text);

    recs = new Recs;
    for (int n = 1; n <= 4; ++n) {
        const RuleTargetFacts& facts_n = facts.targets[n];
        target_path = facts_n.file.written;
        // Checked for every target, ticked or not, so a moved file is reported at once.
        if (CheckTargetFile(n, refusals) == 1 && IsTargetSelected(n) == 1) {
            // A host path typed by hand is written as the Windows path the client opens, and
            // the box shows what is written.
            if (facts_n.file.place == ClientPath::Converted) {
                (this->*TargetRow(n).path_box)->SetText(target_path);
            }
            RegisterTarget(n, header, text, facts_n.definition.file);
        }
    }
    delete recs;
    recs = nullptr;
    return false;
}

void Form1::RegisterTarget(int n, const WString& header, const WString& text, const WString& definitionFile)
{
    const Target& row = TargetRow(n);
    rule_line = BuildRulePrefix(header, escaped_text);
    AppendRuleTarget(rule_line, n, target_path);

    if (ConfirmRule(text, target_path, row.label, ConfirmationNotes(header, text, definitionFile)) != 1) {
        return;
    }
    if (!recs->InsertFirstLine(rule_line, definitionFile)) {
        ShowWriteFailure(recs->failure_cause, u8"定義ファイルに書き込めませんでした。", definitionFile);
        return;
    }

    (this->*row.checkbox)->Enable(false);
    (this->*row.path_box)->Enable(false);
    (this->*row.browse_button)->Enable(false);
    registered_text[n] = text;
    registered_definition_file[n] = definitionFile;
    registered_line[n] = rule_line;
    (this->*row.delete_button)->Enable(true);
    if (n == kSendTarget) {
        send_registered = 1;
    }
}

int Form1::ConfirmRule(const WString& text, const WString& path, const WString& label)
{
    return ConfirmRule(text, path, label, WString(""));
}

int Form1::ConfirmRule(const WString& text, const WString& path, const WString& label, const WString& notes)
{
    const WString message = SelectedHeader() + u8"に\r\n" + text + u8"が含まれる時、\r\n" + label + u8"に、" + path +
                            u8"を使用します\r\n" + notes;
    return ShowFormMessage(message_box, kConfirmRule, message) == WMessageBox::AnswerYes ? 1 : 0;
}

WString Form1::ConfirmationNotes(const WString& header, const WString& text, const WString& definitionFile)
{
    WString notes("");
    // A rule that matches nothing in the mail it was made from is almost always a mistake.
    if (mail_headers_loaded == 1 && MatchMail(mail_lines_, header, text) == MailMatch::NoMatch) {
        notes = notes + kNoMatchNote + "\r\n";
    }
    if (recs->HoldsLine(definitionFile, rule_line)) {
        notes = notes + kSameRuleNote + "\r\n";
    }
    return notes;
}

int Form1::CheckTargetFile(int n, const std::vector<RuleRefusal>& refusals)
{
    int ok = target_path.IsEmpty() ? 0 : 1;
    for (const RuleRefusal& refusal : refusals) {
        if (refusal.target == n) {
            ShowRefusal(refusal);
            ok = 0;
        }
    }
    return ok;
}

void Form1::ShowRefusal(const RuleRefusal& refusal)
{
    FormMessage message = Refusal(nullptr);
    WString text;
    if (RefusalMessage(refusal, message, text)) {
        ShowFormMessage(message_box, message, text);
    }
}

int Form1::IsTargetSelected(int n) const
{
    if (n < 1 || n > 4) {
        return 0;
    }
    const WCheckBox* box = this->*TargetRow(n).checkbox;
    return box->IsChecked() && box->IsEnabled() ? 1 : 0;
}

WString Form1::SelectedHeader() const
{
    return WString("") + combo_1->GetItemText(combo_1->GetSelected());
}

void Form1::ShowFileFailure(const char8_t* what, const WString& file)
{
    ShowFormMessage(message_box, Refusal(nullptr), WString(what) + "\r\n" + file);
}

void Form1::ShowWriteFailure(Recs::FailureCause cause, const char8_t* otherwise, const WString& file)
{
    const char8_t* what = otherwise;
    for (const WriteFailure& failure : kWriteFailures) {
        if (failure.cause == cause) {
            what = failure.text;
        }
    }
    ShowFileFailure(what, file);
}
