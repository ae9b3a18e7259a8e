// Settings files of "[section]" and "key=value" lines: reading values and writing them
// back without disturbing anything else in the file.
#pragma once

#include "toolkit/text/wstring.h"

#include <string>
#include <string_view>

// Returns the value of key in section of file, or defaultValue when the file, the section
// or the key is missing. A null defaultValue reads nothing and gives an empty text. A value
// wholly inside one pair of matching quotes (" or ') loses them; a value longer than 8191
// bytes is cut there, and so is a longer default. A null section or key gives the default.
// The file name "WIN.INI" (exactly so) means the system's own settings file
// (ProfileString::SystemSettingsFile).
WString ReadProfileString(const WString& section, const WString& key, const WString& defaultValue,
                          const WString& file);

// Sets key in section of file to value and returns true when it is in the file. The value
// of the first matching key line is replaced in place; a missing key is added at the end of
// its section, a missing section at the end of the file, a missing file is created; all
// other bytes stay as they were. The file is replaced safely (SafeFileWriter) and is on disk
// when this returns, so flush asks for nothing more. Null texts, line ends in any of the
// texts, '=' in the key and ']' in the section are refused.
bool WriteProfileString(const WString& section, const WString& key, const WString& value,
                        const WString& file, bool flush = true);

// The text rules behind the two functions, on file content held in memory, as the
// platform's own profile functions read files: lines end at CR LF, CR or LF; section and
// key names match without regard to ASCII case; blanks (space, tab, VT, FF, Ctrl-Z) around
// names and values do not count; only the first copy of a section is read or written; a
// file that starts with the UTF-8 byte order mark is UTF-8, its values code page 932 to
// the program.
class ProfileString {
public:
    // Size of the buffer values are read through; one byte goes to the terminating NUL.
    static constexpr std::size_t bufferSize = 8192;

    // Finds the value of the first matching key line (quotes kept, not cut); false when
    // there is none.
    static bool Find(std::string_view content, std::string_view section, std::string_view key,
                     std::string& value);

    // The content after setting key in section to value, by the rules of WriteProfileString.
    // New and rewritten lines end in CR LF: a rewritten last line that had no line end gets
    // one, and so does a last line that new lines follow.
    static std::string Update(std::string_view content, std::string_view section,
                              std::string_view key, std::string_view value);

    // A value as the reader hands it out: matching outer quotes removed, cut to
    // bufferSize - 1 bytes.
    static std::string Unquote(std::string_view value);

    // Host file for a program file name: "WIN.INI" becomes SystemSettingsFile(), anything
    // else goes through HostPath.
    static std::string HostFile(const WString& file);

    // On POSIX: "WIN.INI" in the folder "mok" of the user's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config); on Windows: win.ini in the Windows folder.
    static std::string SystemSettingsFile();
};
