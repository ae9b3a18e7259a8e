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
#include <stdexcept>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace {

// Indexed by target - 1.
constexpr const char8_t* kKinds[] = {u8"振り分け先", u8"送信テンプレート", u8"返信テンプレート", u8"転送テンプレート"};

// Notes in code page 932, converted once.
struct NoteTexts {
    // The two notes used as base notes stay WString; the rest are bytes, appended to the notes
    // that NotesOf builds as bytes.
    WString handWritten{u8"※手書きの行"};
    WString missing{u8"※ファイルがありません"};
    std::string samePrefix{WString(u8"※同じ設定が ").Bytes()};
    std::string sameSuffix{WString(u8" 行目にあります").Bytes()};
    std::string shadowPrefix{WString(u8"※").Bytes()};
    std::string shadowSuffix{WString(u8" 行目の設定が先に一致します").Bytes()};
    std::string mailMatches{WString(u8"※読み込んだメールに一致").Bytes()};
    std::string mailUsed{WString(u8"※このメールに使われます").Bytes()};
};

// Built on the first call and shared by every list after it.
const NoteTexts& Notes()
{
    static const NoteTexts texts;
    return texts;
}

WString Number(std::size_t n)
{
    return WString(std::to_string(n).c_str());
}

// Joins notes with one blank; no blank goes before the first note or for an empty one. The same
// and shadow notes append their number and suffix right after their prefix.
void AddNote(std::string& notes, std::string_view note)
{
    if (!notes.empty() && !note.empty()) {
        notes.push_back(' ');
    }
    notes.append(note);
}

// Keys of std::string looked up by any view of bytes, without making a string for each.
struct BytesHash {
    using is_transparent = void;
    // With is_transparent here and std::equal_to<> as the key comparison, find takes a string_view
    // without building a std::string.
    std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
};

// Whether position of text starts a character: the lead bytes right before it pair up.
bool StartsCharacter(std::string_view text, std::size_t position)
{
    // Counts the run of lead bytes just before position; the byte before the run ends a character,
    // so the run pairs off from its start. Two leads before 'A' make one character and 'A' starts
    // the next; one lead takes 'A' as its trail.
    std::size_t leads = 0;
    while (leads < position && Cp932Walk::IsLeadByte(static_cast<unsigned char>(text[position - leads - 1]))) {
        ++leads;
    }
    return leads % 2 == 0;
}

}  // namespace

// What the client makes of the path a rule names, each distinct path looked at once for the
// whole load (the four files often name the same folders).
class RuleList::PathNotes {
public:
    // Look runs once per distinct path's bytes; the returned reference stays valid across later
    // insertions, since unordered_map never moves its elements.
    const WString& Of(std::string_view path)
    {
        auto it = notes_.find(path);
        if (it == notes_.end()) {
            it = notes_.emplace(std::string(path), Look(WString::FromBytes(path))).first;
        }
        return it->second;
    }

    // Only an empty note counts as naming a file, so a relative path, which gets no note, counts
    // too.
    bool NamesFile(const WString& path) { return Of(path.Bytes()).IsEmpty(); }

private:
    static WString Look(const WString& path)
    {
        const WString drive = WFilePath(path).GetDrive();
        // A path whose drive part FileRoutines does not take as absolute gets the drive note
        // before anything else is looked at.
        if (!drive.IsEmpty() && !FileRoutines::IsAbsolute(path)) {
            return WString(u8"※ドライブ ") + drive + u8" が分かりません";
        }
        WString windowsPath;
        // What the working folder holds says nothing of what a relative path names.
        if (ClientPathOf(path, windowsPath) == ClientPath::Relative) {
            return WString("");
        }
        // Only whether the file opens is used; the character is not read.
        char32_t character = 0;
        return ClientFileOf(path, character) == ClientFile::Opens ? WString("") : Notes().missing;
    }

    std::unordered_map<std::string, WString, BytesHash, std::equal_to<>> notes_;
};

// The list keeps a reference, so history must outlive it.
RuleList::RuleList(RuleEditHistory& history) : history_(history) {}

RuleList::~RuleList() = default;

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
    // hasMail_ tells a loaded mail with no header lines apart from no mail at all; without a mail
    // no row is ever noted as matching.
    hasMail_ = mail != nullptr;
    mail_ = mail ? *mail : std::vector<WString>{};
    Reload();
}

void RuleList::Reload()
{
    files_.clear();
    rowCount_ = 0;
    readFailures_.clear();
    // Index 0 holds the empty note, the one BaseNote returns for a path with no note.
    baseNoteTexts_.assign(1, WString(""));
    extrasReady_ = false;
    // A new cache, so each reload looks at every path again. Files are loaded in target order, so
    // their rows follow one another from row 0.
    paths_ = std::make_unique<PathNotes>();
    for (int target = kFirstTarget; target <= kLastTarget; ++target) {
        LoadFile(target);
    }
}

// A linear search is enough for the few distinct texts; each line's facts keep the index, not the
// text.
std::uint32_t RuleList::BaseNote(const WString& note) const
{
    // A handful of distinct texts: the notes of the paths and of hand-written lines.
    for (std::size_t i = 0; i < baseNoteTexts_.size(); ++i) {
        if (baseNoteTexts_[i].Bytes() == note.Bytes()) {
            return static_cast<std::uint32_t>(i);
        }
    }
    baseNoteTexts_.push_back(note);
    return static_cast<std::uint32_t>(baseNoteTexts_.size() - 1);
}

// Appends the file's state; its rows start where those of the file before it end.
void RuleList::LoadFile(int target)
{
    FileState& file = files_.emplace_back();
    file.target = target;
    file.firstRow = rowCount_;
    RuleRow& whole = file.whole;
    whole.target = target;
    whole.kind = WString(kKinds[target - 1]);
    ++rowCount_;  // the whole file's row, until its lines are
    // Every outcome other than Known leaves the file unlisted, shown only as its whole row with a
    // note.
    switch (PlaceOfDefinitionFile(iniPath_, target, file.file)) {
    case DefinitionPlace::Known:
        break;
    case DefinitionPlace::IniMissing:
        whole.notes = WString(u8"※KORIMAIL.iniがありません");
        return;
    case DefinitionPlace::DriveUnknown:
        whole.path = file.file;
        whole.notes = WString(u8"※ドライブ ") + WFilePath(file.file).GetDrive() + u8" が分かりません";
        return;
    case DefinitionPlace::NotFull:
        whole.path = file.file;
        whole.notes = WString(u8"※定義ファイルの位置が分かりません");
        return;
    }
    whole.path = file.file;
    file.hostPath = HostPath::FromWString(file.file);
    // A read that fails is noted and also reported in readFailures_; a file that is simply absent
    // only gets the missing note.
    FileSnapshot snapshot;
    SafeFileWriter::Failure failure;
    if (!snapshot.Read(file.hostPath, &failure)) {
        whole.notes = WString(u8"※読み込めません");
        readFailures_.push_back(WString(u8"定義ファイル「") + file.file + u8"」を読み込めません。");
        return;
    }
    if (!snapshot.Exists()) {
        whole.notes = Notes().missing;
        return;
    }
    file.listed = true;
    // bytes are the list's view of the file; shown keeps the snapshot that Write checks a
    // single-file edit against.
    file.bytes = snapshot.SharedBytes();
    file.shown = std::move(snapshot);
    file.lines = DefinitionLines::Split(*file.bytes);
    // The whole row gives way to one row per line; an existing empty file has no lines and so no
    // row at all.
    --rowCount_;
    rowCount_ += file.lines.size();
}

// namesFile is asked only when the line splits more than one way. Escaped texts are stored in the
// file in line order, the facts keeping their index.
RuleList::LineFacts RuleList::ParseLine(const FileState& file, std::size_t i) const
{
    const std::string_view line = file.Line(i);
    LineFacts facts;
    PathNotes& paths = *paths_;
    const PathNamesFile namesFile = [&paths](const WString& path) { return paths.NamesFile(path); };
    RuleLineParts parts = ParseRuleLineParts(line, file.target, namesFile);
    facts.ownForm = parts.ownForm;
    if (!parts.ownForm) {
        facts.baseNote = BaseNote(Notes().handWritten);
        return facts;
    }
    facts.headerEnd = static_cast<std::uint32_t>(parts.headerEnd);
    facts.patternStart = static_cast<std::uint32_t>(parts.patternStart);
    facts.patternEnd = static_cast<std::uint32_t>(parts.patternEnd);
    facts.pathStart = static_cast<std::uint32_t>(parts.pathStart);
    if (parts.escaped) {
        facts.escapedText = static_cast<int>(file.escapedTexts.size());
        file.escapedTexts.push_back(std::move(parts.text));
    }
    facts.baseNote = BaseNote(paths.Of(line.substr(parts.pathStart)));
    return facts;
}

// Facts are made in order from the last one known; lines before that keep theirs, except that same
// and shadow are worked out again for every line made.
void RuleList::MakeFacts(const FileState& file, std::size_t end) const
{
    const std::size_t known = file.facts.size();
    if (end <= known) {
        return;
    }
    // Twice as far each time: rows asked down a file cost about the file once.
    constexpr std::size_t kFewest = 256;
    // Asked up to 300 with 256 known, facts are made up to 512, or to the file's end if that comes
    // first; the first request makes at least 256.
    end = std::min(file.lines.size(), std::max({end, 2 * known, kFewest}));
    file.facts.reserve(end);
    for (std::size_t i = known; i < end; ++i) {
        file.facts.push_back(ParseLine(file, i));
        // A line takes part in shadows only when its text is not left to the pattern engine;
        // hand-written lines never do.
        file.facts.back().takesPart = file.facts.back().ownForm && !LeavesPatternToTheEngine(file.Text(i));
    }
    // The same bytes and the shadows, for every line made, from the first: one automaton
    // over the texts, so that this costs about the lines, not their square.
    std::vector<ShadowFinder::Rule> rules(end);
    // Keys are views into the file's bytes. Each line whose bytes were seen before points at the
    // first such line; empty lines are never noted as the same.
    std::unordered_map<std::string_view, std::size_t> firstOfBytes;
    firstOfBytes.reserve(end);
    for (std::size_t i = 0; i < end; ++i) {
        LineFacts& facts = file.facts[i];
        facts.same = -1;
        if (facts.takesPart) {
            rules[i] = {true, file.Header(i), file.Text(i)};
        }
        const std::string_view raw = file.Line(i);
        if (!raw.empty()) {
            const auto [it, added] = firstOfBytes.try_emplace(raw, i);
            if (!added) {
                facts.same = static_cast<int>(it->second);
            }
        }
    }
    // Lines not taking part keep a value-initialized Rule at their own index, so shadowing lines
    // up with the lines.
    const std::vector<int> shadowing = ShadowFinder::FirstShadowing(rules);
    for (std::size_t i = 0; i < end; ++i) {
        file.facts[i].shadow = shadowing[i];
    }
}

// Only facts from line on are dropped, since the edited file's lines before it keep their bytes
// and offsets; MakeFacts builds the rest again when asked.
void RuleList::ForgetFacts(FileState& file, std::size_t line)
{
    if (line >= file.facts.size()) {
        return;
    }
    file.facts.resize(line);
    // The escaped texts stand in line order: those of the lines dropped go too.
    std::size_t texts = 0;
    for (std::size_t i = line; i-- > 0;) {
        if (file.facts[i].escapedText >= 0) {
            texts = static_cast<std::size_t>(file.facts[i].escapedText) + 1;
            break;
        }
    }
    file.escapedTexts.resize(texts, WString(""));
    // -2 marks the first matching line as not yet searched for.
    file.firstMail = -2;
}

// Valid only for own-form lines whose facts are made: the bytes between "/^" and the first ".*".
std::string_view RuleList::FileState::Header(std::size_t i) const
{
    const LineFacts& f = facts[i];
    return Line(i).substr(2, f.headerEnd - 2);
}

// An unescaped pattern is its own text, so the text is a view into the line and nothing is stored
// for it.
std::string_view RuleList::FileState::Text(std::size_t i) const
{
    const LineFacts& f = facts[i];
    if (f.escapedText >= 0) {
        return escapedTexts[static_cast<std::size_t>(f.escapedText)].Bytes();
    }
    return Line(i).substr(f.patternStart, f.patternEnd - f.patternStart);
}

// Returns the file's index and the line's index in it, or npos for the whole row of an unlisted
// file; a row outside the list throws std::out_of_range.
std::pair<std::size_t, std::size_t> RuleList::Locate(int row) const
{
    if (row < 0) {
        throw std::out_of_range("RuleList row");
    }
    std::size_t at = static_cast<std::size_t>(row);
    for (std::size_t f = 0; f < files_.size(); ++f) {
        const FileState& file = files_[f];
        if (at >= file.firstRow && at < file.firstRow + file.RowCount()) {
            return {f, file.listed ? at - file.firstRow : std::string::npos};
        }
    }
    throw std::out_of_range("RuleList row");
}

std::size_t RuleList::RowCount() const
{
    return rowCount_;
}

bool RuleList::MailMatches(const FileState& file, std::size_t line) const
{
    LineFacts& facts = file.facts[line];
    // facts.mail caches the answer: below zero when not asked yet, then zero or one. NoVerdict
    // counts as no match.
    if (facts.mail < 0) {
        facts.mail = hasMail_ && facts.ownForm && facts.takesPart &&
                     MatchMail(mail_, WString::FromBytes(file.Header(line)), WString::FromBytes(file.Text(line))) ==
                         MailMatch::Matches;
    }
    return facts.mail > 0;
}

WString RuleList::NotesOf(const FileState& file, std::size_t line) const
{
    const NoteTexts& texts = Notes();
    const LineFacts& facts = file.facts[line];
    // The base note first, then the same note or, only for a line with no earlier copy, the shadow
    // note, each with a one-based line number.
    std::string notes(baseNoteTexts_[facts.baseNote].Bytes());
    if (facts.same >= 0) {
        AddNote(notes, texts.samePrefix);
        notes.append(std::to_string(facts.same + 1)).append(texts.sameSuffix);
    } else if (facts.shadow >= 0) {
        AddNote(notes, texts.shadowPrefix);
        notes.append(std::to_string(facts.shadow + 1)).append(texts.shadowSuffix);
    }
    if (MailMatches(file, line)) {
        AddNote(notes, texts.mailMatches);
        // The first match stands at or before this line: the search stops there.
        if (file.firstMail == -2) {
            // The loop stops at line at the latest, since it matches, and every line before it has
            // facts because Row made them up to line.
            std::size_t first = 0;
            while (!MailMatches(file, first)) {
                ++first;
            }
            file.firstMail = static_cast<int>(first);
        }
        // Only the file's first matching line gets the note of being used.
        if (static_cast<std::size_t>(file.firstMail) == line) {
            AddNote(notes, texts.mailUsed);
        }
    }
    return WString::FromBytes(notes);
}

RuleRow RuleList::Row(int index) const
{
    const auto [f, line] = Locate(index);
    const FileState& file = files_[f];
    if (line == std::string::npos) {
        return file.whole;
    }
    // Makes the facts of this line and, through MakeFacts' doubling, usually of many after it.
    MakeFacts(file, line + 1);
    const LineFacts& facts = file.facts[line];
    RuleRow row;
    row.target = file.target;
    row.line = static_cast<int>(line + 1);
    row.kind = file.whole.kind;
    row.raw = file.Line(line);
    row.ownForm = facts.ownForm;
    if (facts.ownForm) {
        row.header = WString::FromBytes(file.Header(line));
        row.text = WString::FromBytes(file.Text(line));
        row.path = WString::FromBytes(std::string_view(row.raw).substr(facts.pathStart));
    } else {
        // A hand-written line shows its whole bytes as its text, with no header or path.
        row.text = WString::FromBytes(row.raw);
    }
    row.notes = NotesOf(file, line);
    return row;
}

std::vector<RuleRow> RuleList::AllRows() const
{
    std::vector<RuleRow> rows;
    rows.reserve(rowCount_);
    for (std::size_t i = 0; i < rowCount_; ++i) {
        rows.push_back(Row(static_cast<int>(i)));
    }
    return rows;
}

// ASCII letters folded to lower case, double-byte characters copied as they are so that a trail
// byte is never folded. The result has the bytes' length, so every LineSpan offset applies to it;
// it is kept until ForgetFolded.
const std::string& RuleList::Folded(const FileState& file) const
{
    if (!file.foldedReady) {
        file.folded = *file.bytes;
        // Line by line, as each row's bytes are walked: a lead byte never pairs with a line end.
        for (const LineSpan& line : file.lines) {
            const std::size_t end = line.offset + line.length;
            for (std::size_t i = line.offset; i < end;) {
                const auto byte = static_cast<unsigned char>(file.folded[i]);
                if (Cp932Walk::IsLeadByte(byte) && i + 1 < end) {
                    i += 2;
                } else {
                    file.folded[i] = static_cast<char>(AsciiCase::Lower(byte));
                    ++i;
                }
            }
        }
        file.foldedReady = true;
    }
    return file.folded;
}

// True when the line's text does not stand at the start of its pattern bytes, so a search of the
// file's bytes cannot find it there.
bool RuleList::TextOnlyEscaped(const FileState& file, std::size_t line) const
{
    const std::string_view raw = file.Line(line);
    // Where facts are made they are used; otherwise the line is parsed here without keeping facts,
    // so that this does not make MakeFacts run over the whole file.
    if (line < file.facts.size()) {
        const LineFacts& facts = file.facts[line];
        return facts.ownForm && facts.escapedText >= 0 && !raw.substr(facts.patternStart).starts_with(file.Text(line));
    }
    // The escaping only ever adds backslashes: a line without one holds its text as it is.
    if (raw.find('\\') == std::string_view::npos) {
        return false;
    }
    PathNotes& paths = *paths_;
    const PathNamesFile namesFile = [&paths](const WString& path) { return paths.NamesFile(path); };
    const RuleLineParts parts = ParseRuleLineParts(raw, file.target, namesFile);
    return parts.ownForm && parts.escaped && !raw.substr(parts.patternStart).starts_with(parts.text.Bytes());
}

// Gathers the rows a search of the file's bytes cannot find: every whole row of an unlisted file
// and every line whose text differs from its pattern bytes.
void RuleList::MakeExtraFilterText() const
{
    extraText_.clear();
    extraStarts_.clear();
    extraRows_.clear();
    for (const FileState& file : files_) {
        for (std::size_t line = 0; line < file.RowCount(); ++line) {
            // A header, a path, a line by hand and a text that is not escaped are the line's own
            // bytes from a character on, found in the file's bytes.
            if (file.listed && !TextOnlyEscaped(file, line)) {
                continue;
            }
            AddExtraFilterText(file.firstRow + line);
        }
    }
    // A closing start, so that row k's text runs from extraStarts_[k] to extraStarts_[k + 1].
    extraStarts_.push_back(extraText_.size());
    extrasReady_ = true;
}

void RuleList::AddExtraFilterText(std::size_t i) const
{
    const RuleRow row = Row(static_cast<int>(i));
    extraStarts_.push_back(extraText_.size());
    extraRows_.push_back(i);
    // Header, text, path and raw line, each ended by a NUL that separates it from the next.
    for (const std::string_view field : {row.header.Bytes(), row.text.Bytes(), row.path.Bytes(), std::string_view(row.raw)}) {
        AsciiCase::AppendSortKey(field, extraText_);
        extraText_.push_back('\0');
    }
}

std::vector<int> RuleList::Filter(const WString& typed) const
{
    std::vector<int> visible;
    if (typed.IsEmpty()) {
        visible.reserve(rowCount_);
        for (std::size_t i = 0; i < rowCount_; ++i) {
            visible.push_back(static_cast<int>(i));
        }
        return visible;
    }
    std::string needle;
    AsciiCase::AppendSortKey(typed.Bytes(), needle);
    // One flag per row, so a row found both in its file and in the extra text is listed once, and
    // the result comes out in row order.
    std::vector<char> shown(rowCount_, 0);
    // No field holds a line end, so a text with one is found in none.
    if (needle.find_first_of("\r\n") == std::string::npos) {
        for (const FileState& file : files_) {
            if (!file.listed) {
                continue;
            }
            // One scan over the file: the next row is searched from its start on.
            const std::string_view text = Folded(file);
            std::size_t line = 0;
            for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at)) {
                // Moves to the first line that ends at or after the match's end; with no line end
                // in the needle, the match lies within that line.
                while (file.lines[line].offset + file.lines[line].length < at + needle.size()) {
                    ++line;
                }
                // A line end before each line, so the lead bytes before a line never pair with it.
                if (StartsCharacter(text, at)) {
                    shown[file.firstRow + line] = 1;
                    // After a match on a character boundary, the search goes on from the next
                    // line's start, since this row is already shown.
                    at = file.lines[line].offset + file.lines[line].length + file.lines[line].endLength;
                } else {
                    // A match that starts inside a double-byte character is no match; the search
                    // goes on one byte further.
                    ++at;
                }
            }
        }
    }
    // The extra text is built on the first filter after a load or an in-place edit.
    if (!extrasReady_) {
        MakeExtraFilterText();
    }
    const std::string_view text = extraText_;
    std::size_t extra = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at)) {
        // Moves to the row whose text holds at; the closing start ends the last row.
        while (extraStarts_[extra + 1] <= at) {
            ++extra;
        }
        // A NUL ends each field, so the lead bytes before a field's start never pair with it.
        if (StartsCharacter(text, at)) {
            shown[extraRows_[extra]] = 1;
            at = extraStarts_[extra + 1];
        } else {
            ++at;
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]) {
            visible.push_back(static_cast<int>(i));
        }
    }
    return visible;
}

// One-based line of target's file to its row; -1 for an unlisted file or a line outside it.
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
        const RuleRow row = Row(index);
        // Whole-file rows cannot be removed and are not listed.
        if (row.line == 0) {
            continue;
        }
        // Lines past the first 20 are only counted: with 25 lines, 20 are listed and the last line
        // of the question says 5 more.
        if (++listed > kListed) {
            continue;
        }
        // Long lines are cut on a character.
        std::string_view shown = row.raw;
        std::size_t cut = 0;
        // The cut stops at 60 bytes, at 61 when a double-byte character straddles that point, or
        // at a NUL; an ellipsis marks a line cut short.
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
    // Lines are grouped by file in file order, each line once; whole-file rows are skipped, and
    // with nothing left no file is touched.
    std::map<std::size_t, std::vector<std::size_t>> byFile;
    for (const int index : rows) {
        const auto [file, line] = Locate(index);
        if (line == std::string::npos) {
            continue;
        }
        std::vector<std::size_t>& lines = byFile[file];
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) {
            lines.push_back(line);
        }
    }
    if (byFile.empty()) {
        return EditResult::nothing;
    }
    std::vector<Edit> edits;
    for (const auto& [file, lines] : byFile) {
        const FileState& state = files_[file];
        // Every new content is made from the bytes the list shows, before anything is written.
        edits.push_back({file, std::make_shared<const std::string>(DefinitionLines::WithoutLines(*state.bytes, state.lines, lines))});
    }
    const EditResult result = Write(edits);
    if (result == EditResult::done) {
        for (const auto& [file, lines] : byFile) {
            // The list is patched in place where it can be; if any file's lines would not match a
            // fresh split, every file is read again.
            if (!RemovedInPlace(file, lines)) {
                Reload();
                break;
            }
        }
    }
    return result;
}

// A row moves only within its file, and a whole-file row never moves.
bool RuleList::CanMove(int row, bool up) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= rowCount_) {
        return false;
    }
    const auto [file, line] = Locate(row);
    if (line == std::string::npos) {
        return false;
    }
    return up ? line > 0 : line + 1 < files_[file].lines.size();
}

RuleList::EditResult RuleList::Move(int row, bool up, int& movedTo)
{
    movedTo = row;
    if (!CanMove(row, up)) {
        return EditResult::nothing;
    }
    const auto [index, lineIndex] = Locate(row);
    const FileState& file = files_[index];
    const int target = file.target;
    const int line = static_cast<int>(up ? lineIndex : lineIndex + 2);
    std::vector<Edit> edits{
        {index, std::make_shared<const std::string>(DefinitionLines::WithLineMoved(*file.bytes, file.lines, lineIndex, up))}};
    const EditResult result = Write(edits);
    if (result == EditResult::done) {
        if (!MovedInPlace(index, up ? lineIndex - 1 : lineIndex)) {
            Reload();
        }
        // Found again by target and line, because a reload may have changed the rows; on any
        // result but done, movedTo stays row.
        movedTo = RowOf(target, line);
    }
    return result;
}

namespace {

// Whether two lines next to each other in bytes would be read as one line end: a lone CR
// ending the first, and the second an empty line ended by LF.
bool EndsJoin(std::string_view bytes, const LineSpan& first, const LineSpan& second)
{
    // Read again, such a CR and LF would make one CR LF end, and the spans kept here would no
    // longer match what Split gives.
    return first.endLength == 1 && bytes[first.offset + first.length] == '\r' && second.length == 0 &&
           second.endLength == 1 && bytes[second.offset] == '\n';
}

}  // namespace

// Updates the spans to the bytes WithoutLines wrote, which file.bytes now holds; returns false,
// leaving the file's lines as they were, when two kept lines would meet with a CR and an LF.
// removed holds at least one index.
bool RuleList::RemovedInPlace(std::size_t fileIndex, std::vector<std::size_t> removed)
{
    FileState& file = files_[fileIndex];
    std::sort(removed.begin(), removed.end());
    std::vector<LineSpan> lines;
    lines.reserve(file.lines.size() - removed.size());
    std::size_t offset = 0;
    std::size_t next = 0;  // into removed
    bool joined = false;   // the kept line before is followed by a removed one
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        if (next < removed.size() && removed[next] == i) {
            ++next;
            joined = !lines.empty();
            continue;
        }
        LineSpan line = file.lines[i];
        // Offsets are laid out again in order from 0, each kept line with its own end.
        line.offset = offset;
        offset += line.length + line.endLength;
        if (joined && EndsJoin(*file.bytes, lines.back(), line)) {
            return false;
        }
        joined = false;
        lines.push_back(line);
    }
    file.lines = std::move(lines);
    // The rows of the files after this one move up by the number removed.
    rowCount_ -= removed.size();
    for (std::size_t later = fileIndex + 1; later < files_.size(); ++later) {
        files_[later].firstRow -= removed.size();
    }
    ForgetFacts(file, removed.front());
    ForgetFolded(file);
    return true;
}

bool RuleList::MovedInPlace(std::size_t fileIndex, std::size_t first)
{
    FileState& file = files_[fileIndex];
    // first is the upper index of the swapped pair: upper is the line that moves up to first,
    // lower the one that moves down.
    LineSpan upper = file.lines[first + 1];
    LineSpan lower = file.lines[first];
    upper.offset = file.lines[first].offset;
    // As in WithLineMoved, so that the spans stay those of the bytes written.
    if (upper.endLength == 0) {
        upper.endLength = 2;  // the last line, no longer last, gets CR LF
    }
    lower.offset = upper.offset + upper.length + upper.endLength;
    // The pair's new ends can meet the line before, each other, or the line after; the line after
    // keeps its offset, since the pair's length changes only when it held the last line.
    const bool joins = (first > 0 && EndsJoin(*file.bytes, file.lines[first - 1], upper)) ||
                       EndsJoin(*file.bytes, upper, lower) ||
                       (first + 2 < file.lines.size() && EndsJoin(*file.bytes, lower, file.lines[first + 2]));
    if (joins) {
        return false;
    }
    file.lines[first] = upper;
    file.lines[first + 1] = lower;
    ForgetFacts(file, first);
    ForgetFolded(file);
    return true;
}

// The extra filter text holds row numbers and texts, so it goes too.
void RuleList::ForgetFolded(const FileState& file)
{
    file.foldedReady = false;
    file.folded.clear();
    extrasReady_ = false;
}

RuleList::EditResult RuleList::Write(std::vector<Edit>& edits)
{
    // Every file is locked and checked against what the list shows before any is written:
    // an edit by position is never made on content the user did not see. One file needs no
    // read of its own for that: the check just before the rename compares it with what the
    // list shows (size, time and bytes).
    const bool one = edits.size() == 1;
    std::vector<std::unique_ptr<FileRewrite>> rewrites;
    for (const Edit& edit : edits) {
        const FileState& file = files_[edit.file];
        rewrites.push_back(std::make_unique<FileRewrite>(file.hostPath));
        FileRewrite& rewrite = *rewrites.back();
        const FileRewrite::Result begun = one ? rewrite.Begin(file.shown) : rewrite.Begin();
        if (begun != FileRewrite::Result::done) {
            failure_ = WString(u8"定義ファイル「") + file.file + u8"」を書き換えられません。\r\n" +
                       WString::FromBytes(rewrite.LastFailure().Text());
            return EditResult::failed;
        }
        // A file that no longer holds what the list shows stops the whole edit before any write;
        // the locks are let go before the list is read again.
        if (!one && (!rewrite.Exists() || rewrite.Content() != *file.bytes)) {
            rewrites.clear();
            Reload();
            return EditResult::changed;
        }
    }
    std::size_t written = 0;
    EditResult result = EditResult::done;
    // The locks of all files stay held until each is replaced or one refuses; written counts the
    // files replaced.
    for (; written < edits.size(); ++written) {
        const FileState& file = files_[edits[written].file];
        const FileRewrite::Result replaced = rewrites[written]->Replace(*edits[written].after);
        if (replaced == FileRewrite::Result::changed) {
            result = EditResult::changed;
            break;
        }
        if (replaced != FileRewrite::Result::done) {
            failure_ = WString(u8"定義ファイル「") + file.file + u8"」を書き換えられません。\r\n" +
                       WString::FromBytes(rewrites[written]->LastFailure().Text());
            result = EditResult::failed;
            break;
        }
        // Stamped while the lock is still held.
        files_[edits[written].file].shown = rewrites[written]->Written(edits[written].after);
    }
    rewrites.clear();
    // What was written can be taken back even when a later file refused. The list now holds
    // what it wrote; both the bytes from before and after are shared with the history.
    std::vector<RuleEditHistory::FileChange> changes;
    // Only replaced files enter the history; when none was replaced, the change kept before can
    // still be taken back.
    for (std::size_t i = 0; i < written; ++i) {
        FileState& file = files_[edits[i].file];
        changes.push_back({file.hostPath, std::move(file.bytes), edits[i].after});
        file.bytes = edits[i].after;
    }
    if (!changes.empty()) {
        history_.Keep(std::move(changes));
    }
    // After a refusal the list reads every file again, so that it shows what the files now hold.
    if (result != EditResult::done) {
        Reload();
    }
    return result;
}

RuleList::EditResult RuleList::Undo()
{
    if (history_.IsEmpty()) {
        return EditResult::nothing;
    }
    // A copy, since the history is replaced below.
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
        // Every file must still hold what the list wrote; otherwise nothing is written.
        if (!rewrite.Exists() || rewrite.Content() != *change.after) {
            return EditResult::notAsLeft;
        }
    }
    EditResult result = EditResult::done;
    std::vector<RuleEditHistory::FileChange> left;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const FileRewrite::Result replaced = rewrites[i]->Replace(*changes[i].before);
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
    // The list reads every file again, whatever the result.
    Reload();
    return result;
}
