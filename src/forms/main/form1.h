// The main form: one mail rule stated on one form, written in front of the mail client's
// definition files, and taken back again.
#pragma once

#include "forms/main/form1_base.h"
#include "forms/main/rulefilefacts.h"
#include "forms/main/rulerefusals.h"
#include "forms/rules/ruleformtarget.h"
#include "mail/mailheaderreader.h"
#include "settings/recs.h"
#include "toolkit/text/wfilepath.h"

#include <array>
#include <cstdint>
#include <vector>

class Form1;

// The confirmation's last line when the rule matches nothing in the mail it was made from.
inline constexpr const char8_t* kNoMatchNote = u8"※読み込んだメールには一致しません";
// The confirmation's last line when the definition file holds the same line already.
inline constexpr const char8_t* kSameRuleNote = u8"※同じ設定が既にあります";

// The one main form while it exists; its close ends the program.
extern Form1* main_form;

class Form1 : public __Form1_Base, public RuleFormTarget {
public:
    // settingsFolder holds the locator file and the header lists; by default
    // SettingsFolder::Current().
    Form1();
    explicit Form1(const WString& settingsFolder);
    ~Form1() override;

    // Start-up: clears the per-target state, closes the target rows, takes the command-line
    // argument, finds the mail client's INI file (asking for it when needed) and loads a
    // ".txt" or ".eml" mail named on the command line.
    bool InitializeMainForm();

    // Registration ("決定").
    bool RegisterRule(WObject* source, WEventData* data);
    int ConfirmRule(const WString& text, const WString& path, const WString& label);
    // The same with notes as its last lines (each ending in CR LF).
    int ConfirmRule(const WString& text, const WString& path, const WString& label, const WString& notes);
    // Target n's refusals among refusals, each with its message where one is due; 1 when
    // it has none and its path is not empty.
    int CheckTargetFile(int n, const std::vector<RuleRefusal>& refusals);
    int IsTargetSelected(int n) const;

    // Browsing for a target's file ("検索") and taking its registration back ("削除").
    bool BrowseTarget(WObject* source, WEventData* data);
    bool DeleteRegistration(WObject* source, WEventData* data);
    int HasRegistration(int n) const;
    void ShowCannotDelete();
    int ConfirmDelete(int n);

    // The header box: filling, mail files, header values and the send-template rule.
    bool FillHeaderBox(WObject* source, WEventData* data);
    bool DropMailFile(WObject* source, WEventData* data);
    bool ApplySendTargetRule(WObject* source, WEventData* data);
    bool CopyHeaderValue(WObject* source, WEventData* data);
    bool ToggleTarget(WObject* source, WEventData* data);
    bool ClearForm(WObject* source, WEventData* data);
    bool EditHeaderLists(WObject* source, WEventData* data);
    // The list of the rules already in the definition files ("一覧"), with the loaded mail's
    // notes.
    bool OpenRuleList(WObject* source, WEventData* data);
    FormTransferFacts TransferFacts(const RuleRow& row) override;
    void TakeRule(const RuleRow& row) override;
    bool RequestClose(WObject* source, WEventData* data);
    // Adds the headers of a mail file to combo_1 and their values to combo_2; false, after
    // saying so, when the file cannot be read.
    bool ReadMailHeaders(const WString& file);
    void ReloadHeaderList();
    void LoadHeadersFromMailFile();
    void ShowDropRefused();

    // The lines under the buttons, kept up to date with every control that shapes the rule:
    // the first rule line "決定" would write (textb_7), and below it why it would write
    // nothing for a target or at all, or else whether the rule matches the loaded mail
    // (label_8).
    bool UpdatePreview(WObject* source, WEventData* data);
    // The files are looked at again at the next update (a path box changed, the form came
    // back to the front).
    bool LookAtFilesAgain(WObject* source, WEventData* data);

    // Data shared by the handlers, in this order. Arrays are indexed by target number
    // (1 to 4); slot 0 is unused.
    Recs* recs = nullptr;
    WString escaped_text;
    WString rule_line;
    WString ini_path;
    WFilePath target_path;
    std::int32_t send_registered = 0;
    std::array<WString, 5> registered_text;
    std::array<WString, 5> registered_definition_file;
    std::int32_t mail_headers_loaded = 0;
    WString mail_file;
    // The exact rule line each target's last registration wrote, so that taking it back
    // removes that line and no other.
    std::array<WString, 5> registered_line;

protected:
    bool OnCreate(WObject* source, WEventData* data) override;
    bool OnClose(WObject* source, WEventData* data) override;
    ControlEventTables ControlTables() override;

private:
    // The target (1 to 4) whose row holds control, 0 when none does.
    int TargetOf(const WObject* control) const;

    // Registers target n with the current header and contained text (steps D to G), into
    // its definition file.
    void RegisterTarget(int n, const WString& header, const WString& text, const WString& definitionFile);
    // Enables checkbox_2 only for a header that a send template fits.
    void OfferSendTarget();
    WString SelectedHeader() const;
    void RemoveAllItems(WComboBox* combo);
    bool ReadMailFile(const WString& file, std::vector<MailHeader>& headers, std::vector<WString>& lines);
    void AddMailHeaders(const std::vector<MailHeader>& headers, std::vector<WString> lines);
    void ShowFileFailure(const char8_t* what, const WString& file);
    // A line operation that wrote nothing: why, when another writer was in the way, else
    // otherwise.
    void ShowWriteFailure(Recs::FailureCause cause, const char8_t* otherwise, const WString& file);
    // The confirmation's notes for a rule: no match in the loaded mail, the same line in
    // the definition file already.
    WString ConfirmationNotes(const WString& header, const WString& text, const WString& definitionFile);
    // The form's rule with what its files said when last looked at.
    RuleFacts CollectRuleFacts();
    void ShowRefusal(const RuleRefusal& refusal);

    WString settings_folder_;
    // Every line of the loaded mail's header block, which its rules are matched against.
    std::vector<WString> mail_lines_;
    RuleFileFacts file_facts_;
};
