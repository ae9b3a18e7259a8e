// Our own reader and writer of settings files, byte-faithful to everything it does not set.
#include "toolkit/files/profilestring.h"

#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/files/safefilewriter.h"
#include "toolkit/text/asciicase.h"
#include "toolkit/text/cp932.h"
#include "toolkit/text/cp932walk.h"

#include <cerrno>
#include <optional>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// What the platform's readers trim around names and values: space, tab, VT, FF, and the
// Ctrl-Z a DOS editor leaves after the last value.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsLead(std::string_view text, std::size_t i)
{
    return Cp932Walk::Width(text, i) == 2;
}

// A settings file is code page 932, or UTF-8 when it starts with the mark. In UTF-8 no
// ASCII byte is ever part of another character; in code page 932 ']' and letters can be
// trail bytes.
enum class Encoding { cp932, utf8 };

bool SameName(std::string_view a, std::string_view b, Encoding encoding)
{
    if (encoding == Encoding::cp932) {
        return AsciiCase::Equal(a, b);
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiCase::Lower(static_cast<unsigned char>(a[i])) != AsciiCase::Lower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Position of the first single-byte c, skipping double-byte characters, or npos.
std::size_t FindChar(std::string_view text, char c, Encoding encoding)
{
    if (encoding == Encoding::utf8) {
        return text.find(c);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsLead(text, i)) {
            ++i;
        } else if (text[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

struct Line {
    std::size_t begin = 0;  // first byte
    std::size_t end = 0;    // end of the text, before CR LF, CR or LF
    std::size_t next = 0;   // start of the following line
    bool hasLineEnd() const { return next > end; }
};

class Lines {
public:
    explicit Lines(std::string_view content) : content_(content) {}
    std::optional<Line> Next()
    {
        if (pos_ >= content_.size()) {
            return std::nullopt;
        }
        Line line{pos_, content_.size(), content_.size()};
        const std::size_t end = content_.find_first_of("\r\n", pos_);
        if (end != std::string_view::npos) {
            line.end = end;
            line.next = content_.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
        }
        pos_ = line.next;
        return line;
    }

private:
    std::string_view content_;
    std::size_t pos_ = 0;
};

// The name of a "[name]" line, if the line is one.
std::optional<std::string_view> SectionName(std::string_view text, Encoding encoding)
{
    const std::string_view trimmed = Trim(text);
    if (!trimmed.starts_with('[')) {
        return std::nullopt;
    }
    const std::size_t close = FindChar(trimmed.substr(1), ']', encoding);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(trimmed.substr(1, close));
}

// Where the key and the value of a "key=value" line lie, relative to the line's start; the
// value range excludes surrounding blanks.
struct KeyLine {
    std::string_view key;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

std::optional<KeyLine> ParseKeyLine(std::string_view text)
{
    const std::size_t equals = text.find('=');  // '=' is never a trail byte
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    KeyLine result;
    result.key = Trim(text.substr(0, equals));
    std::size_t begin = equals + 1;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    result.valueBegin = begin;
    result.valueEnd = end;
    return result;
}

bool HoldsAny(std::string_view text, std::string_view bytes)
{
    return text.find_first_of(bytes) != std::string_view::npos;
}

bool FindInText(std::string_view content, std::string_view section, std::string_view key, std::string& value,
                Encoding encoding)
{
    Lines lines(content);
    bool inSection = false;
    while (const auto line = lines.Next()) {
        const std::string_view text = content.substr(line->begin, line->end - line->begin);
        if (const auto name = SectionName(text, encoding)) {
            // Only the first copy of a section counts, as the mail client reads it.
            if (inSection) {
                return false;
            }
            inSection = SameName(*name, section, encoding);
            continue;
        }
        if (!inSection) {
            continue;
        }
        const auto keyLine = ParseKeyLine(text);
        if (keyLine && SameName(keyLine->key, key, encoding)) {
            value = text.substr(keyLine->valueBegin, keyLine->valueEnd - keyLine->valueBegin);
            return true;
        }
    }
    return false;
}

std::string UpdateText(std::string_view content, std::string_view section, std::string_view key,
                       std::string_view value, Encoding encoding)
{
    Lines lines(content);
    bool inSection = false;
    // End of the last non-blank line of the first matching section, and whether that line
    // has a line end.
    std::optional<Line> sectionEnd;
    while (const auto line = lines.Next()) {
        const std::string_view text = content.substr(line->begin, line->end - line->begin);
        if (const auto name = SectionName(text, encoding)) {
            // Later copies of the section are never read, so never written either.
            inSection = SameName(*name, section, encoding) && !sectionEnd;
            if (inSection) {
                sectionEnd = line;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        const auto keyLine = ParseKeyLine(text);
        if (keyLine && SameName(keyLine->key, key, encoding)) {
            std::string result(content.substr(0, line->begin + keyLine->valueBegin));
            result += value;
            result += content.substr(line->begin + keyLine->valueEnd);
            if (!line->hasLineEnd()) {
                result += kLineEnd;
            }
            return result;
        }
        if (!Trim(text).empty()) {
            sectionEnd = line;
        }
    }

    std::string addition;
    std::size_t at = content.size();
    bool needsLineEnd = !content.empty() && !content.ends_with('\n') && !content.ends_with('\r');
    if (sectionEnd) {
        at = sectionEnd->next;
        needsLineEnd = !sectionEnd->hasLineEnd();
    }
    if (needsLineEnd) {
        addition += kLineEnd;
    }
    if (!sectionEnd) {
        addition += "[";
        addition += section;
        addition += "]";
        addition += kLineEnd;
    }
    addition += key;
    addition += "=";
    addition += value;
    addition += kLineEnd;

    std::string result(content.substr(0, at));
    result += addition;
    result += content.substr(at);
    return result;
}

}  // namespace

bool ProfileString::Find(std::string_view content, std::string_view section, std::string_view key,
                         std::string& value)
{
    // A file saved as UTF-8 is read as UTF-8, and its values handed out in code page 932.
    if (content.starts_with(kUtf8Mark)) {
        std::string utf8;
        if (!FindInText(content.substr(kUtf8Mark.size()), Cp932::ToUtf8(section), Cp932::ToUtf8(key), utf8,
                        Encoding::utf8)) {
            return false;
        }
        value = Cp932::FromUtf8Replacing(utf8, "?");
        return true;
    }
    return FindInText(content, section, key, value, Encoding::cp932);
}

std::string ProfileString::Update(std::string_view content, std::string_view section,
                                  std::string_view key, std::string_view value)
{
    // Written the way it was saved: UTF-8, the mark kept.
    if (content.starts_with(kUtf8Mark)) {
        return std::string(kUtf8Mark) + UpdateText(content.substr(kUtf8Mark.size()), Cp932::ToUtf8(section),
                                                   Cp932::ToUtf8(key), Cp932::ToUtf8(value), Encoding::utf8);
    }
    return UpdateText(content, section, key, value, Encoding::cp932);
}

std::string ProfileString::Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, bufferSize - 1));
}

std::string ProfileString::SystemSettingsFile()
{
    return HostFileSystem::SystemSettingsFile();
}

std::string ProfileString::HostFile(const WString& file)
{
    return file.Bytes() == "WIN.INI" ? SystemSettingsFile() : HostPath::FromWString(file);
}

WString ReadProfileString(const WString& section, const WString& key, const WString& defaultValue,
                          const WString& file)
{
    if (defaultValue.IsNull()) {
        return WString("");
    }
    const WString fallback =
        WString::FromBytes(defaultValue.Bytes().substr(0, ProfileString::bufferSize - 1));
    if (section.IsNull() || key.IsNull()) {
        return fallback;
    }
    std::string content;
    std::string value;
    if (!SafeFileWriter::ReadAllHostFile(ProfileString::HostFile(file), content) ||
        !ProfileString::Find(content, section.Bytes(), key.Bytes(), value)) {
        return fallback;
    }
    return WString::FromBytes(ProfileString::Unquote(value));
}

bool WriteProfileString(const WString& section, const WString& key, const WString& value,
                        const WString& file, bool flush)
{
    // Every write reaches the disk before this returns; there is no cache to flush.
    (void)flush;
    if (section.IsNull() || key.IsNull() || value.IsNull()) {
        return false;
    }
    constexpr std::string_view kLineBreaks = "\r\n";
    if (HoldsAny(section.Bytes(), kLineBreaks) || HoldsAny(key.Bytes(), kLineBreaks) ||
        HoldsAny(value.Bytes(), kLineBreaks) || key.Bytes().find('=') != std::string_view::npos ||
        FindChar(section.Bytes(), ']', Encoding::cp932) != std::string_view::npos) {
        return false;
    }
    const bool systemFile = file.Bytes() == "WIN.INI";
    const std::string host = ProfileString::HostFile(file);
    if (systemFile) {
        const std::string folder = host.substr(0, host.rfind('/'));
        if (!HostFileSystem::MakeFolder(folder.substr(0, folder.rfind('/'))) ||
            !HostFileSystem::MakeFolder(folder)) {
            return false;
        }
    }
    std::string content;
    SafeFileWriter::Failure failure;
    if (!SafeFileWriter::ReadAllHostFile(host, content, &failure) && failure.error != ENOENT) {
        return false;
    }
    return SafeFileWriter::ReplaceHostFile(
        host, ProfileString::Update(content, section.Bytes(), key.Bytes(), value.Bytes()));
}
