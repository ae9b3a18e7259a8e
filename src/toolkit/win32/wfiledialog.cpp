// File-open dialog on the system's own, with paths as code page 932 text. The toolkit's
// hook names the accept button.
#include "toolkit/widgets/wfiledialog.h"
#include "toolkit/widgets/wfiledialog_p.h"

#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/win32/systemfunction.h"
#include "toolkit/win32/modalrunner.h"
#include "toolkit/win32/widetext.h"
#include "toolkit/win32/widgettext.h"

#include "toolkit/win32/win32api.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Characters of the name buffer: with several files chosen it holds the folder and every name,
// each ended by a NUL.
constexpr std::size_t kNameBufferSize = 32768;

// On WM_INITDIALOG lParam is the OPENFILENAMEW, whose lCustData points to the accept button's
// text; it is kept in the hook window's user data until CDN_INITDONE, when the dialog (the hook's
// parent) gets IDOK renamed. Returning 0 leaves the dialog's own handling in place.
UINT_PTR CALLBACK DialogHook(HWND hook, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const auto* dialog = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        ::SetWindowLongPtrW(hook, GWLP_USERDATA, static_cast<LONG_PTR>(dialog->lCustData));
        return 0;
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE) {
        const auto* text = reinterpret_cast<const std::wstring*>(::GetWindowLongPtrW(hook, GWLP_USERDATA));
        // An empty text keeps the system's own label.
        if (text && !text->empty()) {
            ::SendMessageW(::GetParent(hook), CDM_SETCONTROLTEXT, IDOK, reinterpret_cast<LPARAM>(text->c_str()));
        }
    }
    return 0;
}

// "description\0pattern\0...\0\0" as the dialog takes its filters.
std::wstring FilterText(const std::vector<std::pair<WString, WString>>& filters)
{
    std::wstring text;
    for (const auto& [description, pattern] : filters) {
        text += WidgetText::ToWide(description);
        text += L'\0';
        text += WidgetText::ToWide(pattern);
        text += L'\0';
    }
    // Ends the list: "Text" with "*.txt" gives "Text\0*.txt\0\0"; with no filters only this NUL is
    // left, and Show passes null instead.
    text += L'\0';
    return text;
}

// The names in the buffer: one full name, or with several chosen the folder and then each
// name in it.
std::vector<std::wstring> ChosenNames(const std::wstring& buffer)
{
    std::vector<std::wstring> parts;
    // Stops at the empty part that the closing double NUL makes, so the rest of the buffer is
    // never read.
    for (std::size_t start = 0; start < buffer.size() && buffer[start] != L'\0';) {
        const std::size_t end = buffer.find(L'\0', start);
        parts.push_back(buffer.substr(start, end - start));
        start = end + 1;
    }
    // One part is the full name of the one file chosen; none when the buffer starts with a NUL.
    if (parts.size() <= 1) {
        return parts;
    }
    std::wstring folder = parts.front();
    // "C:\Docs" gets a backslash and "C:\" keeps its own, so "C:\Docs" with "a.txt" gives
    // "C:\Docs\a.txt".
    if (!folder.empty() && folder.back() != L'\\') {
        folder += L'\\';
    }
    std::vector<std::wstring> names;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        names.push_back(folder + parts[i]);
    }
    return names;
}

}  // namespace

bool WFileDialog::Show(std::vector<std::string>& hostNames)
{
    // Gone after the dialog: the active window, the foreground and the focus are given back.
    const ModalRunner runner(GetParent());
    const std::wstring filters = FilterText(settings_->filters);
    const std::wstring title = WidgetText::ToWide(settings_->title);
    const std::wstring okText = WidgetText::ToWide(settings_->okButtonText);
    std::wstring folder;
    // The initial directory is used only when it names an existing folder, with its slashes turned
    // to backslashes.
    if (!settings_->initialDirectory.IsEmpty()) {
        const std::string host = HostPath::FromWString(settings_->initialDirectory);
        if (HostFileSystem::IsFolder(host)) {
            folder = WideText::FromUtf8(host);
            for (wchar_t& c : folder) {
                c = c == L'/' ? L'\\' : c;
            }
        }
    }
    // All NUL, so the dialog starts with no file name in its field.
    std::wstring buffer(kNameBufferSize, L'\0');

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = runner.Native().owner;
    // With no filters the pointer stays null rather than pointing at the lone NUL FilterText
    // makes.
    dialog.lpstrFilter = settings_->filters.empty() ? nullptr : filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    // The hook needs the dialog of this look, which a hook alone would make of fixed size.
    dialog.Flags = settings_->flags | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    dialog.lpfnHook = DialogHook;
    // okText lives until Show returns, and the dialog has closed by then, so the hook's pointer
    // never outlives it.
    dialog.lCustData = reinterpret_cast<LPARAM>(&okText);

    using OpenDialog = BOOL(WINAPI*)(OPENFILENAMEW*);
    // Looked up once; when comdlg32 or the function is missing, Show returns false as on a cancel.
    static const auto getOpenFileName = SystemFunction<OpenDialog>(L"comdlg32.dll", "GetOpenFileNameW");
    const bool chosen = getOpenFileName && getOpenFileName(&dialog) != 0;
    if (!chosen) {
        return false;
    }
    // Appended: hostNames is not cleared first.
    for (const std::wstring& name : ChosenNames(buffer)) {
        hostNames.push_back(WideText::ToUtf8(name));
    }
    return true;
}
