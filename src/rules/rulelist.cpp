// Reading the four definition files into rows, noting what the client will make of each
// rule, and the edits of the list.
#include "rules/rulelist.h"

#include "mail/mailmatch.h"
#include "rules/ruleline.h"
#include "rules/shadowfinder.h"
#include "settings/clientdrives.h"
#include "settings/definitionfiles.h"
#include "toolkit/files/filerewrite.h"
#include "toolkit/files/fileroutines.h"
#include "toolkit/files/filesnapshot.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/text/asciicase.h"
#include "toolkit/text/cp932walk.h"
#include "toolkit/text/wfilepath.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace {

// Indexed by target - 1.
constexpr const char8_t* kKinds[] = {u8"振り分け先", u8"送信テンプレート", u8"返信テンプレート", u8"転送テンプレート"};

WString Number(std::size_t n)
{
    return WString(std::to_string(n).c_str());
}

void AddNote(WString& notes, const WString& note)
{
    if (!notes.IsEmpty()) {
        notes.Append(" ");
    }
    notes.Append(note);
}

// What the client makes of the path a rule names, each distinct path looked at once.
class PathNotes {
public:
    const WString& Of(const WString& path)
    {
        const auto [it, added] = notes_.try_emplace(std::string(path.Bytes()));
        if (added) {
            it->second = Look(path);
        }
        return it->second;
    }

    bool NamesFile(const WString& path) { return Of(path).IsEmpty(); }

private:
    static WString Look(const WString& path)
    {
        const WString drive = WFilePath(path).GetDrive();
        if (!drive.IsEmpty() && !FileRoutines::IsAbsolute(path)) {
            return WString(u8"※ドライブ ") + drive + u8" が分かりません";
        }
        WString windowsPath;
        // What the working folder holds says nothing of what a relative path names.
        if (ClientPathOf(path, windowsPath) == ClientPath::Relative) {
            return WString("");
        }
        char32_t character = 0;
        return ClientFileOf(path, character) == ClientFile::Opens ? WString("") : WString(u8"※ファイルがありません");
    }

    std::unordered_map<std::string, WString> notes_;
};

// Whether position of text starts a character: the lead bytes right before it pair up.
bool StartsCharacter(std::string_view text, std::size_t position)
{
    std::size_t leads = 0;
    while (leads < position && Cp932Walk::IsLeadByte(static_cast<unsigned char>(text[position - leads - 1]))) {
        ++leads;
    }
    return leads % 2 == 0;
}

}  // namespace

RuleList::RuleList(RuleEditHistory& history) : history_(history) {}

WString RuleList::ChangedMessage()
{
    return WString(u8"定義ファイルが他で変更されたため、読み直しました。");
}

WString RuleList::NotAsLeftMessage()
{
    return WString(u8"定義ファイルが一覧で変更した後に他で変更されたため、元に戻せません。");
}

void RuleList::Load(const WString& iniPath, const std::vector<WString>* mail)
{
    iniPath_ = iniPath;
    hasMail_ = mail != nullptr;
    mail_ = mail ? *mail : std::vector<WString>{};
    Reload();
}

void RuleList::Reload()
{
    files_.clear();
    rows_.clear();
    readFailures_.clear();
    for (int target = kFirstTarget; target <= kLastTarget; ++target) {
        LoadFile(target);
    }
    BuildFilterText();
}

void RuleList::LoadFile(int target)
{
    FileState& file = files_.emplace_back();
    file.target = target;
    file.firstRow = rows_.size();
    RuleRow whole;
    whole.target = target;
    whole.kind = WString(kKinds[target - 1]);
    switch (PlaceOfDefinitionFile(iniPath_, target, file.file)) {
    case DefinitionPlace::Known:
        break;
    case DefinitionPlace::IniMissing:
        whole.notes = WString(u8"※KORIMAIL.iniがありません");
        rows_.push_back(whole);
        return;
    case DefinitionPlace::DriveUnknown:
        whole.path = file.file;
        whole.notes = WString(u8"※ドライブ ") + WFilePath(file.file).GetDrive() + u8" が分かりません";
        rows_.push_back(whole);
        return;
    case DefinitionPlace::NotFull:
        whole.path = file.file;
        whole.notes = WString(u8"※定義ファイルの位置が分かりません");
        rows_.push_back(whole);
        return;
    }
    whole.path = file.file;
    file.hostPath = HostPath::FromWString(file.file);
    FileSnapshot snapshot;
    SafeFileWriter::Failure failure;
    if (!snapshot.Read(file.hostPath, &failure)) {
        whole.notes = WString(u8"※読み込めません");
        rows_.push_back(whole);
        readFailures_.push_back(WString(u8"定義ファイル「") + file.file + u8"」を読み込めません。");
        return;
    }
    if (!snapshot.Exists()) {
        whole.notes = WString(u8"※ファイルがありません");
        rows_.push_back(whole);
        return;
    }
    file.listed = true;
    file.bytes = snapshot.Bytes();
    file.lines = DefinitionLines::Split(file.bytes);
    PathNotes paths;
    const PathNamesFile namesFile = [&paths](const WString& path) { return paths.NamesFile(path); };
    rows_.reserve(rows_.size() + file.lines.size());
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const LineSpan& span = file.lines[i];
        RuleRow& row = rows_.emplace_back();
        row.target = target;
        row.line = static_cast<int>(i + 1);
        row.kind = whole.kind;
        row.raw.assign(file.bytes, span.offset, span.length);
        RuleLine rule = ParseRuleLine(row.raw, target, namesFile);
        row.ownForm = rule.ownForm;
        if (rule.ownForm) {
            row.header = std::move(rule.header);
            row.text = std::move(rule.text);
            row.path = std::move(rule.path);
            AddNote(row.notes, paths.Of(row.path));
        } else {
            row.text = WString::FromBytes(row.raw);
            row.notes = WString(u8"※手書きの行");
        }
    }
    AddNotes(file);
}

void RuleList::AddNotes(const FileState& file)
{
    const std::size_t count = file.lines.size();
    // An empty file has no row to point at: data() + offset stays defined there.
    RuleRow* rows = rows_.data() + file.firstRow;
    std::vector<ShadowFinder::Rule> rules(count);
    std::unordered_map<std::string_view, std::size_t> firstOfBytes;
    std::vector<int> same(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].ownForm && !LeavesPatternToTheEngine(rows[i].text)) {
            rules[i] = {&rows[i].header, &rows[i].text};
        }
        if (!rows[i].raw.empty()) {
            const auto [it, added] = firstOfBytes.try_emplace(rows[i].raw, i);
            if (!added) {
                same[i] = static_cast<int>(it->second);
            }
        }
    }
    const std::vector<int> shadowing = ShadowFinder::FirstShadowing(rules);
    bool used = false;
    for (std::size_t i = 0; i < count; ++i) {
        RuleRow& row = rows[i];
        if (same[i] >= 0) {
            AddNote(row.notes, WString(u8"※同じ設定が ") + Number(static_cast<std::size_t>(same[i]) + 1) + u8" 行目にあります");
        } else if (shadowing[i] >= 0) {
            AddNote(row.notes, WString(u8"※") + Number(static_cast<std::size_t>(shadowing[i]) + 1) + u8" 行目の設定が先に一致します");
        }
        if (hasMail_ && rules[i].header && MatchMail(mail_, row.header, row.text) == MailMatch::Matches) {
            AddNote(row.notes, WString(u8"※読み込んだメールに一致"));
            if (!used) {
                AddNote(row.notes, WString(u8"※このメールに使われます"));
                used = true;
            }
        }
    }
}

void RuleList::BuildFilterText()
{
    filterText_.clear();
    filterStarts_.clear();
    for (const RuleRow& row : rows_) {
        filterStarts_.push_back(filterText_.size());
        for (const std::string_view field : {row.header.Bytes(), row.text.Bytes(), row.path.Bytes(), std::string_view(row.raw)}) {
            AsciiCase::AppendSortKey(field, filterText_);
            filterText_.push_back('\0');
        }
    }
    filterStarts_.push_back(filterText_.size());
}

std::vector<int> RuleList::Filter(const WString& typed) const
{
    std::vector<int> visible;
    if (typed.IsEmpty()) {
        visible.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            visible.push_back(static_cast<int>(i));
        }
        return visible;
    }
    std::string needle;
    AsciiCase::AppendSortKey(typed.Bytes(), needle);
    // One scan over every row's texts: the next row is searched from its start on.
    const std::string_view text = filterText_;
    std::size_t row = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at)) {
        while (filterStarts_[row + 1] <= at) {
            ++row;
        }
        // A NUL ends each field, so the lead bytes before a field's start never pair with it.
        if (StartsCharacter(text, at)) {
            visible.push_back(static_cast<int>(row));
            at = filterStarts_[row + 1];
        } else {
            ++at;
        }
    }
    return visible;
}

int RuleList::RowOf(int target, int line) const
{
    for (const FileState& file : files_) {
        if (file.target == target && file.listed && line >= 1 && static_cast<std::size_t>(line) <= file.lines.size()) {
            return static_cast<int>(file.firstRow) + line - 1;
        }
    }
    return -1;
}

WString RuleList::RemovalQuestion(const std::vector<int>& rows) const
{
    constexpr std::size_t kListed = 20;
    constexpr std::size_t kShown = 60;
    WString question(u8"次の設定を削除しますか？");
    std::size_t listed = 0;
    for (const int index : rows) {
        const RuleRow& row = rows_.at(static_cast<std::size_t>(index));
        if (row.line == 0) {
            continue;
        }
        if (++listed > kListed) {
            continue;
        }
        // Long lines are cut on a character.
        std::string_view shown = row.raw;
        std::size_t cut = 0;
        while (cut < shown.size() && cut < kShown && shown[cut] != '\0') {
            cut += Cp932Walk::Width(shown, cut);
        }
        question.Append("\r\n");
        question.Append(row.kind + " " + Number(static_cast<std::size_t>(row.line)) + u8" 行目: " +
                        WString::FromBytes(shown.substr(0, cut)));
        if (cut < shown.size()) {
            question.Append(u8"…");
        }
    }
    if (listed > kListed) {
        question.Append(WString("\r\n") + u8"ほか " + Number(listed - kListed) + u8" 行");
    }
    return question;
}

RuleList::EditResult RuleList::Remove(const std::vector<int>& rows)
{
    std::map<std::size_t, std::vector<std::size_t>> byFile;
    for (const int index : rows) {
        const RuleRow& row = rows_.at(static_cast<std::size_t>(index));
        if (row.line == 0) {
            continue;
        }
        const std::size_t file = static_cast<std::size_t>(row.target - kFirstTarget);
        std::vector<std::size_t>& lines = byFile[file];
        if (std::find(lines.begin(), lines.end(), static_cast<std::size_t>(row.line - 1)) == lines.end()) {
            lines.push_back(static_cast<std::size_t>(row.line - 1));
        }
    }
    if (byFile.empty()) {
        return EditResult::nothing;
    }
    std::vector<Edit> edits;
    for (const auto& [file, lines] : byFile) {
        const FileState& state = files_[file];
        edits.push_back({file, DefinitionLines::WithoutLines(state.bytes, state.lines, lines)});
    }
    return Write(edits);
}

bool RuleList::CanMove(int row, bool up) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size() || rows_[static_cast<std::size_t>(row)].line == 0) {
        return false;
    }
    const RuleRow& r = rows_[static_cast<std::size_t>(row)];
    const FileState& file = files_[static_cast<std::size_t>(r.target - kFirstTarget)];
    return up ? r.line > 1 : static_cast<std::size_t>(r.line) < file.lines.size();
}

RuleList::EditResult RuleList::Move(int row, bool up, int& movedTo)
{
    movedTo = row;
    if (!CanMove(row, up)) {
        return EditResult::nothing;
    }
    const RuleRow& r = rows_[static_cast<std::size_t>(row)];
    const int target = r.target;
    const int line = up ? r.line - 1 : r.line + 1;
    const std::size_t index = static_cast<std::size_t>(target - kFirstTarget);
    const FileState& file = files_[index];
    const EditResult result =
        Write({{index, DefinitionLines::WithLineMoved(file.bytes, file.lines, static_cast<std::size_t>(r.line - 1), up)}});
    if (result == EditResult::done) {
        movedTo = RowOf(target, line);
    }
    return result;
}

RuleList::EditResult RuleList::Write(const std::vector<Edit>& edits)
{
    // Every file is locked and checked against what the list shows before any is written:
    // an edit by position is never made on content the user did not see.
    std::vector<std::unique_ptr<FileRewrite>> rewrites;
    for (const Edit& edit : edits) {
        const FileState& file = files_[edit.file];
        rewrites.push_back(std::make_unique<FileRewrite>(file.hostPath));
        FileRewrite& rewrite = *rewrites.back();
        const FileRewrite::Result begun = rewrite.Begin();
        if (begun != FileRewrite::Result::done) {
            failure_ = WString(u8"定義ファイル「") + file.file + u8"」を書き換えられません。\r\n" +
                       WString::FromBytes(rewrite.LastFailure().Text());
            return EditResult::failed;
        }
        if (!rewrite.Exists() || rewrite.Content() != file.bytes) {
            rewrites.clear();
            Reload();
            return EditResult::changed;
        }
    }
    std::vector<RuleEditHistory::FileChange> changes;
    EditResult result = EditResult::done;
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const FileState& file = files_[edits[i].file];
        const FileRewrite::Result replaced = rewrites[i]->Replace(edits[i].after);
        if (replaced == FileRewrite::Result::changed) {
            result = EditResult::changed;
            break;
        }
        if (replaced != FileRewrite::Result::done) {
            failure_ = WString(u8"定義ファイル「") + file.file + u8"」を書き換えられません。\r\n" +
                       WString::FromBytes(rewrites[i]->LastFailure().Text());
            result = EditResult::failed;
            break;
        }
        changes.push_back({file.hostPath, file.bytes, edits[i].after});
    }
    rewrites.clear();
    // What was written can be taken back even when a later file refused.
    if (!changes.empty()) {
        history_.Keep(std::move(changes));
    }
    Reload();
    return result;
}

RuleList::EditResult RuleList::Undo()
{
    if (history_.IsEmpty()) {
        return EditResult::nothing;
    }
    const std::vector<RuleEditHistory::FileChange> changes = history_.LastChange();
    std::vector<std::unique_ptr<FileRewrite>> rewrites;
    for (const RuleEditHistory::FileChange& change : changes) {
        rewrites.push_back(std::make_unique<FileRewrite>(change.hostPath));
        FileRewrite& rewrite = *rewrites.back();
        const FileRewrite::Result begun = rewrite.Begin();
        if (begun != FileRewrite::Result::done) {
            failure_ = WString(u8"定義ファイル「") + HostPath::ShownName(change.hostPath) + u8"」を書き換えられません。\r\n" +
                       WString::FromBytes(rewrite.LastFailure().Text());
            return EditResult::failed;
        }
        if (!rewrite.Exists() || rewrite.Content() != change.after) {
            return EditResult::notAsLeft;
        }
    }
    EditResult result = EditResult::done;
    std::vector<RuleEditHistory::FileChange> left;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const FileRewrite::Result replaced = rewrites[i]->Replace(changes[i].before);
        if (replaced == FileRewrite::Result::done) {
            continue;
        }
        // A file not restored can still be taken back later.
        left.push_back(changes[i]);
        if (replaced == FileRewrite::Result::changed) {
            result = EditResult::notAsLeft;
        } else {
            failure_ = WString(u8"定義ファイル「") + HostPath::ShownName(changes[i].hostPath) +
                       u8"」を書き換えられません。\r\n" + WString::FromBytes(rewrites[i]->LastFailure().Text());
            result = EditResult::failed;
        }
    }
    rewrites.clear();
    history_.Keep(std::move(left));
    Reload();
    return result;
}
