// The file dialog's settings and its answer; each backend shows the dialog (Show).
#include "toolkit/widgets/wfiledialog.h"

#include "toolkit/widgets/wfiledialog_p.h"

namespace {

// Description and pattern, pair after pair, up to the first null.
template <typename Char>
void SetPairs(std::vector<std::pair<WString, WString>>& filters, const Char* const* pairs)
{
    filters.clear();
    // A pair ends the list as soon as either of its pointers is null, and pairs[i + 1] is read
    // only after pairs[i] proved non-null. { "A", "*.a", nullptr, nullptr } gives one filter; a
    // null pairs leaves the list empty.
    for (std::size_t i = 0; pairs && pairs[i] && pairs[i + 1]; i += 2) {
        filters.emplace_back(WString(pairs[i]), WString(pairs[i + 1]));
    }
}

}  // namespace

WFileDialog::WFileDialog() : settings_(std::make_unique<Settings>()) {}

bool WFileDialog::Prompt()
{
    // An earlier Prompt's answer is dropped first, so a cancelled or refused run leaves
    // GetFileCount at 0 and GetRefusedName speaks only of this run.
    settings_->chosen.clear();
    settings_->refused.reset();
    std::vector<std::string> hostNames;
    if (!Show(hostNames)) {
        return false;
    }
    // A name code page 932 cannot hold is refused, never shortened into a neighbour's.
    std::vector<WString> paths;
    // On failure, chosen stays as cleared above.
    if (!HostPath::ToWStrings(hostNames, paths, settings_->refused)) {
        return false;
    }
    settings_->chosen.assign(paths.begin(), paths.end());
    // An accepted dialog that gives back no names still counts as false.
    return !settings_->chosen.empty();
}

WFileDialog::~WFileDialog() = default;

bool WFileDialog::SetFlags(std::uint32_t flags)
{
    // EnableHook is ORed in, so SetFlags(FileMustExist) stores 0x1020.
    settings_->flags = flags | EnableHook;
    return true;
}

std::uint32_t WFileDialog::GetFlags() const
{
    return settings_->flags;
}

bool WFileDialog::SetFilter(const char8_t* const* pairs)
{
    SetPairs(settings_->filters, pairs);
    return true;
}

bool WFileDialog::SetFilter(const char* const* pairs)
{
    SetPairs(settings_->filters, pairs);
    return true;
}

bool WFileDialog::SetTitle(const WString& title)
{
    settings_->title = title;
    return true;
}

bool WFileDialog::SetOKButtonText(const WString& text)
{
    settings_->okButtonText = text;
    return true;
}

bool WFileDialog::SetInitialDirectory(const WString& directory)
{
    settings_->initialDirectory = directory;
    return true;
}

bool WFileDialog::GetRefusedName(RefusedHostName& refused) const
{
    // This holds only what the latest Prompt recorded, since Prompt resets it first.
    if (!settings_->refused) {
        return false;
    }
    refused = *settings_->refused;
    return true;
}

int WFileDialog::GetFileCount() const
{
    return static_cast<int>(settings_->chosen.size());
}

WFilePath WFileDialog::GetFileName(int index) const
{
    // An index out of range gives an empty path rather than failing.
    if (index < 0 || index >= GetFileCount()) {
        return WFilePath("");
    }
    return settings_->chosen[index];
}
