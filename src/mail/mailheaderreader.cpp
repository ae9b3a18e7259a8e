// Reading a mail file's header block.
#include "mail/mailheaderreader.h"

#include "toolkit/files/textlinereader.h"
#include "toolkit/text/charclass.h"
#include "toolkit/text/cp932walk.h"

#include <string_view>

namespace {

// Byte offset of the first ": " that starts on a character boundary, npos when none. A lead
// byte takes the byte after it along, whatever it is, as WString walks text; one walk here
// instead of the several that finding, cutting and measuring with WString would take.
std::size_t SeparatorOffset(std::string_view line)
{
    for (std::size_t at = 0; at + 1 < line.size();) {
        if (line[at] == ':' && line[at + 1] == ' ') {
            return at;
        }
        at += Cp932Walk::Width(line, at);
    }
    return std::string_view::npos;
}

}  // namespace

bool ReadMailHeaders(const WString& path, std::vector<MailHeader>& headers)
{
    std::vector<WString> lines;
    return ReadMailHeaders(path, headers, lines);
}

bool ReadMailHeaders(const WString& path, std::vector<MailHeader>& headers, std::vector<WString>& lines)
{
    headers.clear();
    lines.clear();
    TextLineReader reader;
    if (!reader.Open(path)) {
        return false;
    }
    WString line;
    while (reader.Next(line)) {
        if (line.IsEmpty() || line.Bytes().starts_with("--")) {
            break;
        }
        lines.push_back(line);
        if (!CharClass::IsAlphanumeric(line.GetChar(0))) {
            continue;
        }
        const std::string_view bytes = line.Bytes();
        const std::size_t separator = SeparatorOffset(bytes);
        // A line without ": " names no header; taking it would give an empty name.
        if (separator == std::string_view::npos) {
            continue;
        }
        std::string_view value = bytes.substr(separator + 2);
        // A lead byte that ends the line is no character: the value is empty then.
        if (Cp932Walk::IsLoneLeadByte(value, 0)) {
            value = {};
        }
        MailHeader header{WString::FromBytes(bytes.substr(0, separator + 1)), WString::FromBytes(value)};
        header.name.ToUpper();
        headers.push_back(std::move(header));
    }
    return true;
}

bool IsMailFileExtension(const WString& extension)
{
    return extension == ".txt" || extension == ".eml";
}
