// File checks and rule-line operations; every rewrite goes through a whole-file replacement.
#include "settings/recs.h"

#include "toolkit/files/filerewrite.h"
#include "toolkit/files/fileroutines.h"
#include "toolkit/files/fstream.h"
#include "toolkit/files/safefilewriter.h"

#include <string>
#include <string_view>

namespace {

// "[Global]" CR LF "KorimailiniPlace=": no value and no line end after the equals sign.
constexpr char kLocatorTemplate[] = "[Global]\r\nKorimailiniPlace=";

// Where content holds line (ending in its LF) as a whole line; npos when nowhere. A rule
// line holds one LF, its last byte, so a match at a line start is a whole line.
std::size_t FindWholeLine(std::string_view content, std::string_view line)
{
    if (line.empty() || line.find('\n') != line.size() - 1) {
        return std::string_view::npos;
    }
    std::size_t at = 0;
    while (content.substr(at, line.size()) != line) {
        const std::size_t lf = content.find('\n', at);
        if (lf == std::string_view::npos) {
            return std::string_view::npos;
        }
        at = lf + 1;
    }
    return at;
}

Recs::FailureCause CauseOf(FileRewrite::Result result)
{
    switch (result) {
    case FileRewrite::Result::otherWriter:
        return Recs::FailureCause::OtherMokWriting;
    case FileRewrite::Result::changed:
        return Recs::FailureCause::ChangedMeanwhile;
    case FileRewrite::Result::inUse:
        return Recs::FailureCause::InUse;
    case FileRewrite::Result::done:
        return Recs::FailureCause::None;
    case FileRewrite::Result::failed:
        break;
    }
    return Recs::FailureCause::Io;
}

}  // namespace

int Recs::Exists(const WString& path)
{
    return Exists(HostFile(path));
}

int Recs::Exists(const HostFile& file)
{
    exists_result = FileRoutines::HasAttributes(file) ? 0 : -1;
    return exists_result;
}

void Recs::CreateLocatorFile(const WString& path)
{
    fstream file;
    // Create-new mode: an existing file makes the open fail and is never touched.
    if (file.open(path, fstream::out | fstream::noreplace | fstream::binary)) {
        file.write(kLocatorTemplate, sizeof kLocatorTemplate - 1);
        file.close();
    }
}

bool Recs::MayReplace(const HostFile& file)
{
    if (Exists(file) == 0) {
        // The mode bits decide, not the host's leniency towards the superuser.
        return FileRoutines::Exists(file, FileRoutines::writeAccess) == 0;
    }
    return !FileRoutines::IsSymbolicLink(file);
}

bool Recs::ReadDefinitionFile(const HostFile& file, std::string& content)
{
    content.clear();
    file_length = 0;
    if (Exists(file) != 0) {
        return true;
    }
    file_handle = FileRoutines::OpenForReading(file);
    if (file_handle < 0) {
        return false;
    }
    file_length = FileRoutines::Length(file_handle);
    FileRoutines::Close(file_handle);
    file_handle = -1;
    return file_length >= 0 && SafeFileWriter::ReadAllHostFile(file.Name(), content);
}

template <class Edit>
Recs::Rewritten Recs::Rewrite(const HostFile& file, Edit edit)
{
    failure_cause = FailureCause::None;
    file_reads = 0;
    FileRewrite rewrite(file.Name());
    FileRewrite::Result result = rewrite.Begin();
    while (result == FileRewrite::Result::done) {
        ++file_reads;
        std::string content = rewrite.Content();
        file_length = static_cast<std::int64_t>(content.size());
        if (!edit(content)) {
            return Rewritten::Unchanged;
        }
        result = rewrite.Replace(content);
        if (result == FileRewrite::Result::done) {
            return Rewritten::Written;
        }
        // The edit is defined by the bytes (a line in front, a given line out), so it is
        // made again on what the file holds now.
        if (result == FileRewrite::Result::changed && file_reads < maxReads) {
            result = rewrite.Read();
        }
    }
    failure_cause = CauseOf(result);
    return Rewritten::Failed;
}

bool Recs::InsertFirstLine(const WString& line, const WString& path)
{
    const HostFile file(path);
    failure_cause = FailureCause::None;
    if (!MayReplace(file)) {
        failure_cause = FailureCause::Io;
        return false;
    }
    line_length = line.GetByteLength();
    return Rewrite(file, [&line](std::string& content) {
               content.insert(0, line.Bytes());
               return true;
           }) == Rewritten::Written;
}

template <class FindLine>
Recs::RemoveResult Recs::RemoveLine(const WString& path, FindLine find)
{
    const HostFile file(path);
    failure_cause = FailureCause::Io;
    // A file that is not there is no file to take a line from, never one to create.
    if (Exists(file) != 0 || !MayReplace(file)) {
        return RemoveResult::Failed;
    }
    const Rewritten rewritten = Rewrite(file, [&find](std::string& content) {
        const std::size_t at = find(std::string_view(content));
        const std::size_t lf = at == std::string::npos ? at : content.find('\n', at);
        if (lf == std::string::npos) {
            return false;
        }
        content.erase(at, lf + 1 - at);
        return true;
    });
    switch (rewritten) {
    case Rewritten::Written:
        return RemoveResult::Removed;
    case Rewritten::Unchanged:
        return RemoveResult::LineNotFound;
    case Rewritten::Failed:
        break;
    }
    return RemoveResult::Failed;
}

Recs::RemoveResult Recs::RemoveFirstLine(const WString& file)
{
    return RemoveLine(file, [](std::string_view) { return std::size_t{0}; });
}

Recs::RemoveResult Recs::RemoveRegisteredLine(const WString& file, const WString& registeredLine)
{
    const std::string_view line = registeredLine.Bytes();
    return RemoveLine(file, [line](std::string_view content) { return FindWholeLine(content, line); });
}

bool Recs::HoldsLine(const WString& path, const WString& line)
{
    const HostFile file(path);
    std::string content;
    return ReadDefinitionFile(file, content) && FindWholeLine(content, line.Bytes()) != std::string_view::npos;
}
