// File-open dialog: choose one existing or typed file name.
#pragma once

#include "toolkit/files/hostpath.h"
#include "toolkit/text/wfilepath.h"
#include "toolkit/text/wstring.h"
#include "toolkit/widgets/wcommondialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WFileDialog : public WCommonDialog {
public:
    // Flag values of the platform's open-file dialog.
    enum Flags : std::uint32_t {
        HideReadOnly = 0x4,
        NoChangeDir = 0x8,
        EnableHook = 0x20,
        AllowMultiSelect = 0x200,
        PathMustExist = 0x800,
        FileMustExist = 0x1000,
        Explorer = 0x80000,
    };

    WFileDialog();
    ~WFileDialog() override;

    // EnableHook is always added: the dialog is the toolkit's own.
    bool SetFlags(std::uint32_t flags);
    std::uint32_t GetFlags() const;
    // Pairs of (description, pattern) ended by a pair of null pointers, e.g.
    // { u8"振分け先(*.fld)", u8"*.fld", nullptr, nullptr }. The char version takes code page
    // 932 text. Patterns are separated by ';'.
    bool SetFilter(const char8_t* const* pairs);
    bool SetFilter(const char* const* pairs);
    bool SetTitle(const WString& title);
    // Text of the dialog's accept button instead of its own.
    bool SetOKButtonText(const WString& text);
    // Folder shown first; a folder that does not exist leaves the working directory.
    bool SetInitialDirectory(const WString& directory);

    // True when the user chose a file. A chosen name that code page 932 cannot hold is
    // refused: false then, and GetRefusedName tells which.
    bool Prompt() override;
    // True, with the name, when the last Prompt refused the name the user chose.
    bool GetRefusedName(RefusedHostName& refused) const;
    int GetFileCount() const;
    // Path of chosen file number index (0 for the single choice); empty when none. Host
    // paths come back as code page 932 text with their slashes.
    WFilePath GetFileName(int index = 0) const;

private:
    struct Settings;
    // The backend's: shows the dialog as the settings say; true, with the host names of the
    // chosen files, when the user accepted.
    bool Show(std::vector<std::string>& hostNames);

    std::unique_ptr<Settings> settings_;
};
