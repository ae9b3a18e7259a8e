// Reading, writing and checking the header list files.
#include "headers/headerlistfiles.h"

#include "toolkit/files/fileroutines.h"
#include "toolkit/files/fstream.h"
#include "toolkit/files/safefilewriter.h"
#include "settings/settingsfolder.h"
#include "toolkit/files/textlinereader.h"

#include <string>

namespace {

const char* const kDefaultSelectEntries[] = {
    "TO:", "FROM:", "SUBJECT:", "RECOMMENDED-TO:", "CC:", "BCC:",
};

const char* const kDefaultNoselectEntries[] = {
    "DATE:", "REPLY-TO:", "RECOMMENDED-FROM:", "RECOMMENDED-SUBJECT:", "ERRORS-TO:",
    "IN-REPLY-TO:", "REFERENCES:", "CONTENT-TYPE:", "CONTENT-TRANSFER-ENCODING:", "SENDER:",
};

// Copies a name table into entries in its own order, with N taken from the array's size.
template <std::size_t N>
std::vector<WString> Entries(const char* const (&names)[N])
{
    return std::vector<WString>(std::begin(names), std::end(names));
}

}  // namespace

HeaderListFiles::HeaderListFiles() : HeaderListFiles(SettingsFolder::Current()) {}

HeaderListFiles::HeaderListFiles(const WString& folder) : folder_(folder) {}

WString HeaderListFiles::HeaderFilePath(const WString& fileName) const
{
    // folder_ ends in its separator, so the name is simply appended to it.
    return folder_ + fileName;
}

bool HeaderListFiles::SelectExists() const
{
    // A file counts as present when its attributes can be read.
    return FileRoutines::HasAttributes(SelectPath());
}

bool HeaderListFiles::NoselectExists() const
{
    return FileRoutines::HasAttributes(NoselectPath());
}

void HeaderListFiles::WriteDefaultSelectList() const
{
    WriteEntries(SelectPath(), Entries(kDefaultSelectEntries));
}

void HeaderListFiles::WriteDefaultNoselectList() const
{
    WriteEntries(NoselectPath(), Entries(kDefaultNoselectEntries));
}

void HeaderListFiles::PrepareHeaderFiles() const
{
    // An existing select list leaves both files as they are, whatever noselect holds.
    if (SelectExists()) {
        return;
    }
    // A noselect list without its select list is dropped with it, not kept beside defaults.
    const bool noselect = NoselectExists();
    // If select is missing and noselect is present, noselect is deleted and only the select
    // defaults are written, so noselect ends up missing.
    if (noselect) {
        FileRoutines::Delete(NoselectPath());
    }
    WriteDefaultSelectList();
    // If both files were missing, both default lists are written.
    if (!noselect) {
        WriteDefaultNoselectList();
    }
}

bool HeaderListFiles::PrepareNoselectListForEditor() const
{
    const bool select = SelectExists();
    const bool noselect = NoselectExists();
    // With neither file, the noselect defaults are written and then read; otherwise noselect is
    // read only when select exists, and nothing is written.
    if (!select && !noselect) {
        WriteDefaultNoselectList();
        return true;
    }
    return select;
}

void HeaderListFiles::PrepareSelectListForEditor() const
{
    if (!SelectExists()) {
        WriteDefaultSelectList();
    }
}

std::vector<WString> HeaderListFiles::ReadEntries(const WString& path)
{
    std::vector<WString> entries;
    TextLineReader reader;
    // An unreadable file gives an empty list, the same as an empty file does.
    if (!reader.Open(path)) {
        return entries;
    }
    WString line;
    while (reader.Next(line)) {
        entries.push_back(std::move(line));
    }
    return entries;
}

bool HeaderListFiles::AppendHeaderLine(const WString& path, const WString& entry)
{
    fstream file;
    // Binary mode writes CR LF exactly as given.
    if (!file.open(path, fstream::out | fstream::app | fstream::binary)) {
        return false;
    }
    file.write(entry.GetText(), entry.GetByteLength());
    file.write("\r\n", 2);
    // The result needs both writes to have succeeded and the close to succeed, and close is called
    // either way.
    const bool written = file.good();
    return file.close() && written;
}

bool HeaderListFiles::WriteEntries(const WString& path, const std::vector<WString>& entries)
{
    if (entries.empty()) {
        // An empty list means no file: this succeeds when the delete works or when the file is
        // already gone.
        return FileRoutines::Delete(path) || !FileRoutines::HasAttributes(path);
    }
    std::string content;
    for (const WString& entry : entries) {
        // Every line, the last one included, ends in CR LF.
        content.append(entry.Bytes());
        content.append("\r\n");
    }
    // The whole content replaces the file in one step.
    return SafeFileWriter::Replace(path, content);
}
