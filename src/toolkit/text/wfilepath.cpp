// Path parsing by characters, so that a trail byte 0x5C is never taken for a separator.
#include "toolkit/text/wfilepath.h"

#include <vector>

namespace {

// Both kinds separate; ch is a whole character, so the trail byte 0x5C of a double-byte character
// never matches.
bool IsSeparator(std::uint16_t ch) { return ch == '\\' || ch == '/'; }

}  // namespace

WFilePath::WFilePath(const char* text) : WString(text) { Parse(); }

WFilePath::WFilePath(const char8_t* utf8) : WString(utf8) { Parse(); }

WFilePath::WFilePath(const WString& text) : WString(text) { Parse(); }

void WFilePath::Parse()
{
    drive_end_ = directory_end_ = base_name_end_ = extension_end_ = -1;
    const int length = GetLength();
    if (length == 0) {
        return;
    }
    // One walk over the bytes: GetChar for each index would walk from the start each time.
    std::vector<std::uint16_t> chars;
    chars.reserve(static_cast<std::size_t>(length));
    const std::string_view bytes = Bytes();
    // Stops after GetLength characters, so a lone lead byte at the end gets no entry.
    for (std::size_t i = 0; static_cast<int>(chars.size()) < length; i += Cp932Walk::Width(bytes, i)) {
        chars.push_back(Cp932Walk::CharAt(bytes, i));
    }

    int scan_start = 0;
    bool separator_seen = false;
    if (IsSeparator(chars[0])) {
        // A network path (two backslashes) has no drive either.
        separator_seen = true;
    } else if (length > 1 && chars[1] == ':') {
        drive_end_ = 1;
        scan_start = 2;
    }
    if (scan_start == length) {
        return;
    }

    int last_separator = -1;
    int last_dot = -1;
    for (int i = scan_start; i < length && chars[i] != 0; ++i) {
        if (IsSeparator(chars[i])) {
            last_separator = i;
            last_dot = -1;
            directory_end_ = -1;
            separator_seen = true;
        } else if (chars[i] == '.' && i + 1 < length && chars[i + 1] != '.' && !IsSeparator(chars[i + 1])) {
            last_dot = i;
            directory_end_ = last_separator;
        }
    }
    // So once any separator has been seen, directory_end_ ends as the index of the last one.
    if (separator_seen && directory_end_ == -1) {
        directory_end_ = last_separator;
    }
    if (last_dot == -1) {
        base_name_end_ = length - 1;
    } else {
        // For "C:\dir\file.txt" the dot is at 11, giving base_name_end_ 10 and extension_end_ 14,
        // with directory_end_ 6.
        base_name_end_ = last_dot - 1;
        extension_end_ = length - 1;
    }
}

WString WFilePath::GetDrive() const
{
    return drive_end_ < 0 ? WString() : Substring(0, drive_end_ + 1);
}

WString WFilePath::GetDirectory() const
{
    if (directory_end_ < 0) {
        return WString();
    }
    WString directory = Substring(drive_end_ + 1, directory_end_ - drive_end_);
    if (!directory.IsEmpty() && !IsSeparator(directory.GetChar(directory.GetLength() - 1))) {
        directory.Append("\\");
    }
    return directory;
}

WString WFilePath::GetBaseName() const
{
    if (base_name_end_ < 0) {
        return WString();
    }
    // This is the index just before the base name: for the path above start is 6, so Substring(7,
    // 4) gives "file".
    const int start = directory_end_ != -1 ? directory_end_ : drive_end_;
    return Substring(start + 1, base_name_end_ - start);
}

WString WFilePath::GetExtension() const
{
    if (extension_end_ < 0) {
        return WString();
    }
    int start = -1;
    // This is normally base_name_end_, so the range starts at the dot: Substring(11, 4) gives
    // ".txt".
    for (int candidate : {base_name_end_, directory_end_, drive_end_}) {
        if (candidate != -1) {
            start = candidate;
            break;
        }
    }
    return Substring(start + 1, extension_end_ - start);
}
