// File checks and rule-line operations; every rewrite goes through a whole-file replacement.
#include "settings/recs.h"

#include "toolkit/fileroutines.h"
#include "toolkit/fstream.h"
#include "toolkit/safefilewriter.h"

#include <string>
#include <string_view>

namespace {

// "[Global]" CR LF "KorimailiniPlace=": no value and no line end after the equals sign.
constexpr char kLocatorTemplate[] = "[Global]\r\nKorimailiniPlace=";

}  // namespace

int Recs::Exists(const WString& path)
{
    exists_result = FileRoutines::HasAttributes(path) ? 0 : -1;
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

bool Recs::ReadDefinitionFile(const WString& file, std::string& content)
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
    return file_length >= 0 && SafeFileWriter::ReadAll(file, content);
}

bool Recs::InsertFirstLine(const WString& line, const WString& file)
{
    std::string content;
    if (!ReadDefinitionFile(file, content)) {
        return false;
    }
    line_length = line.GetByteLength();
    content.insert(0, line.Bytes());
    return SafeFileWriter::Replace(file, content);
}

Recs::RemoveResult Recs::RemoveFirstLine(const WString& file, const WString& registeredLine)
{
    if (Exists(file) != 0) {
        return RemoveResult::Failed;
    }
    std::string content;
    if (!ReadDefinitionFile(file, content)) {
        return RemoveResult::Failed;
    }
    const std::string_view line = registeredLine.Bytes();
    if (line.empty() || line.back() != '\n') {
        return RemoveResult::LineNotFound;
    }
    // Lines start at 0 and after each LF; the rule line holds no LF but its last byte.
    std::size_t at = 0;
    while (content.compare(at, line.size(), line) != 0) {
        const std::size_t lf = content.find('\n', at);
        if (lf == std::string::npos) {
            return RemoveResult::LineNotFound;
        }
        at = lf + 1;
    }
    content.erase(at, line.size());
    return SafeFileWriter::Replace(file, content) ? RemoveResult::Removed : RemoveResult::Failed;
}
