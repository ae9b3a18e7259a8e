// The list of the rules already in the four definition files: the rows with their notes, the
// filter, and the edits (remove, move, take back) that keep every other byte.
#pragma once

#include "rules/definitionlines.h"
#include "rules/ruleedithistory.h"
#include "rules/rulerow.h"
#include "toolkit/files/filesnapshot.h"
#include "toolkit/text/wstring.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RuleList {
public:
    explicit RuleList(RuleEditHistory& history = RuleEditHistory::Program());
    ~RuleList();

    // Reads the definition files of the INI file, resolved as 決定 resolves them, in target
    // order. With mail (the header lines of the mail loaded in the main form), the rules that
    // match it are noted. Nothing is created or written.
    void Load(const WString& iniPath, const std::vector<WString>* mail = nullptr);
    // The same files again, after a change on disk.
    void Reload();

    // The rows are made from the files' bytes when asked: only those a view shows cost.
    std::size_t RowCount() const;
    RuleRow Row(int row) const;
    // Every row made at once, where all are wanted (a comparison, a test).
    std::vector<RuleRow> AllRows() const;
    // Definition files that are there but could not be read: one text each, naming the file.
    const std::vector<WString>& ReadFailures() const { return readFailures_; }

    // The rows whose header, contained text, path or raw line holds typed, ASCII case
    // ignored, a match starting only on a character; every row for an empty text.
    std::vector<int> Filter(const WString& typed) const;

    enum class EditResult {
        done,
        nothing,      // no line to act on, or nothing kept to take back
        changed,      // a file was changed elsewhere: nothing written, the list read again
        notAsLeft,    // take back: a file is no longer as the list left it; nothing written
        failed,       // see FailureText(); nothing written to the file named there
    };

    // What the confirmation of removing rows lists.
    WString RemovalQuestion(const std::vector<int>& rows) const;
    // Removes the lines of rows (whole-file rows are left alone): each file rewritten once.
    EditResult Remove(const std::vector<int>& rows);
    // Whether row's line has a neighbour line in its file above (up) or below.
    bool CanMove(int row, bool up) const;
    // Swaps row's line with the neighbour line of its file; movedTo is then the row that
    // holds the moved line.
    EditResult Move(int row, bool up, int& movedTo);
    // Restores the files as they were before the last change, every one or none.
    EditResult Undo();
    bool CanUndo() const { return !history_.IsEmpty(); }

    // Why the last edit failed, naming the file, for a message box.
    const WString& FailureText() const { return failure_; }

    // The row of a file's line (target 1 to 4, line from 1); -1 when there is none.
    int RowOf(int target, int line) const;

    // The message after EditResult::changed and EditResult::notAsLeft.
    static WString ChangedMessage();
    static WString NotAsLeftMessage();

private:
    // What a line is, by place in its bytes, and what its notes are made of. Made for the lines
    // of a file from its first on, as far as a row asked needs: a line's notes depend on the
    // lines before it only.
    struct LineFacts {
        std::uint32_t baseNote = 0;  // into baseNoteTexts_: what the line itself tells
        int same = -1;               // the first earlier line of the same bytes
        int shadow = -1;             // the first earlier rule every mail of this one meets first
        std::int8_t mail = -1;       // matches the mail loaded: 1, 0, or -1 not yet asked
        bool ownForm = false;
        bool takesPart = false;      // in the shadow check and the mail match
        std::uint32_t headerEnd = 0;  // as RuleLineParts, from the line's start
        std::uint32_t patternStart = 0;
        std::uint32_t patternEnd = 0;
        std::uint32_t pathStart = 0;
        int escapedText = -1;        // into FileState::escapedTexts; -1: the pattern's bytes
    };
    struct FileState {
        int target = 1;
        WString file;
        std::string hostPath;
        bool listed = false;  // read: its lines are rows
        RuleRow whole;        // the one row of a file not listed
        std::shared_ptr<const std::string> bytes = std::make_shared<const std::string>();
        FileSnapshot shown;  // the bytes as read or last written, with the file's size and time
        std::vector<LineSpan> lines;
        // Per line from the first, as far as made; an edit drops those from its first line on.
        mutable std::vector<LineFacts> facts;
        mutable std::vector<WString> escapedTexts;
        std::size_t firstRow = 0;
        // The first line that matches the mail, -1 for none; -2 until asked.
        mutable int firstMail = -2;
        // The bytes with their single-byte letters folded, line by line, for the filter; made
        // at the first filter after a load or an edit of the file.
        mutable std::string folded;
        mutable bool foldedReady = false;

        std::size_t RowCount() const { return listed ? lines.size() : 1; }
        std::string_view Line(std::size_t i) const { return std::string_view(*bytes).substr(lines[i].offset, lines[i].length); }
        std::string_view Header(std::size_t i) const;
        std::string_view Text(std::size_t i) const;
    };
    struct Edit {
        std::size_t file;
        std::shared_ptr<const std::string> after;
    };

    class PathNotes;

    void LoadFile(int target);
    // Makes the facts of file's lines up to (not including) end, and a good way further, so
    // that rows asked one after another cost about their number.
    void MakeFacts(const FileState& file, std::size_t end) const;
    LineFacts ParseLine(const FileState& file, std::size_t line) const;
    // Drops the facts of file's lines from line on, after an edit there.
    static void ForgetFacts(FileState& file, std::size_t line);
    // The file and line of a row; the line is npos for a row of a whole file.
    std::pair<std::size_t, std::size_t> Locate(int row) const;
    bool MailMatches(const FileState& file, std::size_t line) const;
    WString NotesOf(const FileState& file, std::size_t line) const;
    std::uint32_t BaseNote(const WString& note) const;
    EditResult Write(std::vector<Edit>& edits);
    // The rows of a file after an edit written, without reading or parsing it again; false
    // where the new bytes do not split as the edit says (line ends that join), so that the
    // caller reads the files again.
    bool RemovedInPlace(std::size_t fileIndex, std::vector<std::size_t> removed);
    bool MovedInPlace(std::size_t fileIndex, std::size_t first);
    // After an edit of file: the filter folds its bytes again.
    void ForgetFolded(const FileState& file);
    const std::string& Folded(const FileState& file) const;
    void MakeExtraFilterText() const;
    // Whether the filter finds a line's text nowhere in its bytes: written escaped.
    bool TextOnlyEscaped(const FileState& file, std::size_t line) const;
    void AddExtraFilterText(std::size_t row) const;

    RuleEditHistory& history_;
    WString iniPath_;
    std::vector<WString> mail_;
    bool hasMail_ = false;
    std::vector<FileState> files_;
    std::size_t rowCount_ = 0;
    std::vector<WString> readFailures_;
    WString failure_;
    mutable std::vector<WString> baseNoteTexts_;
    // What the client makes of each path named, looked at once for a load.
    mutable std::unique_ptr<PathNotes> paths_;
    // The texts of rows that the filter cannot find in their file's bytes (a text written
    // escaped, a row of a whole file), single-byte letters folded, NUL after each field.
    mutable std::string extraText_;
    mutable std::vector<std::size_t> extraStarts_;
    mutable std::vector<std::size_t> extraRows_;
    mutable bool extrasReady_ = false;
};
