// Program directory and command line, read from Windows, and the answer to a command line.
#include "toolkit/files/processservices.h"

#include "toolkit/files/hostpath.h"
#include "toolkit/win32/widetext.h"

#include <windows.h>

namespace {

// Writes text to a console (as UTF-16) or to a file or pipe (as UTF-8); false when handle
// is none of them or the text could not be written whole.
bool WriteAll(HANDLE handle, const std::string& utf8)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        const std::wstring wide = WideText::FromUtf8(utf8);
        DWORD written = 0;
        return ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
               written == wide.size();
    }
    if (::GetFileType(handle) == FILE_TYPE_UNKNOWN) {
        return false;
    }
    DWORD written = 0;
    return ::WriteFile(handle, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr) &&
           written == utf8.size();
}

}  // namespace

void ProcessServices::ShowCommandLineAnswer(const std::string& utf8)
{
    std::string text;
    for (const char c : utf8) {
        text += c == '\n' ? "\r\n" : std::string(1, c);
    }
    if (WriteAll(::GetStdHandle(STD_OUTPUT_HANDLE), text)) {
        return;
    }
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                             nullptr, OPEN_EXISTING, 0, nullptr);
        const bool written = WriteAll(console, text);
        if (console != INVALID_HANDLE_VALUE) {
            ::CloseHandle(console);
        }
        ::FreeConsole();
        if (written) {
            return;
        }
    }
    // Started from the desktop: nothing would show the text but a window.
    while (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    }
    ::MessageBoxW(nullptr, WideText::FromUtf8(text).c_str(), L"Mok", MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

WString ProcessServices::ProgramDirectory()
{
    std::wstring path(MAX_PATH + 1, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) {
            path.clear();
            break;
        }
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    path.erase(separator == std::wstring::npos ? 0 : separator + 1);
    return HostPath::ToWStringKeeping(WideText::ToUtf8(path.empty() ? L".\\" : path));
}

// Read wide: the C runtime's copy is in the ANSI code page, which may not hold the text.
std::string ProcessServices::EnvironmentText(const char* name)
{
    const std::wstring wideName = WideText::FromUtf8(name);
    std::wstring value(MAX_PATH + 1, L'\0');
    for (;;) {
        const DWORD n = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (n < value.size()) {
            value.resize(n);  // 0 when unset
            return WideText::ToUtf8(value);
        }
        value.resize(n);  // the size it needs, its NUL included
    }
}

WString ProcessServices::GetCommandArguments()
{
    const std::string line = WideText::ToUtf8(::GetCommandLineW());
    const WString arguments = CommandArgumentsOf(HostPath::ToWStringKeeping(line));
    // Each character of the line became one code page 932 character, so the arguments are
    // the same number of characters at the end of the host's line; taken again from there,
    // they are remembered as a host name of their own and keep naming their file.
    std::size_t start = line.size();
    for (int left = arguments.GetLength(); left > 0 && start > 0; --left) {
        do {
            --start;
        } while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80);
    }
    return HostPath::ToWStringKeeping(line.substr(start));
}
