// File-open dialog on Qt's own widget dialog, with paths as code page 932 text.
#include "toolkit/widgets/wfiledialog.h"
#include "toolkit/core/toolkitwarning.h"
#include "toolkit/widgets/wfiledialog_p.h"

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

bool WFileDialog::Show(std::vector<std::string>& hostNames)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        ToolkitWarning("WFileDialog::Prompt", "no windowing application");
        return false;
    }
    ModalRunner runner(GetParent());
    QPointer<QFileDialog> dialog = new QFileDialog(runner.Native().owner);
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
    KeepQtDialogOnScreen(dialog, runner.Native().owner);
    RunModalDialog(dialog);

    bool chosen = false;
    if (dialog) {
        chosen = dialog->isHidden() && dialog->result() == QDialog::Accepted;
        if (chosen) {
            for (const QString& file : dialog->selectedFiles()) {
                hostNames.push_back(file.toStdString());
            }
        }
        delete dialog;
    }
    return chosen;
}
