// Inside the toolkit only: what a file dialog is set to show and what the user chose, the
// same for every backend.
#pragma once

#include "toolkit/files/hostpath.h"
#include "toolkit/text/wfilepath.h"
#include "toolkit/text/wstring.h"
#include "toolkit/widgets/wfiledialog.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct WFileDialog::Settings {
    std::uint32_t flags = EnableHook;
    std::vector<std::pair<WString, WString>> filters;
    WString title;
    WString okButtonText;
    WString initialDirectory;
    std::vector<WFilePath> chosen;
    std::optional<RefusedHostName> refused;
};
