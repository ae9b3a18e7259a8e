// File-open dialog on Qt's own widget dialog, with paths as code page 932 text.
#include "toolkit/windows/wfiledialog.h"

#include "toolkit/files/hostpath.h"
#include "toolkit/qt/formplacement.h"
#include "toolkit/qt/modalrunner.h"
#include "toolkit/qt/qtbridge.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>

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

namespace {

// Qt takes the patterns from the last parentheses of a filter and, with
// HideNameFilterDetails, shows only the text before them: the description stays as given.
QString QtFilter(const WString& description, const WString& pattern)
{
    QString patterns = QtBridge::ToQString(pattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QtBridge::ToQString(description) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QFileDialog::FileMode ModeOf(std::uint32_t flags)
{
    if (flags & WFileDialog::AllowMultiSelect) {
        return QFileDialog::ExistingFiles;
    }
    return (flags & WFileDialog::FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
}

}  // namespace

WFileDialog::WFileDialog() : settings_(std::make_unique<Settings>()) {}

WFileDialog::~WFileDialog() = default;

bool WFileDialog::SetFlags(std::uint32_t flags)
{
    settings_->flags = flags | EnableHook;
    return true;
}

std::uint32_t WFileDialog::GetFlags() const
{
    return settings_->flags;
}

bool WFileDialog::SetFilter(const char8_t* const* pairs)
{
    settings_->filters.clear();
    for (std::size_t i = 0; pairs && pairs[i] && pairs[i + 1]; i += 2) {
        settings_->filters.emplace_back(WString(pairs[i]), WString(pairs[i + 1]));
    }
    return true;
}

bool WFileDialog::SetFilter(const char* const* pairs)
{
    settings_->filters.clear();
    for (std::size_t i = 0; pairs && pairs[i] && pairs[i + 1]; i += 2) {
        settings_->filters.emplace_back(WString(pairs[i]), WString(pairs[i + 1]));
    }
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

bool WFileDialog::Prompt()
{
    settings_->chosen.clear();
    settings_->refused.reset();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("WFileDialog::Prompt: no windowing application");
        return false;
    }
    ModalRunner runner(GetParent());
    QPointer<QFileDialog> dialog = new QFileDialog(runner.Owner());
    // Qt's own dialog, the same on every platform and under the offscreen platform.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(ModeOf(settings_->flags));
    dialog->setWindowModality(Qt::ApplicationModal);
    if (!settings_->title.IsEmpty()) {
        dialog->setWindowTitle(QtBridge::ToQString(settings_->title));
    }
    if (!settings_->okButtonText.IsEmpty()) {
        dialog->setLabelText(QFileDialog::Accept, QtBridge::ToQString(settings_->okButtonText));
    }
    QStringList filters;
    for (const auto& [description, pattern] : settings_->filters) {
        filters << QtFilter(description, pattern);
    }
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
    }
    if (!settings_->initialDirectory.IsEmpty()) {
        const QString directory = QString::fromStdString(HostPath::FromWString(settings_->initialDirectory));
        if (QDir(directory).exists()) {
            dialog->setDirectory(directory);
        }
    }

    // Qt's default size is more than a small screen at a large scale factor holds.
    KeepQtDialogOnScreen(dialog, runner.Owner());
    runner.Run(dialog);

    bool chosen = false;
    if (dialog) {
        chosen = dialog->isHidden() && dialog->result() == QDialog::Accepted;
        if (chosen) {
            for (const QString& file : dialog->selectedFiles()) {
                WString name;
                RefusedHostName refused;
                if (!HostPath::ToWString(file.toStdString(), name, &refused)) {
                    settings_->chosen.clear();
                    settings_->refused = refused;
                    break;
                }
                settings_->chosen.emplace_back(name);
            }
        }
        delete dialog;
    }
    return chosen && !settings_->chosen.empty();
}

bool WFileDialog::GetRefusedName(RefusedHostName& refused) const
{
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
    if (index < 0 || index >= GetFileCount()) {
        return WFilePath("");
    }
    return settings_->chosen[index];
}
