// The lines under the buttons: the rule line "決定" would write first, and below it why
// "決定" would write nothing for a target or at all, or else whether the rule matches the
// mail the headers came from. They read the files only through what was last looked at.
#include "forms/main/form1.h"

#include "forms/main/target.h"
#include "mail/mailmatch.h"
#include "mail/rulecomposition.h"

#include <algorithm>

namespace {

std::optional<char32_t> UnmappableIn(const WTextBox* box)
{
    UnmappableCharacter bad;
    return box->FindUnmappable(bad) ? std::optional(bad.codePoint) : std::nullopt;
}

}  // namespace

RuleFacts Form1::CollectRuleFacts()
{
    RuleFacts facts;
    facts.header = SelectedHeader();
    facts.text = textb_1->GetText();
    facts.unmappableText = UnmappableIn(textb_1);
    for (int n = 1; n <= 4; ++n) {
        RuleTargetFacts& t = facts.targets[n];
        const WTextBox* box = this->*TargetRow(n).path_box;
        t.ticked = IsTargetSelected(n) == 1;
        // Leaving the header box, as the click on "決定" does, closes the send template
        // under any other header; "決定" applies that rule itself too.
        t.closedAtDecide = n == kSendTarget && !IsSendHeader(facts.header);
        t.path = box->GetText();
        t.unmappable = UnmappableIn(box);
        t.file = file_facts_.Target(n, t.path);
        if (t.Selected()) {
            t.definition = file_facts_.Definition(n, ini_path);
        }
    }
    return facts;
}

bool Form1::UpdatePreview(WObject*, WEventData*)
{
    if (!textb_7 || !label_8) {
        return false;
    }
    const RuleFacts facts = CollectRuleFacts();
    const std::vector<RuleRefusal> refusals = FindRuleRefusals(facts);
    WString line("");
    if (refusals.empty() || !refusals.front().StopsTheRule()) {
        for (int n = 1; n <= 4 && line.IsEmpty(); ++n) {
            const bool refused = std::any_of(refusals.begin(), refusals.end(),
                                             [n](const RuleRefusal& r) { return r.target == n; });
            if (facts.targets[n].Selected() && !refused) {
                line = BuildRulePrefix(facts.header, EscapeContainedText(facts.text));
                AppendRuleTarget(line, n, facts.targets[n].file.written);
                line.Chop(-2);  // the CR LF
            }
        }
    }
    WString note("");
    if (!refusals.empty()) {
        note = RefusalLine(refusals.front());
    } else if (mail_headers_loaded == 1) {
        switch (MatchMail(mail_lines_, facts.header, facts.text)) {
        case MailMatch::Matches:
            note = WString(u8"※読み込んだメールに一致します");
            break;
        case MailMatch::NoMatch:
            note = WString(kNoMatchNote);
            break;
        case MailMatch::NoVerdict:
            break;
        }
    }
    textb_7->SetText(line);
    label_8->SetText(note);
    return false;
}

bool Form1::LookAtFilesAgain(WObject*, WEventData*)
{
    file_facts_.Forget();
    return false;
}
