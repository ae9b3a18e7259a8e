// Floor of the header list editor figure: Qt alone, once a first window is painted, shows a
// fresh dialog with the editor's controls as plain widgets (kinds, captions and places from
// the editor's template) and fills its two list widgets with the entries of noselect.rdf and
// select.rdf in the program folder named by MOK_PROBE_FOLDER, read, converted and sorted
// before the clock starts. Writes the seconds from the start to the dialog's first paint, and
// the most items one of its lists holds, to the file named by MOK_PROBE_REPORT, then ends.
#include "firstpaint.h"
#include "forms/headers/form2_template.h"
#include "plainwidgets.h"
#include "toolkit/core/wresourceid.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QStringList SortedEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringDecoder decoder("windows-31j");
    QStringList entries = QString(decoder.decode(file.readAll())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    entries.sort();
    return entries;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* folder = std::getenv("MOK_PROBE_FOLDER");
    const char* report = std::getenv("MOK_PROBE_REPORT");
    if (folder == nullptr || report == nullptr) {
        std::fputs("mok_editor_floor: set MOK_PROBE_FOLDER and MOK_PROBE_REPORT\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    RegisterForm2Template();
    const WDialogTemplate* editor = WDialogTemplate::Find(WResourceID("ID_Form2"));
    if (editor == nullptr) {
        return 2;
    }
    const QFont font(QStringLiteral("Noto Sans CJK JP"), 9);
    const QStringList lists[] = {SortedEntries(QString::fromLocal8Bit(folder) + QStringLiteral("/noselect.rdf")),
                                 SortedEntries(QString::fromLocal8Bit(folder) + QStringLiteral("/select.rdf"))};

    QDialog first;
    first.setFont(font);
    auto* label = new QLabel(QString::fromUtf8(u8"ヘッダ　含む文字列　決定　キャンセル"), &first);
    label->move(10, 10);

    double seconds = -1;
    int items = 0;
    std::chrono::steady_clock::time_point start;
    QDialog* dialog = nullptr;
    std::unique_ptr<FirstPaintWatcher> dialogPainted;
    FirstPaintWatcher firstPainted([&] {
        dialogPainted = std::make_unique<FirstPaintWatcher>(
            [&] {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                for (const QListWidget* list : dialog->findChildren<QListWidget*>()) {
                    items = std::max(items, list->count());
                }
                QApplication::quit();
            },
            [&](const QWidget* window) { return window == dialog; });
        start = std::chrono::steady_clock::now();
        dialog = new QDialog(&first);
        dialog->setFont(font);
        int filled = 0;
        for (QWidget* widget : bench::AddPlainControls(dialog, *editor)) {
            if (auto* list = qobject_cast<QListWidget*>(widget); list && filled < 2) {
                list->addItems(lists[filled++]);
            }
        }
        dialog->setModal(true);
        dialog->show();
    });
    first.show();
    app.exec();
    delete dialog;
    if (seconds < 0 || lists[1].isEmpty()) {
        std::fputs("mok_editor_floor: the dialog was not painted\n", stderr);
        return 3;
    }
    std::FILE* out = std::fopen(report, "w");
    if (out == nullptr) {
        return 4;
    }
    std::fprintf(out, "%.9f %d\n", seconds, items);
    return std::fclose(out) == 0 ? 0 : 4;
}
